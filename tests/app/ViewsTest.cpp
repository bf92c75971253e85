#include "app/Views.h"

#include "../scores/ScoreTestData.h"
#include "common/Clock.h"
#include "scores/GridModel.h"
#include "scores/ui/frmScoreLog.h"
#include "scores/ui/frmScoringRecord.h"
#include "scores/ui/frmViewScoreDetails.h"
#include "ui/Commands.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

#include <gtest/gtest.h>

using namespace ScoreTestData;
using TestSupport::flushDeletes;

namespace {

// A view that shows a course and tees, as the score details, the course
// information and the Ultimate Scorecard do.
class FakeCourseView : public QWidget, public Windows::ShowsCourse {
public:
    QString course;
    QString tees;
    QString shownCourse() const override { return course; }
    QString shownTees() const override { return tees; }
};

class ViewsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Clock::setToday(QDate(2024, 8, 1));
        addCourse(QStringLiteral("Pine Hollow"), QStringLiteral("Blue"));
    }
    static frmScoreLog* scoreLog() { return qobject_cast<frmScoreLog*>(Windows::find(QStringLiteral("frmScoreLog"))); }
    QStringList checkedViews() const
    {
        QStringList out;
        for (const QString& name : Views::ViewItems()) {
            if (main->menuItem(name)->isChecked())
                out << name;
        }
        return out;
    }
    QStringList checkedFilters() const
    {
        QStringList out;
        for (const char* name : {"mnuViewAll", "mnuViewUsed", "mnuViewCurrent"}) {
            if (checked(name))
                out << QString::fromLatin1(name);
        }
        return out;
    }
    // A stand-in for a window of later work, reached by its name like the real one.
    static QWidget* fakeWindow(const char* name) { return TestSupport::addWindow(QString::fromLatin1(name)); }
    FakeCourseView* fakeCourseView(const char* name, const char* course, const char* tees)
    {
        auto* w = new FakeCourseView;
        w->setObjectName(QString::fromLatin1(name));
        w->course = QString::fromLatin1(course);
        w->tees = QString::fromLatin1(tees);
        Windows::add(w);
        return w;
    }
    static QLabel* message(frmScoreLog* log) { return log->findChild<QLabel*>(QStringLiteral("lblMessage")); }
};

TEST_F(ViewsTest, SwitchingViewsClosesTheOthersAndMovesTheCheckMark)
{
    EXPECT_EQ(checkedViews(), QStringList{QStringLiteral("mnuViewScoreLog")});
    EXPECT_EQ(checkedFilters(), QStringList{QStringLiteral("mnuViewAll")});
    Views::ShowScoreLog();
    ASSERT_NE(scoreLog(), nullptr);

    Commands::run(QStringLiteral("mnuSLViewScoringRecord"));
    EXPECT_EQ(checkedViews(), QStringList{QStringLiteral("mnuViewScoringRecord")});
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmScoreLog")));
    EXPECT_EQ(Windows::activeChildName(), QStringLiteral("frmScoringRecord"));

    // Back to the log: the scoring record stays open behind it.
    main->Toolbar1_ButtonClick(QStringLiteral("Score Log"));
    EXPECT_EQ(checkedViews(), QStringList{QStringLiteral("mnuViewScoreLog")});
    EXPECT_EQ(Windows::activeChildName(), QStringLiteral("frmScoreLog"));
    EXPECT_TRUE(Windows::isOpen(QStringLiteral("frmScoringRecord")));

    // Course information from the log closes the log and the scoring record.
    Commands::run(QStringLiteral("mnuViewCourseInfo"));
    EXPECT_EQ(checkedViews(), QStringList{QStringLiteral("mnuViewCourseInfo")});
    EXPECT_TRUE(Windows::isOpen(QStringLiteral("frmCourseInfo")));
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmScoreLog")));
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmScoringRecord")));
    flushDeletes();

    Commands::run(QStringLiteral("mnuViewScoreLog"));
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmCourseInfo")));
    EXPECT_EQ(checkedViews(), QStringList{QStringLiteral("mnuViewScoreLog")});
}

