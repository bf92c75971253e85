#include "scores/RoundChange.h"

#include "handicap/HandicapTestData.h"
#include "scores/ChangeNotice.h"
#include "scores/RoundFixtures.h"
#include "scores/ScoreLogModel.h"
#include "support/TestSupport.h"

#include <QScopeGuard>

using namespace HandicapTestData;
using RoundFixtures::count;

namespace {

const QString kSmith = QStringLiteral("Smith");
const QString kPat = QStringLiteral("Pat");

using TestSupport::cn;

// A new 18-hole round of Pat Smith's, as the save computes it.
RoundStore::Round newRound(QDate date, int differentialTenths)
{
    RoundStore::Round r;
    r.lastName = kSmith;
    r.firstName = kPat;
    r.courseName = QStringLiteral("Oak Hill");
    r.tees = QStringLiteral("White");
    r.date = date;
    r.holes = QStringLiteral("18-holes");
    r.score = 90;
    r.adjustedScore = 90;
    r.ratingTenths = 720;
    r.slope = 125;
    r.differentialTenths = differentialTenths;
    r.used = QStringLiteral("N");
    r.type = QStringLiteral("A");
    return r;
}

// Makes a write of the recomputation fail, as a full disk or a lock would:
// "INSERT ON ScoringRecord", "UPDATE ON HandicapLog".
void refuse(const char* write)
{
    basDatabase::Execute(cn(), QStringLiteral("CREATE TEMP TRIGGER qv_refuse BEFORE %1 BEGIN "
                                              "SELECT RAISE(ABORT, 'write refused'); END")
                                   .arg(QLatin1String(write)));
}

void stopFailing()
{
    basDatabase::Execute(cn(), QStringLiteral("DROP TRIGGER IF EXISTS temp.qv_refuse"));
}

// Whether a transaction is open on the connection: a new one cannot begin then.
bool inTransaction()
{
    QSqlDatabase db = cn().db();
    if (!db.transaction())
        return true;
    db.rollback();
    return false;
}

// Every value of every row, as the score log and the recomputation read them.
QList<QVariantList> valuesOf(const ScoreLogRows& rows)
{
    QList<QVariantList> out;
    for (int r = 0; r < rows.size(); ++r) {
        QVariantList row;
        for (int f = 0; f < ScoreLogRows::FieldCount; ++f)
            row << rows.value(r, f);
        out << row;
    }
    return out;
}

QList<QVariantList> readNow(const ScoreLogQuery::Sort& sort = {})
{
    return valuesOf(*ScoreLogQuery::ReadAll(cn(), kSmith, kPat, sort));
}

} // namespace

class RoundChangeTest : public TestSupport::DbTest {
protected:
    void SetUp() override
    {
        TestSupport::DbTest::SetUp();
        addGolfer(kSmith, kPat);
    }
};

TEST_F(RoundChangeTest, TheRoundAndItsIndexAreCommittedTogether)
{
    addEighteens(4, QDate(2024, 6, 1), 15.0);
    const RoundChange::Done done = RoundChange::Save(cn(), newRound(QDate(2024, 7, 1), 100), {});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreLog")), 5);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoringRecord")), 5);
    // The lowest of five: 10.0 x 0.96.
    EXPECT_DOUBLE_EQ(basDatabase::Scalar(cn(), QStringLiteral("SELECT Handicap FROM HandicapLog")).toDouble(), 9.6);
    EXPECT_EQ(
        basDatabase::Scalar(cn(), QStringLiteral("SELECT Used FROM ScoreLog WHERE ScoreIndex = ?"), {done.scoreIndex})
            .toString(),
        QStringLiteral("Y"));
    ASSERT_EQ(done.rows->size(), 5);
    // The rows handed back carry the new round and its mark, newest first.
    EXPECT_EQ(done.rows->value(0, ScoreLogRows::ScoreIndex).toLongLong(), done.scoreIndex);
    EXPECT_EQ(done.rows->value(0, ScoreLogRows::Used).toString(), QStringLiteral("Y"));
    EXPECT_EQ(done.outcome.result.indexTenths, 96);

    // Deleting it takes the index back to none in the same transaction.
    RoundChange::Delete(
        cn(), kSmith, kPat,
        RoundKey{QStringLiteral("Oak Hill"), QStringLiteral("White"), QDate(2024, 7, 1), done.scoreIndex}, {});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreLog")), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoringRecord")), 4);
    EXPECT_DOUBLE_EQ(basDatabase::Scalar(cn(), QStringLiteral("SELECT Handicap FROM HandicapLog")).toDouble(), -1000);
}

