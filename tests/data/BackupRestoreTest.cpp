/*
 * Tests the database menu's backup and restore commands inside the main-window fixture. Each test
 * queues answers for the file dialog and message boxes through TestSupport's FileDialogs and
 * Boxes, then calls mnuDatabaseBackup_Click or mnuDatabaseRestore_Click. It then checks the boxes
 * shown, the bytes of the live database and of the chosen file, folder listings, and the golfers
 * the program's own connection reads. BackupRestore::setStepHook throws at named steps ("copy",
 * "rename", "check") to reach failures that real files would not produce. Some tests call
 * BackupRestore::CheckFile and Restore directly, passing a Checked result from one check into
 * later restores.
 */
#include "FailingPageRead.h"
#include "QvrFiles.h"

#include "app/DatabaseCommands.h"
#include "data/BackupRestore.h"
#include "data/basLogGlobals.h"
#include "golfers/ui/frmNewGolfer.h"
#include "support/MainWindowFixture.h"
#include "support/ShownBox.h"
#include "ui/Windows.h"

#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include <cerrno>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace QvrFiles;
using TestSupport::Boxes;
using TestSupport::FileDialogs;

namespace {

// The exact confirmation text of a restore; tests compare the shown texts against it, so any
// change to the wording must be made here too.
const QString kConfirm =
    QStringLiteral("This will load the backup database and restart Quorvale for Golf.  Okay to proceed?");

// Exactly one box was shown, with these text, icon and title; none when text is empty.
void expectOneBox(const QString& text, MsgBox::Icon icon, const QString& title)
{
    // An empty text means the case expects silence; the joined texts of whatever boxes did appear
    // are printed on failure.
    if (text.isEmpty()) {
        EXPECT_TRUE(Boxes::shown().isEmpty()) << Boxes::texts().join(QLatin1Char('|')).toStdString();
        return;
    }
    // ASSERT_TRUE in a void helper returns only from this helper, so the calling test goes on with
    // its remaining checks after a failed box check.
    ASSERT_TRUE(TestSupport::ShowedOneBox({.text = text, .icon = icon, .title = title}))
        << Boxes::texts().join(QLatin1Char('|')).toStdString();
}

// The commands work in the program's main window; after a confirmed restore
// it starts again, and the golfer dialog it opens then is closed unanswered.
class BackupRestoreTest : public TestSupport::MainWindowFixture {
protected:
    // The callback closes the frmNewGolfer dialog without an answer, so the restart that follows a
    // confirmed restore does not wait on a dialog no test answers.
    void beforeMainWindow() override
    {
        MDIForm1::setGolferChoice([](frmNewGolfer& dialog) { Windows::close(&dialog); });
    }
    void SetUp() override
    {
        // The base set-up runs first; the steps below use dbPath() and the program's state, which
        // the fixture provides.
        MainWindowFixture::SetUp();
        // Each test starts from an empty shared backup name; ConfirmedRestore checks that the
        // restore dialog then offers no default name.
        DatabaseCommands::SetBackupFileName(QString());
        // A scratch folder that failed to be created would make every path from other() point
        // nowhere, so the test stops here.
        ASSERT_TRUE(m_other.isValid());
        // Fills the live database with the three golfers listed in m_sampleGolfers, which
        // golfers() must return while no restore has taken place.
        fillSample(dbPath());
    }
    void TearDown() override
    {
        // The hook is cleared before the base tear-down, so a throwing hook from one test can
        // never fire in another test's steps.
        BackupRestore::setStepHook({});
        MDIForm1::setGolferChoice({});
        MainWindowFixture::TearDown();
    }

    // Paths in the scratch folder, which is separate from folder(), where the live database lives.
    QString other(const QString& name) const { return m_other.filePath(name); }

    // A database of ours with other rows than the current one.
    QString makeBackup(const QString& name = QStringLiteral("Backup.qvr"))
    {
        // The backup lives in the scratch folder, never beside the live database.
        const QString path = other(name);
        create(path);
        // The backup's only golfer is 'Restored', so golfers() returning exactly {"Restored"}
        // proves the program now reads the backup's rows.
        exec(path, {QStringLiteral("INSERT INTO HandicapLog (LastName, FirstName) VALUES ('Restored', 'Rita')")});
        return path;
    }

    // The program's connection works and reads the file now at the database's place.
    QStringList golfers() const
    {
        // Goes through basLogGlobals::db(), so after a restart it reads through whatever
        // connection the program opened anew; ORDER BY keeps the list comparable with the sorted
        // m_sampleGolfers.
        QStringList names;
        auto rs = basDatabase::OpenResultset(basLogGlobals::db(),
                                             QStringLiteral("SELECT LastName FROM HandicapLog ORDER BY LastName"));
        // A null result set gives an empty list instead of a crash, which shows up as a plain
        // mismatch.
        for (; rs && !rs->eof(); rs->moveNext())
            names << rs->text(QStringLiteral("LastName"));
        return names;
    }

    // Runs a restore of the file, answering Yes to the question and OK to the result.
    void confirmedRestore(const QString& backup)
    {
        // Answers are queued in the order the command asks for them: the file, Yes to the
        // question, OK to the result box.
        FileDialogs::answer(backup);
        Boxes::answer(MsgBox::Answer::Yes);
        Boxes::answer(MsgBox::Answer::OK);
        DatabaseCommands::mnuDatabaseRestore_Click();
    }

    // A child window standing for the program's views.
    static QPointer<QWidget> openView() { return TestSupport::addWindow(QStringLiteral("frmScoreLog")); }

