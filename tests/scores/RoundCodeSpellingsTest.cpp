// A round restored from another file may spell its codes otherwise
// ("9-Holes (Front)", "18-HOLES ", "h", " e"): stroke control, the statistics,
// the charts and the index all read them as the codes they are.
#include "graphs/GraphBuilders.h"
#include "graphs/GraphTestData.h"
#include "handicap/HandicapStore.h"
#include "handicap/HandicapTestData.h"
#include "reports/StatsAccumulator.h"
#include "reports/StatsRows.h"
#include "scores/Esc.h"
#include "scores/HandicapUpdate.h"
#include "support/TestSupport.h"

namespace {

const char* const kFront[] = {"9-holes (front)", "9-Holes (Front)", "9-HOLES (FRONT)", " 9-holes (front)\t"};
const char* const kBack[] = {"9-holes (back)", "9-Holes (Back)", "9-holes (BACK) "};
const char* const kEighteen[] = {"18-holes", "18-HOLES", "18-Holes ", "\n18-holes"};

QString code(const char* spelling)
{
    return QString::fromLatin1(spelling);
}

class SpelledRounds : public TestSupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        addGolfer(QStringLiteral("Palmer"), QStringLiteral("Ann"));
    }
    static const basDatabase::Connection& cn() { return *basLogGlobals::gcnDatabase; }
    // The nth round added is played n days after 1 May 2024 and scores base + n.
    void add(const char* holes, int base)
    {
        ++m_rounds;
        GraphTestData::addRound(GraphTestData::round(day(m_rounds), base + m_rounds).ofKind(holes));
    }
    static QDate day(int n) { return QDate(2024, 5, 1).addDays(n); }
    int m_rounds = 0;
};

} // namespace

TEST(RoundCodeSpellings, StrokeControlTakesTheSlopeOfTheHolesPlayed)
{
    for (const char* s : kFront)
        EXPECT_EQ(Esc::SlopeForHoles(code(s), 130, 128, 132), 128) << s;
    for (const char* s : kBack)
        EXPECT_EQ(Esc::SlopeForHoles(code(s), 130, 128, 132), 132) << s;
    for (const char* s : kEighteen)
        EXPECT_EQ(Esc::SlopeForHoles(code(s), 130, 128, 132), 130) << s;
    EXPECT_EQ(Esc::SlopeForHoles(QStringLiteral("9 holes front"), 130, 128, 132), std::nullopt);
    // Index 12.4 on the front's slope 128 is a course handicap of 14 (a holes
    // text that is no code gets 0).
    for (const char* s : kFront)
        EXPECT_EQ(Esc::CourseHandicapForHoles(124, QStringLiteral("M"), code(s), 130, 128, 132), 14) << s;
}

TEST_F(SpelledRounds, TheStatisticsCountEachRoundByItsHoles)
{
    for (const char* s : kFront)
        add(s, 38);
    for (const char* s : kBack)
        add(s, 38);
    for (const char* s : kEighteen)
        add(s, 80);
    add("18 holes", 58);

    const StatsRows::Rows rows = StatsRows::Read(cn(), QStringLiteral("Palmer"), QStringLiteral("Ann"), QDate());
    const StatsAccumulator::Totals t = StatsAccumulator::Accumulate(rows.rounds, rows.holes);
    EXPECT_EQ(t.front9Rounds, 4);
    EXPECT_EQ(t.back9Rounds, 3);
    EXPECT_EQ(t.rounds18, 4);
    EXPECT_EQ(t.front.best, 39);
    EXPECT_EQ(t.back.worst, 45);
    EXPECT_EQ(t.best18Score, 88) << "a round of no holes code is no 18-hole round";
    EXPECT_EQ(t.worst18Score, 91);
}

TEST_F(SpelledRounds, TheChartsTakeEachRoundByItsHoles)
{
    using Graphs::GraphId;
    using GraphTestData::round;
    const auto chart = [](GraphId id) {
        return Graphs::MakeGraph(id, cn(), QStringLiteral("Palmer"), QStringLiteral("Ann"));
    };
    for (const char* s : kFront)
        add(s, 38);
    for (const char* s : kEighteen)
        add(s, 80);
    // A detailed 18-hole round spelled otherwise: its front nine is a front-nine score.
    GraphTestData::addRound(round(day(m_rounds + 1), 90).ofKind("18-HOLES ").withHoles(GraphTestData::holes(1, 18, 5)));

    EXPECT_EQ(chart(GraphId::Front9ScoringTrend).points, (QVector<double>{39, 40, 41, 42, 45}));
    EXPECT_EQ(chart(GraphId::ScoringTrend18).points, (QVector<double>{85, 86, 87, 88, 90}));
    EXPECT_EQ(chart(GraphId::PuttingTrend18).points, (QVector<double>{36}));
    // Five 18-hole rounds, one of them in the nineties; five front nines, four of 40 or more.
    const ChartDescription byRound = chart(GraphId::ScoringBreakdownByRound18);
    ASSERT_EQ(byRound.slices.size(), 5);
    EXPECT_EQ(byRound.slices[1].data, QStringLiteral("20.0"));
    EXPECT_EQ(byRound.slices[2].data, QStringLiteral("80.0"));
    const ChartDescription front = chart(GraphId::Front9ScoringBreakdown);
    ASSERT_EQ(front.slices.size(), 2);
    EXPECT_EQ(front.slices[0].data, QStringLiteral("80.0"));
    EXPECT_EQ(front.slices[1].data, QStringLiteral("20.0"));
}

TEST_F(SpelledRounds, TheIndexPairsAndExcludesByTheCodes)
{
    using HandicapTestData::RoundRow;
    const auto addRound = [](int dayOfMay, const char* holes, const char* type, double differential,
                             const char* used = "N") {
        RoundRow r;
        r.last = QStringLiteral("Palmer");
        r.first = QStringLiteral("Ann");
        r.date = QDate(2024, 5, dayOfMay);
        r.holes = code(holes);
        r.type = code(type);
        r.differential = differential;
        r.used = code(used);
        return HandicapTestData::addRound(r);
    };
    addRound(1, "18-holes", "A", 12.0);
    addRound(2, "18-HOLES ", "A", 13.0);
    addRound(3, "18-Holes", "A", 14.0);
    const qint64 excluded = addRound(4, "18-holes", "A", 1.0, " e");
    const qint64 front = addRound(5, "9-Holes (Front)", "h", 5.0);
    const qint64 back = addRound(6, " 9-holes (BACK)", "H ", 6.0);
    addRound(7, "18-holes", "A", 15.0);

    const HandicapStore::Outcome outcome = HandicapUpdate::Recompute(
        cn(), QStringLiteral("Palmer"), QStringLiteral("Ann"), HandicapEngine::GenderQuestion{});
    // Four 18-hole rounds and the pair of Home nines (11.0): five entries, the lowest used.
    ASSERT_EQ(outcome.result.record.size(), 5);
    EXPECT_EQ(outcome.result.indexTenths, 105);
    const auto usedOf = [](qint64 id) {
        return basDatabase::Scalar(cn(), QStringLiteral("SELECT Used FROM ScoreLog WHERE ScoreIndex = ?"), {id})
            .toString();
    };
    EXPECT_EQ(usedOf(front), QStringLiteral("C"));
    EXPECT_EQ(usedOf(back), QStringLiteral("C"));
    EXPECT_EQ(usedOf(excluded), QStringLiteral(" e")) << "an excluded round is never touched";
}
