/*
 * Drives the main window's start-up in a fresh program folder and checks what it leaves behind:
 * the opened database and cleared golfer globals, the count of course names, the golfer dialog and
 * where it falls against the main window and any notice, the menu lock-down when the database is
 * missing, the refusal of files that are not the program's database, the update of an older file,
 * and the release of shared state on Exit. The fixture makes no database; tests that need one call
 * createDatabase. A golfer-choice hook set before the main window exists counts each request for a
 * golfer, notes whether the main window was already visible and the Cancel caption, then rejects
 * the dialog from its event loop. TearDown removes the hook.
 */
#include "app/MenuState.h"
#include "app/Views.h"
#include "data/QvrFiles.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "golfers/ui/frmNewGolfer.h"
#include "scores/ScoreLogQuery.h"
#include "scores/ScoreLogRows.h"
#include "support/MainWindowFixture.h"
#include "support/ShownBox.h"
#include "support/TestSupport.h"
#include "ui/Commands.h"
#include "ui/Windows.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using MsgBox::Answer;
using TestSupport::Boxes;

namespace {

// A program folder of its own, as an install leaves it (no database yet), and
// a main window; the golfer dialog opens as start-up asks for it, records how
// it stands ready and ends unanswered.
class StartupTest : public TestSupport::MainWindowFixture {
protected:
    // Left empty so the folder starts without a database, as an install leaves it.
    void makeDatabase() override {}
    void beforeMainWindow() override
    {
        // Set before the main window is built so every golfer request during start-up goes through
        // this hook instead of waiting for a person.
        MDIForm1::setGolferChoice([this](frmNewGolfer& dialog) {
            ++m_golferAsked;
            m_mainShownBeforeDialog = m_main && m_main->isVisible();
            // The zero-delay timer rejects the dialog from the event loop once it is running, so
            // GetNewGolfer returns as for a dialog closed unanswered.
            dialog.GetNewGolfer([this, &dialog] {
                if (auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel")))
                    m_cancelCaption = cancel->text();
                // Ended as a dialog is, not by its Exit button, which would end the program.
                QTimer::singleShot(0, &dialog, [&dialog] { dialog.done(QDialog::Rejected); });
            });
        });
    }

    void TearDown() override
    {
        // The hook captures this fixture, so it is cleared before the base teardown and no later
        // test can call into a finished fixture.
        MDIForm1::setGolferChoice({});
        MainWindowFixture::TearDown();
    }

    void createDatabase() { basDatabase::CreateDatabase(dbPath(), TestSupport::unratedTeesCsv()); }

    void addTees(const QString& course, const QString& tees)
    {
        // A connection of its own, apart from the one start-up opens, used only to add bare tees
        // rows before the load.
        auto cn = basDatabase::OpenConnection(dbPath());
        ASSERT_NE(cn, nullptr);
        basDatabase::Execute(*cn, QStringLiteral("INSERT INTO CourseLog (CourseName, Tees) VALUES (?, ?)"),
                             {course, tees});
    }

    bool enabled(const QString& item) const { return menuItem(item)->isEnabled(); }

    // Counts golfer requests across loads; tests that build a new main window reset it.
    int m_golferAsked = 0;
    QString m_cancelCaption;
    bool m_mainShownBeforeDialog = false;
};

TEST_F(StartupTest, OpensTheDatabaseCountsCourseNamesAndAsksForAGolferWithExit)
{
    createDatabase();
    // Two course names: letter case does not make another course.
    addTees(QStringLiteral("Pine Valley"), QStringLiteral("Blue"));
    addTees(QStringLiteral("Pine Valley"), QStringLiteral("White"));
    // "pine valley" differs from "Pine Valley" only in letter case, so with Oak Hill the expected
    // count is 2 names, not 3.
    addTees(QStringLiteral("pine valley"), QStringLiteral("Red"));
    addTees(QStringLiteral("Oak Hill"), QStringLiteral("Blue"));
    // A golfer left in the globals from before; start-up must clear it.
    basLogGlobals::gstrLastName = QStringLiteral("Left");
    basLogGlobals::gstrFirstName = QStringLiteral("Over");

    m_main->MDIForm_Load();

    EXPECT_TRUE(Boxes::shown().isEmpty());
    ASSERT_NE(basLogGlobals::gcnDatabase, nullptr);
    EXPECT_EQ(QFileInfo(basLogGlobals::gcnDatabase->path()), QFileInfo(dbPath()));
    EXPECT_EQ(basLogGlobals::gintCourseCount, 2);
    EXPECT_TRUE(basLogGlobals::gstrLastName.isEmpty());
    EXPECT_TRUE(basLogGlobals::gstrFirstName.isEmpty());
    EXPECT_EQ(QFileInfo(basLogGlobals::gstrHelpFile), QFileInfo(m_dir.filePath(QStringLiteral("help/index.html"))));
    EXPECT_EQ(m_golferAsked, 1);
    EXPECT_EQ(m_cancelCaption, QStringLiteral("E&xit"));
    EXPECT_TRUE(m_mainShownBeforeDialog) << "the main window is drawn before the golfer dialog";
    EXPECT_FALSE(m_main->ended());

    // The window has no maximize box; minimize and close stay.
    const Qt::WindowFlags flags = m_main->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(m_main->windowTitle(), QStringLiteral("Quorvale for Golf"));

    // A restart (as after a restore) runs the whole start-up again.
    m_main->MDIForm_Load();
    EXPECT_EQ(m_golferAsked, 2);
    EXPECT_TRUE(m_main->isVisible());
    EXPECT_FALSE(m_main->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// A restart after a restore begins without a golfer, whether the restored file
// opens or is missing: nothing of the previous golfer stays in the globals or
// in the status bar behind the golfer dialog or the locked-down window.
TEST_F(StartupTest, ARestartKeepsNothingOfThePreviousGolfer)
{
    // Both passes start from the same leftover golfer; with a database the golfer dialog is asked
    // for, without one the missing-database box comes up and the queued OK answers it.
    for (const bool withDatabase : {true, false}) {
        SCOPED_TRACE(withDatabase ? "database" : "no database");
        Boxes::reset();
        QFile::remove(dbPath());
        if (withDatabase)
            createDatabase();
        else
            Boxes::answer(Answer::OK);
        basLogGlobals::gstrLastName = QStringLiteral("Smith");
        basLogGlobals::gstrFirstName = QStringLiteral("John");
        basLogGlobals::grsGolfer.valid = true;
        basLogGlobals::grsGolfer.LastName = QStringLiteral("Smith");
        // Giving the score log rows a data set lets the check below prove start-up drops it.
        m_main->scoreLogRows().adopt(std::make_shared<ScoreLogRows>(), QDate(2024, 5, 1));
        m_main->setPanelText(QStringLiteral("GolferName"), QStringLiteral("Golfer: John Smith"));
        m_main->setPanelText(QStringLiteral("Handicap"), QStringLiteral("Handicap: 12.3"));

        m_main->MDIForm_Load();

        EXPECT_TRUE(basLogGlobals::gstrLastName.isEmpty());
        EXPECT_TRUE(basLogGlobals::gstrFirstName.isEmpty());
        EXPECT_FALSE(basLogGlobals::grsGolfer.valid);
        EXPECT_EQ(m_main->scoreLogRows().rows(), nullptr);
        EXPECT_EQ(m_main->panel(QStringLiteral("GolferName"))->text(), QStringLiteral("Golfer:"));
        // The panels must fall back to their bare captions, with the handicap marked as not
        // calculated.
        EXPECT_EQ(m_main->panel(QStringLiteral("Handicap"))->text(), QStringLiteral("Handicap:  (not calculated)"));
    }
}

TEST_F(StartupTest, ADatabaseWithoutCoursesCountsZero)
{
    createDatabase();
    // Seeded with 7 so a result of 0 proves the count was taken again rather than left alone.
    basLogGlobals::gintCourseCount = 7;
    m_main->MDIForm_Load();
    EXPECT_EQ(basLogGlobals::gintCourseCount, 0);
    EXPECT_EQ(m_golferAsked, 1);
}

TEST_F(StartupTest, AMissingDatabaseLocksTheWindowDownUntilARestore)
{
    Boxes::answer(Answer::OK);
    // No database exists because makeDatabase does nothing; the queued OK answers the box this
    // load shows.
    m_main->MDIForm_Load();

    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("Unable to locate the Quorvale database.  You must restore your backup database "
                                "or re-install Quorvale for Golf."),
         .icon = MsgBox::Icon::Critical,
         .title = QStringLiteral("Quorvale for Golf -- Missing Component")}));