    // A second temporary folder; listing() of it shows whether a backup left a temporary or side
    // file beside its target.
    QTemporaryDir m_other;
    // Kept in the same order as golfers() sorts by LastName.
    const QStringList m_sampleGolfers{QStringLiteral("Lee"), QStringLiteral("Ng"), QStringLiteral("O'Brien")};
};

// ---- Backup -------------------------------------------------------------

TEST_F(BackupRestoreTest, BackupCopiesTheWholeDatabaseWhileItStaysOpen)
{
    // A file already at the target shows that the backup replaces what the save dialog agreed to
    // overwrite.
    const QString target = other(QStringLiteral("Saturday.qvr"));
    write(target, "an older backup that the dialog agreed to replace");
    FileDialogs::answer(target);
    Boxes::answer(MsgBox::Answer::OK);

    DatabaseCommands::mnuDatabaseBackup_Click();

    // Exactly one save dialog is asked for, with the data filter and "Backup.qvr" as the offered
    // name.
    ASSERT_EQ(FileDialogs::shown().size(), 1);
    const auto& request = FileDialogs::shown()[0];
    EXPECT_EQ(request.kind, CommonDialogs::Kind::Save);
    EXPECT_EQ(request.filter, QStringLiteral("Quorvale Data (*.qvr)"));
    EXPECT_EQ(request.defaultName, QStringLiteral("Backup.qvr"));
    expectOneBox(QStringLiteral("Database backup complete!"), MsgBox::Icon::Information,
                 QStringLiteral("Database Backup"));
    // The copy matches the live file byte for byte although the program's connection stays open.
    EXPECT_EQ(bytes(target), bytes(dbPath()));
    // The copy goes through a temporary file; only the target may remain in the folder afterwards.
    EXPECT_EQ(listing(m_other.path()), QStringList{QStringLiteral("Saturday.qvr")}) << "no temporary file left";
    // The program still reads its golfers, so the backup did not close or break its connection.
    EXPECT_EQ(golfers(), m_sampleGolfers);
    // The copy opens as a database, not just as equal bytes.
    EXPECT_NE(basDatabase::OpenConnection(target), nullptr);
    // After a successful backup the shared name holds the full target path;
    // NextBackupOpensWhereTheLastOneWent shows the name a backup holds before it finishes.
    EXPECT_EQ(DatabaseCommands::BackupFileName(), target);
}

// A folder nobody may write to, even the superuser, or empty when the system has none.
QString unwritableFolder(const QString& scratch)
{
    // Creates "locked" and drops every write bit with mode 0555; the superuser ignores modes, so
    // access() decides whether the folder really refuses writes.
    const QString dir = QDir(scratch).filePath(QStringLiteral("locked"));
    QDir().mkpath(dir);
    ::chmod(QFile::encodeName(dir).constData(), 0555);
    if (::access(QFile::encodeName(dir).constData(), W_OK) != 0)
        return dir;
    // Falls back to /sys only if this process may not write there and it is a folder; an empty
    // result makes the test skip its read-only case.
    if (::access("/sys", W_OK) != 0 && QFileInfo(QStringLiteral("/sys")).isDir())
        return QStringLiteral("/sys");
    return {};
}

// ::symlink gives the live database a second name in the scratch folder, so one case chooses it
// through the link.
TEST_F(BackupRestoreTest, BackupRefusalsAndFailures)
{
    ::symlink(QFile::encodeName(dbPath()).constData(),
              QFile::encodeName(other(QStringLiteral("link.qvr"))).constData());
    // May be empty, in which case the read-only folder case is not added below.
    const QString locked = unwritableFolder(m_other.path());
    const QString inUse =
        QStringLiteral("Quorvale.qvr is currently in use.  Please specify a different name for the backup database.");
    struct Case {
        QString name;
        QString chosen;
        // Each case names the path the save dialog returns and the one box expected, with its
        // icon; the title is always "Database Backup".
        QString text; // empty: no message at all
        MsgBox::Icon icon;
    };
    // The three in-use cases name the live file by letter case, by a "/./" path and by a link; all
    // must be refused, so the name check ignores letter case even where the file system would not.
    // A missing folder reports the system's own words.
    QList<Case> cases{
        {QStringLiteral("cancelled"), QString(), QString(), MsgBox::Icon::None},
        {QStringLiteral("blank name"), QStringLiteral("   "), QStringLiteral("Please specify a file name."),
         MsgBox::Icon::Exclamation},
        {QStringLiteral("a folder"), m_other.path() + QLatin1Char('/'), QStringLiteral("Please specify a file name."),
         MsgBox::Icon::Exclamation},
        {QStringLiteral("the database, other letter case"), QDir(folder()).filePath(QStringLiteral("QUORVALE.QVR")),
         inUse, MsgBox::Icon::Exclamation},
        {QStringLiteral("the database by another path"), folder() + QStringLiteral("/./Quorvale.qvr"), inUse,
         MsgBox::Icon::Exclamation},
        {QStringLiteral("the database through a link"), other(QStringLiteral("link.qvr")), inUse,
         MsgBox::Icon::Exclamation},
        {QStringLiteral("missing folder"), other(QStringLiteral("gone/Backup.qvr")),
         QStringLiteral("Database backup failed!  Error: No such file or directory"), MsgBox::Icon::Information},
    };
    // The read-only case exists only where unwritableFolder found a folder the process cannot
    // write.
    if (!locked.isEmpty()) {
        cases << Case{QStringLiteral("read-only folder"), QDir(locked).filePath(QStringLiteral("Backup.qvr")),
                      QStringLiteral("Database backup failed!  Error: Permission denied"), MsgBox::Icon::Information};
    }
    // The live bytes before any case; every refusal must leave them as they are.
    const QByteArray before = bytes(dbPath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Boxes shown by earlier cases are cleared, so expectOneBox sees only this case's box.
        Boxes::reset();
        FileDialogs::answer(c.chosen);
        // An OK is queued only when a box is expected; the cancelled case shows none.
        if (!c.text.isEmpty())
            Boxes::answer(MsgBox::Answer::OK);
        DatabaseCommands::mnuDatabaseBackup_Click();
        expectOneBox(c.text, c.icon, QStringLiteral("Database Backup"));
        // Neither the live file nor the connection may change on a refused or failed backup.
        EXPECT_EQ(bytes(dbPath()), before);
        EXPECT_EQ(golfers(), m_sampleGolfers);
    }
    // Only the link and "locked" remain; "locked" is listed even when the fallback to /sys was
    // used, because mkpath created it anyway. No case left a backup or temporary file.
    EXPECT_EQ(listing(m_other.path()), (QStringList{QStringLiteral("link.qvr"), QStringLiteral("locked")}));
    ::chmod(QFile::encodeName(QDir(m_other.path()).filePath(QStringLiteral("locked"))).constData(), 0755);
}

// A copy the system refuses says why, in the system's words and without the
// temporary file the copy went to.
TEST_F(BackupRestoreTest, AFailedCopyNamesTheSystemsCause)
{
    // The hook's error text ends with the temporary path in parentheses; the box expected below
    // keeps only "No space left on device", so the report drops that parenthetical path.
    BackupRestore::setStepHook([this](const QString& step) {
        if (step == QLatin1String("copy"))
            throw BackupRestore::FileError(
                ENOSPC,
                QStringLiteral("No space left on device (%1)").arg(other(QStringLiteral(".Backup.qvr.123456789.tmp"))));
    });
    FileDialogs::answer(other(QStringLiteral("Backup.qvr")));
    Boxes::answer(MsgBox::Answer::OK);
    DatabaseCommands::mnuDatabaseBackup_Click();
    expectOneBox(QStringLiteral("Database backup failed!  Error: No space left on device"), MsgBox::Icon::Information,
                 QStringLiteral("Database Backup"));
    // The copy went to a temporary file, so the target never appears when the copy step fails.
    EXPECT_FALSE(QFile::exists(other(QStringLiteral("Backup.qvr"))));
}

// Every step throws a plain std::runtime_error; unlike a FileError, this shows a Critical box that
// carries the what() text whole.
TEST_F(BackupRestoreTest, BackupRunTimeFailureNamesTheError)
{
    BackupRestore::setStepHook([](const QString&) { throw std::runtime_error("Input/output error"); });
    FileDialogs::answer(other(QStringLiteral("Backup.qvr")));
    Boxes::answer(MsgBox::Answer::OK);
    DatabaseCommands::mnuDatabaseBackup_Click();
    expectOneBox(QStringLiteral("Database backup failed!  Error: Input/output error"), MsgBox::Icon::Critical,
                 QStringLiteral("Database Backup"));
    // The target is absent here too: a run-time error at any step leaves no backup behind.
    EXPECT_FALSE(QFile::exists(other(QStringLiteral("Backup.qvr"))));
}

// ---- Restore ------------------------------------------------------------

TEST_F(BackupRestoreTest, ConfirmedRestoreClosesTheWindowsReplacesTheFileAndRestarts)
{
    // The backup holds only 'Restored', the live file holds the sample golfers.
    const QString backup = makeBackup();
    // An open view must be gone after the restore, because the restart closes the windows.
    const QPointer<QWidget> view = openView();

    confirmedRestore(backup);

    // The restore asks for an Open dialog with the same filter as the backup.
    EXPECT_EQ(FileDialogs::shown()[0].kind, CommonDialogs::Kind::Open);
    EXPECT_EQ(FileDialogs::shown()[0].filter, QStringLiteral("Quorvale Data (*.qvr)"));
    EXPECT_EQ(FileDialogs::shown()[0].defaultName, QString()) << "the shared name is still empty";
    // Two boxes: the Yes/No question, whose default is Yes and which has no icon, then the result.
    ASSERT_EQ(Boxes::shown().size(), 2);
    EXPECT_TRUE(TestSupport::BoxIs(Boxes::shown()[0], {.text = kConfirm,
                                                       .icon = MsgBox::Icon::None,
                                                       .title = QStringLiteral("Database Restore"),
                                                       .buttons = MsgBox::Buttons::YesNo,
                                                       .defaultButton = MsgBox::Answer::Yes}));
    EXPECT_TRUE(TestSupport::BoxIs(Boxes::shown()[1], {.text = QStringLiteral("Database restore succeeded!"),
                                                       .icon = MsgBox::Icon::Information,
                                                       .title = QStringLiteral("Database Restore")}));

    // The view opened above was closed by the restore.
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmScoreLog")));
    // The live file now holds the backup's bytes exactly.
    EXPECT_EQ(bytes(dbPath()), bytes(backup));
    EXPECT_EQ(golfers(), QStringList{QStringLiteral("Restored")}) << "the program runs on the restored file";
    // The restore's temporary copy was moved or removed; only the database file remains in its
    // folder.
    EXPECT_EQ(listing(folder()), QStringList{QStringLiteral("Quorvale.qvr")}) << "no temporary file left";
}

TEST_F(BackupRestoreTest, AnsweringNoChangesNothing)
{
    const QString backup = makeBackup();
    const QPointer<QWidget> view = openView();
    // Keeping the connection pointer shows that answering No neither closes nor reopens the
    // program's connection.
    const basDatabase::Connection* connection = basLogGlobals::db();
    const QByteArray before = bytes(dbPath());
    FileDialogs::answer(backup);
    Boxes::answer(MsgBox::Answer::No);

    DatabaseCommands::mnuDatabaseRestore_Click();

    // Only the question was shown; No ends the command without a further box.
    EXPECT_EQ(Boxes::texts(), QStringList{kConfirm});
    EXPECT_EQ(basLogGlobals::db(), connection);
    EXPECT_TRUE(Windows::isOpen(QStringLiteral("frmScoreLog")));
    EXPECT_EQ(bytes(dbPath()), before);
    EXPECT_EQ(golfers(), m_sampleGolfers);
}

// The restore opens where the last backup went, with no name filled in.
TEST_F(BackupRestoreTest, RestoreDialogOpensInTheLastBackupsFolder)
{
    // A successful backup into the scratch folder fixes where the next restore dialog opens.
    const QString target = other(QStringLiteral("Backup.qvr"));
    FileDialogs::answer(target);
    Boxes::answer(MsgBox::Answer::OK);
    DatabaseCommands::mnuDatabaseBackup_Click();
    // An empty answer cancels the restore dialog.
    FileDialogs::answer(QString());
    DatabaseCommands::mnuDatabaseRestore_Click();
    ASSERT_EQ(FileDialogs::shown().size(), 2);
    // The restore offers no file name even though the last backup was named, only that backup's
    // folder.
    EXPECT_EQ(FileDialogs::shown()[1].defaultName, QString());
    EXPECT_EQ(QDir(FileDialogs::shown()[1].directory), QDir(m_other.path()));
    // The one box is the backup's completion; the cancelled restore added none.
    EXPECT_EQ(Boxes::shown().size(), 1) << "a cancelled restore says nothing";

    // Nor after a restore that chose the live database itself.
    FileDialogs::answer(dbPath());
    Boxes::answer(MsgBox::Answer::OK);
    DatabaseCommands::mnuDatabaseRestore_Click();
    FileDialogs::answer(QString());
    DatabaseCommands::mnuDatabaseRestore_Click();
    // Four dialogs: the backup, the cancelled restore, the refused restore and the cancelled one
    // after it.
    ASSERT_EQ(FileDialogs::shown().size(), 4);
    EXPECT_EQ(FileDialogs::shown()[3].defaultName, QString());
}

// The next backup is offered as "Backup.qvr" again, in the folder the last one went to.
TEST_F(BackupRestoreTest, NextBackupOpensWhereTheLastOneWent)
{
    // A successful backup to Monday.qvr records its folder and name.
    FileDialogs::answer(other(QStringLiteral("Monday.qvr")));
    Boxes::answer(MsgBox::Answer::OK);
    DatabaseCommands::mnuDatabaseBackup_Click();
    // The next backup is cancelled at its dialog.
    FileDialogs::answer(QString());
    DatabaseCommands::mnuDatabaseBackup_Click();
    ASSERT_EQ(FileDialogs::shown().size(), 2);
    // The offered name is "Backup.qvr" again rather than Monday.qvr, in Monday.qvr's folder.
    EXPECT_EQ(FileDialogs::shown()[1].defaultName, QStringLiteral("Backup.qvr"));
    EXPECT_EQ(QDir(FileDialogs::shown()[1].directory), QDir(m_other.path()));
    // A backup that only started, here cancelled at its dialog, leaves "Backup.qvr" as the shared
    // name.
    EXPECT_EQ(DatabaseCommands::BackupFileName(), QStringLiteral("Backup.qvr"))
        << "a backup that started names Backup.qvr";
}

// Refusals before the question: the program goes on exactly as it was.
TEST_F(BackupRestoreTest, RefusedRestoresLeaveEverythingAsItWas)
{
    // A valid backup whose version row is then changed, so the version check alone refuses it.
    const QString differentVersion = makeBackup(QStringLiteral("v2.qvr"));
    exec(differentVersion, {QStringLiteral("UPDATE DBVersion SET DatabaseVersion = 2")});
    ::symlink(QFile::encodeName(dbPath()).constData(),
              QFile::encodeName(other(QStringLiteral("link.qvr"))).constData());
    // Restore refusals differ in title as well as icon, so each case carries its own title.
    struct Case {
        QString name;
        QString chosen;
        QString text;
        MsgBox::Icon icon;
        QString title;
    };
    // The blank name shows no icon here, unlike the backup's Exclamation. The in-use text quotes
    // the path as chosen, the link's path for the link. The version refusal is Critical under its
    // own title.
    const QList<Case> cases{
        {QStringLiteral("cancelled"), QString(), QString(), MsgBox::Icon::None, QString()},
        {QStringLiteral("blank name"), QStringLiteral("  "), QStringLiteral("Please specify a file name."),
         MsgBox::Icon::None, QStringLiteral("Database Restore")},
        {QStringLiteral("the database itself"), dbPath(),
         QStringLiteral("Invalid database! The database %1 is currently in use by Quorvale.").arg(dbPath()),
         MsgBox::Icon::Exclamation, QStringLiteral("Database Restore")},
        {QStringLiteral("the database through a link"), other(QStringLiteral("link.qvr")),
         QStringLiteral("Invalid database! The database %1 is currently in use by Quorvale.")
             .arg(other(QStringLiteral("link.qvr"))),
         MsgBox::Icon::Exclamation, QStringLiteral("Database Restore")},
        {QStringLiteral("another version"), differentVersion,
         QStringLiteral(
             "Invalid Database!  The database you have selected to restore is not compatible with this version "
             "of Quorvale for Golf."),
         MsgBox::Icon::Critical, QStringLiteral("Database Restore Error")},
    };
    // A view, the connection and the live bytes are all kept to prove that no refusal reaches the
    // restart.
    const QPointer<QWidget> view = openView();
    const basDatabase::Connection* connection = basLogGlobals::db();
    const QByteArray before = bytes(dbPath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        Boxes::reset();
        FileDialogs::answer(c.chosen);
        if (!c.text.isEmpty())
            Boxes::answer(MsgBox::Answer::OK);
        DatabaseCommands::mnuDatabaseRestore_Click();
        expectOneBox(c.text, c.icon, c.title);
        // The same connection object: no case closed or reopened the database.
        EXPECT_EQ(basLogGlobals::db(), connection);
        EXPECT_TRUE(Windows::isOpen(QStringLiteral("frmScoreLog")));
        EXPECT_EQ(bytes(dbPath()), before);
    }
    EXPECT_EQ(golfers(), m_sampleGolfers);
}

// Files that are no backup of ours are refused with the error that names why.
TEST_F(BackupRestoreTest, FilesThatAreNoDatabaseOfOursAreRefused)
{
    // A good backup's bytes, compared again at the end to show that checking other files never
    // touches it.
    const QByteArray good = bytes(makeBackup(QStringLiteral("good.qvr")));
    // Makes a valid backup of ours, then applies one schema or data change that the check must
    // refuse.
    auto ours = [this](const QString& name, const QStringList& change) {
        const QString path = makeBackup(name);
        exec(path, change);
        return path;
    };
    struct Case {
        QString name;
        QString path;
        int number;
        QString description;
    };
    const QString empty = other(QStringLiteral("empty.qvr"));
    // A zero-length file opens as an empty database, so it is refused as lacking ScoreLog, like
    // the foreign database below.
    write(empty, QByteArray());
    const QString text = other(QStringLiteral("text.qvr"));
    write(text, "Name,Score\nPat,88\n");
    const QString truncated = other(QStringLiteral("truncated.qvr"));
    // The first half of the live file's bytes, a database cut short.
    write(truncated, bytes(dbPath()).left(bytes(dbPath()).size() / 2));
    const QString foreign = other(QStringLiteral("foreign.qvr"));
    // Starts from an empty file so the one CREATE TABLE gives a valid database holding none of our
    // tables.
    write(foreign, QByteArray());
    exec(foreign, {QStringLiteral("CREATE TABLE Recipes (Name TEXT, Minutes INTEGER)")});
    // Each case pairs a file with the number and text the error box must show, as in "Error 26:
    // file is not a database.  Unable to restore the database." for the text file.
    const QList<Case> cases{
        {QStringLiteral("empty file"), empty, 1, QStringLiteral("no such table: ScoreLog")},
        {QStringLiteral("text file"), text, 26, QStringLiteral("file is not a database")},
        {QStringLiteral("truncated database"), truncated, 11, QStringLiteral("database disk image is malformed")},
        {QStringLiteral("another program's database"), foreign, 1, QStringLiteral("no such table: ScoreLog")},
        {QStringLiteral("our tables and a trigger"),
         ours(QStringLiteral("trigger.qvr"),
              {QStringLiteral("CREATE TRIGGER Wipe AFTER INSERT ON ScoreLog BEGIN DELETE FROM HandicapLog; END")}),
         1, QStringLiteral("the file holds the trigger Wipe, which no Quorvale database has")},
        {QStringLiteral("a view in place of a table"),
         ours(QStringLiteral("view.qvr"), {QStringLiteral("DROP TABLE CourseDetails"),
                                           QStringLiteral("CREATE VIEW CourseDetails AS SELECT * FROM CourseLog")}),
         1, QStringLiteral("the file holds the view CourseDetails, which no Quorvale database has")},
        {QStringLiteral("no version row"),
         ours(QStringLiteral("noversion.qvr"), {QStringLiteral("DELETE FROM DBVersion")}), 1,
         QStringLiteral("the table DBVersion has no row")},
        // SQLite's code for a value of the wrong kind (SQLITE_MISMATCH).
        {QStringLiteral("a version beyond 32 bits"),
         ours(QStringLiteral("bigversion.qvr"), {QStringLiteral("UPDATE DBVersion SET DatabaseVersion = 4294967297")}),
         20, QStringLiteral("the database version is out of range")},
        {QStringLiteral("a version with a fraction"),
         ours(QStringLiteral("halfversion.qvr"), {QStringLiteral("UPDATE DBVersion SET DatabaseVersion = 1.5")}), 20,
         QStringLiteral("the database version is not a whole number")},
        // Our table names with other columns: the program would fail at every
        // start, or read a stored value as missing.
        {QStringLiteral("a column renamed"),
         ours(QStringLiteral("renamed.qvr"),
              {QStringLiteral("ALTER TABLE CourseLog RENAME COLUMN CourseName TO Name")}),
         1,
         QStringLiteral("the table CourseLog has the column Name TEXT where a Quorvale database has CourseName TEXT")},
        {QStringLiteral("a column missing"),
         ours(QStringLiteral("missing.qvr"), {QStringLiteral("ALTER TABLE HandicapLog DROP COLUMN HomeCourseName")}), 1,
         QStringLiteral("the table HandicapLog lacks its column HomeCourseName TEXT")},
        {QStringLiteral("a column more"),
         ours(QStringLiteral("more.qvr"), {QStringLiteral("ALTER TABLE ScoreLog ADD COLUMN Notes TEXT")}), 1,
         QStringLiteral("the table ScoreLog has the column Notes TEXT, which no Quorvale database has")},
        {QStringLiteral("columns in another order"),
         ours(QStringLiteral("order.qvr"),
              {QStringLiteral("DROP TABLE HandicapLog"),
               QStringLiteral("CREATE TABLE HandicapLog (FirstName TEXT, LastName TEXT, Gender TEXT, Handicap REAL, "
                              "HomeCourseName TEXT)")}),
         1,
         QStringLiteral(
             "the table HandicapLog has the column FirstName TEXT where a Quorvale database has LastName TEXT")},
        {QStringLiteral("another type"),
         ours(QStringLiteral("type.qvr"),
              {QStringLiteral("DROP TABLE UnratedTees"),
               QStringLiteral("CREATE TABLE UnratedTees (Gender TEXT, MinDistance TEXT, MaxDistance INTEGER, "
                              "RatingChange REAL, SlopeChange INTEGER)")}),
         1,
         QStringLiteral("the table UnratedTees has the column MinDistance TEXT where a Quorvale database has "
                        "MinDistance INTEGER")},
        {QStringLiteral("another key"),
         ours(QStringLiteral("key.qvr"),
              {QStringLiteral("DROP TABLE DBVersion"),
               QStringLiteral("CREATE TABLE DBVersion (DatabaseVersion INTEGER PRIMARY KEY)"),
               QStringLiteral("INSERT INTO DBVersion VALUES (1)")}),
         1,
         QStringLiteral("the table DBVersion has the column DatabaseVersion INTEGER PRIMARY KEY where a Quorvale "
                        "database has DatabaseVersion INTEGER")},
    };
    const basDatabase::Connection* connection = basLogGlobals::db();
    const QByteArray before = bytes(dbPath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        Boxes::reset();
        // The chosen file's bytes before the check; the check must write nothing into it, not even
        // a journal change.
        const QByteArray chosenBefore = bytes(c.path);
        FileDialogs::answer(c.path);
        Boxes::answer(MsgBox::Answer::OK);
        DatabaseCommands::mnuDatabaseRestore_Click();
        // The number and description are set into the box text; the box is always Critical and
        // titled "Quorvale for Golf".
        expectOneBox(QStringLiteral("Error %1: %2.  Unable to restore the database.").arg(c.number).arg(c.description),
                     MsgBox::Icon::Critical, QStringLiteral("Quorvale for Golf"));
        EXPECT_EQ(bytes(c.path), chosenBefore) << "the check never writes into the chosen file";
        // The connection and live file stay as they were: every refusal comes before the question,
        // so nothing is replaced.
        EXPECT_EQ(basLogGlobals::db(), connection);
        EXPECT_EQ(bytes(dbPath()), before);
    }
    EXPECT_EQ(golfers(), m_sampleGolfers);
    // The good backup, made first, is still byte for byte what it was.
    EXPECT_EQ(bytes(other(QStringLiteral("good.qvr"))), good);
}

// A backup whose check cannot read one of its pages (a bad sector, a failing
// stick) is not called malformed: the report names the read's own error, and
// nothing changes. Once the page reads again, the same file is restored.
TEST_F(BackupRestoreTest, APageTheCheckCannotReadIsReportedWithItsOwnError)
{
    // A valid backup; its pages are made unreadable one at a time below.
    const QString backup = makeBackup();
    // A golfer's row longer than a page: its end lies on an overflow page.
    exec(backup, {QStringLiteral("INSERT INTO HandicapLog (LastName, FirstName, HomeCourseName) VALUES (?, ?, ?)")},
         {{QStringLiteral("Long"), QStringLiteral("Lou"), QString(6000, QLatin1Char('x'))}});
    // Reads a table's or index's root page number from sqlite_master in the backup.
    const auto rootPage = [&backup](const char* name) {
        return rows(backup, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"),
                    {QString::fromLatin1(name)})
            .value(0)
            .value(0)
            .toInt();
    };
    // The page count; the test takes the last page as the overflow page of the long row written
    // above.
    const int lastPage = rows(backup, QStringLiteral("PRAGMA page_count")).value(0).value(0).toInt();
    const struct {
        const char* kind;
        int page;
    } cases[] = {
        {"a table's page", rootPage("ScoreLog")},
        {"an index's page", rootPage("HandicapLogGolfer")},
        {"an overflow page", lastPage},
    };
    const basDatabase::Connection* connection = basLogGlobals::db();
    const QByteArray before = bytes(dbPath());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Page 1 holds the database header and schema, so each case must fail a later page for the
        // check to get past opening.
        ASSERT_GT(c.page, 1);
        Boxes::reset();
        {
            // Reads of the page fail only while this object lives; leaving the block lets the page
            // read again.
            FailingPageRead unreadable(backup, c.page);
            FileDialogs::answer(backup);
            Boxes::answer(MsgBox::Answer::OK);
            DatabaseCommands::mnuDatabaseRestore_Click();
            // A positive count proves the check reached that page and did not stop before it.
            EXPECT_GT(unreadable.failures(), 0) << "the check never read the page";
        }
        // SQLite's own code and words for a read that failed (SQLITE_IOERR_READ).
        expectOneBox(QStringLiteral("Error 266: disk I/O error.  Unable to restore the database."),
                     MsgBox::Icon::Critical, QStringLiteral("Quorvale for Golf"));
        // A failed read changes nothing: same connection, same live bytes.
        EXPECT_EQ(basLogGlobals::db(), connection);
        EXPECT_EQ(bytes(dbPath()), before);
    }
    EXPECT_EQ(golfers(), m_sampleGolfers);

