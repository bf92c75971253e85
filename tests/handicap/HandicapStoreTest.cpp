/*
 * Drives HandicapUpdate::Recompute against a real database for one golfer and checks the three
 * tables it writes: ScoringRecord, the Used and CombinedIndex marks in ScoreLog, and the Handicap
 * in HandicapLog. Each test seeds rounds through HandicapTestData, runs recompute() once or more,
 * then reads rows back with column(), Scalar or handicapTables() snapshots. Together the tests pin
 * down how two nines become one entry, and that a recompute with nothing to change writes no row
 * but repairs any drift. They also check that a failed write leaves all three tables as they were,
 * and when the gender question is put.
 */
#include "handicap/HandicapStore.h"
#include "scores/HandicapUpdate.h"

#include "handicap/HandicapTestData.h"
#include "support/TestSupport.h"

using namespace HandicapTestData;
using basDatabase::Execute;
using basDatabase::Scalar;

namespace {

// Every recompute() targets this golfer, so rows under any other name must come through it
// unchanged.
const QString kSmith = QStringLiteral("Smith");
const QString kPat = QStringLiteral("Pat");

using TestSupport::cn;

// The default empty question serves the tests that never reach it; the Outcome returned carries
// golferFound, wrote, changedMarks and the result with its indexTenths.
HandicapStore::Outcome recompute(const HandicapEngine::GenderQuestion& ask = {})
{
    return HandicapUpdate::Recompute(cn(), kSmith, kPat, ask);
}

// Reads one column of the first row with the given ScoreIndex; a missing row or a failed query
// gives a null QVariant, which toString() turns to empty and toLongLong() to 0, so a check fails
// rather than crashes.
QVariant column(const QString& table, const QString& col, qint64 scoreIndex)
{
    auto rs = basDatabase::OpenResultset(
        basLogGlobals::db(), QStringLiteral("SELECT %1 FROM %2 WHERE ScoreIndex = ?").arg(col, table), {scoreIndex});
    return rs && !rs->eof() ? rs->value(0) : QVariant();
}

} // namespace

class HandicapStoreTest : public TestSupport::DbTest {};

