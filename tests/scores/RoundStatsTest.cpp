#include "scores/RoundStats.h"

#include <gtest/gtest.h>

using namespace RoundStats;

namespace {

// Par 72: par 3s on holes 3, 7, 12, 16; par 5s on 2, 8, 13, 17.
const int kPar[18] = {4, 5, 3, 4, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4};

QVector<CourseHole> card(int first = 1, int last = 18)
{
    QVector<CourseHole> c;
    for (int h = first; h <= last; ++h)
        c.push_back({h, kPar[h - 1], 300 + h, h});
    return c;
}

// Par and two putts on every hole of the range, fairways hit where there is one.
QVector<HoleRow> parHoles(int first = 1, int last = 18)
{
    QVector<HoleRow> holes;
    for (int h = first; h <= last; ++h)
        holes.push_back({h, kPar[h - 1], 2, kPar[h - 1], kPar[h - 1] == 3 ? -1 : 1});
    return holes;
}

QString statText(const Figures& f, const char* name)
{
    for (const Value& v : StatisticTexts(f)) {
        if (QLatin1String(v.name) == QLatin1String(name))
            return v.text;
    }
    return QStringLiteral("<none>");
}

} // namespace

TEST(RoundStatsTest, ParEverywhereOnAPar72Course)
{
    const Figures f = Compute(std::nullopt, parHoles(), card());
    EXPECT_TRUE(f.hasHoles);
    EXPECT_EQ(f.twoPutts, 18);
    EXPECT_EQ(f.pars, 18);
    EXPECT_EQ(f.onePutts + f.threePlusPutts + f.chipIns + f.eagles + f.birdies + f.bogeys + f.doubleBogeys +
                  f.tripleBogeys + f.others,
              0);
    EXPECT_EQ(f.greens, QStringLiteral("100.0%"));
    EXPECT_EQ(f.fairways, QStringLiteral("100.0%"));
    EXPECT_EQ(f.avgPar3, QStringLiteral("3.0"));
    EXPECT_EQ(f.avgPar4, QStringLiteral("4.0"));
    EXPECT_EQ(f.avgPar5, QStringLiteral("5.0"));
    EXPECT_EQ(f.out, 36);
    EXPECT_EQ(f.in, 36);
    EXPECT_EQ(f.totalPutts(), 36);
    for (const HoleFigures& h : f.hole)
        EXPECT_EQ(h.highlight, Highlight::Par);
}

TEST(RoundStatsTest, EachHoleFallsInOneClassOfScoreAndOneOfPutts)
{
    struct Case {
        int par;
        int score;
        std::optional<int> putts;
        const char* scoreClass;
        const char* puttClass; // "" when the putts were not recorded
        bool green;
        Highlight highlight;
    };
    const Case cases[] = {
        {3, 1, 0, "lblEagles", "lblChipIns", true, Highlight::Eagle},  // hole in one on a par 3
        {5, 3, 1, "lblEagles", "lblOnePutts", true, Highlight::Eagle}, // a par 5 in three
        {4, 1, 0, "lblOthers", "lblChipIns", true, Highlight::None},   // three under par
        {4, 3, 1, "lblBirdies", "lblOnePutts", true, Highlight::Birdie},
        {4, 4, 2, "lblPars", "lblTwoPutts", true, Highlight::Par},
        {4, 5, 3, "lblBogeys", "lblThreePlusPutts", true, Highlight::None}, // 5 - 3 = 2 is at most 4 - 2
        {4, 6, 3, "lblDoubleBogeys", "lblThreePlusPutts", false, Highlight::None},
        {3, 6, 4, "lblTripleBogeys", "lblThreePlusPutts", false, Highlight::None},
        {3, 7, 2, "lblOthers", "lblTwoPutts", false, Highlight::None}, // four over par
        {4, 5, std::nullopt, "lblBogeys", "", false, Highlight::None}, // putts not recorded: no class, no green
    };
    for (const Case& c : cases) {
        const Figures f = Compute(std::nullopt, {{1, c.score, c.putts, c.par, 1}}, {{1, c.par, 400, 1}});
        SCOPED_TRACE(QStringLiteral("par %1 score %2").arg(c.par).arg(c.score).toStdString());
        for (const char* name :
             {"lblEagles", "lblBirdies", "lblPars", "lblBogeys", "lblDoubleBogeys", "lblTripleBogeys", "lblOthers"})
            EXPECT_EQ(statText(f, name), QLatin1String(name) == QLatin1String(c.scoreClass) ? "1" : "0") << name;
        for (const char* name : {"lblOnePutts", "lblTwoPutts", "lblThreePlusPutts", "lblChipIns"})
            EXPECT_EQ(statText(f, name), QLatin1String(name) == QLatin1String(c.puttClass) ? "1" : "0") << name;
        EXPECT_EQ(f.greens, c.green ? QStringLiteral("100.0%") : QStringLiteral("0.0%"));
        EXPECT_EQ(f.hole[0].highlight, c.highlight);
    }
}

