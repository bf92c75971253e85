/*
 * Opens the Score Log window over rounds written straight into the database and checks its grid:
 * the columns and their formats, the message shown in place of an empty grid, sorting by heading
 * clicks, how double clicks, Enter, right clicks and the popup's command hand a round on through
 * scoreDetailsRequested, where the focus and current row land on opening and re-activation, and
 * how the scoring record menu items follow the golfer's record. The ScoreLogView fixture finds the
 * window by its object name after Views::ShowScoreLog and reads cells as the model's display text,
 * so each check sees the text a user would see.
 */
#include "scores/ui/frmScoreLog.h"

#include "ScoreTestData.h"
#include "app/Views.h"
#include "common/Clock.h"
#include "scores/GridModel.h"
#include "ui/Commands.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace ScoreTestData;

namespace {

class ScoreLogView : public MainWindowTest {
protected:
    // Shows the log through Views and looks it up by object name; EXPECT_NE only records a
    // failure, so callers still stop with ASSERT_NE on null.
    frmScoreLog* open()
    {
        Views::ShowScoreLog();
        auto* log = qobject_cast<frmScoreLog*>(Windows::find(QStringLiteral("frmScoreLog")));
        EXPECT_NE(log, nullptr);
        return log;
    }
    static QString cell(frmScoreLog* log, int row, int column) { return log->model()->displayText(row, column); }
    // Display texts of one column from top to bottom, in the model's current row order.
    static QStringList columnTexts(frmScoreLog* log, int column)
    {
        QStringList out;
        for (int r = 0; r < log->model()->rowCount(); ++r)
            out << cell(log, r, column);
        return out;
    }
    static void clickHeading(frmScoreLog* log, int column) { ScoreTestData::clickHeading(log->grid(), column); }
    // n rounds, one a day from 1 January 2020.
    static void addDailyRounds(int n)
    {
        // All n rounds are written under one transaction, committed once after the loop.
        basDatabase::Transaction t(*basLogGlobals::gcnDatabase);
        for (int i = 0; i < n; ++i) {
            Round r;
            r.date = QDate(2020, 1, 1).addDays(i);
            addRound(r);
        }
        t.commit();
    }
    // A point in viewport coordinates, 10 pixels into column 2 (Course) and halfway down the row;
    // it hits the row only while that row is scrolled into view, since rowViewportPosition is
    // measured from the viewport's top.
    static QPoint cellCentre(frmScoreLog* log, int row)
    {
        QTableView* g = log->grid();
        return QPoint(g->columnViewportPosition(2) + 10, g->rowViewportPosition(row) + g->rowHeight(row) / 2);
    }
};

TEST_F(ScoreLogView, GridHasItsEighteenColumnsAndFormats)
{
    // Two rounds, the second a day older and with no adjusted score, to show the date order, the
    // rounding and an empty value.
    Round r;
    r.rating = 71.2;
    r.differential = 0.4;
    r.date = QDate(2024, 5, 1);
    addRound(r);
    r.rating = 35.05;
    r.differential = -1.2;
    r.date = QDate(2024, 4, 30);
    r.adjusted = QVariant(); // a value not recorded shows empty, not 0
    addRound(r);

    frmScoreLog* log = open();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->windowTitle(), QStringLiteral("Score Log"));
    // Each pair is a heading and whether its column is shown; ScoreIndex (5) and Penalties (13)
    // are among the hidden ones the sort test clicks.
    expectColumns(log->grid(), log->model(),
                  {
                      {"LastName", false},
                      {"FirstName", false},
                      {"Course", true},
                      {"Tees", true},
                      {"Date", true},
                      {"ScoreIndex", false},
                      {"Holes", true},
                      {"Adj. Score", true},
                      {"Course\nRating", true},
                      {"Slope\nRating", true},
                      {"Type", false},
                      {"Differential", true},
                      {"Used", false},
                      {"Penalties", false},
                      {"LostBalls", false},
                      {"Bunkers", false},
                      {"SandSaves", false},
                      {"AttemptedSaves", false},
                  });
    QTableView* grid = log->grid();
    // Newest first; Rating and Differential with one decimal and no leading zero.
    EXPECT_EQ(columnTexts(log, 4), (QStringList{QStringLiteral("5/1/2024"), QStringLiteral("4/30/2024")}));
    EXPECT_EQ(columnTexts(log, 8), (QStringList{QStringLiteral("71.2"), QStringLiteral("35.1")}));
    EXPECT_EQ(columnTexts(log, 11), (QStringList{QStringLiteral(".4"), QStringLiteral("-1.2")}));
    // The first round's adjusted score, not set here, shows as 88; the second shows empty.
    EXPECT_EQ(columnTexts(log, 7), (QStringList{QStringLiteral("88"), QString()}));
    // Read-only: no cell can be edited.
    EXPECT_FALSE(log->model()->flags(log->model()->index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The Course column keeps a fixed width instead of resizing to its contents.
    EXPECT_EQ(grid->horizontalHeader()->sectionResizeMode(2), QHeaderView::Fixed);
}

TEST_F(ScoreLogView, EmptyLogShowsItsMessageInPlaceOfTheGrid)
{
    // With no rounds at all the message label takes the grid's place, the instructions are hidden
    // and both scoring record items are off.
    frmScoreLog* log = open();
    ASSERT_NE(log, nullptr);
    auto* message = log->findChild<QLabel*>(QStringLiteral("lblMessage"));
    auto* instructions = log->findChild<QLabel*>(QStringLiteral("lblInstructions"));
    ASSERT_TRUE(message && instructions);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->text(), QStringLiteral("(No scores have been entered)"));
    EXPECT_FALSE(instructions->isVisible());
    EXPECT_FALSE(log->grid()->isVisible());
    EXPECT_FALSE(item("mnuViewScoringRecord")->isEnabled());
    EXPECT_FALSE(item("mnuPrintScoringRecord")->isEnabled());

    // The grid comes back as soon as a re-query yields rows.
    addRound(Round{});
    // InitializeForm runs the query again, and one round is enough to swap the message for the
    // grid and its instructions.
    log->InitializeForm();
    EXPECT_FALSE(message->isVisible());
    EXPECT_TRUE(instructions->isVisible());
    EXPECT_TRUE(log->grid()->isVisible());
    EXPECT_EQ(instructions->text(),
              QStringLiteral("Single-click on a column heading to sort in ascending order (click again to sort in "
                             "descending order).\nDouble-click on a row in the Score Log to view score details."));
}

TEST_F(ScoreLogView, EmptyFilterMessagesNameTheYearOrTheFiveScores)
{
    // The clock is fixed in 2031 and the only round falls in 2030, so the current-year filter
    // finds nothing and its message names the clock's year, 2031, not the round's.
    Clock::setToday(QDate(2031, 6, 1));
    Round r;
    r.date = QDate(2030, 12, 31);
    addRound(r);
    frmScoreLog* log = open();
    ASSERT_NE(log, nullptr);
    auto* message = log->findChild<QLabel*>(QStringLiteral("lblMessage"));

    Views::CheckFilter(ScoreLogQuery::Filter::CurrentYear);
    log->InitializeForm();
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->text(), QStringLiteral("No scores have been recorded for 2031.\nSelect View\\View All Scores on "
                                              "the Quorvale menu to view all recorded scores."));