    // With every page readable again, the same file must pass its check and be restored.
    Boxes::reset();
    confirmedRestore(backup);
    ASSERT_EQ(Boxes::shown().size(), 2);
    EXPECT_EQ(Boxes::texts().last(), QStringLiteral("Database restore succeeded!"));
    // The restored database holds the long row too, so the overflow page was copied whole.
    EXPECT_EQ(golfers(), (QStringList{QStringLiteral("Long"), QStringLiteral("Restored")}));
}

// Failures after the question: the old database stays whole and the program
// starts again on it.
TEST_F(BackupRestoreTest, FailuresAfterTheQuestionKeepTheOldDatabaseWorking)
{
    // Each case throws at one named step after the Yes, then names the result box expected.
    struct Case {
        QString name;
        std::function<void(const QString& step)> hook;
        QString text;
        MsgBox::Icon icon;
    };
    // A refused copy and a failed check give "Database restore failed!" with different icons; a
    // refused rename reports the live database as in use by its path.
    const QList<Case> cases{
        {QStringLiteral("copy refused"),
         [](const QString& step) {
             if (step == QLatin1String("copy"))
                 throw BackupRestore::FileError(ENOSPC, QStringLiteral("No space left on device"));
         },
         QStringLiteral("Database restore failed!"), MsgBox::Icon::Information},
        {QStringLiteral("database may not be replaced"),
         [](const QString& step) {
             if (step == QLatin1String("rename"))
                 throw BackupRestore::FileError(EACCES, QStringLiteral("Permission denied"));
         },
         QStringLiteral("Database Restore failed! The database %1 is currently in use by Quorvale.").arg(dbPath()),
         MsgBox::Icon::Exclamation},
        {QStringLiteral("the copy fails its check"),
         [](const QString& step) {
             if (step == QLatin1String("check"))
                 throw basDatabase::DbError(11, QStringLiteral("database disk image is malformed"));
         },
         QStringLiteral("Database Restore failed!"), MsgBox::Icon::Exclamation},
    };
    const QString backup = makeBackup();
    const QByteArray before = bytes(dbPath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        Boxes::reset();
        // Opened anew for each case, because each case's restart closes the windows.
        const QPointer<QWidget> view = openView();
        // setStepHook replaces the previous case's hook; TearDown clears the last one.
        BackupRestore::setStepHook(c.hook);
        confirmedRestore(backup);
        ASSERT_EQ(Boxes::shown().size(), 2);
        EXPECT_TRUE(TestSupport::BoxIs(Boxes::shown()[1],
                                       {.text = c.text, .icon = c.icon, .title = QStringLiteral("Database Restore")}));
        // The restart ran even though the restore failed.
        EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmScoreLog"))) << "the restart closed the windows";
        // The live file is whole and unchanged after every failure.
        EXPECT_EQ(bytes(dbPath()), before);
        // No temporary copy remains in the database's folder after a failure.
        EXPECT_EQ(listing(folder()), QStringList{QStringLiteral("Quorvale.qvr")});
        EXPECT_EQ(golfers(), m_sampleGolfers) << "the program works on the old database again";
    }
}

