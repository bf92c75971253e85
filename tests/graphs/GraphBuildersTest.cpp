#include "graphs/GraphBuilders.h"

#include "graphs/GraphCache.h"

#include "GraphTestData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace GraphTestData;
using Graphs::GraphId;

namespace {

class GraphBuildersTest : public TestSupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        addGolfer(QStringLiteral("Palmer"), QStringLiteral("Ann"));
    }
    static ChartDescription chart(GraphId id)
    {
        return Graphs::MakeGraph(id, *basLogGlobals::gcnDatabase, QStringLiteral("Palmer"), QStringLiteral("Ann"));
    }
    static QVector<double> points(GraphId id) { return chart(id).points; }
    static QStringList data(GraphId id)
    {
        QStringList out;
        for (const auto& s : chart(id).slices)
            out << s.data;
        return out;
    }
    static QStringList legends(GraphId id)
    {
        QStringList out;
        for (const auto& s : chart(id).slices)
            out << s.legend;
        return out;
    }
};

QDate day(int d)
{
    return QDate(2024, 1, 1).addDays(d);
}

TEST_F(GraphBuildersTest, ScoringTrendPlotsTheRoundsOldestFirstWithTheirScale)
{
    addRound(round(day(2), 92));
    addRound(round(day(1), 85));
    addRound(round(day(3), 78));
    addRound(round(day(4), 40).ofKind("9-holes (front)"));
    addRound(round(day(5), QVariant()).withAdjusted(QVariant())); // score not recorded: no point
    const ChartDescription d = chart(GraphId::ScoringTrend18);
    EXPECT_FALSE(d.noData);
    EXPECT_EQ(d.kind, ChartDescription::Kind::Line);
    EXPECT_EQ(d.title, QStringLiteral("18 Hole Scoring Trend"));
    EXPECT_EQ(d.points, (QVector<double>{85, 92, 78}));
    EXPECT_EQ(d.xTitle, QStringLiteral("From 1/2/2024 to 1/4/2024 (3 rounds)"));
    EXPECT_EQ(d.yTitle, QStringLiteral("Score"));
    EXPECT_EQ(d.yMinimum, 78);
    EXPECT_EQ(d.yMaximum, 92);
    EXPECT_EQ(d.majorDivisions, 14);
}

TEST_F(GraphBuildersTest, TrendsTakeExactlyTheLatest36RoundsInAFixedOrder)
{
    for (int i = 0; i < 50; ++i)
        addRound(round(day(i), 70 + i % 30));
    // Four more rounds on the 36th newest date, alike in every sorted column but their key.
    for (int i = 0; i < 4; ++i)
        addRound(round(day(14), 99));
    ChartDescription d = chart(GraphId::ScoringTrend18);
    EXPECT_EQ(d.points.size(), 36);
    EXPECT_TRUE(d.xTitle.endsWith(QStringLiteral("(36 rounds)")));
    EXPECT_EQ(d.points.last(), 70 + 49 % 30);

    // One date, two courses: B's round stands left of A's; one course: the higher adjusted score first.
    clearRounds();
    addRound(round(day(1), 80).atCourse("A Links"));
    addRound(round(day(1), 90).atCourse("B Links"));
    addRound(round(day(2), 81).withAdjusted(80));
    addRound(round(day(2), 91).withAdjusted(90));
    EXPECT_EQ(points(GraphId::ScoringTrend18), (QVector<double>{90, 80, 91, 81}));
}

TEST_F(GraphBuildersTest, NineHoleTrendsTakeNineRoundsByScoreAndDetailedRoundsByTheirHoles)
{
    addRound(round(day(1), 44).ofKind("9-holes (front)"));
    addRound(round(day(2), 90).withHoles(holes(1, 9, 5, 1)));   // front 45, putts 9... then back below
    addRound(round(day(3), 88));                                // no details: not fetched
    addRound(round(day(4), 46).withHoles(holes(10, 18, 5, 2))); // back nine only
    addRound(round(day(5), 43).ofKind("9-holes (front)").withHoles(holes(1, 9, 4, 3, 4)));
    EXPECT_EQ(points(GraphId::Front9ScoringTrend), (QVector<double>{44, 45, 43}));
    EXPECT_EQ(points(GraphId::Back9ScoringTrend), (QVector<double>{45}));
    EXPECT_EQ(points(GraphId::Front9PuttingTrend), (QVector<double>{9, 27}));
    EXPECT_EQ(points(GraphId::Back9PuttingTrend), (QVector<double>{18}));
    EXPECT_EQ(points(GraphId::PuttingTrend18), (QVector<double>{9, 18}));
    const ChartDescription d = chart(GraphId::Front9ScoringTrend);
    EXPECT_EQ(d.yMinimum, 43);
    EXPECT_EQ(d.yMaximum, 45);
    EXPECT_EQ(d.xTitle, QStringLiteral("From 1/2/2024 to 1/6/2024 (3 rounds)"));
}

