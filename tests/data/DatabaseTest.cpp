/*
 * Exercises the basDatabase layer against a test database from the TestSupport::DbTest fixture,
 * whose dbPath(), m_dir, folder() and cn() give the files and connection each test works with. The
 * tests check that OpenConnection accepts only files whose tables and columns match
 * SchemaStatements, and that an open connection leaves no WAL file beside the database. They also
 * check result-set moves, transactions, inserted keys, busy waits and case-insensitive name
 * matching. Failure tests check that DbError joins the caller's text to SQLite's cause and carries
 * SQLite's own result code.
 */
#include "QvrFiles.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>

using namespace basDatabase;

// Empty subclass so the TEST_F cases below share the fixture's database setup under one suite
// name.
class DatabaseTest : public TestSupport::DbTest {};

TEST_F(DatabaseTest, OpenConnectionRefusesWhatIsNotOurDatabase)
{
    // Opening a missing path must fail without creating it, since SQLite would otherwise create an
    // empty file there.
    const QString missing = m_dir.filePath(QStringLiteral("missing.qvr"));
    EXPECT_EQ(OpenConnection(missing), nullptr);
    EXPECT_FALSE(QFile::exists(missing)) << "opening must never create a file";

    // A text file is not a SQLite database, so the open must fail rather than treat or rewrite it
    // as one.
    const QString text = m_dir.filePath(QStringLiteral("text.qvr"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is not a database\n");
    }
    EXPECT_EQ(OpenConnection(text), nullptr);

    // This empty file becomes a valid SQLite database with an unrelated table, which
    // OpenConnection must still refuse because the schema is not the program's.
    const QString other = m_dir.filePath(QStringLiteral("other.qvr"));
    {
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    {
        // OpenRawConnection skips the schema check that OpenConnection applies, so it can build
        // files the checked open must reject; the scope closes it before the next open.
        auto raw = OpenRawConnection(other);
        ASSERT_NE(raw, nullptr);
        Execute(*raw, QStringLiteral("CREATE TABLE Things (a INTEGER)"));
    }
    EXPECT_EQ(OpenConnection(other), nullptr);
    // The fixture's own database still opens, so the refusals above come from the file contents
    // and not from a broken open.
    EXPECT_NE(OpenConnection(dbPath()), nullptr);

    // Our table names with another column: refused, and left as it was.
    {
        // With the full schema built and one column renamed, every table name matches, so the
        // check has to compare columns as well as names.
        auto raw = OpenRawConnection(other);
        ASSERT_NE(raw, nullptr);
        for (const QString& statement : SchemaStatements())
            Execute(*raw, statement);
        Execute(*raw, QStringLiteral("ALTER TABLE ScoreLog RENAME COLUMN Score TO Strokes"));
        // WAL mode is set so the check below can show the refused file's journal mode is unchanged
        // by the failed open.
        Execute(*raw, QStringLiteral("PRAGMA journal_mode = WAL"));
    }
    EXPECT_EQ(OpenConnection(other), nullptr);
    EXPECT_EQ(QvrFiles::journalKind(other), 2);

    // A view in a table's place, with the table's columns.
    const QString view = m_dir.filePath(QStringLiteral("view.qvr"));
    // QvrFiles::create builds a valid database; renaming the table and putting a view with the
    // same name and column in its place defeats a check by names and columns alone.
    QvrFiles::create(view);
    QvrFiles::exec(view, {QStringLiteral("ALTER TABLE DBVersion RENAME TO Versions"),
                          QStringLiteral("CREATE VIEW DBVersion AS SELECT DatabaseVersion FROM Versions")});
    EXPECT_EQ(OpenConnection(view), nullptr);
}

// A whole-file copy taken between transactions holds every commit: no
// connection keeps changes in a WAL file beside the database.
TEST_F(DatabaseTest, EveryConnectionKeepsItsChangesInTheFile)
{
    // Dropping the shared connection leaves cn below as the only connection the test opens on the
    // file.
    basLogGlobals::gcnDatabase.reset();
    {
        auto raw = OpenRawConnection(dbPath());
        ASSERT_NE(raw, nullptr);
        Execute(*raw, QStringLiteral("PRAGMA journal_mode = WAL"));
    }
    ASSERT_EQ(QvrFiles::journalKind(dbPath()), 2);
    auto cn = OpenConnection(dbPath());
    ASSERT_NE(cn, nullptr);
    Execute(*cn, QStringLiteral("INSERT INTO HandicapLog (LastName) VALUES ('Kept')"));
    // After OpenConnection and one write, journalKind must have moved off the WAL value 2 and the
    // folder must list only the database file, so a copy of that file alone holds the new row.
    EXPECT_EQ(QvrFiles::journalKind(dbPath()), 1);
    EXPECT_EQ(QvrFiles::listing(folder()), QStringList{QStringLiteral("Quorvale.qvr")});
}

TEST_F(DatabaseTest, NamesWithQuotesAndKeywordsAreStoredAndFoundCaseInsensitively)
{
    // Each name would break a statement built by joining strings: a single quote, a second
    // statement with a comment, non-ASCII letters and a double quote; all must pass unchanged
    // through bound parameters.
    const QStringList names{QStringLiteral("O'Brien"), QStringLiteral("Drop; DELETE FROM HandicapLog; --"),
                            QStringLiteral("Ærøskøbing"), QStringLiteral("a\"b")};
    for (const QString& n : names)
        addGolfer(n, QStringLiteral("Pat"));
    for (const QString& n : names) {
        // Table and column names use other cases and FirstName is bound as PAT against the stored
        // Pat, so the match must ignore case.
        auto rs = OpenResultset(basLogGlobals::db(),
                                QStringLiteral("SELECT * FROM HANDICAPLOG WHERE lastname = ? AND FirstName = ?"),
                                {n, QStringLiteral("PAT")});
        ASSERT_NE(rs, nullptr);
        ASSERT_FALSE(rs->eof()) << n.toStdString();
        // Column lookup by name ignores case, and value(0) reads the same column by position.
        EXPECT_EQ(rs->text(QStringLiteral("LASTNAME")), n);
        EXPECT_EQ(rs->value(0).toString(), n);
        // The test expects Handicap to read -1000 on each row that addGolfer added.
        EXPECT_DOUBLE_EQ(rs->real(QStringLiteral("Handicap")), -1000);
    }
    // Four rows: none of the names, including the one holding DELETE, ran as SQL.
    EXPECT_EQ(Scalar(*basLogGlobals::gcnDatabase, QStringLiteral("SELECT COUNT(*) FROM HandicapLog")).toInt(), 4);
}

TEST_F(DatabaseTest, ResultsetNavigationAndFailures)
{
    // CourseLog is empty here, so the result set is at both ends at once and has no rows, yet
    // still reports the table's 14 columns.
    auto empty = OpenResultset(basLogGlobals::db(), QStringLiteral("SELECT * FROM CourseLog"));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->eof());
    EXPECT_TRUE(empty->bof());
    EXPECT_EQ(empty->rowCount(), 0);
    EXPECT_EQ(empty->columnCount(), 14);

    // A bad statement and a null connection each give a null result set without throwing, while
    // Execute on a bad statement throws DbError.
    EXPECT_EQ(OpenResultset(basLogGlobals::db(), QStringLiteral("SELECT * FROM NoSuchTable")), nullptr);
    EXPECT_EQ(OpenResultset(nullptr, QStringLiteral("SELECT 1")), nullptr);
    EXPECT_THROW(Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM NoSuchTable")), DbError);

    auto bands =
        OpenResultset(basLogGlobals::db(),
                      QStringLiteral("SELECT MinDistance FROM UnratedTees WHERE Gender = ? ORDER BY MinDistance"),
                      {QStringLiteral("men")});
    ASSERT_NE(bands, nullptr);
    ASSERT_GT(bands->rowCount(), 2);
    // Ordered by MinDistance, the first men's band starts at 0.
    EXPECT_EQ(bands->integer(QStringLiteral("MinDistance")), 0);
    bands->moveLast();
    EXPECT_FALSE(bands->eof());
    // Moving past the last row sets eof and moving before the first sets bof, rather than wrapping
    // round.
    bands->moveNext();
    EXPECT_TRUE(bands->eof());
    bands->moveFirst();
    bands->movePrevious();
    EXPECT_TRUE(bands->bof());
}

TEST_F(DatabaseTest, AFailedReadCarriesTheCauseSQLiteGave)
{
    const auto& cn = *basLogGlobals::gcnDatabase;
    // A working statement returns its rows; the text passed to Rows is used only when it fails.
    EXPECT_EQ(Rows(cn, QStringLiteral("SELECT COUNT(*) FROM CourseLog"), {}, QStringLiteral("Unused."))->rowCount(), 1);
    try {
        // The caller's text loses its final full stop and SQLite's message follows a colon, as the
        // expected string shows.
        Rows(cn, QStringLiteral("SELECT * FROM NoSuchTable"), {}, QStringLiteral("Unable to read the tables."));
        ADD_FAILURE() << "no failure";
    } catch (const DbError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("Unable to read the tables: no such table: NoSuchTable"));
        EXPECT_EQ(e.number(), 1); // SQLITE_ERROR
    }

    // Another program holding the file: SQLite says so, and so does the message.
    TestSupport::LockedDatabase lock(dbPath());
    // LockedDatabase holds the file from another connection, so the read must give up and report
    // the busy cause rather than wait forever.
    ASSERT_TRUE(lock.ok);
    try {
        Rows(cn, QStringLiteral("SELECT * FROM ScoreLog"), {}, QStringLiteral("Unable to read the rounds."));
        ADD_FAILURE() << "no failure";
    } catch (const DbError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("Unable to read the rounds: database is locked"));
        EXPECT_EQ(e.number(), 5); // SQLITE_BUSY
    }
}