// The pages of a backup are read through once, before the question; the copy
// is read through again whenever the backup may have been written since, so a
// file damaged after its check never takes the database's place.
TEST_F(BackupRestoreTest, ABackupWrittenAfterItsCheckIsCheckedWholeAgain)
{
    // The backup that each case below restores or refuses.
    const QString backup = makeBackup();
    // The filler table gets one row of 1000 hex characters for each pair of ScoreLog and
    // UnratedTees rows, which makes the file grow.
    exec(backup, {QStringLiteral("CREATE TABLE Filler (Text TEXT)"),
                  QStringLiteral("INSERT INTO Filler SELECT hex(randomblob(500)) FROM ScoreLog, UnratedTees")});
    // The filler is dropped and VACUUM rewrites the file; the assertion below still requires it to
    // span more than four pages.
    exec(backup, {QStringLiteral("DROP TABLE Filler"), QStringLiteral("VACUUM")});
    // Checked once, before any change; its stamp is passed to every Restore call below.
    const BackupRestore::Checked checked = BackupRestore::CheckFile(backup);
    ASSERT_TRUE(checked.stamp.valid());
    struct Case {
        const char* name;
        std::function<void()> change;
        bool restored;
    };
    const QByteArray good = bytes(backup);
    // Pages are taken as 4096 bytes for the overwrite below.
    const int page = 4096;
    ASSERT_GT(good.size(), 4 * page);
    // Unchanged bytes and the same bytes written again both restore with the old stamp. A last
    // page overwritten, with the size kept, must be caught, so the size alone cannot be what
    // vouches for the file.
    const Case cases[] = {
        {"unchanged", [] {}, true},
        {"the same bytes written again", [&] { write(backup, good); }, true},
        {"a page overwritten, the size kept",
         [&] { write(backup, good.left(good.size() - page) + QByteArray(page, '\x55')); }, false},
    };
    // Drops the program's connection, so the direct Restore calls below replace the file with no
    // live connection on it.
    basLogGlobals::gcnDatabase.reset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        const QByteArray before = bytes(dbPath());
        if (c.restored) {
            // A restore with a stamp taken before the file was written again still succeeds when
            // the bytes are unchanged.
            BackupRestore::Restore(backup, dbPath(), checked);
            EXPECT_EQ(bytes(dbPath()), bytes(backup));
        } else {
            // A fresh check sees the damage, and a restore with the old stamp must check again and
            // throw instead of trusting the stamp.
            EXPECT_THROW(BackupRestore::CheckFile(backup), basDatabase::DbError) << "the damage shows in a check";
            EXPECT_THROW(BackupRestore::Restore(backup, dbPath(), checked), basDatabase::DbError);
            // A refused restore leaves the live file unchanged.
            EXPECT_EQ(bytes(dbPath()), before);
        }
        // No temporary file remains in either outcome.
        EXPECT_EQ(listing(folder()), QStringList{QStringLiteral("Quorvale.qvr")});
        // The good bytes go back so the next case starts from the checked file.
        write(backup, good);
    }
}