TEST_F(ViewsTest, ChoosingTheCurrentViewChangesNothingWhetherClickedOrCalled)
{
    RecordRow record;
    record.scoreIndex = addRound(Round{});
    addRecordRow(record); // View > Scoring Record is enabled only with a scoring record
    Views::ShowScoreLog();
    QPointer<frmScoreLog> log = scoreLog();
    ASSERT_TRUE(log);
    const int activations = log->activations();

    // A click on a checked menu item flips its mark before the command runs.
    main->menuItem(QStringLiteral("mnuViewScoreLog"))->trigger();
    main->Toolbar1_ButtonClick(QStringLiteral("Score Log"));
    EXPECT_EQ(scoreLog(), log.data());
    EXPECT_EQ(log->activations(), activations);
    EXPECT_EQ(checkedViews(), QStringList{QStringLiteral("mnuViewScoreLog")});

    // A click on an unchecked item switches, and leaves exactly that item checked.
    main->menuItem(QStringLiteral("mnuViewScoringRecord"))->trigger();
    EXPECT_EQ(checkedViews(), QStringList{QStringLiteral("mnuViewScoringRecord")});
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmScoreLog")));
    QPointer<QWidget> recordView = Windows::find(QStringLiteral("frmScoringRecord"));
    main->menuItem(QStringLiteral("mnuViewScoringRecord"))->trigger();
    EXPECT_EQ(checkedViews(), QStringList{QStringLiteral("mnuViewScoringRecord")});
    EXPECT_EQ(Windows::find(QStringLiteral("frmScoringRecord")), recordView.data());
}

TEST_F(ViewsTest, ScoreLogFromTheScoreDetailsClosesThemAndCourseInfoFromThemKeepsThem)
{
    Round r;
    r.course = QStringLiteral("Pine Hollow");
    addRound(r);
    Views::ShowScoreLog();
    scoreLog()->setCurrentRow(0);
    scoreLog()->ShowScoreDetails();
    QWidget* details = frmViewScoreDetails::find();
    ASSERT_NE(details, nullptr);
    ASSERT_EQ(Windows::activeChildName(), QStringLiteral("frmViewScoreDetails"));
    EXPECT_EQ(Views::SelectedCourseAndTees(Views::CourseCommand::UltimateScorecard).tees, QStringLiteral("Blue"));

    // Course information from the details: the log and the details stay open.
    Commands::run(QStringLiteral("mnuSLViewCourseInfo"));
    EXPECT_EQ(checkedViews(), QStringList{QStringLiteral("mnuViewCourseInfo")});
    EXPECT_TRUE(Windows::isOpen(QStringLiteral("frmViewScoreDetails")));
    EXPECT_TRUE(Windows::isOpen(QStringLiteral("frmScoreLog")));

    // The status bar's "Score Details" panel leads back.
    ASSERT_TRUE(main->backLinkShown());
    EXPECT_EQ(main->panel(QStringLiteral("ScoreDetails"))->text(), QStringLiteral("Score Details"));
    emit main->statusPanelClicked(QStringLiteral("ScoreDetails"));
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmCourseInfo")));
    EXPECT_EQ(checkedViews(), QStringList{QStringLiteral("mnuViewScoreLog")});
    Windows::showChild(details);

    // View > Score Log with the details in front closes them.
    Commands::run(QStringLiteral("mnuViewScoreLog"));
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmViewScoreDetails")));
    EXPECT_TRUE(Windows::isOpen(QStringLiteral("frmScoreLog")));
}

// The way back is a state of the main window, not a text: a panel that merely
// reads "Score Details" leads nowhere, nor does another panel.
TEST_F(ViewsTest, StatusBarClickDoesNothingUnlessTheWayBackIsShown)
{
    Views::CheckView(QStringLiteral("mnuViewCourseInfo"));
    fakeWindow("frmCourseInfo");
    main->showBackLink(false);
    for (const char* text : {"", "Score details", "Score Details", "Handicap: 12.4"}) {
        main->setPanelText(QStringLiteral("ScoreDetails"), QString::fromLatin1(text));
        emit main->statusPanelClicked(QStringLiteral("ScoreDetails"));
        EXPECT_EQ(checkedViews(), QStringList{QStringLiteral("mnuViewCourseInfo")}) << text;
        EXPECT_TRUE(Windows::isOpen(QStringLiteral("frmCourseInfo"))) << text;
    }
    main->showBackLink(true);
    main->setPanelText(QStringLiteral("Handicap"), QStringLiteral("Score Details"));
    emit main->statusPanelClicked(QStringLiteral("Handicap"));
    EXPECT_EQ(checkedViews(), QStringList{QStringLiteral("mnuViewCourseInfo")});
    EXPECT_TRUE(Windows::isOpen(QStringLiteral("frmCourseInfo")));
    // The views are a choice of one: the way back leaves the score log alone checked.
    Views::CheckView(QStringLiteral("mnuViewScoringRecord"));
    emit main->statusPanelClicked(QStringLiteral("ScoreDetails"));
    EXPECT_EQ(checkedViews(), QStringList{QStringLiteral("mnuViewScoreLog")});
}