    EXPECT_EQ(basLogGlobals::gcnDatabase, nullptr);
    EXPECT_FALSE(QFile::exists(dbPath())) << "start-up never creates the database";
    EXPECT_EQ(m_golferAsked, 0);
    EXPECT_TRUE(m_main->isVisible());
    EXPECT_FALSE(m_main->ended());

    struct Case {
        const char* item;
        bool enabled;
    };
    // Tools and its Database submenu stay enabled so Restore can be reached, while Backup and
    // every item that needs data are disabled.
    const Case cases[] = {
        {"mnuFileNew", false},
        {"mnuFilePrint", false},
        {"mnuEdit", false},
        {"mnuView", false},
        {"mnuToolsRSCalculator", false},
        {"mnuToolsDatabase", true},
        {"mnuDatabaseBackup", false},
        {"mnuDatabaseRestore", true},
        {"mnuToolsDelete", false},
        // Untouched, usable from their creation.
        {"mnuFile", true},
        {"mnuFilePrintSetup", true},
        {"mnuCourseExit", true},
        {"mnuTools", true},
        {"mnuToolsCourseHdcpCalculator", true},
        {"mnuHelp", true},
        {"mnuHelpContents", true},
        {"mnuHelpAbout", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(enabled(QString::fromLatin1(c.item)), c.enabled) << c.item;
    // Every toolbar button but Help is disabled.
    for (const QString& key : MDIForm1::toolbarKeys())
        EXPECT_EQ(m_main->toolButton(key)->isEnabled(), key == QLatin1String("Help")) << key.toStdString();
}

TEST_F(StartupTest, TheLockDownHoldsWhateverAsksForTheMenuState)
{
    Boxes::answer(Answer::OK);
    m_main->MDIForm_Load();
    ASSERT_EQ(basLogGlobals::gcnDatabase, nullptr);
    // Records the state the lock-down left, including items the test above does not list, so the
    // checks below compare against it rather than a fixed table.
    QHash<QString, bool> before;
    for (const char* name : {"mnuFileNew", "mnuNewCourse", "mnuNewGolfer", "mnuFilePrint", "mnuEdit", "mnuView",
                             "mnuToolsRSCalculator", "mnuDatabaseBackup", "mnuToolsDelete", "mnuViewUltimateScorecard"})
        before.insert(QString::fromLatin1(name), enabled(QString::fromLatin1(name)));

    // The status bar's "Score Details" panel reads its caption at start; a click on it asks for the menu state.
    QLabel* panel = m_main->panel(QStringLiteral("ScoreDetails"));
    ASSERT_EQ(panel->text(), QStringLiteral("Score Details"));
    QTest::mouseClick(panel, Qt::LeftButton);
    // Asks for the menu state as each of these windows would; none of it may enable anything while
    // no database is open.
    for (const char* window : {"frmScoreLog", "frmViewScoreDetails", "frmCourseInfo", "frmUltimateScore"})
        basLogGlobals::SetMenuState(QString::fromLatin1(window));

    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(enabled(it.key()), it.value()) << it.key().toStdString();
    for (const QString& key : MDIForm1::toolbarKeys())
        EXPECT_EQ(m_main->toolButton(key)->isEnabled(), key == QLatin1String("Help")) << key.toStdString();
}

TEST_F(StartupTest, AFileThatIsNotOurDatabaseEndsTheProgram)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
    };
    // Each case writes a different kind of file at the database's path before start-up.
    const Case cases[] = {
        {"text file",
         [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("not a database at all\n");
         }},
        {"other SQLite file",
         [](const QString& path) {
             {
                 QFile f(path);
                 ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             }
             auto raw = basDatabase::OpenRawConnection(path);
             ASSERT_NE(raw, nullptr);
             basDatabase::Execute(*raw, QStringLiteral("CREATE TABLE Things (a INTEGER)"));
         }},
        // Our eight tables, one of them with other columns: the program would
        // fail at every start with "no such column".
        {"our tables, other columns",
         [](const QString& path) {
             basDatabase::CreateDatabase(path, TestSupport::unratedTeesCsv());
             auto raw = basDatabase::OpenRawConnection(path);
             ASSERT_NE(raw, nullptr);
             // The eight tables exist, but CourseLog loses its CourseName column.
             basDatabase::Execute(*raw, QStringLiteral("ALTER TABLE CourseLog RENAME COLUMN CourseName TO Name"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(dbPath());
        c.make(dbPath());
        // The bytes are taken before start-up so the last check shows the file was neither
        // repaired nor replaced.
        const QByteArray before = [&] {
            QFile f(dbPath());
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        Boxes::reset();
        Boxes::answer(Answer::OK);
        // A fresh main window for each case, since the failed start ends the window it ran on.
        makeMainWindow();

        m_main->MDIForm_Load();

        ASSERT_TRUE(TestSupport::ShowedOneBox({.text = QStringLiteral("Unable to open the Quorvale database."),
                                               .icon = MsgBox::Icon::Critical,
                                               .title = QStringLiteral("Quorvale for Golf")}));
        EXPECT_TRUE(m_main->ended());
        EXPECT_FALSE(m_main->isVisible());
        EXPECT_EQ(basLogGlobals::gcnDatabase, nullptr);
        EXPECT_EQ(m_golferAsked, 0);
        QFile f(dbPath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before) << "the file is left as it was";
    }
}

TEST_F(StartupTest, AFailingQueryShowsTheCommonErrorReportAndNoGolferDialog)
{
    // Our layout, but the pages that hold CourseLog's rows and its index are
    // damaged: the file opens, and the count of courses fails.
    createDatabase();
    // The root pages of CourseLog and its index: SQLite numbers pages from 1, so page n starts at
    // (n-1) times page_size; rootpage 3 with 4096-byte pages starts at 8192.
    QList<qint64> offsets;
    {
        auto cn = basDatabase::OpenConnection(dbPath());
        ASSERT_NE(cn, nullptr);
        const qint64 size = basDatabase::Scalar(*cn, QStringLiteral("PRAGMA page_size")).toLongLong();
        auto pages = basDatabase::OpenResultset(
            cn.get(), QStringLiteral("SELECT rootpage FROM sqlite_master WHERE tbl_name = 'CourseLog'"));
        ASSERT_NE(pages, nullptr);
        for (; !pages->eof(); pages->moveNext())
            offsets << (pages->value(0).toLongLong() - 1) * size;
    }
    {
        QFile f(dbPath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        for (const qint64 offset : offsets) {
            ASSERT_TRUE(f.seek(offset));
            // Overwrites the first 64 bytes of each such page, where its page header lies, so the
            // file still opens but reading CourseLog fails.
            f.write(QByteArray(64, '\xEE'));
        }
    }
    Boxes::answer(Answer::OK);

    m_main->MDIForm_Load();

    // With prefix set, the box's text only has to begin with "Error "; the next line requires
    // SQLite's "malformed" in it.
    ASSERT_TRUE(TestSupport::ShowedOneBox({.text = QStringLiteral("Error "),
                                           .icon = MsgBox::Icon::Critical,
                                           .title = QStringLiteral("Quorvale for Golf"),
                                           .prefix = true}));
    EXPECT_TRUE(Boxes::texts().first().contains(QStringLiteral("malformed"))) << Boxes::texts().first().toStdString();
    EXPECT_EQ(m_golferAsked, 0);
    EXPECT_TRUE(m_main->isVisible());
    EXPECT_FALSE(m_main->ended());
}

// An older program's file may hold a golfer's row more than once; the new
// layout keeps a golfer single. The update takes the first row across and
// says how many stayed behind, after the progress window has gone and before
// the golfer dialog; the next start finds nothing to update, says nothing and
// keeps quorvale.bak as the update left it.
TEST_F(StartupTest, AnOlderFileHoldingAGolferTwiceIsUpdatedWithANoticeOfTheRowsLeftOut)
{
    const struct {
        const char* name;
        QStringList repeats; // golfers stored again after "Smith, Pat"
        QString notice;
    } cases[] = {
        {"one row",
         {QStringLiteral("Smith")},
         QStringLiteral("The Quorvale database was updated.  1 row that repeated a golfer, a set of tees or a hole was "
                        "left out of it; the database as it was before the update is kept as quorvale.bak.")},
        {"three rows",
         {QStringLiteral("Smith"), QStringLiteral("SMITH"), QStringLiteral("smith")},
         QStringLiteral("The Quorvale database was updated.  3 rows that repeated a golfer, a set of tees or a hole "
                        "were left out of it; the database as it was before the update is kept as quorvale.bak.")},
    };
    const QString update = m_dir.filePath(QStringLiteral("Update.qvr"));
    const QString bak = m_dir.filePath(QStringLiteral("quorvale.bak"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(dbPath());
        QFile::remove(bak);
        createDatabase();
        // The older layout: no key kept a golfer single, and the rounds had no
        // CombinedIndex yet, so the file does not open as it is.
        QStringList statements{QStringLiteral("DROP INDEX HandicapLogGolfer"),
                               QStringLiteral("ALTER TABLE ScoreLog DROP COLUMN CombinedIndex"),
                               QStringLiteral("INSERT INTO HandicapLog VALUES ('Smith', 'Pat', 'M', 10.2, 'Oak')")};
        // One empty value list per fixed statement keeps values aligned with statements as repeats
        // are appended.
        QList<QVariantList> values(statements.size());
        // Each repeat has the same first name with a last name differing only in letter case, and
        // the notices count them all as repeats.
        for (const QString& last : c.repeats) {
            statements << QStringLiteral("INSERT INTO HandicapLog VALUES (?, 'Pat', 'F', 20.4, NULL)");
            values << QVariantList{last};
        }
        statements << QStringLiteral("INSERT INTO HandicapLog VALUES ('Jones', 'Al', 'M', 3.1, 'Elm')");
        QvrFiles::exec(dbPath(), statements, values);
        const QByteArray older = QvrFiles::bytes(dbPath());
        // An Update.qvr is left in the folder; the test expects it gone once the update has run.
        basDatabase::CreateDatabase(update, TestSupport::unratedTeesCsv());
        Boxes::reset();
        Boxes::answer(Answer::OK);
        makeMainWindow();
        m_golferAsked = 0;
        // What stands on the screen when the box comes.
        bool progressAtBox = true;
        int golferAskedAtBox = -1;
        // Wraps the answering handler to note, at the moment the box comes, whether frmProgress is
        // open and how many golfer requests have been made, then lets it answer; the handler is
        // put back after the load.
        const MsgBox::Handler answering = MsgBox::currentHandler();
        MsgBox::setHandler([&](const MsgBox::Message& box) {
            progressAtBox = Windows::isOpen(QStringLiteral("frmProgress"));
            golferAskedAtBox = m_golferAsked;
            return answering(box);
        });

        m_main->MDIForm_Load();
        MsgBox::setHandler(answering);

        ASSERT_TRUE(TestSupport::ShowedOneBox(
            {.text = c.notice, .icon = MsgBox::Icon::Information, .title = QStringLiteral("Quorvale for Golf")}));
        EXPECT_FALSE(progressAtBox) << "the progress window is closed first";
        EXPECT_EQ(golferAskedAtBox, 0) << "the golfer dialog comes after the notice";
        EXPECT_EQ(m_golferAsked, 1);
        EXPECT_FALSE(m_main->ended());
        ASSERT_NE(basLogGlobals::gcnDatabase, nullptr);
        // Only the first Smith row and Jones remain, in their original order.
        EXPECT_EQ(
            QvrFiles::rows(dbPath(), QStringLiteral("SELECT * FROM HandicapLog ORDER BY rowid")),
            (QList<QVariantList>{
                {QStringLiteral("Smith"), QStringLiteral("Pat"), QStringLiteral("M"), 10.2, QStringLiteral("Oak")},
                {QStringLiteral("Jones"), QStringLiteral("Al"), QStringLiteral("M"), 3.1, QStringLiteral("Elm")}}));
        EXPECT_FALSE(QFile::exists(update));
        EXPECT_EQ(QvrFiles::bytes(bak), older);

        // A second start finds nothing to update: no new box, one more golfer request and
        // quorvale.bak unchanged.
        m_main->MDIForm_Load();

        EXPECT_EQ(Boxes::shown().size(), 1) << Boxes::texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(m_golferAsked, 2);
        EXPECT_EQ(QvrFiles::bytes(bak), older) << "quorvale.bak stays as the update left it";
        // Ends this window before the next case builds another.
        m_main->MDIForm_Unload();
    }
}

TEST_F(StartupTest, ExitClosesTheChildWindowsAndReleasesTheSharedState)
{
    createDatabase();
    m_main->MDIForm_Load();
    ASSERT_NE(basLogGlobals::gcnDatabase, nullptr);

    QWidget* view = TestSupport::addWindow(QStringLiteral("frmScoreLog"));
    Windows::showChild(view);
    basLogGlobals::gstrLastName = QStringLiteral("Smith");
    basLogGlobals::gstrFirstName = QStringLiteral("Pat");
    basLogGlobals::grsGolfer.valid = true;
    // Loading the score log for the golfer gives the main window score log rows that Exit must
    // release.
    ASSERT_NO_THROW(Views::GetScoreLogData());
    ASSERT_NE(m_main->scoreLogRows().rows(), nullptr);

    // Exit is run as the menu command, the way a user would choose it.
    ASSERT_TRUE(Commands::run(QStringLiteral("mnuCourseExit")));

    EXPECT_FALSE(m_main->isVisible());
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmScoreLog")));
    EXPECT_EQ(basLogGlobals::gcnDatabase, nullptr);
    EXPECT_EQ(m_main->scoreLogRows().rows(), nullptr);
    EXPECT_FALSE(basLogGlobals::grsGolfer.valid);
    EXPECT_TRUE(Boxes::shown().isEmpty()) << "closing asks nothing";
}

} // namespace
