// What stands in front when an entry window closes, and the menus when no
// view is left.
#include "../scores/ScoreDetailsTestData.h"
#include "app/Refresh.h"
#include "app/Views.h"
#include "scores/ui/frmScoreLog.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace ScoreDetailsTestData;
using namespace ScoreTestData;
using TestSupport::flushDeletes;

namespace {

class FrontWindow : public RoundTest {
public:
    void run(const char* item)
    {
        main->runMenuCommand(QString::fromLatin1(item));
        flushDeletes();
    }

protected:
    void SetUp() override
    {
        RoundTest::SetUp();
        TestSupport::Boxes::reset();
        for (int day = 1; day <= 3; ++day) {
            Round r;
            r.course = kCourse;
            r.tees = kTees;
            r.date = QDate(2024, 5, day);
            addHoles(addRound(r), r, parRound());
        }
        Refresh::UpdateHandicap();
    }
    // Every window closed, then the score log shown as after choosing the golfer.
    static void startFromTheScoreLog()
    {
        Windows::closeAllExcept({});
        flushDeletes();
        Views::CheckView(QStringLiteral("mnuViewScoreLog"));
        Views::ShowScoreLog();
        flushDeletes();
    }
    static frmScoreLog* log() { return qobject_cast<frmScoreLog*>(Windows::find(QStringLiteral("frmScoreLog"))); }
    // The entry window's Cancel, as the golfer clicks it.
    static void cancel(const char* window)
    {
        QWidget* w = Windows::find(QString::fromLatin1(window));
        ASSERT_NE(w, nullptr) << window;
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        flushDeletes();
    }
};

} // namespace