TEST_F(DatabaseTest, TransactionRollsBackUnlessCommitted)
{
    {
        // Leaving the scope without commit must roll the insert back when the Transaction is
        // destroyed.
        Transaction tx(*basLogGlobals::gcnDatabase);
        addGolfer(QStringLiteral("Lost"), QStringLiteral("Row"));
    }
    {
        Transaction tx(*basLogGlobals::gcnDatabase);
        addGolfer(QStringLiteral("Kept"), QStringLiteral("Row"));
        tx.commit();
    }
    auto rs = OpenResultset(basLogGlobals::db(), QStringLiteral("SELECT LastName FROM HandicapLog"));
    ASSERT_NE(rs, nullptr);
    ASSERT_EQ(rs->rowCount(), 1);
    EXPECT_EQ(rs->text(QStringLiteral("LastName")), QStringLiteral("Kept"));
}

// A failing COMMIT reports SQLite's own result code, and the transaction is
// gone after it; an error that comes without a code carries no number at all
// (Qt's error type is none).
TEST_F(DatabaseTest, AFailedCommitCarriesSQLitesCodeAndNoOtherNumberIsMadeUp)
{
    const auto& cn = *basLogGlobals::gcnDatabase;
    // A deferred foreign key is checked only by the COMMIT.
    Execute(cn, QStringLiteral("PRAGMA foreign_keys = ON"));
    // TEMP tables keep this parent and child pair out of the database file.
    Execute(cn, QStringLiteral("CREATE TEMP TABLE Parent (id INTEGER PRIMARY KEY)"));
    Execute(cn, QStringLiteral("CREATE TEMP TABLE Child (parent INTEGER REFERENCES Parent (id) "
                               "DEFERRABLE INITIALLY DEFERRED)"));
    try {
        Transaction tx(cn);
        // Parent 7 does not exist, but the deferred key lets the insert succeed until COMMIT
        // checks it.
        Execute(cn, QStringLiteral("INSERT INTO Child (parent) VALUES (7)"));
        addGolfer(QStringLiteral("Lost"), QStringLiteral("Row"));
        tx.commit();
        ADD_FAILURE() << "no failure";
    } catch (const DbError& e) {
        // ReportedError::Text writes the extended result code after Error, as the expected text
        // shows.
        EXPECT_EQ(ReportedError::Text(e.number(), e.description()),
                  QStringLiteral("Error 787: FOREIGN KEY constraint failed")); // SQLITE_CONSTRAINT_FOREIGNKEY
    }
    Execute(cn, QStringLiteral("PRAGMA foreign_keys = OFF"));
    {
        Transaction tx(cn);
        addGolfer(QStringLiteral("Kept"), QStringLiteral("Row"));
        tx.commit();
    }
    EXPECT_EQ(Scalar(cn, QStringLiteral("SELECT group_concat(LastName) FROM HandicapLog")).toString(),
              QStringLiteral("Kept"));

    // This QSqlError is built with no native code, so the DbError has no number and Text writes
    // Error without one.
    const DbError none = ErrorOf(QSqlError(QStringLiteral("Unable to commit transaction"),
                                           QStringLiteral("database or disk is full"), QSqlError::TransactionError));
    EXPECT_EQ(ReportedError::Text(none.number(), none.description()),
              QStringLiteral("Error: database or disk is full"));
}