TEST_F(RoundChangeTest, AFailingRecomputationLeavesNoRoundBehind)
{
    addEighteens(4, QDate(2024, 6, 1), 15.0);
    const QByteArray before = RoundFixtures::fileBytes(dbPath());
    refuse("INSERT ON ScoringRecord");
    try {
        RoundChange::Save(cn(), newRound(QDate(2024, 7, 1), 100), {});
        ADD_FAILURE() << "saved";
    } catch (const basDatabase::DbError& e) {
        EXPECT_TRUE(e.description().contains(QLatin1String("write refused"))) << e.description().toStdString();
    }
    EXPECT_EQ(RoundFixtures::fileBytes(dbPath()), before);
    EXPECT_FALSE(inTransaction());

    // A deletion whose new index (none) cannot be stored deletes nothing.
    stopFailing();
    const RoundChange::Done done = RoundChange::Save(cn(), newRound(QDate(2024, 7, 1), 100), {});
    const QByteArray saved = RoundFixtures::fileBytes(dbPath());
    refuse("UPDATE ON HandicapLog");
    EXPECT_THROW(RoundChange::Delete(
                     cn(), kSmith, kPat,
                     RoundKey{QStringLiteral("Oak Hill"), QStringLiteral("White"), QDate(2024, 7, 1), done.scoreIndex},
                     {}),
                 basDatabase::DbError);
    stopFailing();
    EXPECT_EQ(RoundFixtures::fileBytes(dbPath()), saved);
    EXPECT_FALSE(inTransaction());
}

TEST_F(RoundChangeTest, TheGenderIsAskedBeforeTheTransactionAndOnlyWhenTheIndexNeedsIt)
{
    basDatabase::Execute(cn(), QStringLiteral("UPDATE HandicapLog SET Gender = NULL"));
    addEighteens(3, QDate(2024, 6, 1), 45.0);
    int asked = 0;
    bool askedInTransaction = false;
    const HandicapEngine::GenderQuestion ask = [&] {
        ++asked;
        askedInTransaction = askedInTransaction || inTransaction();
        return QStringLiteral("F");
    };
    // Four entries: no index, no question.
    RoundChange::Save(cn(), newRound(QDate(2024, 7, 1), 450), ask);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(basDatabase::Scalar(cn(), QStringLiteral("SELECT Gender FROM HandicapLog")).isNull());

    // The fifth gives an index: asked once, before anything is written, and the
    // answer caps it as a woman's (45.0 x 0.96 = 43.2 -> 40.4).
    RoundChange::Save(cn(), newRound(QDate(2024, 7, 2), 450), ask);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(askedInTransaction);
    EXPECT_EQ(basDatabase::Scalar(cn(), QStringLiteral("SELECT Gender FROM HandicapLog")).toString(),
              QStringLiteral("F"));
    EXPECT_DOUBLE_EQ(basDatabase::Scalar(cn(), QStringLiteral("SELECT Handicap FROM HandicapLog")).toDouble(), 40.4);

    // Known now: never asked again.
    RoundChange::Save(cn(), newRound(QDate(2024, 7, 3), 450), ask);
    EXPECT_EQ(asked, 1);
}