TEST_F(GraphBuildersTest, GreensAndFairwaysArePercentagesOnAFullScale)
{
    std::vector<Hole> back = holes(10, 18, 4);
    for (int i = 0; i < 4; ++i)
        back[i].green = 1;
    addRound(round(day(1), 40).ofKind("9-holes (back)").withHoles(back));
    std::vector<Hole> eighteen = holes(1, 18, 4);
    for (int i = 0; i < 18; ++i) {
        eighteen[i].green = i < 9 ? 1 : 0;
        eighteen[i].fairway = i < 4 ? -1 : (i < 11 ? 1 : 0); // 14 recorded, 7 hit
    }
    addRound(round(day(2)).withHoles(eighteen));
    addRound(round(day(3)).withHoles(std::vector<Hole>(eighteen.begin(), eighteen.begin() + 9))); // 9 greens of 18
    addRound(round(day(4)).withHoles(holes(1, 18, 3, 2, 3, -1)));                                 // par 3s only
    std::vector<Hole> sixteen = holes(1, 18, 4, 2, 4, 0);
    sixteen[0].fairway = 1;
    sixteen[1].fairway = sixteen[2].fairway = -1;
    addRound(round(day(5)).withHoles(sixteen)); // 16 recorded, 1 hit

    ChartDescription greens = chart(GraphId::GreensInRegulationTrend);
    EXPECT_EQ(greens.points, (QVector<double>{44.4, 50, 50, 0, 0}));
    EXPECT_EQ(greens.yMinimum, 0);
    EXPECT_EQ(greens.yMaximum, 100);
    EXPECT_EQ(greens.majorDivisions, 10);
    EXPECT_EQ(greens.yTitle, QStringLiteral("Percent of Greens in Regulation"));
    ChartDescription fairways = chart(GraphId::FairwaysInRegulationTrend);
    EXPECT_EQ(fairways.points, (QVector<double>{100, 50, 100, 6.3}));
    EXPECT_EQ(fairways.xTitle, QStringLiteral("From 1/2/2024 to 1/6/2024 (4 rounds)"));
}

TEST_F(GraphBuildersTest, PenaltyTrendAndTheNoDataCases)
{
    EXPECT_TRUE(chart(GraphId::PenaltyTrend18).noData);
    addRound(round(day(1)).withPenalties(-1));
    addRound(round(day(2)).withPenalties(0));
    addRound(round(day(3)).withPenalties(0));
    ChartDescription d = chart(GraphId::PenaltyTrend18);
    EXPECT_EQ(d.title, QStringLiteral("Penalties per 18-hole Round Trend"));
    EXPECT_EQ(d.points, (QVector<double>{0, 0}));
    EXPECT_EQ(d.yMinimum, 0);
    EXPECT_EQ(d.yMaximum, 1); // one value only: a range of one
    // Rounds fetched but none with a value to draw: no data, not an empty chart.
    addRound(round(day(4), 90).withDetailsFlag());
    EXPECT_TRUE(chart(GraphId::PuttingTrend18).noData);
    EXPECT_FALSE(chart(GraphId::PuttingBreakdown).noData);
    // Another golfer's rounds are not this golfer's.
    addRound(round(day(5)).withHoles(holes(1, 18, 4)).withPenalties(3).atCourse("Elm"));
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("UPDATE ScoreLog SET FirstName = 'Bo' WHERE CourseName = 'Elm'"));
    EXPECT_EQ(points(GraphId::PenaltyTrend18).size(), 2);
}

TEST_F(GraphBuildersTest, NineScoreBreakdowns)
{
    EXPECT_TRUE(chart(GraphId::Back9ScoringBreakdown).noData);
    addRound(round(day(1), 90).withHoles(holes(10, 18, 5))); // back nine of 45
    addRound(round(day(2), 38).ofKind("9-holes (back)"));
    addRound(round(day(3), 52).ofKind("9-holes (back)"));
    addRound(round(day(4), 88).withHoles(holes(1, 9, 4))); // front only: skipped in the back pie
    EXPECT_EQ(data(GraphId::Back9ScoringBreakdown), (QStringList{"66.7", "33.3"}));
    EXPECT_EQ(legends(GraphId::Back9ScoringBreakdown), (QStringList{"Scores 40 and above    ", "Scores under 40"}));
    EXPECT_EQ(data(GraphId::Front9ScoringBreakdown), (QStringList{"0", "100.0"})); // 36 under 40
    addRound(round(day(5), 40).ofKind("9-holes (front)"));
    addRound(round(day(6), 39).ofKind("9-holes (front)"));
    EXPECT_EQ(data(GraphId::Front9ScoringBreakdown), (QStringList{"33.3", "66.7"}));

    // Rounds there, all skipped: two empty slices, no message.
    clearRounds();
    addRound(round(day(1), 88).withHoles(holes(1, 9, 4)));
    const ChartDescription d = chart(GraphId::Back9ScoringBreakdown);
    EXPECT_FALSE(d.noData);
    EXPECT_EQ(data(GraphId::Back9ScoringBreakdown), (QStringList{"0", "0"}));
}