TEST_F(ViewsTest, FiltersShowTheirRowsOrTheirMessagesAndKeepTheLogsOrder)
{
    Round r;
    r.date = QDate(2023, 11, 1);
    r.used = QStringLiteral("Y");
    r.differential = 5.0;
    addRound(r);
    r.date = QDate(2023, 11, 2);
    r.used = QStringLiteral("C");
    r.differential = 9.0;
    addRound(r);
    r.date = QDate(2023, 11, 3);
    r.used = QStringLiteral("N");
    r.differential = 1.0;
    addRound(r);
    Views::ShowScoreLog();
    frmScoreLog* log = scoreLog();
    ASSERT_NE(log, nullptr);
    log->DBGrid1_HeadClick(11); // differential ascending

    Commands::run(QStringLiteral("mnuViewUsed"));
    EXPECT_EQ(checkedFilters(), QStringList{QStringLiteral("mnuViewUsed")});
    ASSERT_EQ(log->model()->rowCount(), 2);
    EXPECT_EQ(log->model()->displayText(0, 11), QStringLiteral("5.0"));
    EXPECT_EQ(log->model()->displayText(1, 11), QStringLiteral("9.0"));
    EXPECT_FALSE(message(log)->isVisible());
    EXPECT_TRUE(log->grid()->isVisible());

    // No round this year: the current-year message names the year.
    Commands::run(QStringLiteral("mnuViewCurrent"));
    EXPECT_EQ(checkedFilters(), QStringList{QStringLiteral("mnuViewCurrent")});
    EXPECT_TRUE(message(log)->isVisible());
    EXPECT_FALSE(log->grid()->isVisible());
    EXPECT_TRUE(message(log)->text().startsWith(QStringLiteral("No scores have been recorded for 2024.\n")));

    // A filter runs again when its item is already checked (the click unchecks it first).
    main->menuItem(QStringLiteral("mnuViewCurrent"))->trigger();
    EXPECT_EQ(checkedFilters(), QStringList{QStringLiteral("mnuViewCurrent")});

    Commands::run(QStringLiteral("mnuViewAll"));
    EXPECT_EQ(log->model()->rowCount(), 3);
    EXPECT_EQ(log->model()->displayText(0, 11), QStringLiteral("1.0"));
    EXPECT_FALSE(message(log)->isVisible());

    // Used scores for a golfer whose rounds are not used: the message about five scores;
    // all scores of a golfer without rounds: an empty grid, no message.
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("UPDATE ScoreLog SET Used = 'N'"));
    Commands::run(QStringLiteral("mnuViewUsed"));
    EXPECT_TRUE(message(log)->isVisible());
    EXPECT_EQ(message(log)->text(), frmScoreLog::noUsedScoresText());
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM ScoreLog"));
    Commands::run(QStringLiteral("mnuViewAll"));
    EXPECT_FALSE(message(log)->isVisible());
    EXPECT_TRUE(log->grid()->isVisible());
    EXPECT_EQ(log->model()->rowCount(), 0);
}

TEST_F(ViewsTest, AFilterLeavesTheFirstRoundCurrentForTheCommandsThatTakeIt)
{
    Round r;
    r.course = QStringLiteral("Oak Hill");
    r.used = QStringLiteral("Y");
    addRound(r);
    r.course = QStringLiteral("Pine Hollow");
    r.date = QDate(2024, 6, 1);
    r.used = QStringLiteral("N");
    addRound(r);
    Views::ShowScoreLog();
    frmScoreLog* log = scoreLog();
    ASSERT_NE(log, nullptr);

    // Edit Course, Course Information and the popup's commands work on the log's
    // current row: after a filter there is one, the first, shown selected.
    for (const char* filter : {"mnuViewUsed", "mnuViewAll", "mnuViewCurrent"}) {
        Commands::run(QString::fromLatin1(filter));
        ASSERT_GT(log->model()->rowCount(), 0) << filter;
        EXPECT_EQ(log->currentRow(), 0) << filter;
        EXPECT_TRUE(log->grid()->selectionModel()->isRowSelected(0, {})) << filter;
        const auto round = log->currentRound();
        ASSERT_TRUE(round.has_value()) << filter;
        EXPECT_EQ(round->courseName, std::string_view(filter) == "mnuViewUsed" ? "Oak Hill" : "Pine Hollow") << filter;
    }
}