TEST_F(HandicapStoreTest, WritesTheRecordTheMarksAndTheIndex)
{
    addGolfer(kSmith, kPat);
    addGolfer(QStringLiteral("Jones"), kPat);
    // Four 18-hole rounds at 15.0; with the paired nines they make five entries.
    const QVector<qint64> eighteens = addEighteens(4, QDate(2003, 6, 1), 15.0);
    // The nines differ in every figure so the combined row's sums and average can be told apart:
    // 40 + 42 = 82, 35.1 + 36.0 = 71.1, 5.2 + 6.1 = 11.3, and (113 + 120) / 2 = 116.5, stored as
    // 116.
    RoundRow front;
    front.date = QDate(2003, 6, 15);
    front.holes = QStringLiteral("9-holes (front)");
    front.type = QStringLiteral("H");
    front.score = front.adjusted = 40;
    front.rating = 35.1;
    front.slope = 113;
    front.differential = 5.2;
    RoundRow back = front;
    back.date = QDate(2003, 6, 22);
    back.holes = QStringLiteral("9-holes (back)");
    back.score = back.adjusted = 42;
    back.rating = 36.0;
    back.slope = 120;
    back.differential = 6.1;
    const qint64 f = addRound(front);
    const qint64 b = addRound(back);
    // An excluded round, marked E with CombinedIndex 77, gets no record row and keeps both marks.
    RoundRow excluded;
    excluded.date = QDate(2003, 6, 30);
    excluded.differential = 1.0;
    excluded.used = QStringLiteral("E");
    excluded.combinedIndex = 77;
    const qint64 e = addRound(excluded);
    // Another golfer's rows, including a stale record row holding one of Smith's nines:
    // they neither block the pairing nor change.
    RoundRow jones;
    jones.last = QStringLiteral("Jones");
    jones.date = QDate(2003, 6, 2);
    jones.used = QStringLiteral("Y");
    jones.combinedIndex = 1;
    const qint64 j = addRound(jones);
    Execute(cn(),
            QStringLiteral("INSERT INTO ScoringRecord (LastName, FirstName, CourseName, ScoreIndex, Used) "
                           "VALUES ('Jones', 'Pat', 'Combined', ?, 'Y')"),
            {f});

    const HandicapStore::Outcome out = recompute();
    EXPECT_TRUE(out.golferFound);
    EXPECT_EQ(out.result.indexTenths, 108); // 11.3 x 0.96 = 10.848

    auto rs = basDatabase::OpenResultset(
        basLogGlobals::db(),
        QStringLiteral("SELECT * FROM ScoringRecord WHERE LastName = ? AND FirstName = ? ORDER BY Date"),
        {kSmith, kPat});
    ASSERT_NE(rs, nullptr);
    // Five rows are the four eighteens and the pair; the excluded round and Jones's rows add none.
    // Ordering by Date puts an eighteen first and the pair, dated 22 June, last.
    ASSERT_EQ(rs->rowCount(), 5);
    EXPECT_EQ(rs->text(QStringLiteral("CourseName")), "Oak Hill");
    EXPECT_TRUE(rs->value(QStringLiteral("CombinedIndex")).isNull());
    EXPECT_FALSE(rs->value(QStringLiteral("Details")).isNull()) << "an 18-hole entry's Details is empty text";
    EXPECT_EQ(rs->text(QStringLiteral("Details")), "");
    // With five entries only the lowest, the combined 11.3, counts, so each 15.0 round is marked
    // N.
    EXPECT_EQ(rs->text(QStringLiteral("Used")), "N");
    EXPECT_EQ(rs->integer(QStringLiteral("Score")), 90);
    rs->moveLast();
    EXPECT_EQ(rs->text(QStringLiteral("CourseName")), "Combined");
    // The pair takes the back nine's date and ScoreIndex and points its CombinedIndex at the front
    // nine.
    EXPECT_EQ(rs->text(QStringLiteral("Date")), "2003-06-22");
    EXPECT_EQ(rs->integer(QStringLiteral("ScoreIndex")), b);
    EXPECT_EQ(rs->integer(QStringLiteral("CombinedIndex")), f);
    EXPECT_EQ(rs->integer(QStringLiteral("Score")), 82);
    EXPECT_DOUBLE_EQ(rs->real(QStringLiteral("Rating")), 71.1);
    EXPECT_EQ(rs->integer(QStringLiteral("Slope")), 116);
    EXPECT_DOUBLE_EQ(rs->real(QStringLiteral("Differential")), 11.3);
    EXPECT_EQ(rs->text(QStringLiteral("Used")), "Y");
    EXPECT_EQ(rs->text(QStringLiteral("Details")), "Combined 9-hole rounds from 6/15/2003 and 6/22/2003");

    // In ScoreLog both nines are marked C, and each one's CombinedIndex names the other.
    EXPECT_EQ(column(QStringLiteral("ScoreLog"), QStringLiteral("Used"), f).toString(), "C");
    EXPECT_EQ(column(QStringLiteral("ScoreLog"), QStringLiteral("CombinedIndex"), f).toLongLong(), b);
    EXPECT_EQ(column(QStringLiteral("ScoreLog"), QStringLiteral("Used"), b).toString(), "C");
    EXPECT_EQ(column(QStringLiteral("ScoreLog"), QStringLiteral("CombinedIndex"), b).toLongLong(), f);
    for (qint64 id : eighteens) {
        EXPECT_EQ(column(QStringLiteral("ScoreLog"), QStringLiteral("Used"), id).toString(), "N");
        // Each eighteen starts with a NULL CombinedIndex, so the 1 here was written by the
        // recompute.
        EXPECT_EQ(column(QStringLiteral("ScoreLog"), QStringLiteral("CombinedIndex"), id).toLongLong(), 1);
    }
    EXPECT_EQ(column(QStringLiteral("ScoreLog"), QStringLiteral("Used"), e).toString(), "E");
    EXPECT_EQ(column(QStringLiteral("ScoreLog"), QStringLiteral("CombinedIndex"), e).toLongLong(), 77);
    EXPECT_EQ(column(QStringLiteral("ScoreLog"), QStringLiteral("Used"), j).toString(), "Y");

    // 10.848 is stored cut to one decimal, 10.8; Jones's row keeps -1000 and Jones's stale record
    // row survives.
    EXPECT_DOUBLE_EQ(
        Scalar(cn(), QStringLiteral("SELECT Handicap FROM HandicapLog WHERE LastName = 'Smith'")).toDouble(), 10.8);
    EXPECT_DOUBLE_EQ(
        Scalar(cn(), QStringLiteral("SELECT Handicap FROM HandicapLog WHERE LastName = 'Jones'")).toDouble(), -1000);
    EXPECT_EQ(Scalar(cn(), QStringLiteral("SELECT COUNT(*) FROM ScoringRecord WHERE LastName = 'Jones'")).toInt(), 1);
}

