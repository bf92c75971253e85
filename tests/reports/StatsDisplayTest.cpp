/*
 * Tests how statistics totals become label texts for the statistics view. Quotients and shares are
 * rounded to one decimal. A label whose figure has no basis is either left unwritten or set to
 * N/A. The detail pages appear only when some round has hole details. Each test fills a Totals by
 * hand and reads the label map that DisplayStats returns.
 */
#include "reports/StatsDisplay.h"

#include <gtest/gtest.h>

using StatsAccumulator::Totals;
using StatsDisplay::DisplayStats;

namespace {

TEST(StatsDisplay, QuotientsAndShares)
{
    // A null percentage marks a pair whose share isn't checked, because the numerator is larger
    // than the denominator.
    struct Case {
        qint64 a, b;
        const char* average;
        const char* percentage;
    };
    // 2/3 gives 0.667, shown as 0.7 and 66.7%. 1/16 gives 0.0625, shown as 0.1 and 6.3%. 171/2
    // gives 85.5.
    const Case cases[] = {
        {7, 10, "0.7", "70.0%"}, {2, 3, "0.7", "66.7%"}, {1, 16, "0.1", "6.3%"},
        {0, 5, "0.0", "0.0%"},   {3, 2, "1.5", nullptr}, {171, 2, "85.5", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatsDisplay::average(c.a, c.b).value_or(QString()), QLatin1String(c.average)) << c.a << "/" << c.b;
        if (c.percentage) {
            EXPECT_EQ(StatsDisplay::percentage(c.a, c.b).value_or(QString()), QLatin1String(c.percentage))
                << c.a << "/" << c.b;
        }
    }
    // A zero denominator yields no text at all rather than a number.
    EXPECT_FALSE(StatsDisplay::average(3, 0));
    EXPECT_FALSE(StatsDisplay::percentage(0, 0));
}

TEST(StatsDisplay, WithoutHoleDetailsOnlyTheScoringPageWithNotAvailableRows)
{
    Totals t; // two 9-hole rounds on the front, none elsewhere
    t.front9Rounds = 2;
    t.front.count = 2;
    t.front.total = 83;
    t.front.best = 41;
    t.front.worst = 42;
    t.penalties.rounds9 = 2;
    t.penalties.sum9 = 3;
    const auto texts = DisplayStats(t);
    EXPECT_FALSE(texts.detailPages);
    EXPECT_EQ(texts.text("lbl18HoleRoundsPlayed"), "0");
    EXPECT_EQ(texts.text("lbl9HoleRoundsPlayed"), "2");
    // With no 18-hole round and no back-nine round, every figure in those rows reads N/A.
    for (const char* label : {"lblBest18HoleScore", "lblWorst18HoleScore", "lblStrokeAvg18", "lblBroke100",
                              "lblBroke100Percentage", "lblBroke70", "lblBroke70Percentage", "lblBestBackScore",
                              "lblWorstBackScore", "lblBroke40Back", "lblBroke40BackPercentage", "lblStrokeAvgBack"})
        EXPECT_EQ(texts.text(label), "N/A") << label;
    EXPECT_EQ(texts.text("lblBestFrontScore"), "41");
    // The front average is 83 over 2 rounds, 41.5. Under 40 is 0 of 2, so 0.0%.
    EXPECT_EQ(texts.text("lblStrokeAvgFront"), "41.5");
    EXPECT_EQ(texts.text("lblBroke40FrontPercentage"), "0.0%");
    // Pages that need hole details are not written.
    EXPECT_FALSE(texts.labels.contains("lblAvgPenalties9"));
    EXPECT_FALSE(texts.labels.contains("lblBestGRPercentage"));
}

TEST(StatsDisplay, ConditionsOfTheDetailPages)
{
    Totals t;
    t.hasDetails = true;
    // All nine holes count as scored, putted and with a green recorded, so the shares divide by 9.
    // An example is two-putts 9/9, which is 100.0%.
    t.detailHoles = t.scoredHoles = t.puttHoles = t.greenHoles = 9;
    t.detailFront9Rounds = 1;
    t.fairwaysHit = 7;
    t.fairwaysAttempted = 10;
    t.pars = 9;
    t.pars9 = 9;
    t.twoPutts = 9;
    t.greensInReg = 0;
    t.missedGreens = 0;
    t.par3.holes = 2;
    t.par3.strokes = 4;
    t.par3.overPar = -2;
    t.par3.birdies = 2;
    // One front nine with 18 putts gives an average of 18.0 and a low of 18. The back has no nine,
    // so its low is not written.
    t.frontPutts = {1, 18, 18};
    // The nine-hole penalty average is 3 penalties over 2 rounds, 1.5. No 18-hole round has
    // penalties recorded, so that average is absent.
    t.penalties = {3, 2, 3, 0, 0};
    t.attemptedSaveHoles = 9; // attempts recorded, all 0, and no bunker shot
    // The 18-hole count shows 1 and under-100 shows 0. The best score and the under-100 share are
    // not written, because no 18-hole round has a score.
    t.rounds18 = 1;           // an 18-hole round without a stored score
    const auto texts = DisplayStats(t);
    EXPECT_TRUE(texts.detailPages);

    const struct {
        const char* label;
        const char* text; // null: not written
    } expected[] = {
        {"lblFairwaysInRegPercentage", "70.0%"},
        {"lblGreensInRegPercentage", "0.0%"},
        {"lblTotalPenalties", "3"},
        {"lblAvgPenalties9", "1.5"},
        {"lblAvgPenalties18", nullptr},
        {"lblTotalLostBalls", nullptr},
        {"lblSandSavePercentage", "0.0%"},
        {"lblAttemptedSandSavePercentage", nullptr},
        {"lblBestGRPercentage", "0.0%"},
        {"lblBestGRDate", nullptr},
        {"lblAvgFront9Putts", "18.0"},
        {"lblLowPuttsFront", "18"},
        {"lblLowPuttsBack", nullptr}, // never the unset marker
        {"lblLowPutts18", nullptr},
        {"lblAvg18HolePutts", nullptr},
        {"lblAvgPuttsGR", nullptr},
        {"lblTwoPuttsPercentage", "100.0%"},
        {"lblConsecutivePutts", "0"},
        {"lbl18HoleRoundsPlayed", "1"},
        {"lblBest18HoleScore", nullptr},
        {"lblBroke100", "0"},
        {"lblBroke100Percentage", nullptr},
        {"lblScrambling", "N/A"},
        {"lblBirdieConversion", "0.0%"},
        {"lblParBreakers", "0.0%"},
        {"lblPar3Performance", "-2"},
        {"lblPar3StrokeAvg", "2.0"},
        {"lblPar4StrokeAvg", nullptr},
        {"lblSubParHoles9", "0"},
        {"lblMostSubPars9Date", nullptr},
        {"lblTotalPars", "9"},
        {"lblParPercentage", "100.0%"},
        {"lblAvgPars9", "9.0"},
        {"lblAvgPars18", nullptr},
        {"lblPar3BirdiePercentage", "100.0%"},
        {"lblPar4BirdiePercentage", nullptr},
    };
    // A null text means the label must be missing from the map, not merely empty.
    for (const auto& e : expected) {
        if (e.text) {
            EXPECT_EQ(texts.text(e.label), QLatin1String(e.text)) << e.label;
        } else {
            EXPECT_FALSE(texts.labels.contains(e.label)) << e.label << " = " << texts.text(e.label).toStdString();
        }
    }
}

TEST(StatsDisplay, NoHoleRowReadLeavesTheHoleByHolePageEmpty)
{
    Totals t;
    // With details but no hole read, the hole-by-hole labels are skipped. The best-fairways share
    // still shows as 0.0%.
    t.hasDetails = true; // a round marked with details whose rows are gone
    const auto texts = DisplayStats(t);
    EXPECT_TRUE(texts.detailPages);
    EXPECT_FALSE(texts.labels.contains("lblBounceBack"));
    EXPECT_FALSE(texts.labels.contains("lblTotalPars"));
    EXPECT_EQ(texts.text("lblBestFairwaysPercentage"), "0.0%");
}

} // namespace
