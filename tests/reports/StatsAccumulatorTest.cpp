#include "reports/StatsAccumulator.h"
#include "reports/StatsDisplay.h"

#include "StatsTestData.h"

#include <gtest/gtest.h>

using namespace StatsTestData;
using StatsAccumulator::Accumulate;
using StatsAccumulator::Totals;

namespace {

const QDate kDay(2024, 5, 1);

TEST(StatsAccumulator, RoundFiguresCountScoresThresholdsAndRecordedStatistics)
{
    QVector<Round> rounds{
        round(1, kDay, "18-holes", 68),
        round(2, kDay.addDays(1), "18-holes", 100),
        round(3, kDay.addDays(2), "9-holes (front)", 40),
        round(4, kDay.addDays(3), "9-holes (back)", 39),
        round(5, kDay.addDays(4), "9 holes", 45),                   // no code of ours
        round(6, kDay.addDays(5), "18-holes", std::nullopt),        // no score stored
        round(7, kDay.addDays(6), "9-holes (front)", std::nullopt), // no score stored
    };
    rounds[0].penalties = 2;
    rounds[1].penalties = -1; // not recorded: does not dilute the average
    rounds[2].penalties = 3;
    rounds[3].penalties = 0;
    rounds[4].penalties = 4; // counts in the total only
    rounds[2].attemptedSaves = 0;
    rounds[3].attemptedSaves = -1;
    rounds[0].attemptedSaves = 2;
    rounds[0].sandSaves = 5; // more saves than attempts are not counted
    rounds[0].bunkers = 1;   // fewer bunker shots than attempts likewise

    const Totals t = Accumulate(rounds, {});
    EXPECT_EQ(t.rounds18, 3);
    EXPECT_EQ(t.front9Rounds, 2);
    EXPECT_EQ(t.back9Rounds, 1);
    EXPECT_EQ(t.scored18Rounds, 2);
    EXPECT_EQ(t.total18Score, 168);
    EXPECT_EQ(t.best18Score, 68);
    EXPECT_EQ(t.worst18Score, 100);
    // 68 is below each threshold, 100 below none.
    EXPECT_EQ(t.under100, 1);
    EXPECT_EQ(t.under90, 1);
    EXPECT_EQ(t.under80, 1);
    EXPECT_EQ(t.under70, 1);
    EXPECT_EQ(t.front.count, 1);
    EXPECT_EQ(t.front.under40, 0); // 40 is not under 40
    EXPECT_EQ(t.back.under40, 1);

    EXPECT_EQ(t.penalties.total, 9);
    EXPECT_EQ(t.penalties.rounds18, 1);
    EXPECT_EQ(t.penalties.sum18, 2);
    EXPECT_EQ(t.penalties.rounds9, 2);
    EXPECT_EQ(t.penalties.sum9, 3);

    EXPECT_EQ(t.attemptedSaveHoles, 18 + 9); // the nine with 0 attempts counts 9 holes
    EXPECT_EQ(t.sandSaveAttempts, 2);
    EXPECT_EQ(t.sandSavesMade, 2);
    EXPECT_EQ(t.bunkersWithAttempts, 1);
    EXPECT_EQ(t.attemptsWithBunkers, 1);
    EXPECT_FALSE(t.hasDetails);
}

TEST(StatsAccumulator, TheKindOfADetailedRoundIsTheExactSetOfItsHoles)
{
    struct Case {
        const char* name;
        QVector<int> holes;
        int whole, front, back;
        bool countsAsNine; // its birdies, pars and bogeys in the nine-hole split
    };
    const Case cases[] = {
        {"holes 1-18", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 1, 0, 0, false},
        {"front nine", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 1, 0, true},
        {"back nine", {10, 11, 12, 13, 14, 15, 16, 17, 18}, 0, 0, 1, true},
        {"front nine and a stored hole 25", {1, 2, 3, 4, 5, 6, 7, 8, 9, 25}, 0, 1, 0, true},
        {"holes 10, 17, 18 (sum 45)", {10, 17, 18}, 0, 0, 0, false},
        {"holes 1-17", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        QVector<Hole> rows;
        for (int n : c.holes)
            rows << hole(1, n, 4, 4, 2); // all pars
        const Totals t = Accumulate({round(1, kDay, "18-holes", 72, true)}, rows);
        const int valid =
            static_cast<int>(std::count_if(c.holes.begin(), c.holes.end(), [](int n) { return n <= 18; }));
        EXPECT_EQ(t.detail18Rounds, c.whole) << c.name;
        EXPECT_EQ(t.detailFront9Rounds, c.front) << c.name;
        EXPECT_EQ(t.detailBack9Rounds, c.back) << c.name;
        EXPECT_EQ(t.detailHoles, valid) << c.name;
        EXPECT_EQ(t.pars9, c.countsAsNine ? valid : 0) << c.name;
        EXPECT_EQ(t.pars18, c.whole ? valid : 0) << c.name;
        // A round of no kind keeps its records with the 18-hole ones.
        EXPECT_EQ((c.countsAsNine ? t.mostPars9 : t.mostPars18).count, valid) << c.name;
    }
}

TEST(StatsAccumulator, NinesAndPuttsOfARoundCountOnlyWhereTheNineIsWhole)
{
    // Holes 1-17: a whole front nine (18 putts), eight back holes.
    QVector<Hole> rows = holes(1, 1, 4, {4, 4, 4, 4, 4, 4, 4, 4, 4});
    rows << holes(1, 10, 4, {5, 5, 5, 5, 5, 5, 5, 5});
    // A whole round of 39 out and 44 in.
    rows << holes(2, 1, 4, {5, 4, 4, 4, 5, 4, 4, 5, 4}) << holes(2, 10, 4, {5, 5, 5, 5, 5, 5, 5, 5, 4});
    const Totals t =
        Accumulate({round(1, kDay, "18-holes", 76, true), round(2, kDay.addDays(7), "18-holes", 83, true)}, rows);
    EXPECT_EQ(t.frontPutts.nines, 2);
    EXPECT_EQ(t.frontPutts.putts, 18 + 18);
    EXPECT_EQ(t.frontPutts.low, 18);
    EXPECT_EQ(t.backPutts.nines, 1); // the eight back holes of the first round are no nine
    EXPECT_EQ(t.backPutts.putts, 18);
    EXPECT_EQ(t.putts18Rounds, 1);
    EXPECT_EQ(t.putts18, 36);
    EXPECT_EQ(t.lowPutts18, 36);
    // Only the whole round gives nine-hole scores.
    EXPECT_EQ(t.front.count, 1);
    EXPECT_EQ(t.front.total, 39);
    EXPECT_EQ(t.front.under40, 1);
    EXPECT_EQ(t.back.total, 44);
    EXPECT_EQ(t.back.under40, 0);
    // The 17 holes' green share is taken over the 17 holes read: all greens hit.
    EXPECT_EQ(t.bestGreens.part, 9);
    EXPECT_EQ(t.bestGreens.whole, 17);
    EXPECT_EQ(t.bestGreens.date, kDay);
}

TEST(StatsAccumulator, RunsCarryOverRoundsBounceBacksDoNot)
{
    // Round 1: bogey, par, bogey, all 2-putts; round 2 starts with a birdie, all 1-putts.
    QVector<Hole> rows{hole(1, 7, 4, 5, 2), hole(1, 8, 4, 4, 2), hole(1, 9, 4, 5, 2)};
    rows << hole(2, 1, 4, 3, 1) << hole(2, 2, 4, 4, 1) << hole(2, 3, 4, 4, 1);
    // Round 3: a 3-putt bogey, a double bogey, a hole in one on a par 4 (bounce back),
    // a quadruple bogey, a bogey, a birdie (bounce back), an eagle on a par 5 with
    // the green in regulation.
    rows << hole(3, 1, 4, 5, 3) << hole(3, 2, 4, 6, 2) << hole(3, 3, 4, 1, 0) << hole(3, 4, 4, 8, 2)
         << hole(3, 5, 4, 5, 2) << hole(3, 6, 4, 3, 1) << hole(3, 7, 5, 3, 1);
    const Totals t = Accumulate({round(1, kDay, "x", 0, true), round(2, kDay.addDays(1), "x", 0, true),
                                 round(3, kDay.addDays(2), "x", 0, true)},
                                rows);
    EXPECT_EQ(t.maxPuttStreak, 6);   // 3 holes of round 1 and 3 of round 2
    EXPECT_EQ(t.maxStrokeStreak, 7); // the same 6, then the first hole of round 3
    EXPECT_EQ(t.bounceBacks, 2);     // round 2's first birdie after round 1's last bogey is none
    EXPECT_EQ(t.doubleBogeys, 1);
    EXPECT_EQ(t.others, 2);      // the hole in one and the quadruple bogey
    EXPECT_EQ(t.parBreakers, 4); // birdie, hole in one, birdie, eagle
    EXPECT_EQ(t.eagles, 1);
    EXPECT_EQ(t.par5.birdies + t.par5.pars + t.par5.bogeys, 0);
    EXPECT_EQ(t.par5.overPar, -2);
    EXPECT_EQ(t.girBirdies, 2); // the eagle on the green in regulation is no birdie
    EXPECT_EQ(t.chipIns, 1);
    EXPECT_EQ(t.threePutts, 1);
}

TEST(StatsAccumulator, EqualRecordsStayWithTheEarlierRound)
{
    // Two short rounds alike: two pars and a birdie, all greens, two fairways of three.
    QVector<Hole> rows{hole(1, 1, 4, 4, 2), hole(1, 2, 4, 4, 2, false), hole(1, 3, 4, 3, 1)};
    rows << hole(2, 1, 4, 4, 2) << hole(2, 2, 4, 4, 2, false) << hole(2, 3, 4, 3, 1);
    const QDate later = kDay.addDays(30);
    const Totals t =
        Accumulate({round(1, kDay, "9-holes (front)", 11, true), round(2, later, "9-holes (front)", 11, true)}, rows);
    EXPECT_EQ(t.mostPars18.count, 2);
    EXPECT_EQ(t.mostPars18.date, kDay);
    EXPECT_EQ(t.mostSubPars18.date, kDay);
    EXPECT_EQ(t.bestGreens.date, kDay);
    EXPECT_EQ(t.bestFairways.date, kDay);
    EXPECT_EQ(t.bestFairways.part, 2);
    EXPECT_EQ(t.bestFairways.whole, 3);
    EXPECT_FALSE(t.mostOverPars18.date.isValid()); // a record of 0 has no round
}

TEST(StatsAccumulator, ValuesNotRecordedStayOutOfTheirFigures)
{
    Hole noPutts = hole(1, 1, 4, 4, 2);
    noPutts.putts.reset();
    Hole noPar = hole(1, 2, 4, 6, 2);
    noPar.par.reset();
    Hole zeroPar = hole(1, 3, 4, 6, 2);
    zeroPar.par = 0;
    Hole noGreen = hole(1, 4, 3, 3, 2);
    noGreen.green.reset();
    Hole noFairway = hole(1, 5, 4, 5, 2);
    noFairway.fairway = -1;
    const Totals t =
        Accumulate({round(1, kDay, "18-holes", std::nullopt, true)}, {noPutts, noPar, zeroPar, noGreen, noFairway});
    EXPECT_EQ(t.detailHoles, 5);
    EXPECT_EQ(t.puttHoles, 4);
    EXPECT_EQ(t.threePutts, 0);
    EXPECT_EQ(t.maxPuttStreak, 4); // a hole without putts neither ends nor extends the run
    EXPECT_EQ(t.scoredHoles, 3);
    EXPECT_EQ(t.doubleBogeys + t.others, 0);
    EXPECT_EQ(t.greenHoles, 4);
    EXPECT_EQ(t.fairwaysAttempted, 3);
    EXPECT_EQ(t.rounds18, 1);
    EXPECT_EQ(t.scored18Rounds, 0);
    EXPECT_FALSE(t.best18Score);
}

TEST(StatsAccumulator, HoleRowsOfRoundsWithoutDetailsOrNotListedAreNotUsed)
{
    const QVector<Hole> rows = holes(1, 1, 4, {4, 4}) + holes(2, 1, 4, {4, 4}) + holes(3, 1, 4, {4});
    const Totals t = Accumulate({round(1, kDay, "18-holes", 72, false), round(2, kDay, "18-holes", 72, true)}, rows);
    EXPECT_TRUE(t.hasDetails);
    EXPECT_EQ(t.detailHoles, 2);
}

TEST(StatsAccumulator, FourHundredRoundsOfEightyFiveDoNotOverflow)
{
    QVector<Round> rounds;
    for (int i = 0; i < 400; ++i)
        rounds << round(i + 1, kDay.addDays(i), "18-holes", 85);
    const Totals t = Accumulate(rounds, {});
    EXPECT_EQ(t.total18Score, 34000);
    EXPECT_EQ(StatsDisplay::DisplayStats(t).text("lblStrokeAvg18"), QStringLiteral("85.0"));
}

} // namespace