TEST_F(HandicapStoreTest, OnlyTheRoundsWhoseMarksChangedAreWritten)
{
    addGolfer(kSmith, kPat);
    addEighteens(5, QDate(2010, 3, 1), 12.0);
    // The AFTER UPDATE trigger logs one row for each ScoreLog row updated, so written() counts the
    // rows a recompute wrote and then empties the log for the next step.
    Execute(cn(), QStringLiteral("CREATE TABLE Written (ScoreIndex INTEGER)"));
    Execute(cn(), QStringLiteral("CREATE TRIGGER CountWrites AFTER UPDATE ON ScoreLog BEGIN "
                                 "INSERT INTO Written VALUES (NEW.ScoreIndex); END"));
    const auto written = [] {
        const int n = Scalar(cn(), QStringLiteral("SELECT COUNT(*) FROM Written")).toInt();
        Execute(cn(), QStringLiteral("DELETE FROM Written"));
        return n;
    };

    recompute();
    EXPECT_EQ(written(), 5) << "every new round gets its CombinedIndex";
    recompute();
    EXPECT_EQ(written(), 0) << "nothing changed, nothing written";

    // A new lowest round: it becomes the used one and the former one is reset.
    RoundRow better;
    // An 8.0 round becomes the lowest of six entries: it is written as used and the 12.0 round
    // used before is written back as unused, two updates; 8.0 × 0.96 = 7.68 is stored as 7.6.
    better.date = QDate(2010, 4, 1);
    better.differential = 8.0;
    addRound(better);
    recompute();
    EXPECT_EQ(written(), 2);
    EXPECT_DOUBLE_EQ(Scalar(cn(), QStringLiteral("SELECT Handicap FROM HandicapLog")).toDouble(), 7.6);
}

TEST_F(HandicapStoreTest, AGolferAsStoredCostsNoWriteAndAnyDriftIsWrittenBack)
{
    addGolfer(kSmith, kPat);
    // The lowest entry comes to 14.0, so the index is 14.0 × 0.96 = 13.44, stored as 13.4.
    addEighteens(6, QDate(2012, 4, 1), 14.0);
    RoundRow front;
    front.date = QDate(2012, 5, 1);
    front.holes = QStringLiteral("9-holes (front)");
    front.differential = 7.0;
    addRound(front);
    front.date = QDate(2012, 5, 2);
    addRound(front);
    EXPECT_TRUE(recompute().wrote);
    // A snapshot of all three tables after the first write, to compare against after each drift.
    const QStringList stored = handicapTables();
    // SQLite's total_changes() counts the rows changed on the connection so far, so an unchanged
    // count shows that no INSERT, UPDATE or DELETE touched a row.
    const auto changes = [] { return Scalar(cn(), QStringLiteral("SELECT total_changes()")).toLongLong(); };

    const qint64 before = changes();
    const HandicapStore::Outcome again = recompute();
    EXPECT_FALSE(again.wrote);
    EXPECT_TRUE(again.changedMarks.isEmpty());
    EXPECT_EQ(changes(), before) << "no statement wrote a row";
    EXPECT_EQ(again.result.storedIndex(), 13.4);

    // Whatever differs from what the computation gives is written again.
    const QStringList drifts{
        QStringLiteral("DELETE FROM ScoringRecord WHERE rowid = (SELECT MAX(rowid) FROM ScoringRecord)"),
        QStringLiteral("UPDATE ScoringRecord SET Details = NULL WHERE Details = ''"),
        QStringLiteral("UPDATE ScoringRecord SET Rating = Rating + 0.1 WHERE rowid = (SELECT MIN(rowid) FROM "
                       "ScoringRecord)"),
        QStringLiteral("INSERT INTO ScoringRecord (LastName, FirstName, Date) VALUES ('Smith', 'Pat', '2001-01-01')"),
        QStringLiteral("UPDATE ScoringRecord SET LastName = 'SMITH'"),
        QStringLiteral("UPDATE HandicapLog SET Handicap = NULL"),
        QStringLiteral("UPDATE ScoreLog SET Used = 'y' WHERE Used = 'Y'"),
        QStringLiteral("UPDATE ScoreLog SET CombinedIndex = NULL"),
    };
    // Each statement alters what is stored in a way a loose comparison could miss: a record row
    // missing or extra, NULL for empty Details, a changed rating, a name or a Used letter
    // differing only in case, a NULL index or CombinedIndex. The ASSERT confirms the drift did
    // change the snapshot, and the recompute must then restore it exactly.
    for (const QString& drift : drifts) {
        Execute(cn(), drift);
        ASSERT_NE(handicapTables(), stored) << drift.toStdString();
        EXPECT_TRUE(recompute().wrote) << drift.toStdString();
        EXPECT_EQ(handicapTables(), stored) << drift.toStdString();
    }
}