TEST_F(ViewsTest, AFilterThatHidesEveryRoundLeavesTheWayBackToAllScores)
{
    Round r;
    r.date = QDate(2023, 11, 1); // last year's only
    addRound(r);
    Views::ShowScoreLog();
    frmScoreLog* log = scoreLog();
    ASSERT_NE(log, nullptr);
    Commands::run(QStringLiteral("mnuViewCurrent"));
    ASSERT_TRUE(message(log)->isVisible());
    // The log comes back (another golfer chosen, a dialog closed): it sets the menus
    // for its empty rows, and the golfer must still be able to leave the filter.
    log->activate();
    EXPECT_TRUE(message(log)->isVisible());
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuViewAll"))->isEnabled());
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuViewCurrent"))->isEnabled());
    Commands::run(QStringLiteral("mnuViewAll"));
    EXPECT_EQ(log->model()->rowCount(), 1);

    // A golfer without any round under all scores has nothing to filter.
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM ScoreLog"));
    log->activate();
    for (const char* filter : {"mnuViewAll", "mnuViewUsed", "mnuViewCurrent"})
        EXPECT_FALSE(main->menuItem(QString::fromLatin1(filter))->isEnabled()) << filter;
}

TEST_F(ViewsTest, HideAndShowTheCurrentViewAroundADialog)
{
    addRound(Round{});
    Views::ShowScoreLog();
    QPointer<frmScoreLog> log = scoreLog();
    Views::HideCurrentView();
    EXPECT_FALSE(log->isVisible());
    EXPECT_TRUE(Windows::isOpen(QStringLiteral("frmScoreLog")));

    // A round added meanwhile shows when the view comes back.
    addRound(Round{});
    const int activations = log->activations();
    Views::ShowCurrentView();
    EXPECT_TRUE(log->isVisible());
    EXPECT_GT(log->activations(), activations);
    EXPECT_EQ(log->model()->rowCount(), 2);

    // With the scoring record checked nothing is hidden or shown; a closed
    // log is created afresh when its item is checked.
    Commands::run(QStringLiteral("mnuViewScoringRecord"));
    QWidget* record = Windows::find(QStringLiteral("frmScoringRecord"));
    Views::HideCurrentView();
    EXPECT_TRUE(record->isVisible());
    Views::ShowCurrentView();
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmScoreLog")));
    Views::CheckView(QStringLiteral("mnuViewScoreLog"));
    Views::ShowCurrentView();
    ASSERT_NE(scoreLog(), nullptr);
    EXPECT_EQ(scoreLog()->model()->rowCount(), 2);
}

TEST_F(ViewsTest, SelectionComesFromTheActiveWindow)
{
    using Views::CourseCommand;
    EXPECT_TRUE(Views::SelectedCourseAndTees(CourseCommand::EditCourse).course.isEmpty());

    FakeCourseView* ultimate = fakeCourseView("frmUltimateScore", "Pine Hollow", "");
    Windows::showChild(ultimate);

    // The Ultimate Scorecard with its tees box empty: only Edit Course takes the course.
    EXPECT_EQ(Views::SelectedCourseAndTees(CourseCommand::EditCourse).course, QStringLiteral("Pine Hollow"));
    EXPECT_TRUE(Views::SelectedCourseAndTees(CourseCommand::PrintScorecard).course.isEmpty());
    EXPECT_TRUE(Views::SelectedCourseAndTees(CourseCommand::CourseInformation).course.isEmpty());
    ultimate->tees = QStringLiteral("Blue");
    const auto both = Views::SelectedCourseAndTees(CourseCommand::CourseInformation);
    EXPECT_EQ(both.course, QStringLiteral("Pine Hollow"));
    EXPECT_EQ(both.tees, QStringLiteral("Blue"));
    EXPECT_TRUE(Views::SelectedCourseAndTees(CourseCommand::UltimateScorecard).course.isEmpty());

    QWidget* info = fakeCourseView("frmCourseInfo", "Oak Ridge", "");
    Windows::showChild(info);
    EXPECT_EQ(Views::SelectedCourseAndTees(CourseCommand::PrintScorecard).course, QStringLiteral("Oak Ridge"));
    EXPECT_TRUE(Views::SelectedCourseAndTees(CourseCommand::UltimateScorecard).course.isEmpty());
}