TEST_F(DatabaseTest, ScoreIndexIsAssignedAndNeverReused)
{
    // Insert returns the new row's key, here its ScoreIndex, which the DELETE below uses.
    const auto insert = [] {
        return Insert(*basLogGlobals::gcnDatabase,
                      QStringLiteral("INSERT INTO ScoreLog (LastName, FirstName, Date) VALUES (?, ?, ?)"),
                      {QStringLiteral("A"), QStringLiteral("B"), DateText(QDate(2020, 5, 1))});
    };
    const qint64 first = insert();
    const qint64 second = insert();
    EXPECT_GT(second, first);
    // Deleting the highest key and inserting again must give a still higher key, so a deleted
    // round's index is never handed out again.
    Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM ScoreLog WHERE ScoreIndex = ?"), {second});
    EXPECT_GT(insert(), second);
}

TEST_F(DatabaseTest, AStatementWaitsForAnotherProgramsLockAsLongAsTheSettingSays)
{
    // The program-wide wait starts at 2000 ms.
    EXPECT_EQ(basDatabase::BusyTimeoutMs(), 2000);
    const struct {
        int setting;
        qint64 atLeast;
        qint64 below;
    } cases[] = {{300, 250, 1500}, {30, 0, 250}};
    for (const auto& c : cases) {
        const int before = basDatabase::BusyTimeoutMs();
        basDatabase::SetBusyTimeoutMs(c.setting);
        auto cn = basDatabase::OpenConnection(dbPath());
        // The setting is put back right after opening, since the connection takes its wait when it
        // opens.
        basDatabase::SetBusyTimeoutMs(before);
        ASSERT_NE(cn, nullptr);
        TestSupport::LockedDatabase lock(dbPath());
        ASSERT_TRUE(lock.ok);
        QElapsedTimer waited;
        waited.start();
        EXPECT_THROW(basDatabase::Scalar(*cn, QStringLiteral("SELECT COUNT(*) FROM HandicapLog")), basDatabase::DbError)
            << c.setting;
        EXPECT_GE(waited.elapsed(), c.atLeast) << c.setting;
        EXPECT_LT(waited.elapsed(), c.below) << c.setting;
    }
    // The setting is read when a connection opens; the shared one kept the program's wait.
    EXPECT_EQ(basDatabase::BusyTimeoutMs(), 2000);
}