// An older file's round without an adjusted score: its scoring-record row keeps
// the score NULL (as the log shows it, blank), not 0; the round counts as before.
TEST_F(HandicapStoreTest, ARoundWithoutAnAdjustedScoreKeepsItNullInTheRecord)
{
    addGolfer(kSmith, kPat);
    addEighteens(4, QDate(2003, 6, 1), 15.0);
    // The round has a score of 90 but no adjusted score; the record's Score follows the adjusted
    // score, so this row holds NULL and only the four eighteens match Score = 90.
    RoundRow none;
    none.date = QDate(2003, 6, 10);
    none.adjusted = QVariant();
    none.differential = 10.0;
    const qint64 n = addRound(none);
    // The front nine lacks an adjusted score while the back has 42, so the pair's Score is NULL
    // rather than 42.
    RoundRow front;
    front.date = QDate(2003, 6, 15);
    front.holes = QStringLiteral("9-holes (front)");
    front.type = QStringLiteral("H");
    front.adjusted = QVariant();
    front.differential = 5.2;
    RoundRow back = front;
    back.date = QDate(2003, 6, 22);
    back.holes = QStringLiteral("9-holes (back)");
    back.adjusted = 42;
    back.differential = 6.1;
    addRound(front);
    const qint64 b = addRound(back);

    const HandicapStore::Outcome out = recompute();
    EXPECT_EQ(out.result.indexTenths, 96); // 6 entries: the lowest, 10.0 x 0.96
    const auto score = [](qint64 scoreIndex) {
        return Scalar(cn(), QStringLiteral("SELECT Score FROM ScoringRecord WHERE ScoreIndex = ?"), {scoreIndex});
    };
    EXPECT_TRUE(score(n).isNull()) << score(n).toString().toStdString();
    EXPECT_TRUE(score(b).isNull()) << "a pair with a half without a score: " << score(b).toString().toStdString();
    EXPECT_EQ(Scalar(cn(), QStringLiteral("SELECT COUNT(*) FROM ScoringRecord WHERE Score = 90")).toInt(), 4);
    EXPECT_DOUBLE_EQ(
        Scalar(cn(), QStringLiteral("SELECT Differential FROM ScoringRecord WHERE ScoreIndex = ?"), {n}).toDouble(),
        10.0);
    // The round without an adjusted score still counts as the one used, and ScoreLog keeps its
    // AdjustedScore NULL.
    EXPECT_EQ(column(QStringLiteral("ScoreLog"), QStringLiteral("Used"), n).toString(), "Y");
    EXPECT_TRUE(column(QStringLiteral("ScoreLog"), QStringLiteral("AdjustedScore"), n).isNull());

    // A record written before with 0 in its place is written again with NULL.
    const QStringList stored = handicapTables();
    EXPECT_FALSE(recompute().wrote);
    // Putting 0 where NULL was is a drift the recompute must see and write back.
    Execute(cn(), QStringLiteral("UPDATE ScoringRecord SET Score = 0 WHERE Score IS NULL"));
    EXPECT_TRUE(recompute().wrote);
    EXPECT_EQ(handicapTables(), stored);
}