// With no database to compare with, the restore goes on: it is the way out of
// the locked-down start (no file) and out of a damaged database.
TEST_F(BackupRestoreTest, RestoreInstallsTheBackupWhereNoDatabaseCanBeRead)
{
    // One backup serves both cases; each case breaks the live database first.
    const QString backup = makeBackup();
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"no database file", [this] { QFile::remove(dbPath()); }},
        {"a damaged database", [this] { write(dbPath(), "garbage where the database was"); }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        Boxes::reset();
        // The connection is dropped before the damage, so the program holds no handle on the file
        // that is removed or overwritten.
        basLogGlobals::gcnDatabase.reset();
        damage();
        confirmedRestore(backup);
        // The restore asks and succeeds although there was no readable database to compare the
        // backup with.
        EXPECT_EQ(Boxes::texts(), (QStringList{kConfirm, QStringLiteral("Database restore succeeded!")}));
        EXPECT_EQ(golfers(), QStringList{QStringLiteral("Restored")});
    }
}

// With no database to compare with, the backup's version is compared with the
// layout this program knows: a backup made by a newer (or older) release would
// leave the program on a database it cannot read.
TEST_F(BackupRestoreTest, WithNoDatabaseABackupOfAnotherLayoutIsRefused)
{
    // A backup whose version is one above the program's known version, and below it a backup one
    // below it.
    const QString newer = makeBackup(QStringLiteral("newer.qvr"));
    exec(newer, {QStringLiteral("UPDATE DBVersion SET DatabaseVersion = ?")}, {{basDatabase::kDatabaseVersion + 1}});
    const QString older = makeBackup(QStringLiteral("older.qvr"));
    exec(older, {QStringLiteral("UPDATE DBVersion SET DatabaseVersion = ?")}, {{basDatabase::kDatabaseVersion - 1}});
    const std::pair<const char*, std::function<void()>> states[] = {
        {"no database file", [this] { QFile::remove(dbPath()); }},
        {"a damaged database", [this] { write(dbPath(), "garbage where the database was"); }},
    };
    // Each of the two broken states is tried with both backups.
    for (const auto& [state, damage] : states) {
        for (const QString& backup : {newer, older}) {
            SCOPED_TRACE(std::string(state) + " " + backup.toStdString());
            Boxes::reset();
            basLogGlobals::gcnDatabase.reset();
            damage();
            // The folder listing and live bytes before the attempt; a missing file stays missing,
            // garbage stays garbage.
            const QStringList before = listing(folder());
            const QByteArray content = bytes(dbPath());
            FileDialogs::answer(backup);
            Boxes::answer(MsgBox::Answer::OK);
            DatabaseCommands::mnuDatabaseRestore_Click();
            // With no readable live database, the backup's version is compared with
            // kDatabaseVersion and refused with the same box as a version mismatch.
            expectOneBox(
                QStringLiteral("Invalid Database!  The database you have selected to restore is not compatible "
                               "with this version of Quorvale for Golf."),
                MsgBox::Icon::Critical, QStringLiteral("Database Restore Error"));
            // The refused restore created no file in the database's folder.
            EXPECT_EQ(listing(folder()), before);
            EXPECT_EQ(bytes(dbPath()), content);
        }
    }
}