    // The Used filter finds no rows either, and its message asks for five scores instead of naming
    // a year.
    Views::CheckFilter(ScoreLogQuery::Filter::Used);
    log->InitializeForm();
    EXPECT_EQ(message->text(), QStringLiteral("No scores have been used to calculate your handicap. \nYou must record "
                                              "5 scores to obtain a handicap."));
}

TEST_F(ScoreLogView, HeadingClicksToggleTheOrderAndHiddenColumnsNeverSort)
{
    // Three rounds differing in tees, one of them on the back nine only, so both the tees sort and
    // the holes sort have something to order.
    for (const char* tees : {"Red", "Blue", "White"}) {
        Round r;
        r.tees = QString::fromLatin1(tees);
        r.holes = QString::fromLatin1(tees) == QLatin1String("Blue") ? QStringLiteral("9-holes (back)")
                                                                     : QStringLiteral("18-holes");
        addRound(r);
    }
    frmScoreLog* log = open();
    ASSERT_NE(log, nullptr);
    const QStringList ascending{QStringLiteral("Blue"), QStringLiteral("Red"), QStringLiteral("White")};
    const QStringList descending{QStringLiteral("White"), QStringLiteral("Red"), QStringLiteral("Blue")};

    clickHeading(log, 3);
    EXPECT_EQ(log->ScoreLogSort().text(), QStringLiteral("Tees ASC"));
    EXPECT_EQ(columnTexts(log, 3), ascending);
    clickHeading(log, 3);
    EXPECT_EQ(log->ScoreLogSort().text(), QStringLiteral("Tees DESC"));
    EXPECT_EQ(columnTexts(log, 3), descending);
    // A third click on the same heading goes back to ascending.
    clickHeading(log, 3);
    EXPECT_EQ(columnTexts(log, 3), ascending);
    clickHeading(log, 6);
    EXPECT_EQ(log->ScoreLogSort().text(), QStringLiteral("Holes ASC"));
    // Holes sorts as text: "18-holes" comes before "9-holes (back)" because '1' sorts before '9'.
    EXPECT_EQ(columnTexts(log, 6).first(), QStringLiteral("18-holes"));
    EXPECT_EQ(columnTexts(log, 6).last(), QStringLiteral("9-holes (back)"));

    // Clicks on the headings of hidden columns are ignored, so the last sort, Holes ASC, stays.
    log->DBGrid1_HeadClick(5);  // ScoreIndex: hidden
    log->DBGrid1_HeadClick(13); // Penalties: hidden
    EXPECT_EQ(log->ScoreLogSort().text(), QStringLiteral("Holes ASC"));

    // The order survives a filter change and a re-activation.
    Views::ApplyFilter(ScoreLogQuery::Filter::All);
    log->activate();
    EXPECT_EQ(log->ScoreLogSort().text(), QStringLiteral("Holes ASC"));
    EXPECT_EQ(columnTexts(log, 6).last(), QStringLiteral("9-holes (back)"));
}