TEST_F(DatabaseTest, OneTestThatTheDatabaseIsOpen)
{
    try {
        // For a null connection Required throws DbError with number -1 and a fixed message;
        // otherwise it returns the same connection.
        basDatabase::Required(nullptr);
        ADD_FAILURE() << "no connection passed the test";
    } catch (const basDatabase::DbError& e) {
        EXPECT_EQ(e.number(), -1);
        EXPECT_EQ(e.description(), QStringLiteral("The database is not open."));
    }
    EXPECT_EQ(&basDatabase::Required(basLogGlobals::db()), basLogGlobals::db());
    EXPECT_EQ(&basLogGlobals::database(), basLogGlobals::db());
    // Once the shared connection is reset, database() must throw rather than hand back a null
    // reference.
    basLogGlobals::gcnDatabase.reset();
    EXPECT_THROW(basLogGlobals::database(), basDatabase::DbError);
}

TEST_F(DatabaseTest, AnEmptyNameMatchesNamesStoredWithoutAValue)
{
    // Rows cover a NULL and an empty last name, O'Brien in two cases and a plain name.
    Execute(TestSupport::cn(), QStringLiteral("INSERT INTO HandicapLog (LastName, FirstName) VALUES (NULL, 'A'), "
                                              "('', 'B'), ('O''Brien', 'C'), ('o''brien', 'D'), ('Lee', 'E')"));
    const struct {
        const char* name;
        QStringList firsts;
    } cases[] = {
        {"", {"A", "B"}},
        {"O'Brien", {"C", "D"}},
        {"LEE", {"E"}},
        {"Nobody", {}},
    };
    for (const auto& c : cases) {
        QVariantList params;
        // NameIs returns a condition on the column and appends its values to params; an empty name
        // must match both NULL and empty text, and other names match regardless of case.
        const QString test = basDatabase::NameIs("LastName", QString::fromUtf8(c.name), params);
        // Ordering by FirstName makes each expected list comparable in order.
        EXPECT_EQ(basDatabase::FirstColumn(TestSupport::cn(),
                                           QStringLiteral("SELECT FirstName FROM HandicapLog WHERE ") + test +
                                               QStringLiteral(" ORDER BY FirstName"),
                                           params, QStringLiteral("unused")),
                  c.firsts)
            << c.name;
    }
}

TEST_F(DatabaseTest, ReadersThatNeedTheRowsReportTheirOwnFailure)
{
    try {
        basDatabase::Rows(TestSupport::cn(), QStringLiteral("SELECT * FROM NoSuchTable"), {},
                          QStringLiteral("Unable to read the rows."));
        ADD_FAILURE() << "a bad statement gave rows";
    } catch (const basDatabase::DbError& e) {
        // The reader's own text, followed by SQLite's cause.
        EXPECT_EQ(e.description(), QStringLiteral("Unable to read the rows: no such table: NoSuchTable"));
    }
    // A missing column fails the same way as a missing table.
    EXPECT_THROW(basDatabase::FirstColumn(TestSupport::cn(), QStringLiteral("SELECT Nothing FROM HandicapLog"), {},
                                          QStringLiteral("Unable to read the rows.")),
                 basDatabase::DbError);
    // An empty table gives no rows and no failure.
    EXPECT_TRUE(basDatabase::FirstColumn(TestSupport::cn(), QStringLiteral("SELECT LastName FROM HandicapLog"), {},
                                         QStringLiteral("unused"))
                    .isEmpty());
}
