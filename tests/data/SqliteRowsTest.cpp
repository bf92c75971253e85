/*
 * Checks basDatabase::SqliteRows, a reader that steps through one statement's result rows, against
 * the Qt SQL driver and the shared readers, all on the global connection of the DbTest fixture.
 * Each test builds a SqliteRows from a connection, SQL text, bound values and a failure text. It
 * calls next() before reading a row. It then compares value(), the storage kind and the typed
 * reads (whole, text, date, figure, sharedText) with what QSqlQuery, DateValue() or StoredValue
 * gives for the same value. Failures must arrive as DbError with SQLite's cause and code, and
 * StampOf() must move only when the file changes.
 */
#include "data/SqliteRows.h"

#include "data/StoredValue.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "support/TestSupport.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using basDatabase::SqliteRows;

namespace {

class SqliteRowsTest : public TestSupport::DbTest {
protected:
    // Every reader here uses the global connection, so SqliteRows and a QSqlQuery on cn().db()
    // read the same database.
    static const basDatabase::Connection& cn() { return *basLogGlobals::gcnDatabase; }
};

// The failure text given to every reader; a failure's description drops its final full stop and
// adds a colon and SQLite's message.
const QString kFailure = QStringLiteral("Unable to read the rounds.");

// Every kind of stored value reads as the Qt SQL driver gives it, so code moved
// onto the direct reads reads the same values.
TEST_F(SqliteRowsTest, ValuesReadAsTheQtDriverGivesThem)
{
    // One row with every SQLite storage kind: integers, including one above 2^53 that a double
    // cannot hold exactly, reals, empty and non-ASCII text, NULL, a blob, and a text that only
    // starts with digits.
    const QString sql = QStringLiteral(
        "SELECT 42, -7, 9007199254740993, 71.2, 0.0, 'text', '', NULL, X'00FF41', 'Sørensen', '12abc', 3.5");
    SqliteRows rows(cn(), sql, {}, kFailure);
    ASSERT_TRUE(rows.next());
    QSqlQuery q(cn().db());
    ASSERT_TRUE(q.exec(sql));
    ASSERT_TRUE(q.next());
    ASSERT_EQ(rows.columnCount(), 12);
    for (int i = 0; i < rows.columnCount(); ++i) {
        const QVariant mine = rows.value(i);
        const QVariant theirs = q.value(i);
        // The metatype is compared on its own, so a value that compares equal but comes back as
        // another type still fails.
        EXPECT_EQ(mine.metaType(), theirs.metaType()) << i;
        EXPECT_EQ(mine.isNull(), theirs.isNull()) << i;
        EXPECT_EQ(mine, theirs) << i;
        EXPECT_EQ(rows.isNull(i), theirs.isNull()) << i;
    }
    // storedWhole() gives a number only for a column held as an integer; the real, the text and
    // NULL give nullopt, and the large integer comes back exact.
    EXPECT_EQ(rows.storedWhole(0), 42);
    EXPECT_EQ(rows.storedWhole(2), Q_INT64_C(9007199254740993));
    EXPECT_EQ(rows.storedWhole(3), std::nullopt);
    EXPECT_EQ(rows.storedWhole(5), std::nullopt);
    EXPECT_EQ(rows.storedWhole(7), std::nullopt);
    using Stored = SqliteRows::Stored;
    // '12abc' stays Text and 3.5 is Real, as SQLite stored them.
    const Stored kinds[] = {Stored::Whole, Stored::Whole, Stored::Whole, Stored::Real, Stored::Real, Stored::Text,
                            Stored::Text,  Stored::Null,  Stored::Blob,  Stored::Text, Stored::Text, Stored::Real};
    for (int i = 0; i < rows.columnCount(); ++i)
        EXPECT_EQ(rows.stored(i), kinds[i]) << i;
    EXPECT_EQ(rows.whole(1), -7);
    EXPECT_EQ(rows.whole(2), Q_INT64_C(9007199254740993));
    EXPECT_EQ(rows.text(9), QStringLiteral("Sørensen"));
    // A NULL column reads as a null QString.
    EXPECT_EQ(rows.text(7), QString());
    // The statement yields a single row, so the second next() reports the end.
    EXPECT_FALSE(rows.next());
}

TEST_F(SqliteRowsTest, ParametersBindAsTheDriverBindsThem)
{
    // One parameter of each kind: text with a quote, an int, a double, a QDate, a null QVariant
    // and a bool; typeof() shows how the bool was bound.
    SqliteRows rows(cn(), QStringLiteral("SELECT ?, ?, ?, ?, ?, typeof(?)"),
                    {QStringLiteral("O'Brien"), 7, 2.5, QDate(2024, 2, 29), QVariant(), true}, kFailure);
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.text(0), QStringLiteral("O'Brien"));
    EXPECT_EQ(rows.storedWhole(1), 7);
    EXPECT_EQ(rows.value(2), QVariant(2.5));
    // A QDate is bound as ISO text.
    EXPECT_EQ(rows.text(3), QStringLiteral("2024-02-29"));
    EXPECT_TRUE(rows.isNull(4));
    EXPECT_EQ(rows.text(5), QStringLiteral("integer"));
}