TEST_F(ScoreLogView, DoubleClickAndEnterHandOnTheRoundTheRightButtonOnlySelects)
{
    Round r;
    r.course = QStringLiteral("Oak Ridge");
    r.date = QDate(2024, 6, 2);
    r.adjusted = 95;
    // addRound returns each round's ScoreIndex, compared later with what the signal carries.
    const qint64 newest = addRound(r);
    r.course = QStringLiteral("Elm Park");
    r.date = QDate(2024, 6, 1);
    r.adjusted = 84;
    const qint64 older = addRound(r);

    frmScoreLog* log = open();
    ASSERT_NE(log, nullptr);
    QSignalSpy spy(log, &frmScoreLog::scoreDetailsRequested);
    ASSERT_TRUE(spy.isValid());
    QTableView* grid = log->grid();

    // A double click is a press and release followed by the double-click press.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(log, 1));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(log, 1));
    // Row 1 holds the older round because the newest comes first; the double click emits exactly
    // one request carrying its index, course, date and adjusted score.
    ASSERT_EQ(spy.count(), 1);
    auto round = spy.takeFirst().at(0).value<frmScoreLog::Round>();
    EXPECT_EQ(round.scoreIndex, older);
    EXPECT_EQ(round.courseName, QStringLiteral("Elm Park"));
    EXPECT_EQ(round.date, QDate(2024, 6, 1));
    EXPECT_EQ(round.adjustedScore, 84);

    // Enter hands on the current row's round the same way, here row 0, the newest.
    log->setCurrentRow(0);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).value<frmScoreLog::Round>().scoreIndex, newest);

    // A right click makes the row under the pointer current and opens the popup.
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cellCentre(log, 1));
    // The right click moves the current row, and CurrentRound with it, but emits no request.
    EXPECT_EQ(log->currentRow(), 1);
    EXPECT_EQ(frmScoreLog::CurrentRound()->scoreIndex, older);
    EXPECT_TRUE(main->scoreLogMenu()->isVisible());
    EXPECT_EQ(spy.count(), 0);
    main->scoreLogMenu()->hide();
    // The popup's View Score Details opens the round the right click chose.
    Commands::run(QStringLiteral("mnuSLViewScoreDetails"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).value<frmScoreLog::Round>().scoreIndex, older);
    EXPECT_EQ(Views::SelectedCourseAndTees(Views::CourseCommand::EditCourse).course, QStringLiteral("Elm Park"));
}

// Opened from the menu, first or again over another view, the log's grid has
// the focus: the arrow keys go through the rounds without a click first.
TEST_F(ScoreLogView, OpenedFromTheMenuTheGridTakesTheArrowKeys)
{
    // The log is opened directly, then after Graphs and after the Scoring Record were shown; the
    // empty name means nothing is opened first.
    addDailyRounds(3);
    for (const char* before : {"", "mnuViewGraphs", "mnuViewScoringRecord"}) {
        if (*before)
            Commands::run(QString::fromLatin1(before));
        Commands::run(QStringLiteral("mnuViewScoreLog"));
        // Events are processed so the focus set on opening has settled before it is checked.
        QApplication::processEvents();
        auto* log = qobject_cast<frmScoreLog*>(Windows::find(QStringLiteral("frmScoreLog")));
        ASSERT_NE(log, nullptr);
        ASSERT_EQ(QApplication::focusWidget(), log->grid()) << before;
        log->setCurrentRow(0);
        // Down from row 0 reaches row 1 only if the grid itself holds the key focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(log->currentRow(), 1) << before;
    }
}