TEST_F(GraphBuildersTest, EighteenHoleBreakdownByRound)
{
    for (const int s : {100, 99, 90, 89, 80, 79, 70, 69})
        addRound(round(day(s), s));
    addRound(round(day(1), QVariant()));                  // not recorded: counted nowhere
    addRound(round(day(2), 41).ofKind("9-holes (back)")); // not an 18-hole round
    EXPECT_EQ(data(GraphId::ScoringBreakdownByRound18), (QStringList{"12.5", "25.0", "25.0", "25.0", "12.5"}));
    EXPECT_EQ(legends(GraphId::ScoringBreakdownByRound18),
              (QStringList{"100 and over", "90 to 99", "80 to 89", "70 to 79", "Scores under 70   "}));
    clearRounds();
    for (const int s : {105, 95, 65})
        addRound(round(day(s), s));
    EXPECT_EQ(data(GraphId::ScoringBreakdownByRound18), (QStringList{"33.3", "33.3", "0", "0", "33.4"}));
}

TEST_F(GraphBuildersTest, PuttingBreakdown)
{
    EXPECT_TRUE(chart(GraphId::PuttingBreakdown).noData);
    std::vector<Hole> h = holes(1, 9, 4, 2);
    h[0].putts = 0;
    h[1].putts = 1;
    h[2].putts = 3;
    h[3].putts = 4;
    h[4].putts = QVariant(); // not recorded
    addRound(round(day(1), 40).ofKind("9-holes (front)").withHoles(h));
    addRound(round(day(2), 41).ofKind("9-holes (back)").withHoles(holes(10, 18, 4, 2)));
    addRound(round(day(3)).withDetailsFlag()); // details but no hole rows: adds nothing
    const ChartDescription d = chart(GraphId::PuttingBreakdown);
    EXPECT_EQ(d.title, QStringLiteral("Putting Breakdown"));
    // 17 putting holes: 1 chip-in, 1 one-putt, 13 two-putts, 2 three or more.
    EXPECT_EQ(data(GraphId::PuttingBreakdown), (QStringList{"5.9", "5.9", "76.5", "11.7"}));
    EXPECT_EQ(legends(GraphId::PuttingBreakdown),
              (QStringList{"Chip-ins (5.9%)  ", "One Putts (5.9%)  ", "Two Putts", "Three or more Putts   "}));

    clearRounds();
    addRound(round(day(3)).withDetailsFlag());
    EXPECT_EQ(data(GraphId::PuttingBreakdown), (QStringList{"0", "0", "0", "0"}));
}

TEST_F(GraphBuildersTest, HoleScoreBreakdowns)
{
    EXPECT_TRUE(chart(GraphId::ScoringBreakdownByHole).noData);
    std::vector<Hole> h;
    const int parsAndScores[][2] = {{4, 1}, {5, 3}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7},
                                    {4, 8}, {3, 3}, {3, 2}, {5, 5}, {5, 6}, {5, 7}};
    int hole = 1;
    for (const auto& ps : parsAndScores)
        h.push_back({hole++, ps[1], 2, ps[0]});
    h.push_back({hole++, QVariant(), 2, 4}); // score not recorded: counted nowhere
    addRound(round(day(1)).withHoles(h));
    // By hole: the ace on a par 4 (-3) and the 8 (+4) are others.
    EXPECT_EQ(data(GraphId::ScoringBreakdownByHole),
              (QStringList{"7.7", "15.4", "23.1", "15.4", "15.4", "7.7", "15.3"}));
    EXPECT_EQ(legends(GraphId::ScoringBreakdownByHole).first(), QStringLiteral("Eagles (7.7%)  "));
    // Par 5: the eagle and the double bogey are others.
    EXPECT_EQ(data(GraphId::Par5ScoringBreakdown), (QStringList{"0", "25.0", "25.0", "50.0"}));
    EXPECT_EQ(data(GraphId::Par3ScoringBreakdown), (QStringList{"50.0", "50.0", "0", "0"}));
    EXPECT_EQ(legends(GraphId::Par4ScoringBreakdown), (QStringList{"Birdies", "Pars", "Bogeys", "Others"}));
    // Detailed rounds without a hole of the par: empty slices.
    clearRounds();
    addRound(round(day(1)).withHoles(holes(1, 9, 4)));
    EXPECT_EQ(data(GraphId::Par5ScoringBreakdown), (QStringList{"0", "0", "0", "0"}));
    EXPECT_FALSE(chart(GraphId::Par5ScoringBreakdown).noData);
}

