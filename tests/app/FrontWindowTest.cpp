// What stands in front and which view is checked: when an entry window
// closes, when a view closes, and after every view command from every view.
#include "../scores/ScoreDetailsTestData.h"
#include "app/Refresh.h"
#include "app/Views.h"
#include "golfers/GolferTestSupport.h"
#include "scores/ui/frmScoreLog.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace ScoreDetailsTestData;
using namespace ScoreTestData;
using TestSupport::flushDeletes;

namespace {

// The windows by a letter each.
const struct {
    char letter;
    const char* window;
} kLetters[] = {
    {'L', "frmScoreLog"}, {'D', "frmViewScoreDetails"}, {'R', "frmScoringRecord"}, {'S', "frmGolferStats"},
    {'G', "frmGraphs"},   {'U', "frmUltimateScore"},    {'C', "frmCourseInfo"},
};

QString windowOf(char letter)
{
    for (const auto& l : kLetters) {
        if (l.letter == letter)
            return QString::fromLatin1(l.window);
    }
    return {};
}

// The open windows as letters, in the order above ("LD", "" for none).
std::string openLetters()
{
    std::string out;
    for (const auto& l : kLetters) {
        if (Windows::isOpen(QString::fromLatin1(l.window)))
            out += l.letter;
    }
    return out;
}

class FrontWindow : public RoundTest {
public:
    void run(const char* item)
    {
        main->runMenuCommand(QString::fromLatin1(item));
        flushDeletes();
    }
    // From the score log: the log shown again over the scoring record, which stays open behind it.
    void logOverTheRecord()
    {
        run("mnuViewScoringRecord");
        run("mnuViewScoreLog");
    }
    // From the score log: Course Information opened from the score details, which stay open under it.
    void courseInfoOverTheDetails()
    {
        log()->ShowScoreDetails();
        run("mnuViewCourseInfo");
    }
    // Delete Golfer answered Cancel: the view is hidden around the dialog and shown again.
    void cancelDeleteGolfer()
    {
        GolferTest::whenShown(QStringLiteral("frmDeleteGolfer"), [](QWidget* d) {
            QTest::mouseClick(GolferTest::control<QPushButton>(d, "cmdCancel"), Qt::LeftButton);
        });
        run("mnuDeleteGolfer");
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
    // The window's close box, as the golfer clicks it.
    static void closeBox(const char* window)
    {
        QWidget* w = Windows::find(QString::fromLatin1(window));
        ASSERT_NE(w, nullptr) << window;
        Windows::subWindowOf(w)->close();
        flushDeletes();
    }
    // The windows open (as letters), the one in front, and the current view alone marked.
    void expectState(const std::string& open, const char* front, const char* mark)
    {
        EXPECT_EQ(openLetters(), open);
        EXPECT_EQ(Windows::activeChildName().toStdString(), front);
        EXPECT_EQ(Views::CheckedView().toStdString(), mark);
        for (const QString& view : Views::ViewItems())
            EXPECT_EQ(main->menuItem(view)->isChecked(), view == QLatin1String(mark)) << view.toStdString();
    }
    // The entry window's Cancel, as the golfer clicks it.
    static void cancel(const char* window)
    {
        QWidget* w = Windows::find(QString::fromLatin1(window));
        ASSERT_NE(w, nullptr) << window;
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        flushDeletes();
    }
};

// A view state and how to reach it from the score log.
struct State {
    const char* name;
    std::function<void(FrontWindow&)> reach;
    const char* open;
};

// A view command: its menu item, its toolbar button and its twin on the score
// log's popup menu (where it has them) and the window it shows.
struct Command {
    const char* item;
    const char* button;
    const char* popup;
    char window;
    // The windows open afterwards, one entry a state in the order of the states.
    std::vector<std::string> open;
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
        {"ScoreLogOverTheScoringRecord", [](FrontWindow& t) { t.logOverTheRecord(); }, "mnuNewScore", "frmScore",
         "frmScoreLog", "mnuViewScoreLog"},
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
    const struct {
        const char* name;
        std::function<void(FrontWindow&)> open; // from the score log
        QStringList closed;                     // in this order
        const char* button;                     // shows the view again
        const char* window;
    } cases[] = {
        {"ScoringRecordThenScoreLog",
         [](FrontWindow& t) { t.logOverTheRecord(); },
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

TEST_F(FrontWindow, EveryViewCommandFromEveryViewThroughTheMenuAndTheToolbar)
{
    const State states[] = {
        {"ScoreLog", [](FrontWindow&) {}, "L"},
        {"ScoreDetails", [](FrontWindow&) { log()->ShowScoreDetails(); }, "LD"},
        {"ScoringRecord", [](FrontWindow& t) { t.run("mnuViewScoringRecord"); }, "R"},
        {"ScoreLogOverTheScoringRecord", [](FrontWindow& t) { t.logOverTheRecord(); }, "LR"},
        {"Statistics", [](FrontWindow& t) { t.run("mnuViewGolferStatistics"); }, "S"},
        {"Graphs", [](FrontWindow& t) { t.run("mnuViewGraphs"); }, "G"},
        {"UltimateScorecard", [](FrontWindow& t) { t.run("mnuViewUltimateScorecard"); }, "U"},
        {"CourseInformationFromTheLog", [](FrontWindow& t) { t.run("mnuViewCourseInfo"); }, "C"},
        {"CourseInformationFromTheDetails", [](FrontWindow& t) { t.courseInfoOverTheDetails(); }, "LDC"},
        {"NoView", [](FrontWindow&) { closeBox("frmScoreLog"); }, ""},
    };
    // From left to right: the states above.
    const Command commands[] = {
        {"mnuViewScoreLog", "Score Log", nullptr, 'L', {"L", "L", "LR", "LR", "L", "L", "L", "L", "L", "L"}},
        {"mnuViewScoringRecord",
         nullptr,
         "mnuSLViewScoringRecord",
         'R',
         {"R", "R", "R", "R", "R", "R", "R", "R", "R", "R"}},
        {"mnuViewGolferStatistics", "Statistics", nullptr, 'S', {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"}},
        {"mnuViewGraphs", "Graphs", nullptr, 'G', {"G", "G", "G", "G", "G", "G", "G", "G", "G", "G"}},
        {"mnuViewUltimateScorecard",
         nullptr,
         "mnuSLViewUltimateScorecard",
         'U',
         {"U", "U", "U", "U", "U", "U", "U", "U", "U", "U"}},
        {"mnuViewCourseInfo",
         "Course Info",
         "mnuSLViewCourseInfo",
         'C',
         {"C", "LDC", "C", "C", "C", "C", "C", "C", "LDC", "C"}},
    };
    enum class Path { Menu, Toolbar, Popup };
    for (const Command& command : commands) {
        for (Path path : {Path::Menu, Path::Toolbar, Path::Popup}) {
            if ((path == Path::Toolbar && !command.button) || (path == Path::Popup && !command.popup))
                continue;
            for (size_t i = 0; i < std::size(states); ++i) {
                const State& state = states[i];
                SCOPED_TRACE(std::string(command.item) +
                             (path == Path::Menu      ? " (menu)"
                              : path == Path::Toolbar ? " (toolbar)"
                                                      : " (popup)") +
                             " from " + state.name);
                startFromTheScoreLog();
                state.reach(*this);
                flushDeletes();
                ASSERT_EQ(openLetters(), state.open);
                // The popup opens over the log in front.
                if (path == Path::Popup && Windows::activeChildName() != QLatin1String("frmScoreLog"))
                    continue;

                QAction* action = path == Path::Toolbar ? main->toolButton(QString::fromLatin1(command.button))
                                  : path == Path::Popup ? main->menuItem(QString::fromLatin1(command.popup))
                                                        : main->menuItem(QString::fromLatin1(command.item));
                ASSERT_TRUE(action->isEnabled());
                // A click on the menu item moves its mark before the command runs, as trigger() does.
                action->trigger();
                flushDeletes();

                const QString front = windowOf(command.window);
                expectState(command.open[i], front.toLatin1().constData(), command.item);
                // The view hidden around a dialog and shown again is the same view.
                Views::HideCurrentView();
                Views::ShowCurrentView();
                flushDeletes();
                expectState(command.open[i], front.toLatin1().constData(), command.item);
            }
        }
    }
}

// Closed with its close box, the current view's window hands the mark to the
// view in front; the next dialog around the view shows that one again.
TEST_F(FrontWindow, AClosedViewHandsItsMarkToTheViewInFront)
{
    const struct {
        const char* name;
        std::function<void(FrontWindow&)> reach;
        const char* closed;
        const char* open; // afterwards
        const char* front;
        const char* mark;
    } cases[] = {
        {"CourseInformationOverTheDetails", [](FrontWindow& t) { t.courseInfoOverTheDetails(); }, "frmCourseInfo", "LD",
         "frmViewScoreDetails", "mnuViewScoreLog"},
        {"TheDetailsAfterTheCourseInformation",
         [](FrontWindow& t) {
             t.courseInfoOverTheDetails();
             closeBox("frmCourseInfo");
         },
         "frmViewScoreDetails", "L", "frmScoreLog", "mnuViewScoreLog"},
        {"TheLogOverTheScoringRecord", [](FrontWindow& t) { t.logOverTheRecord(); }, "frmScoreLog", "R",
         "frmScoringRecord", "mnuViewScoringRecord"},
        {"TheLastView", [](FrontWindow& t) { t.run("mnuViewGraphs"); }, "frmGraphs", "", "", ""},
        // The log under the details was hidden around the dialog; the details
        // alone were shown again over it.
        {"TheDetailsAfterADialog",
         [](FrontWindow& t) {
             log()->ShowScoreDetails();
             t.cancelDeleteGolfer();
         },
         "frmViewScoreDetails", "L", "frmScoreLog", "mnuViewScoreLog"},
        {"TheDetailsAfterTheCourseInformationAndADialog",
         [](FrontWindow& t) {
             t.courseInfoOverTheDetails();
             closeBox("frmCourseInfo");
             t.cancelDeleteGolfer();
         },
         "frmViewScoreDetails", "L", "frmScoreLog", "mnuViewScoreLog"},
        {"TheDetailsAfterTheStatusBarsWayBackAndADialog",
         [this](FrontWindow& t) {
             t.courseInfoOverTheDetails();
             QTest::mouseClick(main->panel(QStringLiteral("ScoreDetails")), Qt::LeftButton);
             flushDeletes();
             ASSERT_FALSE(Windows::isOpen(QStringLiteral("frmCourseInfo")));
             t.cancelDeleteGolfer();
         },
         "frmViewScoreDetails", "L", "frmScoreLog", "mnuViewScoreLog"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startFromTheScoreLog();
        c.reach(*this);
        closeBox(c.closed);
        expectState(c.open, c.front, c.mark);
        // The view in front is shown, maximised as views are, and the main
        // window's title names it alone.
        if (QWidget* front = Windows::activeChild()) {
            EXPECT_TRUE(Windows::subWindowOf(front)->isVisible());
            EXPECT_TRUE(Windows::subWindowOf(front)->isMaximized());
            EXPECT_EQ(main->windowTitle().toStdString(),
                      QStringLiteral("Quorvale for Golf - [%1]").arg(front->windowTitle()).toStdString());
        }

        // The view is hidden around the dialog and comes back as it was.
        cancelDeleteGolfer();
        expectState(c.open, c.front, c.mark);
    }
}

// View > Ultimate Scorecard for a round on tees with no hole rows shows
// nothing: the mark its click moved is put back, and the view stays as it was.
TEST_F(FrontWindow, AViewCommandThatShowsNothingLeavesTheMarkWhereItWas)
{
    const QString course = QStringLiteral("Cedar Run");
    addCourse(course, QStringLiteral("White"));
    Round plain;
    plain.course = course;
    plain.tees = QStringLiteral("White");
    plain.date = QDate(2024, 6, 1);
    addRound(plain);
    Refresh::UpdateHandicap();
    const struct {
        const char* name;
        std::function<void()> reach; // from the log standing on the round without details
        const char* open;
        const char* front;
    } cases[] = {
        {"ScoreLog", [] {}, "L", "frmScoreLog"},
        {"ScoreDetails", [] { log()->ShowScoreDetails(); }, "LD", "frmViewScoreDetails"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startFromTheScoreLog();
        for (int row = 0; row < log()->model()->rowCount(); ++row) {
            log()->setCurrentRow(row);
            if (const auto round = log()->currentRound(); round && round->courseName == course)
                break;
        }
        ASSERT_TRUE(log()->currentRound().has_value());
        ASSERT_EQ(log()->currentRound()->courseName, course);
        c.reach();
        flushDeletes();
        expectState(c.open, c.front, "mnuViewScoreLog");
        TestSupport::Boxes::reset();
        TestSupport::Boxes::answer(MsgBox::Answer::OK);

        QAction* ultimate = item("mnuViewUltimateScorecard");
        ASSERT_TRUE(ultimate->isEnabled());
        // As a click does, trigger() moves the mark before the command runs.
        ultimate->trigger();
        flushDeletes();

        EXPECT_EQ(TestSupport::Boxes::texts(),
                  QStringList{QStringLiteral("You have not entered any scores with details on the selected course.")});
        expectState(c.open, c.front, "mnuViewScoreLog");
    }
}
