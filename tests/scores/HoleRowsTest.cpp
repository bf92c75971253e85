// Hole rows belong to the round with their ScoreIndex and golfer: deleting the
// round removes them whatever its stored date text, and rows whose round is
// gone count nowhere.
#include "ScoreDetailsTestData.h"
#include "app/Views.h"
#include "graphs/GraphBuilders.h"
#include "reports/StatsRows.h"
#include "reports/UltimateScore.h"
#include "scores/RoundStore.h"
#include "scores/ScoreDetailsQuery.h"
#include "scores/ui/frmScoreLog.h"

using namespace ScoreDetailsTestData;
using basDatabase::Execute;
using MsgBox::Answer;
using TestSupport::Boxes;

namespace {

int count(const QString& sql, const QVariantList& params = {})
{
    return basDatabase::Scalar(*basLogGlobals::gcnDatabase, sql, params).toInt();
}

int holeRows(qint64 scoreIndex)
{
    return count(QStringLiteral("SELECT COUNT(*) FROM ScoreDetails WHERE ScoreIndex = ?"), {scoreIndex});
}

// A round of Ann Palmer's at Pine Hollow with 18 hole rows of par.
qint64 addDetailedRound(const QDate& date)
{
    ScoreTestData::Round r;
    r.date = date;
    const qint64 id = ScoreTestData::addRound(r);
    addHoles(id, r, parRound());
    return id;
}

// A stored Date text as an older program or a hand edit left it, in the
// round's row and in its hole rows alike (a null QVariant: no value).
void storeDateText(qint64 scoreIndex, const QVariant& text)
{
    for (const char* table : {"ScoreLog", "ScoreDetails"})
        Execute(*basLogGlobals::gcnDatabase,
                QStringLiteral("UPDATE %1 SET Date = ? WHERE ScoreIndex = ?").arg(QLatin1String(table)),
                {text, scoreIndex});
}

class HoleRows : public RoundTest {};

} // namespace

TEST_F(HoleRows, DeletingARoundFromTheLogRemovesItsHoleRowsWhateverItsDateText)
{
    const QVariant texts[] = {QVariant(QMetaType::fromType<QString>()), QStringLiteral("not a date"),
                              QStringLiteral("2024-05-01 "), QStringLiteral("5/1/2024")};
    const qint64 kept = addDetailedRound(QDate(2024, 6, 1));
    for (const QVariant& text : texts) {
        const std::string what = text.isNull() ? "NULL" : text.toString().toStdString();
        const qint64 id = addDetailedRound(QDate(2024, 5, 1));
        storeDateText(id, text);
        ASSERT_EQ(holeRows(id), 18) << what;

        Views::ShowScoreLog();
        auto* log = qobject_cast<frmScoreLog*>(Windows::find(QStringLiteral("frmScoreLog")));
        ASSERT_NE(log, nullptr);
        int row = -1;
        for (int i = 0; i < log->model()->rowCount(); ++i) {
            if (log->model()->field(i, QStringLiteral("ScoreIndex")).toLongLong() == id)
                row = i;
        }
        ASSERT_GE(row, 0) << what;
        log->setCurrentRow(row);
        Boxes::reset();
        Boxes::answer(Answer::Yes);
        main->runMenuCommand(QStringLiteral("mnuDeleteScore"));
        EXPECT_EQ(Boxes::texts(), QStringList{QStringLiteral("Are you sure you want to delete the selected score?")})
            << what;

        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreLog WHERE ScoreIndex = ?"), {id}), 0) << what;
        EXPECT_EQ(holeRows(id), 0) << what;
        EXPECT_EQ(holeRows(kept), 18) << what;
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreDetails")), 18);
}

// Rows left behind by an older program, of a round no longer stored: better
// scores than the golfer's real round on every hole.
class LeftBehind : public RoundTest {
protected:
    void SetUp() override
    {
        RoundTest::SetUp();
        m_round = addDetailedRound(QDate(2024, 6, 1));
        m_gone = addDetailedRound(QDate(2024, 7, 1));
        Execute(*basLogGlobals::gcnDatabase,
                QStringLiteral("UPDATE ScoreDetails SET Score = 2, Putts = 0"
                               " WHERE ScoreIndex = ?"),
                {m_gone});
        Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM ScoreLog WHERE ScoreIndex = ?"), {m_gone});
        ASSERT_EQ(holeRows(m_gone), 18);
    }
    qint64 m_round = 0;
    qint64 m_gone = 0;
};

TEST_F(LeftBehind, TheUltimateScorecardCountsOnlyStoredRounds)
{
    const auto best = UltimateScore::ReadBestScores(*basLogGlobals::gcnDatabase, QStringLiteral("Palmer"),
                                                    QStringLiteral("Ann"), kCourse, kTees, QDate(2024, 1, 1));
    EXPECT_EQ(best.all.rounds, 1);
    EXPECT_EQ(best.thisYear.rounds, 1);
    for (size_t k = 0; k < UltimateScore::kHoles; ++k) {
        EXPECT_EQ(best.all.best[k], kPar[k]) << k;
        EXPECT_EQ(best.thisYear.best[k], kPar[k]) << k;
    }
}

TEST_F(LeftBehind, TheRoundReadsTakeNoRowOfAGoneRound)
{
    const auto& cn = *basLogGlobals::gcnDatabase;
    const QDate played(2024, 7, 1);
    // The rows of the gone round, read by its key as a view or the edit would.
    const ScoreDetailsQuery::RoundData data = ScoreDetailsQuery::ReadRound(
        *basLogGlobals::gcnDatabase, {kCourse, kTees, played, static_cast<qint32>(m_gone)});
    EXPECT_FALSE(data.round.has_value());
    EXPECT_TRUE(data.holes.isEmpty());
    EXPECT_TRUE(RoundStore::ReadHoleRows(cn, QStringLiteral("Palmer"), QStringLiteral("Ann"),
                                         {kCourse, kTees, played, static_cast<qint32>(m_gone)})
                    .isEmpty());
    EXPECT_EQ(RoundStore::ReadHoleRows(cn, QStringLiteral("Palmer"), QStringLiteral("Ann"),
                                       {kCourse, kTees, QDate(2024, 6, 1), static_cast<qint32>(m_round)})
                  .size(),
              18);

    // Statistics and charts read the hole rows of stored rounds only.
    const StatsRows::Rows stats = StatsRows::Read(cn, QStringLiteral("Palmer"), QStringLiteral("Ann"), QDate());
    EXPECT_EQ(stats.holes.size(), 18);
    for (const auto& h : stats.holes)
        EXPECT_EQ(h.scoreIndex, m_round);
    const Graphs::GraphRows putts =
        Graphs::ReadGraphRows(Graphs::GraphId::PuttingBreakdown, cn, QStringLiteral("Palmer"), QStringLiteral("Ann"));
    int rows = 0;
    for (const Graphs::GraphHole& h : putts.holes) {
        rows += h.rows;
        EXPECT_NE(h.putts, 0) << "no chip-in of the gone round";
    }
    EXPECT_EQ(rows, 18);
}