// Everything a chart shows, as one text to compare and print.
std::string shown(const ChartDescription& d)
{
    QStringList out{d.noData ? QStringLiteral("no data") : QStringLiteral("data")};
    for (const double p : d.points)
        out << QString::number(p);
    out << d.xTitle << QStringLiteral("%1..%2/%3").arg(d.yMinimum).arg(d.yMaximum).arg(d.majorDivisions);
    for (const auto& s : d.slices)
        out << s.legend + QLatin1Char('=') + s.data;
    return out.join(QStringLiteral(" | ")).toStdString();
}

// A file another program wrote can hold hole rows numbered NULL, 0, -1 or 19
// beside a round's holes 1 to 18. Each chart draws from holes 1 to 18 alone,
// as the statistics and the Ultimate Scorecard do: the same rounds give the
// same chart with those rows or without them, whether a breakdown is read
// afresh, read for its par alone first, or computed from rows kept before.
TEST_F(GraphBuildersTest, HoleRowsOffTheCardChangeNoChart)
{
    // An 18-hole round and a round of each nine, with every par, putts of 1
    // and 2, fairways hit and missed, greens hit and missed.
    std::vector<Hole> card;
    for (int hole = 1; hole <= 18; ++hole) {
        const int par = hole % 3 == 0 ? 3 : hole % 4 == 0 ? 5 : 4;
        const int fairway = par == 3 ? -1 : hole % 5 == 0 ? 0 : 1;
        card.push_back({hole, par + 1 - hole % 2, 1 + hole % 2, par, fairway, hole % 3 % 2});
    }
    // Nines of 39 each, under the 40 of the nines' breakdowns.
    const std::vector<Round> rounds = {
        round(day(1), 78).withHoles(card).withPenalties(2),
        round(day(2), 41).ofKind("9-holes (front)").withHoles(std::vector<Hole>(card.begin(), card.begin() + 9)),
        round(day(3), 39).ofKind("9-holes (back)").withHoles(std::vector<Hole>(card.begin() + 9, card.end())),
        round(day(4), 78).withHoles(card).withPenalties(1),
    };
    QVector<qint64> ids;
    for (const Round& r : rounds)
        ids << addRound(r);

    const QString last = QStringLiteral("Palmer");
    const QString first = QStringLiteral("Ann");
    std::vector<std::string> clean;
    for (const Graphs::GraphInfo& g : Graphs::AllGraphs()) {
        const ChartDescription d = chart(g.id);
        ASSERT_FALSE(d.noData) << g.caption;
        clean.push_back(shown(d));
    }

    // Rows off the card on every par, each a high score of three putts with
    // the fairway missed and the green hit: counted, they would move every
    // chart of hole rows, and a nine's charts if the nine took 0, -1 or 19.
    const QVector<TestSupport::StoredHole> offCard = {
        {QVariant(), 9, 3, 3, 0, 1}, {0, 9, 3, 4, 0, 1}, {-1, 9, 3, 5, 0, 1}, {19, 9, 3, 4, 0, 1}};
    for (size_t i = 0; i < rounds.size(); ++i)
        TestSupport::AddHoles(TestSupport::cn(), rounds[i], ids[i], offCard);

    Graphs::GraphCache kept;
    for (qsizetype i = 0; i < Graphs::AllGraphs().size(); ++i) {
        const Graphs::GraphInfo& g = Graphs::AllGraphs()[i];
        EXPECT_EQ(shown(chart(g.id)), clean[i]) << g.caption;
        Graphs::GraphCache fresh; // a par's breakdown reads that par's rows alone
        EXPECT_EQ(shown(fresh.Make(g.id, TestSupport::cn(), last, first)), clean[i]) << g.caption << ", read first";
        EXPECT_EQ(shown(kept.Make(g.id, TestSupport::cn(), last, first)), clean[i]) << g.caption << ", rows kept";
    }
    EXPECT_EQ(kept.reads(), 1);
}

} // namespace