// A backup kept in WAL mode is restored as a database whose file alone holds
// every change: the next backup carries the session's last changes, and no
// WAL file is left beside the backup or the database.
TEST_F(BackupRestoreTest, ARestoredWalBackupKeepsEveryLaterChangeInItsFile)
{
    // A name that means something in a URI, too.
    const QString name = QStringLiteral("Mon #1 ?50% \u00e9t\u00e9.qvr");
    // The characters #, ? and % and the non-ASCII letters must reach the file as a plain name,
    // whether or not the path is passed to SQLite as a URI.
    const QString backup = makeBackup(name);
    exec(backup, {QStringLiteral("PRAGMA journal_mode = WAL")});
    // The value journalKind gives for the backup after WAL mode is switched on.
    ASSERT_EQ(journalKind(backup), 2);

    // The backup is checked and copied while in WAL mode.
    confirmedRestore(backup);

    EXPECT_EQ(Boxes::texts(), (QStringList{kConfirm, QStringLiteral("Database restore succeeded!")}));
    // Only the backup remains in its folder: the check left no side file beside it.
    EXPECT_EQ(listing(m_other.path()), QStringList{name}) << "the check wrote nothing";
    // The restored database reports a different journal kind from the backup's.
    EXPECT_EQ(journalKind(dbPath()), 1);
    // A change written through the program's connection after the restore.
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("INSERT INTO HandicapLog (LastName, FirstName) VALUES ('Later', 'Lou')"));
    // After that write the database's folder still holds only the database file, with no side
    // file.
    EXPECT_EQ(listing(folder()), QStringList{QStringLiteral("Quorvale.qvr")});

    Boxes::reset();
    FileDialogs::answer(other(QStringLiteral("After.qvr")));
    Boxes::answer(MsgBox::Answer::OK);
    // A backup taken after the change must include it.
    DatabaseCommands::mnuDatabaseBackup_Click();
    // The new backup holds 'Later' as well as 'Restored', so the change had reached the database
    // file.
    EXPECT_EQ(rows(other(QStringLiteral("After.qvr")), QStringLiteral("SELECT LastName FROM HandicapLog ORDER BY 1")),
              (QList<QVariantList>{{QStringLiteral("Later")}, {QStringLiteral("Restored")}}));
}

