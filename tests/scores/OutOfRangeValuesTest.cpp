// A hand-edited file with numbers no column of ours can hold (2147483648,
// 1e308, -1e308, the text "NaN"): each shows and counts as not available, as
// a NULL does, and never as a number wrapped round to another one.
#include "ScoreDetailsTestData.h"
#include "app/Refresh.h"
#include "app/Views.h"
#include "handicap/HandicapStore.h"
#include "reports/StatsAccumulator.h"
#include "reports/StatsRows.h"
#include "scores/HandicapUpdate.h"
#include "scores/RoundStats.h"
#include "scores/RoundStore.h"
#include "scores/ScoreDetailsQuery.h"
#include "scores/ui/frmScoreLog.h"

#include <QLabel>

using namespace ScoreDetailsTestData;
using basDatabase::Execute;

namespace {

// 2147483648 is one more than the largest 32-bit signed integer, so a 32-bit read would wrap it to
// -2147483648 instead of treating it as not available.
const QVariant kTooBig = qlonglong(2147483648LL);
// 1e308 and -1e308 still fit a double, so they bind and store as real values, yet no integer
// column can hold them.
const QVariant kHuge = 1e308;
const QVariant kHugeNegative = -1e308;
const QVariant kNaNText = QStringLiteral("NaN");

// Every helper and reader in this file goes through the one shared global connection.
const basDatabase::Connection& cn()
{
    return *basLogGlobals::gcnDatabase;
}

// Ann Palmer's round of 1 May 2024 with 18 hole rows of par, then some of its
// stored values replaced as a hand edit would.
qint64 addRound(const QDate& date, const QVariantMap& roundValues, const QVariantMap& holeOneValues = {})
{
    ScoreTestData::Round r;
    r.date = date;
    const qint64 id = ScoreTestData::addRound(r);
    addHoles(id, r, parRound());
    // Each key is pasted into the SQL as a column name, so it must name a real ScoreLog column;
    // the value is bound as a parameter and keeps the type given here.
    for (auto it = roundValues.cbegin(); it != roundValues.cend(); ++it)
        Execute(cn(), QStringLiteral("UPDATE ScoreLog SET %1 = ? WHERE ScoreIndex = ?").arg(it.key()),
                {it.value(), id});
    // Only hole 1 is changed, so holes 2 to 18 keep their par values as a contrast to the bad one.
    for (auto it = holeOneValues.cbegin(); it != holeOneValues.cend(); ++it)
        Execute(cn(), QStringLiteral("UPDATE ScoreDetails SET %1 = ? WHERE ScoreIndex = ? AND Hole = 1").arg(it.key()),
                {it.value(), id});
    return id;
}

class OutOfRange : public RoundTest {};

} // namespace

TEST_F(OutOfRange, TheScoreLogShowsThemEmpty)
{
    // The edited round is played a day before the plain one, so it sorts second in the
    // newest-first log.
    addRound(QDate(2024, 5, 1), {{QStringLiteral("AdjustedScore"), kTooBig},
                                 {QStringLiteral("Rating"), kHuge},
                                 {QStringLiteral("Slope"), kNaNText},
                                 {QStringLiteral("Differential"), kHugeNegative}});
    addRound(QDate(2024, 5, 2), {});
    Views::ShowScoreLog();
    auto* log = qobject_cast<frmScoreLog*>(Windows::find(QStringLiteral("frmScoreLog")));
    ASSERT_NE(log, nullptr);
    // The cell is found by the column's field name, not its position; a missing column gives "<no
    // column>", which fails the comparison instead of crashing.
    const auto cell = [log](int row, const char* field) {
        const GridModel* m = log->model();
        for (int c = 0; c < m->columns().size(); ++c) {
            if (m->columns()[c].field == QLatin1String(field))
                return m->displayText(row, c);
        }
        return QStringLiteral("<no column>");
    };
    // Newest first: the plain round, then the edited one.
    EXPECT_EQ(cell(0, "Rating"), QStringLiteral("71.2"));
    // The plain round shows real values, so the empty cells of row 1 come from the edits and not
    // from a blank grid.
    EXPECT_EQ(cell(0, "Differential"), QStringLiteral("14.4"));
    for (const char* field : {"AdjustedScore", "Rating", "Slope", "Differential"})
        EXPECT_EQ(cell(1, field), QString()) << field;
}

