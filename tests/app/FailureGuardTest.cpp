#include "app/MenuState.h"
#include "app/Views.h"
#include "courses/frmNewCourse.h"
#include "data/BackupRestore.h"
#include "golfers/GolferData.h"
#include "scores/ScoreTestData.h"
#include "scores/frmScoringRecord.h"
#include "support/ShownBox.h"
#include "ui/Commands.h"
#include "ui/Guard.h"
#include "ui/TextPrinter.h"

#include <QAction>

#include <functional>

#include <gtest/gtest.h>

using MsgBox::Answer;
using TestSupport::Boxes;
using TestSupport::LockedDatabase;
using namespace ScoreTestData;
using TestSupport::flushDeletes;

namespace {

class FailureGuardTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // Each statement that meets the lock gives up after this wait, not the program's 2 seconds.
        m_busyTimeout = basDatabase::BusyTimeoutMs();
        basDatabase::SetBusyTimeoutMs(50);
        MainWindowTest::SetUp();
        addCourse(QStringLiteral("Pine Hollow"), QStringLiteral("Blue"));
        basLogGlobals::gintCourseCount = 1;
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        basDatabase::SetBusyTimeoutMs(m_busyTimeout);
    }
    int m_busyTimeout = 0;
    // Every box shown so far was the common error report.
    static void expectErrorReports()
    {
        ASSERT_FALSE(Boxes::shown().isEmpty());
        for (const MsgBox::Message& m : Boxes::shown()) {
            EXPECT_TRUE(TestSupport::BoxIs(m, {.text = QStringLiteral("Error "),
                                               .icon = MsgBox::Icon::Critical,
                                               .title = MsgBox::programTitle(),
                                               .prefix = true}));
            // SQLite's own cause, not a text of ours alone.
            EXPECT_TRUE(m.text.contains(QLatin1String("database is locked"))) << m.text.toStdString();
        }
    }
};

TEST_F(FailureGuardTest, ALockedDatabaseWhileAWindowOpensIsReportedAndTheWindowStays)
{
    const struct {
        const char* command;
        const char* window;
        int reports;
    } cases[] = {
        {"mnuNewCourse", "frmNewCourse", 1},
        {"mnuViewCourseInfo", "frmCourseInfo", 1},
        // The view's rows say they could not be read; the menus that follow the
        // view meet the same lock and do not say it again.
        {"mnuViewScoringRecord", "frmScoringRecord", 1},
        {"mnuViewScoreLog", "frmScoreLog", 1},
    };
    for (const auto& c : cases) {
        Boxes::reset();
        Windows::closeAllExcept({});
        flushDeletes();
        // The views switch only to a view that is not current.
        Views::CheckView(QStringLiteral("mnuViewGraphs"));
        QHash<QString, bool> menus;
        for (const char* name : {"mnuFileNew", "mnuEdit", "mnuView", "mnuTools"})
            menus.insert(QString::fromLatin1(name), item(name)->isEnabled());
        {
            LockedDatabase lock(dbPath());
            ASSERT_TRUE(lock.ok);
            for (int i = 0; i < c.reports; ++i)
                Boxes::answer(Answer::OK);
            // The toolbar and the menus reach the command the same way.
            main->runMenuCommand(QString::fromLatin1(c.command));
            expectErrorReports();
            EXPECT_EQ(Boxes::shown().size(), c.reports) << c.command;
        }
        EXPECT_TRUE(Windows::isOpen(QString::fromLatin1(c.window))) << c.window;
        // A failed menu state leaves every item as it was.
        if (QString::fromLatin1(c.window) == QLatin1String("frmNewCourse")) {
            for (auto it = menus.cbegin(); it != menus.cend(); ++it)
                EXPECT_EQ(item(it.key().toLatin1().constData())->isEnabled(), it.value()) << it.key().toStdString();
        }
    }
}

TEST_F(FailureGuardTest, AFailureThatEscapesAHandlerIsReportedNotThrown)
{
    Commands::set(QStringLiteral("mnuTestFailure"),
                  [] { throw basDatabase::DbError(3049, QStringLiteral("disk full")); });
    Boxes::answer(Answer::OK);
    EXPECT_NO_THROW(main->runMenuCommand(QStringLiteral("mnuTestFailure")));
    Commands::remove(QStringLiteral("mnuTestFailure"));
    ASSERT_EQ(Boxes::texts(), QStringList{QStringLiteral("Error 3049: disk full")});

    Boxes::answer(Answer::OK);
    EXPECT_FALSE(Guard::run([] { throw std::runtime_error("out of paper"); }));
    EXPECT_EQ(Boxes::texts().last(), QStringLiteral("Error: out of paper")) << "no number of our making";
    EXPECT_TRUE(Guard::run([] {}));

    // The printer's and the file operations' failures keep their own numbers.
    Boxes::answer(Answer::OK);
    EXPECT_FALSE(Guard::run([] { throw PrintError(QStringLiteral("Printer error")); }));
    EXPECT_EQ(Boxes::texts().last(), QStringLiteral("Error 482: Printer error"));
    Boxes::answer(Answer::OK);
    EXPECT_FALSE(Guard::run([] { throw BackupRestore::FileError(13, QStringLiteral("Permission denied")); }));
    EXPECT_EQ(Boxes::texts().last(), QStringLiteral("Error 13: Permission denied"));
}

// A reader that meets a locked file says which data it could not read, and
// SQLite's own cause, instead of showing nothing or an empty list.
TEST_F(FailureGuardTest, EveryReaderSaysWhatItCouldNotReadAndWhy)
{
    const struct {
        const char* reader;
        std::function<void()> read;
        const char* report;
    } cases[] = {
        {"golfer list", [] { GolferData::ReadGolfers(basLogGlobals::db()); },
         "Error 5: Unable to read the golfers: database is locked"},
        {"golfer record", [] { basLogGlobals::ReloadGolfer(); },
         "Error 5: Unable to read the golfer's record: database is locked"},
        {"score log", [] { Views::GetScoreLogData(); }, "Error 5: Unable to read the rounds: database is locked"},
        {"scoring record", [] { Windows::get<frmScoringRecord>(QStringLiteral("frmScoringRecord"))->InitializeForm(); },
         "Error 5: Unable to read the scoring record: database is locked"},
        {"scoring record items", [] { basLogGlobals::SetScoringRecordItems(); },
         "Error 5: Unable to read the scoring record: database is locked"},
    };
    // The golfer has a scoring record: its items are on, and stay so when it cannot be read.
    addRecordRow({});
    basLogGlobals::SetScoringRecordItems();
    const char* const recordItems[] = {"mnuViewScoringRecord", "mnuPrintScoringRecord"};
    for (const char* name : recordItems)
        ASSERT_TRUE(item(name)->isEnabled()) << name;
    // Rows read before the lock would be shown again without a read.
    Views::ScoreLog().clear();
    LockedDatabase lock(dbPath());
    ASSERT_TRUE(lock.ok);
    for (const auto& c : cases) {
        Boxes::reset();
        Boxes::answer(Answer::OK);
        Guard::run(c.read);
        EXPECT_EQ(Boxes::texts().join(QLatin1Char('|')).toStdString(), c.report) << c.reader;
    }
    for (const char* name : recordItems)
        EXPECT_TRUE(item(name)->isEnabled()) << name;
    // The log shows no rows of before rather than stale ones.
    ASSERT_NE(Views::ScoreLog().rows(), nullptr);
    EXPECT_TRUE(Views::ScoreLog().isEmpty());
}

} // namespace