TEST_F(ViewsTest, RequeryShowsANewRoundInTheOpenLog)
{
    addRound(Round{});
    Views::ShowScoreLog();
    ASSERT_EQ(scoreLog()->model()->rowCount(), 1);
    Round r;
    r.date = QDate(2024, 7, 1);
    addRound(r);
    Views::RequeryScoreLog();
    EXPECT_EQ(scoreLog()->model()->rowCount(), 2);
    EXPECT_EQ(Views::ScoreLog().rowCount(), 2);
}

TEST_F(ViewsTest, ARestoredViewIsUsableAndItsCommandBringsItBackMaximized)
{
    RecordRow record;
    record.scoreIndex = addRound(Round{});
    addRecordRow(record);
    Views::ShowScoreLog();
    for (const char* item : {"mnuViewScoreLog", "mnuViewScoringRecord", "mnuViewCourseInfo"}) {
        SCOPED_TRACE(item);
        const QString command = QString::fromLatin1(item);
        Commands::run(command);
        flushDeletes();
        QWidget* view = Windows::activeChild();
        ASSERT_NE(view, nullptr);
        QMdiSubWindow* sub = Windows::subWindowOf(view);
        ASSERT_TRUE(sub->isMaximized());

        // The title bar's restore button.
        sub->showNormal();
        QApplication::processEvents();
        const QSize room = main->mdiArea()->viewport()->size();
        EXPECT_GE(sub->width(), room.width() * 2 / 3);
        EXPECT_GE(sub->height(), room.height() * 2 / 3);
        EXPECT_TRUE(QRect(QPoint(0, 0), room).contains(sub->geometry()));
        // Only the view's own scroll bars: none on the frame around it.
        auto* frame = qobject_cast<QScrollArea*>(sub->widget());
        ASSERT_NE(frame, nullptr);
        EXPECT_FALSE(frame->horizontalScrollBar()->isVisibleTo(frame));
        EXPECT_FALSE(frame->verticalScrollBar()->isVisibleTo(frame));

        // Its View command, though it is the current view, brings it back.
        Commands::run(command);
        EXPECT_TRUE(sub->isMaximized());
        EXPECT_EQ(Windows::activeChild(), view);
        EXPECT_EQ(checkedViews(), QStringList{command});
    }
}

} // namespace

namespace {

// On a 1024 x 600 screen a grid view restored from maximised opens wide enough
// for its columns: the figures at the right (the Differential) show whole,
// no column gives way and no scroll bar is needed across.
TEST_F(ViewsTest, ARestoredGridViewOpensWideEnoughForItsColumns)
{
    // Names as long as real ones: the columns then need more than the least
    // share of the area that a restored view takes.
    Round round;
    round.course = QStringLiteral("Pine Hollow Country Club at Lake Wentworth");
    round.tees = QStringLiteral("Championship");
    RecordRow record;
    record.course = round.course.toString();
    record.scoreIndex = addRound(round);
    addRecordRow(record);
    main->resize(1024, 600);
    QApplication::processEvents();
    Views::ShowScoreLog();
    for (const char* item : {"mnuViewScoreLog", "mnuViewScoringRecord"}) {
        SCOPED_TRACE(item);
        Commands::run(QString::fromLatin1(item));
        flushDeletes();
        QWidget* view = Windows::activeChild();
        ASSERT_NE(view, nullptr);
        auto* grid = view->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        ASSERT_NE(grid, nullptr);
        // The widths the columns take maximised, where the room is ample.
        QApplication::processEvents();
        QList<int> maximised;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            maximised << grid->columnWidth(c);

        Windows::subWindowOf(view)->showNormal();
        QApplication::processEvents();
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
        int differential = -1;
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            if (grid->isColumnHidden(c))
                continue;
            EXPECT_EQ(grid->columnWidth(c), maximised[c]) << c;
            EXPECT_LE(grid->columnViewportPosition(c) + grid->columnWidth(c), grid->viewport()->width()) << c;
            if (grid->model()->headerData(c, Qt::Horizontal).toString().contains(QLatin1String("Differential")))
                differential = c;
        }
        EXPECT_GE(differential, 0);
        Windows::maximize(view);
    }
}

} // namespace