TEST_F(OutOfRange, TheScoreDetailsAndTheEditShowThemEmpty)
{
    const QDate played(2024, 5, 1);
    const qint64 id = addRound(played,
                               {{QStringLiteral("Score"), kTooBig},
                                {QStringLiteral("AdjustedScore"), kHuge},
                                {QStringLiteral("Penalties"), kTooBig},
                                {QStringLiteral("LostBalls"), kNaNText},
                                {QStringLiteral("Bunkers"), kHugeNegative}},
                               {{QStringLiteral("Score"), kTooBig}, {QStringLiteral("Putts"), kHuge}});
    const auto data =
        ScoreDetailsQuery::ReadRound(*basLogGlobals::gcnDatabase, {kCourse, kTees, played, static_cast<qint32>(id)});
    // Compute returns display text, so an unusable value shows up here as an empty string.
    const RoundStats::Figures f = RoundStats::Compute(data.round, data.holes, data.course);
    EXPECT_EQ(f.grossScore, QString());
    EXPECT_EQ(f.adjustedScore, QString());
    EXPECT_EQ(f.penalties, QString());
    EXPECT_EQ(f.lostBalls, QString());
    EXPECT_EQ(f.totalBunkers, QString());
    EXPECT_EQ(f.hole[0].score, QString());
    EXPECT_EQ(f.hole[0].putts, QString());
    // Hole 2 was not edited and keeps its par, so only hole 1 is blanked.
    EXPECT_EQ(f.hole[1].score, QStringLiteral("5"));
    // The sums take the holes that have a score: par 72 less the first hole's 4.
    EXPECT_EQ(f.total(), 68);

    // The edit window loads the same values.
    const RoundKey key{kCourse, kTees, played, static_cast<qint32>(id)};
    const auto round = RoundStore::ReadRound(cn(), QStringLiteral("Palmer"), QStringLiteral("Ann"), key);
    ASSERT_TRUE(round.has_value());
    // The edit window's round reads the oversized score as null, not as a wrapped number.
    EXPECT_TRUE(round->score.isNull());
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(round->statistics[i].isNull()) << i;
    const auto holes = RoundStore::ReadHoleRows(cn(), QStringLiteral("Palmer"), QStringLiteral("Ann"), key);
    ASSERT_EQ(holes.size(), 18);
    // The edit's hole rows hold plain integers, where 0 stands for not available.
    EXPECT_EQ(holes[0].score, 0);
    EXPECT_EQ(holes[0].putts, 0);
}

TEST_F(OutOfRange, TheStatisticsLeaveThemOut)
{
    // The first round has a bad gross score and bad penalties, and hole 1 has a bad score and bad
    // putts; the second round only stores 2 penalties.
    addRound(QDate(2024, 5, 1), {{QStringLiteral("Score"), kTooBig}, {QStringLiteral("Penalties"), kHuge}},
             {{QStringLiteral("Score"), kHugeNegative}, {QStringLiteral("Putts"), kNaNText}});
    addRound(QDate(2024, 5, 2), {{QStringLiteral("Penalties"), 2}});
    const StatsRows::Rows rows = StatsRows::Read(cn(), QStringLiteral("Palmer"), QStringLiteral("Ann"), QDate());
    const StatsAccumulator::Totals t = StatsAccumulator::Accumulate(rows.rounds, rows.holes);
    // Both rounds still count as 18-hole rounds, but only the second has a usable score, 90, so it
    // is both the best and the worst.
    EXPECT_EQ(t.rounds18, 2);
    EXPECT_EQ(t.scored18Rounds, 1);
    EXPECT_EQ(t.best18Score, 90);
    EXPECT_EQ(t.worst18Score, 90);
    EXPECT_EQ(t.penalties.total, 2);
    EXPECT_EQ(t.penalties.rounds18, 1);
    // 36 hole rows come from two rounds of 18; dropping hole 1 of the first round leaves 35 with a
    // score and 35 with putts.
    EXPECT_EQ(t.detailHoles, 36);
    EXPECT_EQ(t.scoredHoles, 35);
    EXPECT_EQ(t.puttHoles, 35);
}

TEST_F(OutOfRange, TheIndexLeavesTheirRoundsOutAndAStoredIndexShowsAsNone)
{
    // Five usable rounds, differentials 10.0 to 14.0: the lowest makes the index, 9.6.
    for (int i = 0; i < 5; ++i)
        addRound(QDate(2024, 4, 1 + i), {{QStringLiteral("Differential"), 10.0 + i}});
    // Four more whose differential is none at all.
    int day = 10;
    // 2147483648.0 is the too-big value in its real-typed form, so the index reader must reject it
    // as a double too.
    for (const QVariant& v : {kHuge, kHugeNegative, kNaNText, QVariant(2147483648.0)})
        addRound(QDate(2024, 4, ++day), {{QStringLiteral("Differential"), v}});
    const HandicapStore::Outcome outcome = HandicapUpdate::Recompute(
        cn(), QStringLiteral("Palmer"), QStringLiteral("Ann"), HandicapEngine::GenderQuestion{});
    // Only the five rounds with a usable differential enter the record.
    EXPECT_EQ(outcome.result.record.size(), 5);
    EXPECT_EQ(outcome.result.indexTenths, 96);

    // A stored index out of range reads as no index.
    Execute(cn(), QStringLiteral("UPDATE HandicapLog SET Handicap = ?"), {kHuge});
    // The golfer is reloaded so that the panel reads the index just overwritten in HandicapLog.
    basLogGlobals::ReloadGolfer();
    Refresh::ShowHandicap();
    EXPECT_EQ(main->panel(QStringLiteral("Handicap"))->text(), QStringLiteral("Handicap: (not calculated)"));
}