TEST_F(ScoreLogView, ReactivationRestoresTheRememberedRowOnItsScreenLine)
{
    // 120 rounds make the grid scroll; with the scroll bar at 40 row 40 is at the top, so row 43
    // is in view when clicked.
    addDailyRounds(120);
    frmScoreLog* log = open();
    ASSERT_NE(log, nullptr);
    QTableView* grid = log->grid();
    grid->verticalScrollBar()->setValue(40);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(log, 43));
    ASSERT_EQ(log->currentRow(), 43);

    // Activating again restores the current row and its screen line as well, with row 40 still at
    // the top.
    log->activate();
    EXPECT_EQ(log->currentRow(), 43);
    EXPECT_EQ(grid->rowAt(0), 40);

    // A click whose release lands on another row (the window grew under the
    // pointer as the click brought it to the front) still chose the row pressed.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cellCentre(log, 45));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cellCentre(log, 47));
    ASSERT_EQ(log->currentRow(), 45);
    log->activate();
    EXPECT_EQ(log->currentRow(), 45);

    // After rows went away the nearest row is taken.
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM ScoreLog WHERE ScoreIndex > 10"));
    log->activate();
    EXPECT_EQ(log->currentRow(), 9);
}

// The rows shown already are not bound again (no reset, no new fit of the
// columns), and the row the log then stands on is scrolled to as after a reset.
TEST_F(ScoreLogView, TheSameRowsShownAgainAreKeptAndTheRowStoodOnIsScrolledTo)
{
    // The current row is 0 while the scroll bar is moved to 40, so row 0 is out of sight before
    // the filter is applied again.
    addDailyRounds(120);
    frmScoreLog* log = open();
    ASSERT_NE(log, nullptr);
    QTableView* grid = log->grid();
    ASSERT_EQ(log->currentRow(), 0);
    grid->verticalScrollBar()->setValue(40);
    // Counting model resets shows whether the rows were bound again.
    QSignalSpy resets(log->model(), &QAbstractItemModel::modelReset);
    const auto rows = Views::ScoreLog().rows();

    Views::ApplyFilter(ScoreLogQuery::Filter::All);

    // Applying All again yields the same rows, so no reset happens, row 0 stays current in the
    // view and in the model's marker, and the grid scrolls back until row 0 is at the top.
    EXPECT_EQ(Views::ScoreLog().rows(), rows) << "the same selection of the same rows";
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(log->currentRow(), 0);
    EXPECT_EQ(log->model()->currentRow(), 0) << "the row marker";
    EXPECT_EQ(grid->rowAt(0), 0) << "the row stood on is in sight";

    // New rows are bound as before.
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM ScoreLog WHERE ScoreIndex = 1"));
    // One round fewer changes the rows, so applying the filter resets the model once and leaves
    // 119 rows.
    Views::ApplyFilter(ScoreLogQuery::Filter::All);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(log->model()->rowCount(), 119);
}

TEST_F(ScoreLogView, ScoringRecordItemsFollowTheGolfersScoringRecord)
{
    const qint64 id = addRound(Round{});
    // The item is switched off first, so only the log can turn it on, and it does so only once a
    // record row exists.
    item("mnuViewScoringRecord")->setEnabled(false);
    frmScoreLog* log = open();
    ASSERT_NE(log, nullptr);
    EXPECT_FALSE(item("mnuViewScoringRecord")->isEnabled());

    // A scoring record row for the same ScoreIndex; after the re-query both the view and the print
    // items are enabled.
    RecordRow row;
    row.scoreIndex = id;
    addRecordRow(row);
    log->InitializeForm();
    EXPECT_TRUE(item("mnuViewScoringRecord")->isEnabled());
    EXPECT_TRUE(item("mnuPrintScoringRecord")->isEnabled());

    // Another golfer's record does not count.
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("UPDATE ScoringRecord SET FirstName = 'Bob'"));
    // InitializeForm checks the record again, and the renamed golfer's row leaves both items off.
    log->InitializeForm();
    EXPECT_FALSE(item("mnuViewScoringRecord")->isEnabled());
    EXPECT_FALSE(item("mnuPrintScoringRecord")->isEnabled());
}

} // namespace