TEST(RoundStatsTest, PercentagesCountOnlyHolesOfTheirDenominatorAndNeverPass100)
{
    // A fairway stored as hit on a par 3 and a green on a par 6 are left out
    // above the line as they are below it.
    QVector<HoleRow> holes{{3, 3, 2, 3, 1}, {4, 4, 2, 4, 1}, {5, 5, 1, 6, 1}};
    QVector<CourseHole> course{{3, 3, 160, 17}, {4, 4, 400, 5}, {5, 6, 600, 11}};
    Figures f = Compute(std::nullopt, holes, course);
    EXPECT_EQ(f.fairways, QStringLiteral("100.0%"));
    EXPECT_EQ(f.greens, QStringLiteral("100.0%"));
    EXPECT_EQ(f.birdies, 1); // the par 6 still counts against its par
    EXPECT_EQ(f.onePutts, 1);

    // 7 greens on 18 holes: a par reached with one putt took a stroke too many to reach the green.
    holes = parHoles();
    for (int i = 0; i < 11; ++i)
        holes[i].putts = 1;
    f = Compute(std::nullopt, holes, card());
    EXPECT_EQ(f.greens, QStringLiteral("38.9%"));

    // Only par 3s played: no fairway to hit. No hole with course data: neither percentage.
    f = Compute(std::nullopt, {{3, 3, 2, 3, -1}, {7, 4, 2, 3, -1}}, card());
    EXPECT_EQ(f.fairways, QStringLiteral("N/A"));
    EXPECT_EQ(f.greens, QStringLiteral("50.0%"));
    EXPECT_EQ(f.avgPar3, QStringLiteral("3.5"));
    EXPECT_EQ(f.avgPar4, QStringLiteral("0.0"));
    f = Compute(std::nullopt, parHoles(1, 9), {});
    EXPECT_EQ(f.fairways, QStringLiteral("N/A"));
    EXPECT_EQ(f.greens, QStringLiteral("N/A"));
    EXPECT_EQ(f.twoPutts, 9); // putts count without course data
    EXPECT_EQ(f.pars, 0);
}

TEST(RoundStatsTest, ANineCountsItsOwnHolesAndTheOtherNineStaysEmpty)
{
    const Figures f = Compute(std::nullopt, parHoles(10, 18), card());
    EXPECT_FALSE(f.frontPlayed);
    EXPECT_TRUE(f.backPlayed);
    EXPECT_EQ(f.out, 0);
    EXPECT_EQ(f.in, 36);
    EXPECT_EQ(f.total(), 36);
    EXPECT_EQ(f.twoPutts, 9);
    EXPECT_EQ(f.threePlusPutts, 0);
    EXPECT_EQ(f.avgPar3, QStringLiteral("3.0"));
    EXPECT_TRUE(f.hole[0].score.isEmpty());
    EXPECT_TRUE(f.hole[0].putts.isEmpty());
    EXPECT_FALSE(f.hole[2].fairwayShown); // hole 3 is a par 3 all the same
    EXPECT_TRUE(f.hole[0].fairwayShown);
}

TEST(RoundStatsTest, RowsOffTheCardAndValuesNotRecordedAreLeftOut)
{
    QVector<HoleRow> holes{{0, 4, 2, 4, 1}, {19, 4, 2, 4, 1}, {1, std::nullopt, 2, 4, 1}, {2, 6, 2, std::nullopt, 1}};
    QVector<CourseHole> course{{25, 3, 100, 1}, {1, 4, 385, 7}, {2, 5, 512, 1}};
    const Figures f = Compute(std::nullopt, holes, course);
    EXPECT_EQ(f.out, 6);
    EXPECT_EQ(f.outPutts, 4);
    EXPECT_TRUE(f.hole[0].score.isEmpty());
    EXPECT_EQ(f.hole[0].putts, QStringLiteral("2"));
    EXPECT_EQ(f.twoPutts, 1);                        // the hole without a score takes no part
    EXPECT_EQ(f.hole[1].highlight, Highlight::None); // no par stored with the row
    EXPECT_EQ(f.bogeys, 1);                          // against the course's par 5
    EXPECT_EQ(f.hole[0].toolTip, QStringLiteral("Par 4, 385 yards, Handicap 7"));
    EXPECT_EQ(f.hole[1].toolTip, QStringLiteral("Par 5, 512 yards, Handicap 1"));
    EXPECT_TRUE(f.hole[2].toolTip.isEmpty());

    const Figures none = Compute(std::nullopt, {}, card());
    EXPECT_FALSE(none.hasHoles);
    for (const Value& v : StatisticTexts(none))
        EXPECT_TRUE(v.text.isEmpty()) << v.name;
}

TEST(RoundStatsTest, TheRoundRowGivesTheHeaderAndTheRecordedStatistics)
{
    struct Case {
        const char* type;
        const char* used;
        const char* typeText;
        const char* excluded;
    };
    const Case cases[] = {
        {"A", "N", "Away", "No"}, {"H", "Y", "Home", "No"}, {"T", "C", "Tournament", "No"}, {"X", "E", "", "Yes"}};
    for (const Case& c : cases) {
        RoundRow r;
        r.type = QString::fromLatin1(c.type);
        r.used = QString::fromLatin1(c.used);
        const Figures f = Compute(r, {}, {});
        EXPECT_EQ(f.type, QLatin1String(c.typeText)) << c.type;
        EXPECT_EQ(f.excluded, QLatin1String(c.excluded)) << c.used;
    }

    RoundRow r;
    r.holes = QStringLiteral("9-holes (back)");
    r.score = 0;
    r.adjustedScore = 44;
    r.penalties = -1;
    r.lostBalls = 0;
    r.bunkers = 3;
    r.sandSaves = std::nullopt;
    r.attemptedSaves = 2;
    const Figures f = Compute(r, {}, {});
    EXPECT_TRUE(f.roundFound);
    EXPECT_EQ(f.holes, QStringLiteral("9-holes (back)"));
    EXPECT_TRUE(f.grossScore.isEmpty()); // a score of 0 is not shown
    EXPECT_EQ(f.adjustedScore, QStringLiteral("44"));
    QStringList recorded;
    for (const Value& v : RecordedTexts(f))
        recorded << v.text;
    EXPECT_EQ(recorded,
              (QStringList{QString(), QStringLiteral("0"), QStringLiteral("3"), QString(), QStringLiteral("2")}));
}