TEST(RoundChange, RoundsAfterASaveAsTheRecomputationWillReadThem)
{
    QVector<HandicapEngine::Round> stored(2);
    stored[0].scoreIndex = 7;
    stored[0].type = QStringLiteral("H");
    stored[0].combinedIndex = 1;
    stored[1].scoreIndex = 12;
    RoundStore::Round edit = newRound(QDate(2024, 7, 1), 100);
    edit.edit = true;
    edit.scoreIndex = 7;
    edit.type.clear(); // no option chosen keeps the stored type
    const QVector<HandicapEngine::Round> edited = RoundChange::RoundsAfterSave(stored, edit);
    ASSERT_EQ(edited.size(), 2);
    EXPECT_EQ(edited[1].scoreIndex, 7);
    EXPECT_EQ(edited[1].type, QStringLiteral("H"));
    EXPECT_EQ(edited[1].differentialTenths, 100);

    const QVector<HandicapEngine::Round> added = RoundChange::RoundsAfterSave(stored, newRound(QDate(2024, 7, 1), 90));
    ASSERT_EQ(added.size(), 3);
    EXPECT_EQ(added[2].scoreIndex, 13); // after every other
    EXPECT_FALSE(added[2].combinedIndex.has_value());
}

// The notice of a change carries the rows the change read and marked: the
// refresh it sets off shows them, as a new read gives them, without reading
// them again.
TEST_F(RoundChangeTest, TheRefreshAfterAChangeShowsTheRowsTheChangeRead)
{
    const QVector<qint64> ids = addEighteens(25, QDate(2024, 1, 1), 15.0);
    ScoreLogModel log;
    const ScoreLogQuery::Sort byCourse{ScoreLogQuery::Column::CourseName, ScoreLogQuery::Direction::Ascending};
    ScoreLogQuery::Sort shownSort;
    std::shared_ptr<const ScoreLogRows> shown;
    const QMetaObject::Connection refresh = QObject::connect(
        &ChangeNotice::instance(), &ChangeNotice::roundsChanged,
        [&](ChangeNotice::RoundChange, qint64, std::optional<double>, std::shared_ptr<const ScoreLogRows> rows) {
            log.adopt(std::move(rows), QDate(2024, 12, 31));
            log.load(&cn(), kSmith, kPat, shownSort, QDate(2024, 12, 31));
            shown = log.rows()->all();
        });
    const auto cleanup = qScopeGuard([&] { QObject::disconnect(refresh); });

    // A low round among the last twenty changes the marks of others.
    RoundChange::Done done = RoundChange::Save(cn(), newRound(QDate(2024, 7, 1), 20), {});
    EXPECT_EQ(shown, done.rows);
    EXPECT_EQ(valuesOf(*shown), readNow());

    // Deleted with the log's rows at hand: the rows after are those rows
    // without the round, and the marks the deletion changed.
    done = RoundChange::Delete(
        cn(), kSmith, kPat,
        RoundKey{QStringLiteral("Oak Hill"), QStringLiteral("White"), QDate(2024, 7, 1), done.scoreIndex}, {}, {},
        shown);
    EXPECT_EQ(shown, done.rows);
    EXPECT_EQ(valuesOf(*shown), readNow());
    ASSERT_EQ(shown->size(), 25);

    // In another order than the log's the rows are read in the log's own.
    shownSort = byCourse;
    done = RoundChange::Delete(
        cn(), kSmith, kPat,
        RoundKey{QStringLiteral("Oak Hill"), QStringLiteral("White"), {}, static_cast<qint32>(ids[24])}, {}, {}, shown);
    EXPECT_NE(shown, done.rows);
    EXPECT_EQ(valuesOf(*shown), readNow(byCourse));

    // Rows that are no longer what a read gives are never the start of the rows after.
    shownSort = {};
    log.load(&cn(), kSmith, kPat, shownSort, QDate(2024, 12, 31));
    const std::shared_ptr<const ScoreLogRows> stale = log.rows()->all();
    basDatabase::Execute(cn(), QStringLiteral("UPDATE ScoreLog SET Tees = 'Red' WHERE ScoreIndex = ?"), {ids[0]});
    done = RoundChange::Delete(
        cn(), kSmith, kPat,
        RoundKey{QStringLiteral("Oak Hill"), QStringLiteral("White"), {}, static_cast<qint32>(ids[23])}, {}, {}, stale);
    EXPECT_EQ(valuesOf(*shown), readNow());
    EXPECT_EQ(shown->value(shown->size() - 1, ScoreLogRows::Tees).toString(), QStringLiteral("Red"));
}