TEST_F(HandicapStoreTest, AFailurePartWayLeavesAllThreeTablesUnchanged)
{
    // Each trigger fails one write: the last (the index), or a round's mark after others were written.
    const QStringList triggers{
        QStringLiteral("CREATE TRIGGER Fail BEFORE UPDATE ON HandicapLog BEGIN SELECT RAISE(ABORT, 'disk full'); END"),
        QStringLiteral("CREATE TRIGGER Fail BEFORE UPDATE ON ScoreLog "
                       "WHEN NEW.ScoreIndex = (SELECT MAX(ScoreIndex) FROM ScoreLog) "
                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END"),
    };
    // Each pass rebuilds the tables from empty so that both triggers meet the same state: five
    // 20.0 rounds are recomputed, then three 10.0 rounds leave marks, record and index to change.
    for (const QString& trigger : triggers) {
        Execute(cn(), QStringLiteral("DELETE FROM HandicapLog"));
        Execute(cn(), QStringLiteral("DELETE FROM ScoreLog"));
        Execute(cn(), QStringLiteral("DELETE FROM ScoringRecord"));
        addGolfer(kSmith, kPat);
        addEighteens(5, QDate(2011, 5, 1), 20.0);
        recompute();
        addEighteens(3, QDate(2011, 6, 1), 10.0); // changes the marks, the record and the index
        const QStringList before = handicapTables();

        // Installed only after setup, so the setup's own writes are not blocked.
        Execute(cn(), trigger);
        // The recompute must throw a DbError carrying the trigger's message rather than swallow
        // it.
        try {
            recompute();
            ADD_FAILURE() << "the failure was not reported";
        } catch (const basDatabase::DbError& e) {
            EXPECT_TRUE(e.description().contains(QStringLiteral("disk full"))) << e.description().toStdString();
        }
        // Nothing written before the aborted statement remains in any of the three tables.
        EXPECT_EQ(handicapTables(), before) << trigger.toStdString();
        // Dropping Fail lets the next pass create a trigger of that name; the recompute that
        // follows must then write the pending change.
        Execute(cn(), QStringLiteral("DROP TRIGGER Fail"));

        recompute();
        EXPECT_NE(handicapTables(), before);
    }
}

TEST_F(HandicapStoreTest, TheGenderIsAskedOnceAndStored)
{
    // The golfer's row exists but its Gender is set NULL, so the question is due once there is an
    // index.
    addGolfer(kSmith, kPat, QString());
    Execute(cn(), QStringLiteral("UPDATE HandicapLog SET Gender = NULL"));
    int asked = 0;
    const auto ask = [&] {
        ++asked;
        return QStringLiteral("F");
    };
    addEighteens(4, QDate(2012, 1, 1), 42.2);
    recompute(ask);
    EXPECT_EQ(asked, 0) << "no index yet, no question";
    EXPECT_TRUE(Scalar(cn(), QStringLiteral("SELECT Gender FROM HandicapLog")).isNull());

    // The fifth round brings the first index, so the question is put once and the answer F is
    // stored; the stored 40.4 is below the 40.5 that 42.2 × 0.96 = 40.512 would give.
    addEighteens(1, QDate(2012, 2, 1), 45.0);
    const auto out = recompute(ask);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Scalar(cn(), QStringLiteral("SELECT Gender FROM HandicapLog")).toString(), "F");
    EXPECT_DOUBLE_EQ(Scalar(cn(), QStringLiteral("SELECT Handicap FROM HandicapLog")).toDouble(), 40.4);
    EXPECT_EQ(out.result.indexTenths, 404);

    // With Gender stored, a further recompute does not ask again.
    recompute(ask);
    EXPECT_EQ(asked, 1);
}

TEST_F(HandicapStoreTest, AGolferWithoutARowIsNotAskedAndStoresNoIndex)
{
    // Rounds but no HandicapLog row: the index 10.0 × 0.96 = 9.6 is still computed and returned,
    // but nothing is stored and the question is not put.
    addEighteens(5, QDate(2012, 1, 1), 10.0);
    int asked = 0;
    const auto out = recompute([&] {
        ++asked;
        return QStringLiteral("F");
    });
    EXPECT_FALSE(out.golferFound);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(out.result.indexTenths, 96);
    EXPECT_EQ(Scalar(cn(), QStringLiteral("SELECT COUNT(*) FROM HandicapLog")).toInt(), 0);
}