// A stored date reads as DateValue() reads the value, the usual form straight
// from its bytes and everything else the slow way.
TEST_F(SqliteRowsTest, DatesReadAsDateValueReadsThem)
{
    // Usual, short, impossible and padded dates, other separators, a number and NULL; date() must
    // agree with DateValue() on each, whatever DateValue() gives.
    const QStringList stored{
        QStringLiteral("'2024-01-05'"),  QStringLiteral("'2024-1-5'"),     QStringLiteral("'2024-02-30'"),
        QStringLiteral("'not a date'"),  QStringLiteral("'2024-01-05 x'"), QStringLiteral("'2024-01-05T10:00'"),
        QStringLiteral("NULL"),          QStringLiteral("20240105"),       QStringLiteral("'0000-01-01'"),
        QStringLiteral("' 2024-01-05'"), QStringLiteral("'2024/01/05'"),   QStringLiteral("'9999-12-31'")};
    for (const QString& value : stored) {
        SqliteRows rows(cn(), QStringLiteral("SELECT ") + value, {}, kFailure);
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.date(0), basDatabase::DateValue(rows.value(0))) << value.toStdString();
    }
    // One date is checked outright, so the agreement above cannot come only from both readers
    // failing alike.
    SqliteRows rows(cn(), QStringLiteral("SELECT '2024-01-05'"), {}, kFailure);
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.date(0), QDate(2024, 1, 5));
}

// A failure reads as Rows() reports one: our text, then SQLite's own cause and number.
TEST_F(SqliteRowsTest, AFailureCarriesTheCauseSQLiteGave)
{
    try {
        // Preparing fails here, so the constructor itself throws, before any next().
        SqliteRows rows(cn(), QStringLiteral("SELECT * FROM NoSuchTable"), {}, kFailure);
        FAIL() << "no error";
    } catch (const basDatabase::DbError& e) {
        EXPECT_EQ(e.number(), 1); // SQLITE_ERROR
        EXPECT_EQ(e.description(), QStringLiteral("Unable to read the rounds: no such table: NoSuchTable"));
    }
    SqliteRows rows(cn(), QStringLiteral("SELECT ScoreIndex, Hole FROM ScoreDetails"), {}, kFailure);
    // columnIndex() ignores letter case and gives -1 for a name not in the result.
    EXPECT_EQ(rows.columnIndex(QStringLiteral("hole")), 1);
    EXPECT_EQ(rows.columnIndex(QStringLiteral("Score")), -1);

    // Another program holding the file: the step meets the lock.
    const TestSupport::ShortBusyTimeout shortWait;
    // This second connection is opened before the lock is taken, so only the read on it meets the
    // lock.
    const auto waiting = basDatabase::OpenConnection(dbPath());
    ASSERT_NE(waiting, nullptr);
    TestSupport::LockedDatabase lock(dbPath());
    ASSERT_TRUE(lock.ok);
    try {
        // Construction and the first next() both sit inside the try, so the error counts wherever
        // it arises; it must carry SQLITE_BUSY and the lock message.
        SqliteRows locked(*waiting, QStringLiteral("SELECT * FROM ScoreLog"), {}, kFailure);
        locked.next();
        ADD_FAILURE() << "no error";
    } catch (const basDatabase::DbError& e) {
        EXPECT_EQ(e.number(), 5); // SQLITE_BUSY
        EXPECT_EQ(e.description(), QStringLiteral("Unable to read the rounds: database is locked"));
    }
}