// An entry window opened over a view and closed again gives the front back to
// that view, the round it stood on and its check mark with it.
TEST_F(FrontWindow, AClosedEntryWindowGivesTheFrontBackToTheWindowItOpenedOver)
{
    const auto details = [](FrontWindow&) {
        log()->setCurrentRow(1);
        log()->ShowScoreDetails();
    };
    const struct {
        const char* name;
        std::function<void(FrontWindow&)> before; // puts the window in front
        const char* entry;                        // the command that opens the entry window
        const char* window;                       // the entry window
        const char* front;                        // in front before and after
        const char* checked;
    } cases[] = {
        {"ScoreDetailsNewScore", details, "mnuNewScore", "frmScore", "frmViewScoreDetails", "mnuViewScoreLog"},
        {"ScoreDetailsEditScore", details, "mnuEditScore", "frmScore", "frmViewScoreDetails", "mnuViewScoreLog"},
        {"ScoreDetailsNewCourse", details, "mnuNewCourse", "frmNewCourse", "frmViewScoreDetails", "mnuViewScoreLog"},
        {"CourseInformationFromTheDetails",
         [details](FrontWindow& t) {
             details(t);
             t.run("mnuViewCourseInfo");
         },
         "mnuEditCourse", "frmNewCourse", "frmCourseInfo", "mnuViewCourseInfo"},
        {"ScoreLogOverTheScoringRecord",
         [](FrontWindow& t) {
             t.run("mnuViewScoringRecord");
             t.run("mnuViewScoreLog");
         },
         "mnuNewScore", "frmScore", "frmScoreLog", "mnuViewScoreLog"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startFromTheScoreLog();
        c.before(*this);
        flushDeletes();
        ASSERT_EQ(Windows::activeChildName(), QString::fromLatin1(c.front));
        const int row = log() ? log()->currentRow() : -1;

        run(c.entry);
        ASSERT_EQ(Windows::activeChildName(), QString::fromLatin1(c.window));
        cancel(c.window);

        EXPECT_EQ(Windows::activeChildName(), QString::fromLatin1(c.front));
        EXPECT_EQ(Views::CheckedView(), QString::fromLatin1(c.checked));
        if (log()) {
            EXPECT_EQ(log()->currentRow(), row);
        }
    }
}

// The score log closed and an entry window opened and cancelled: nothing is
// in front, and everything that needs no view is there to be chosen.
TEST_F(FrontWindow, WithNoViewOpenTheMenusAreThoseOfNoView)
{
    Views::ShowScoreLog();
    flushDeletes();
    Windows::close(log());
    flushDeletes();
    run("mnuNewCourse");
    ASSERT_EQ(Windows::activeChildName(), QStringLiteral("frmNewCourse"));
    cancel("frmNewCourse");
    ASSERT_TRUE(Windows::open().isEmpty());

    const struct {
        const char* item;
        bool on;
    } items[] = {
        {"mnuFileNew", true},     {"mnuNewScore", true},       {"mnuEdit", true},         {"mnuEditCourse", true},
        {"mnuView", true},        {"mnuViewCourseInfo", true}, {"mnuTools", true},        {"mnuToolsDatabase", true},
        {"mnuToolsDelete", true}, {"mnuDeleteCourse", true},   {"mnuDeleteGolfer", true}, {"mnuFilePrint", false},
        {"mnuEditScore", false},  {"mnuDeleteScore", false},   {"mnuViewAll", false},
    };
    for (const auto& i : items)
        EXPECT_EQ(item(i.item)->isEnabled(), i.on) << i.item;
    const struct {
        const char* key;
        bool on;
    } buttons[] = {
        {"New Course", true}, {"New Golfer", true},  {"New Score", true},   {"Edit Course", true},
        {"Score Log", true},  {"Course Info", true}, {"Edit Score", false},
    };
    for (const auto& b : buttons)
        EXPECT_EQ(main->toolButton(QString::fromLatin1(b.key))->isEnabled(), b.on) << b.key;

    // A view shown again sets the menus as its own.
    run("mnuViewScoreLog");
    EXPECT_TRUE(item("mnuEditScore")->isEnabled());
    EXPECT_TRUE(item("mnuFilePrint")->isEnabled());
}

// The windows closed one by one as the golfer closes them: while a view is
// open its mark stays; once none is, no view is checked, and a view command
// given by its toolbar button shows its view again.
TEST_F(FrontWindow, WithNoViewOpenNoViewIsChecked)
{
    const auto closeBox = [](const char* window) {
        QWidget* w = Windows::find(QString::fromLatin1(window));
        ASSERT_NE(w, nullptr) << window;
        Windows::subWindowOf(w)->close();
        flushDeletes();
    };
    const struct {
        const char* name;
        std::function<void(FrontWindow&)> open; // from the score log
        QStringList closed;                     // in this order
        const char* button;                     // shows the view again
        const char* window;
    } cases[] = {
        {"ScoringRecordThenScoreLog",
         [](FrontWindow& t) {
             t.run("mnuViewScoringRecord");
             t.run("mnuViewScoreLog");
         },
         {"frmScoringRecord", "frmScoreLog"},
         "Score Log",
         "frmScoreLog"},
        {"ScoreDetailsThenScoreLog",
         [](FrontWindow&) { log()->ShowScoreDetails(); },
         {"frmViewScoreDetails", "frmScoreLog"},
         "Score Log",
         "frmScoreLog"},
        {"Graphs", [](FrontWindow& t) { t.run("mnuViewGraphs"); }, {"frmGraphs"}, "Graphs", "frmGraphs"},
        {"CourseInformation",
         [](FrontWindow& t) { t.run("mnuViewCourseInfo"); },
         {"frmCourseInfo"},
         "Course Info",
         "frmCourseInfo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startFromTheScoreLog();
        c.open(*this);
        const QString checked = Views::CheckedView();
        for (const QString& window : c.closed) {
            // A view is still open.
            EXPECT_EQ(Views::CheckedView(), checked);
            closeBox(window.toLatin1().constData());
        }
        ASSERT_TRUE(Windows::open().isEmpty());
        EXPECT_EQ(Views::CheckedView(), QString());
        for (const QString& viewItem : Views::ViewItems())
            EXPECT_FALSE(item(viewItem.toLatin1().constData())->isChecked()) << viewItem.toStdString();

        main->Toolbar1_ButtonClick(QString::fromLatin1(c.button));
        flushDeletes();
        EXPECT_EQ(Windows::activeChildName(), QString::fromLatin1(c.window));
        EXPECT_FALSE(Views::CheckedView().isEmpty());
    }
}
