#include "app/Commands.h"
#include "app/Views.h"
#include "courses/frmNewCourse.h"
#include "scores/ScoreTestData.h"
#include "ui/Guard.h"

#include <QAction>

#include <gtest/gtest.h>

using MsgBox::Answer;
using TestSupport::Boxes;
using namespace ScoreTestData;
using TestSupport::LockedDatabase;

namespace {

class FailureGuardTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        addCourse(QStringLiteral("Pine Hollow"), QStringLiteral("Blue"));
        basLogGlobals::gintCourseCount = 1;
    }
    // Every box shown so far was the common error report.
    static void expectErrorReports()
    {
        ASSERT_FALSE(Boxes::shown().isEmpty());
        for (const MsgBox::Message& m : Boxes::shown()) {
            EXPECT_TRUE(m.text.startsWith(QLatin1String("Error "))) << m.text.toStdString();
            EXPECT_EQ(m.icon, MsgBox::Icon::Critical);
            EXPECT_EQ(m.title, MsgBox::programTitle());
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
    EXPECT_EQ(Boxes::texts().last(), QStringLiteral("Error 0: out of paper"));
    EXPECT_TRUE(Guard::run([] {}));
}

} // namespace