// Numbers read as whole golf figures by the one rule of StoredValue: a value
// that does not fit is not available, never wrapped round.
TEST_F(SqliteRowsTest, FiguresReadAsStoredValueReadsThem)
{
    // Values at and beyond the 16-bit and 32-bit limits, reals, numeric and other text, NULL and a
    // blob; figure() must equal StoredValue::figure() on value().
    const QStringList stored{QStringLiteral("42"),    QStringLiteral("-32768"),     QStringLiteral("32767"),
                             QStringLiteral("32768"), QStringLiteral("2147483648"), QStringLiteral("-4294967296"),
                             QStringLiteral("4.6"),   QStringLiteral("1e308"),      QStringLiteral("'12'"),
                             QStringLiteral("'NaN'"), QStringLiteral("'abc'"),      QStringLiteral("NULL"),
                             QStringLiteral("' 7 '"), QStringLiteral("X'01'")};
    for (const QString& value : stored) {
        SqliteRows rows(cn(), QStringLiteral("SELECT ") + value, {}, kFailure);
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.figure(0), StoredValue::figure(rows.value(0))) << value.toStdString();
    }
    // Worked bounds: 71 fits; 32768 is one past the 16-bit top and 2147483648 one past the 32-bit
    // top, so both give nullopt.
    SqliteRows rows(cn(), QStringLiteral("SELECT 2147483648, 71, 32768"), {}, kFailure);
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.figure(0), std::nullopt);
    EXPECT_EQ(rows.figure(1), 71);
    EXPECT_EQ(rows.figure(2), std::nullopt);
}

// The stamp moves with every change a kept read could miss: a write of this
// connection, a commit of another one, a change of the layout; and only then.
TEST_F(SqliteRowsTest, TheStampMovesWithEveryChangeAndOnlyThen)
{
    const auto stamp = [] { return basDatabase::StampOf(cn()); };
    const basDatabase::ChangeStamp first = stamp();
    // The first stamp must be valid, or the comparisons below prove nothing.
    ASSERT_TRUE(first.valid());
    EXPECT_EQ(stamp(), first);
    // A temporary reader is run to its first row and destroyed; this read alone must not move the
    // stamp.
    SqliteRows(cn(), QStringLiteral("SELECT COUNT(*) FROM ScoreLog"), {}, kFailure).next();
    EXPECT_EQ(stamp(), first) << "a read changes nothing";

    addGolfer(QStringLiteral("Palmer"), QStringLiteral("Ann"));
    const basDatabase::ChangeStamp afterWrite = stamp();
    EXPECT_NE(afterWrite, first);

    {
        // The other connection closes at the end of the block, after its UPDATE has committed and
        // before the stamp is read again.
        auto other = basDatabase::OpenConnection(dbPath());
        ASSERT_TRUE(other);
        basDatabase::Execute(*other, QStringLiteral("UPDATE HandicapLog SET Gender = 'F'"));
    }
    const basDatabase::ChangeStamp afterOther = stamp();
    EXPECT_NE(afterOther, afterWrite);

    // A schema change alone, with no row written, must also move the stamp.
    basDatabase::Execute(cn(), QStringLiteral("CREATE INDEX Extra ON HandicapLog (Gender)"));
    EXPECT_NE(stamp(), afterOther);
}

} // namespace

// A text that repeats the one before is that same string; any other value,
// NULL or a number among the texts, is read as text() reads it.
TEST_F(SqliteRowsTest, SharedTextsAreTheTextsAsRead)
{
    // Nine rows in this order: a text and its repeat, a case variant, NULL, a non-ASCII text and
    // its repeat, the integer 18, the text '18' and an empty text.
    SqliteRows rows(cn(),
                    QStringLiteral("SELECT '18-holes' UNION ALL SELECT '18-holes' UNION ALL SELECT '18-HOLES' "
                                   "UNION ALL SELECT NULL UNION ALL SELECT 'Sørensen' UNION ALL SELECT 'Sørensen' "
                                   "UNION ALL SELECT 18 UNION ALL SELECT '18' UNION ALL SELECT ''"),
                    {}, kFailure);
    // previous is the cache that sharedText() reads and replaces; it starts as a null string.
    QString previous;
    QStringList read;
    QList<bool> shared;
    while (rows.next()) {
        const QString before = previous;
        const QString now = rows.sharedText(0, previous);
        EXPECT_EQ(now, rows.text(0));
        EXPECT_EQ(previous, now);
        // A row counts as shared only when its string shares data with the one before; an empty
        // cache never counts.
        shared << (!before.isEmpty() && now.isSharedWith(before));
        read << now;
    }
    EXPECT_EQ(read, (QStringList{QStringLiteral("18-holes"), QStringLiteral("18-holes"), QStringLiteral("18-HOLES"),
                                 QString(), QStringLiteral("Sørensen"), QStringLiteral("Sørensen"),
                                 QStringLiteral("18"), QStringLiteral("18"), QString()}));
    // Worked: the second '18-holes' is shared; '18-HOLES' differs in case, so it is not; the
    // second 'Sørensen' is shared; the text '18' is shared with the integer 18 read as text before
    // it.
    EXPECT_EQ(shared, (QList<bool>{false, true, false, false, false, true, false, true, false}));
}