// A crash in the middle of a copy leaves its temporary file behind; the next
// start, backup or restore deletes such files of its own target, and nothing else.
TEST_F(BackupRestoreTest, LeftoversOfInterruptedCopiesAreDeleted)
{
    // These three names are expected to be deleted, including one with a "-journal" suffix and one
    // named for ".quorvale.bak".
    const QStringList leftovers{QStringLiteral(".Quorvale.qvr.123456789.tmp"),
                                QStringLiteral(".Quorvale.qvr.000000042.tmp-journal"),
                                QStringLiteral(".quorvale.bak.987654321.tmp")};
    // These are kept: a suffix after ".tmp", no digits, no leading dot, and the database itself.
    const QStringList kept{QStringLiteral(".Quorvale.qvr.123456789.tmp.notes"), QStringLiteral(".Quorvale.qvr.tmp"),
                           QStringLiteral("Quorvale.qvr"), QStringLiteral("Quorvale.qvr.123456789.tmp")};
    // Writes only the names that are missing, so leaving a list again restores what was deleted
    // without rewriting the rest.
    auto leave = [](const QString& dir, const QStringList& names) {
        for (const QString& name : names) {
            if (!QFile::exists(QDir(dir).filePath(name)))
                write(QDir(dir).filePath(name), "left");
        }
    };
    auto sorted = [](QStringList names) {
        names.sort();
        return names;
    };
    leave(folder(), leftovers + kept);
    // A directory with a leftover's name must survive: only files of that pattern are deleted.
    QDir(folder()).mkdir(QStringLiteral(".Quorvale.qvr.111111111.tmp"));

    // The start-up pass deletes the leftovers in the database's folder.
    CheckForDatabaseUpdate();
    EXPECT_EQ(sorted(listing(folder())), sorted(kept + QStringList{QStringLiteral(".Quorvale.qvr.111111111.tmp")}))
        << "start-up";

    // The backup to Backup.qvr deletes only its own target's leftover and keeps the one named for
    // Other.qvr.
    leave(m_other.path(), {QStringLiteral(".Backup.qvr.555555555.tmp"), QStringLiteral(".Other.qvr.555555555.tmp")});
    FileDialogs::answer(other(QStringLiteral("Backup.qvr")));
    Boxes::answer(MsgBox::Answer::OK);
    DatabaseCommands::mnuDatabaseBackup_Click();
    EXPECT_EQ(listing(m_other.path()),
              (QStringList{QStringLiteral(".Other.qvr.555555555.tmp"), QStringLiteral("Backup.qvr")}))
        << "backup";

    // The restore's own copy has the same pattern while it lives.
    leave(folder(), leftovers.mid(0, 2));
    QStringList during;
    // At the check step, the restore's temporary copy exists, so the folder is listed then.
    BackupRestore::setStepHook([&](const QString& step) {
        if (step == QLatin1String("check"))
            during = listing(folder());
    });
    Boxes::reset();
    confirmedRestore(makeBackup(QStringLiteral("Monday.qvr")));
    // After the restore, only the kept files and the directory remain.
    EXPECT_EQ(sorted(listing(folder())), sorted(kept + QStringList{QStringLiteral(".Quorvale.qvr.111111111.tmp")}))
        << "restore";
    // During the check there was exactly one name more than after: the restore's own copy. After
    // holds five names, during held six, so the leftovers were already gone by then.
    ASSERT_EQ(during.size(), listing(folder()).size() + 1);
    const QStringList after = listing(folder());
    for (const QString& name : during) {
        if (after.contains(name))
            continue;
        // The one extra name has nine digits between the database's name and ".tmp".
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\.Quorvale\\.qvr\\.[0-9]{9}\\.tmp$")).match(name).hasMatch())
            << name.toStdString();
    }
}

// A file that takes the database's place gets the permissions of the database
// it replaces, or those of any new file, whatever the backup's.
TEST_F(BackupRestoreTest, TheRestoredDatabaseKeepsTheDatabasesPermissions)
{
    const QString backup = makeBackup();
    // The backup is read-only and the live file has mode 0640, so a copy that took over the
    // backup's mode would differ.
    setMode(backup, 0444);
    setMode(dbPath(), 0640);
    confirmedRestore(backup);
    // The restored file kept the live database's 0640.
    EXPECT_EQ(mode(dbPath()), 0640);

    basLogGlobals::gcnDatabase.reset();
    // With no database to replace, the restored file gets the mode any new file gets.
    QFile::remove(dbPath());
    Boxes::reset();
    confirmedRestore(backup);
    EXPECT_EQ(mode(dbPath()), newFileMode());

    // A backup into a new file is a new file; one that replaces a backup keeps its mode.
    setMode(dbPath(), 0600);
    const QString fresh = other(QStringLiteral("Fresh.qvr"));
    const QString old = other(QStringLiteral("Old.qvr"));
    write(old, "an older backup");
    setMode(old, 0604);
    // One backup goes to a new file, one replaces Old.qvr, which has mode 0604.
    for (const QString& target : {fresh, old}) {
        Boxes::reset();
        FileDialogs::answer(target);
        Boxes::answer(MsgBox::Answer::OK);
        DatabaseCommands::mnuDatabaseBackup_Click();
    }
    // The backup into a new file gets the new-file mode, not the live file's 0600.
    EXPECT_EQ(mode(fresh), newFileMode());
    EXPECT_EQ(mode(old), 0604);
    // The replaced backup has new contents but keeps its mode.
    EXPECT_EQ(bytes(old), bytes(dbPath()));
}

// The program starts again after the failure and finds no database there.
TEST_F(BackupRestoreTest, RestoreIntoAMissingFolderFailsCleanly)
{
    // No connection and a missing app folder, so the restore has nowhere to put the file.
    basLogGlobals::gcnDatabase.reset();
    basLogGlobals::gstrAppFolder = other(QStringLiteral("gone"));
    const QString backup = makeBackup();
    FileDialogs::answer(backup);
    // Three answers: Yes to the question, OK to the failure, OK to the restart's missing-database
    // box.
    for (const MsgBox::Answer a : {MsgBox::Answer::Yes, MsgBox::Answer::OK, MsgBox::Answer::OK})
        Boxes::answer(a);
    DatabaseCommands::mnuDatabaseRestore_Click();
    // The third box comes from the restart, which finds no database in the missing folder.
    EXPECT_EQ(Boxes::texts(), (QStringList{kConfirm, QStringLiteral("Database restore failed!"),
                                           QStringLiteral("Unable to locate the Quorvale database.  You must restore "
                                                          "your backup database or re-install Quorvale for Golf.")}));
    // No connection is left open after the failed restart.
    EXPECT_EQ(basLogGlobals::db(), nullptr);
    // The restore did not create the missing folder.
    EXPECT_FALSE(QFileInfo::exists(other(QStringLiteral("gone"))));
}

} // namespace
