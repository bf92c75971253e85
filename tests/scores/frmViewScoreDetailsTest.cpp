/*
 * Exercises the score details child window as a person reaches it: each test stores rounds and
 * holes, opens the score log, picks a row and asks the log for the details. It then reads the
 * window's labels, check boxes, background colours and menu states by object name. The
 * ScoreDetailsView fixture wraps that open-from-log path and the lookups, so tests compare only
 * text and colours. Several tests change the database behind an open view and then take a
 * rereading path (UpdateDetails, the status panel, ShowCurrentView) to prove the view reads the
 * round again. A closed window only disappears from find() after flushDeletes().
 */
#include "scores/ui/frmViewScoreDetails.h"

#include "ScoreDetailsTestData.h"
#include "app/Views.h"
#include "scores/ui/frmScoreLog.h"
#include "support/ShownBox.h"
#include "ui/Commands.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using namespace ScoreTestData;
using namespace ScoreDetailsTestData;
using TestSupport::flushDeletes;

namespace {

class ScoreDetailsView : public RoundTest {
protected:
    // Opens the log and shows the details of its row (newest first), as a double click does.
    frmViewScoreDetails* openFromLog(int row = 0)
    {
        Views::ShowScoreLog();
        auto* log = qobject_cast<frmScoreLog*>(Windows::find(QStringLiteral("frmScoreLog")));
        EXPECT_NE(log, nullptr);
        log->setCurrentRow(row);
        log->ShowScoreDetails();
        // Returns the open details view, or null if ShowScoreDetails opened none, so callers must
        // assert on the result before using it.
        return frmViewScoreDetails::find();
    }
    static QString text(QWidget* w, const QString& name)
    {
        auto* l = w->findChild<QLabel*>(name);
        // A missing label gives a "<missing name>" marker instead of null, so a renamed or absent
        // label fails the comparison with a readable value rather than crashing the test.
        return l ? l->text() : QStringLiteral("<missing %1>").arg(name);
    }
    // Hole controls are numbered from 0, so index i is hole i + 1: lblScore0 and chkFairway0
    // belong to hole 1, and chkFairway9 to hole 10.
    static QLabel* score(QWidget* w, int i) { return w->findChild<QLabel*>(QStringLiteral("lblScore%1").arg(i)); }
    static QCheckBox* fairway(QWidget* w, int i)
    {
        return w->findChild<QCheckBox*>(QStringLiteral("chkFairway%1").arg(i));
    }
    // Reads the colour the view painted behind a score label, for comparing against
    // highlightColour() and fixed colours.
    static QColor ground(QLabel* l) { return frmViewScoreDetails::groundOf(l); }
};

TEST_F(ScoreDetailsView, ARoundWithHolesShowsItsCardColoursAndStatistics)
{
    Round r;
    // Type "T" is expected to show as "Tournament" and Used "E" as Excluded "Yes".
    r.type = QStringLiteral("T");
    r.used = QStringLiteral("E");
    r.adjusted = 70;
    const qint64 id = addRound(r);
    QVector<Hole> holes = parRound();
    // Each Hole here reads as {hole, score, putts, fairway}, with fairway 1 hit, 0 missed and -1
    // for a par 3 that has none; the remaining holes keep parRound's par score and two putts.
    holes[0] = {1, 3, 1, 1};  // birdie on a par 4
    holes[1] = {2, 3, 1, 1};  // eagle on a par 5
    holes[2] = {3, 4, 2, -1}; // bogey on a par 3
    holes[3] = {4, 1, 0, 0};  // three under par: no highlight
    holes[9] = {10, 4, 2, 0}; // par, fairway missed
    addHoles(id, r, holes);
    // The five recorded counts in label order: penalties 2, lost balls 0, bunkers 3, sand saves -1
    // (not recorded, so shown blank), attempted saves 1.
    setRecorded(id, 2, 0, 3, -1, 1);

    frmViewScoreDetails* view = openFromLog();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Windows::activeChildName(), QStringLiteral("frmViewScoreDetails"));
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Score Details"));
    EXPECT_EQ(view->ScoreIndex(), id);
    EXPECT_EQ(text(view, "lblCourse"), kCourse);
    EXPECT_EQ(text(view, "lblTees"), kTees);
    EXPECT_EQ(text(view, "lblDate"), QStringLiteral("5/1/2024"));
    EXPECT_EQ(text(view, "lblHoles"), QStringLiteral("18-holes"));
    EXPECT_EQ(text(view, "lblType"), QStringLiteral("Tournament"));
    EXPECT_EQ(text(view, "lblExcluded"), QStringLiteral("Yes"));
    EXPECT_EQ(text(view, "lblAdjustedScore"), QStringLiteral("70"));
    // Each recorded-statistic label carries a tool tip, whatever its value.
    for (const char* name : {"lblPenalties", "lblLostBalls", "lblTotalBunkers", "lblSandSaves", "lblAttemptedSaves"})
        EXPECT_FALSE(view->findChild<QLabel*>(QString::fromLatin1(name))->toolTip().isEmpty()) << name;
    EXPECT_EQ((QStringList{text(view, "lblPenalties"), text(view, "lblLostBalls"), text(view, "lblTotalBunkers"),
                           text(view, "lblSandSaves"), text(view, "lblAttemptedSaves")}),
              (QStringList{"2", "0", "3", "", "1"}));

    // Front: 3 3 4 1 + par on 5-9 (4 4 3 5 4) = 31; back: par = 36.
    EXPECT_EQ(text(view, "lblOut"), QStringLiteral("31"));
    // Back nine at par is 36, so the total is 31 + 36 = 67.
    EXPECT_EQ(text(view, "lblIn"), QStringLiteral("36"));
    EXPECT_EQ(text(view, "lblTotal"), QStringLiteral("67"));
    // Front putts are 1 + 1 + 2 + 0 on holes 1-4 plus 2 each on holes 5-9, which is 14; the back
    // adds 9 × 2 = 18, giving 32.
    EXPECT_EQ(text(view, "lblOutPutts"), QStringLiteral("14"));
    EXPECT_EQ(text(view, "lblTotalPutts"), QStringLiteral("32"));
    // The tool tip of hole 2 comes from the course data, not from the round.
    EXPECT_EQ(score(view, 1)->toolTip(), QStringLiteral("Par 5, 512 yards, Handicap 1"));

    // Expected grounds: birdie green, eagle cyan, the bogey and the three-under hole plain, and
    // hole 10 (par, fairway missed) yellow. The plain ground must be the palette's button colour.
    const QColor normal = frmViewScoreDetails::highlightColour(RoundStats::Highlight::None);
    EXPECT_EQ(ground(score(view, 0)), QColor(0, 255, 0));
    EXPECT_EQ(ground(score(view, 1)), QColor(0, 255, 255));
    EXPECT_EQ(ground(score(view, 2)), normal);
    EXPECT_EQ(ground(score(view, 3)), normal);
    EXPECT_EQ(ground(score(view, 9)), QColor(255, 255, 0));
    EXPECT_EQ(normal, QPalette().color(QPalette::Button));

    // Fairway boxes follow the stored flag, and on par 3s (indexes 2, 6, 11, 15, that is holes 3,
    // 7, 12, 16) they are hidden rather than unchecked.
    EXPECT_TRUE(fairway(view, 0)->isChecked());
    EXPECT_FALSE(fairway(view, 9)->isChecked());
    EXPECT_TRUE(fairway(view, 9)->isVisibleTo(view));
    for (int i : {2, 6, 11, 15})
        EXPECT_FALSE(fairway(view, i)->isVisibleTo(view)) << "par 3 at index " << i;

    // One each of eagle, birdie, bogey and other (the three-under hole counts as other), so 18 − 4
    // = 14 pars; the single chip-in is hole 4 with 0 putts.
    EXPECT_EQ(text(view, "lblEagles"), QStringLiteral("1"));
    EXPECT_EQ(text(view, "lblBirdies"), QStringLiteral("1"));
    EXPECT_EQ(text(view, "lblBogeys"), QStringLiteral("1"));
    EXPECT_EQ(text(view, "lblOthers"), QStringLiteral("1"));
    EXPECT_EQ(text(view, "lblPars"), QStringLiteral("14"));
    EXPECT_EQ(text(view, "lblChipIns"), QStringLiteral("1"));
    // 18 holes less four par 3s leaves 14 fairways; 12 / 14 = 0.857, shown to one decimal.
    EXPECT_EQ(text(view, "lblFairways"), QStringLiteral("85.7%")); // 12 of 14: missed on holes 4 and 10
    // Par 3 scores are 4, 3, 3, 3, so 13 / 4 = 3.25, expected here as "3.3".
    EXPECT_EQ(text(view, "lblAvgPar3"), QStringLiteral("3.3"));
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("lblGreens"))->toolTip(),
              QStringLiteral("The number of times the ball reached the putting surface in two or more strokes under "
                             "par"));

    // The menus of the score details view.
    EXPECT_TRUE(item("mnuPrintScoreDetails")->isEnabled());
    // With the details in front, only the score details printout is offered, and the score log
    // entry is checked.
    EXPECT_FALSE(item("mnuPrintStatistics")->isEnabled());
    EXPECT_TRUE(item("mnuFilePrint")->isEnabled());
    EXPECT_TRUE(checked("mnuViewScoreLog"));
}

// A stored direction control (a right-to-left override in a course name
// restored from an old file) shows as the replacement mark and cannot turn
// the label around.
TEST_F(ScoreDetailsView, NoLabelShowsADirectionControl)
{
    Round r;
    // U+202E is a right-to-left override; the tees hold an isolate, both marks and the Arabic
    // letter mark.
    r.course = QStringLiteral("Pine \u202EHollow");
    r.tees = QStringLiteral("Blue\u2067\u200E\u200F\u061C");
    const qint64 id = addParRoundAt(r);

    frmViewScoreDetails* view = openFromLog();
    ASSERT_NE(view, nullptr);
    // Each control character is replaced one for one by U+FFFD, so the four in the tees give four
    // replacement marks.
    EXPECT_EQ(text(view, "lblCourse"), QStringLiteral("Pine \uFFFDHollow"));
    EXPECT_EQ(text(view, "lblTees"), QStringLiteral("Blue\uFFFD\uFFFD\uFFFD\uFFFD"));
    // Covers embeddings and overrides (202A-202E), isolates (2066-2069), LRM, RLM and ALM, and is
    // checked against every label of the view.
    static const QRegularExpression controls(QStringLiteral("[\u202A-\u202E\u2066-\u2069\u200E\u200F\u061C]"));
    for (const QLabel* label : view->findChildren<QLabel*>())
        EXPECT_FALSE(label->text().contains(controls)) << label->objectName().toStdString();
    // The commands given from the view still act on the round's stored names.
    EXPECT_EQ(view->ScoreIndex(), id);
    // The course command taken from the view must get the names as stored, control characters
    // included, not the cleaned display text.
    const Views::CourseAndTees selected = Views::SelectedCourseAndTees(Views::CourseCommand::CourseInformation);
    EXPECT_EQ(selected.course, r.course.toString());
    EXPECT_EQ(selected.tees, r.tees.toString());
}

TEST_F(ScoreDetailsView, ARoundWithoutHolesShowsItsHeaderAndGrossScoreOnly)
{
    Round r;
    // No holes are added, so only the header and the gross score have anything to show.
    r.score = 93;
    r.type = QStringLiteral("H");
    addRound(r);
    frmViewScoreDetails* view = openFromLog();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(text(view, "lblType"), QStringLiteral("Home"));
    EXPECT_EQ(text(view, "lblExcluded"), QStringLiteral("No"));
    EXPECT_EQ(text(view, "lblTotal"), QStringLiteral("93"));
    // A default round records none of the five counts, and each shows blank.
    EXPECT_EQ(text(view, "lblPenalties"), QString()); // not recorded
    for (const char* name : {"lblOut", "lblIn", "lblTotalPutts", "lblScore0", "lblPutts17", "lblGreens", "lblPars"})
        EXPECT_EQ(text(view, name), QString()) << name;
    // The course data still sets the tool tips and hides the par-3 boxes.
    EXPECT_FALSE(fairway(view, 2)->isVisibleTo(view));
    EXPECT_EQ(score(view, 0)->toolTip(), QStringLiteral("Par 4, 385 yards, Handicap 7"));
}

// An adjusted score the round has no value for shows blank, as in the log and
// the printout, never as 0.
TEST_F(ScoreDetailsView, AnAdjustedScoreWithoutAValueShowsBlank)
{
    struct Case {
        QVariant stored;
        QString shown;
    };
    // A null value and 0 both show blank; only a real score such as 86 shows digits.
    const Case cases[] = {{QVariant(), QString()}, {0, QString()}, {86, QStringLiteral("86")}};
    int day = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        Round r;
        r.date = QDate(2024, 7, day++); // each the newest, the log's first row
        r.adjusted = c.stored;
        // Each pass adds a newer round, so openFromLog's default row 0 picks it.
        addRound(r);
        frmViewScoreDetails* view = openFromLog();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(text(view, "lblAdjustedScore"), c.shown);
    }
}

TEST_F(ScoreDetailsView, ABackNineLeavesTheFrontEmptyAndTotalsTheBack)
{
    Round r;
    // A back-nine round with holes 10-18 only, at par with two putts each.
    r.holes = QStringLiteral("9-holes (back)");
    r.score = 36;
    const qint64 id = addRound(r);
    addHoles(id, r, parRound(10, 18));
    frmViewScoreDetails* view = openFromLog();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(text(view, "lblOut"), QString());
    EXPECT_EQ(text(view, "lblOutPutts"), QString());
    // In and Total are both the back nine's 36; the front labels stay empty instead of showing 0.
    EXPECT_EQ(text(view, "lblIn"), QStringLiteral("36"));
    EXPECT_EQ(text(view, "lblTotal"), QStringLiteral("36"));
    // Nine holes at two putts each give 9 two-putts and no three-putt holes.
    EXPECT_EQ(text(view, "lblTwoPutts"), QStringLiteral("9"));
    EXPECT_EQ(text(view, "lblThreePlusPutts"), QStringLiteral("0"));
}

TEST_F(ScoreDetailsView, AnotherRoundOnTheOpenViewLeavesNothingOfTheFirstBehind)
{
    Round full;
    full.date = QDate(2024, 6, 1);
    // June is newer than May, so this round is row 0 and the plain one row 1.
    const qint64 first = addRound(full);
    QVector<Hole> holes = parRound();
    holes[0].score = 3; // a birdie to colour
    addHoles(first, full, holes);
    setRecorded(first, 1, 1, 1, 1, 1);

    Round plain;
    plain.date = QDate(2024, 5, 1);
    plain.score = 88;
    plain.type = QStringLiteral("Q"); // no type the view knows
    addRound(plain);

    frmViewScoreDetails* view = openFromLog(0);
    ASSERT_NE(view, nullptr);
    // Confirms the first round filled the card before switching, so the later blanks prove
    // clearing and not an empty start.
    ASSERT_EQ(text(view, "lblScore0"), QStringLiteral("3"));
    ASSERT_TRUE(fairway(view, 0)->isChecked());

    // The log's second round, shown on the same open view.
    auto* log = qobject_cast<frmScoreLog*>(Windows::find(QStringLiteral("frmScoreLog")));
    log->setCurrentRow(1);
    log->ShowScoreDetails();
    // The second request reuses the same window instead of opening another.
    EXPECT_EQ(frmViewScoreDetails::find(), view);
    EXPECT_EQ(text(view, "lblDate"), QStringLiteral("5/1/2024"));
    EXPECT_EQ(text(view, "lblType"), QString());
    EXPECT_EQ(text(view, "lblTotal"), QStringLiteral("88"));
    // Per-hole, recorded and statistic labels must all be cleared; the check state and the birdie
    // colour must be reset too.
    for (const char* name : {"lblScore0", "lblPutts0", "lblOut", "lblPenalties", "lblTwoPutts", "lblGreens"})
        EXPECT_EQ(text(view, name), QString()) << name;
    EXPECT_FALSE(fairway(view, 0)->isChecked());
    EXPECT_EQ(ground(score(view, 0)), frmViewScoreDetails::highlightColour(RoundStats::Highlight::None));
}

TEST_F(ScoreDetailsView, UpdateDetailsRereadsTheRoundAndOkClosesTheView)
{
    Round r;
    const qint64 id = addRound(r);
    addHoles(id, r, parRound());
    frmViewScoreDetails* view = openFromLog();
    ASSERT_NE(view, nullptr);
    // Hole 5 is a par 4 played in par before the edit.
    ASSERT_EQ(text(view, "lblScore4"), QStringLiteral("4"));

    // The round is edited: hole 5 now a 6, and the back nine's rows gone.
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("UPDATE ScoreDetails SET Score = 6 WHERE ScoreIndex = ? AND Hole = 5"), {id});
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("DELETE FROM ScoreDetails WHERE ScoreIndex = ? AND Hole > 9"), {id});
    // UpdateDetails rereads the round from the database, so the direct edits above appear without
    // reopening.
    view->UpdateDetails();
    EXPECT_EQ(text(view, "lblScore4"), QStringLiteral("6"));
    EXPECT_EQ(text(view, "lblScore9"), QString());
    // The front nine was 36 at par; hole 5 going from 4 to 6 makes it 38 and one double bogey. The
    // deleted back rows leave In blank.
    EXPECT_EQ(text(view, "lblOut"), QStringLiteral("38"));
    EXPECT_EQ(text(view, "lblIn"), QString());
    EXPECT_EQ(text(view, "lblDoubleBogeys"), QStringLiteral("1"));
    ASSERT_TRUE(view->shownRound().has_value());
    EXPECT_EQ(view->shownRound()->scoreIndex, id);
    EXPECT_EQ(view->shownRound()->date, QDate(2024, 5, 1));

    // OK closes the view; its deletion is deferred, so flushDeletes must run before find() returns
    // null and the log is active again.
    QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    flushDeletes();
    EXPECT_EQ(frmViewScoreDetails::find(), nullptr);
    EXPECT_EQ(Windows::activeChildName(), QStringLiteral("frmScoreLog"));
}

TEST_F(ScoreDetailsView, TheLogsPopupOpensItAndViewScoreLogClosesIt)
{
    addRound(Round{});
    Views::ShowScoreLog();
    // The score log's popup entry must run for this round and bring the details to the front.
    ASSERT_TRUE(Commands::run(QStringLiteral("mnuSLViewScoreDetails")));
    ASSERT_EQ(Windows::activeChildName(), QStringLiteral("frmViewScoreDetails"));
    // With the details shown, the checked score log entry closes them and leaves the log active.
    Commands::run(QStringLiteral("mnuViewScoreLog"));
    flushDeletes();
    EXPECT_EQ(frmViewScoreDetails::find(), nullptr);
    EXPECT_EQ(Windows::activeChildName(), QStringLiteral("frmScoreLog"));
}

TEST_F(ScoreDetailsView, CourseInformationFromTheViewLeadsBackToItReadAfresh)
{
    Round r;
    r.tees = QStringLiteral("White");
    // The course with its holes lets Course Information open with the round's tees selected.
    addCourseWithHoles(kCourse, r.tees.toString());
    const qint64 id = addRound(r);
    addHoles(id, r, parRound());
    frmViewScoreDetails* view = openFromLog();
    ASSERT_NE(view, nullptr);

    // Course Information opens over the details, which stay open behind it, and the status bar
    // gains a "Score Details" panel leading back.
    Commands::run(QStringLiteral("mnuViewCourseInfo"));
    QWidget* info = Windows::find(QStringLiteral("frmCourseInfo"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->findChild<QComboBox*>(QStringLiteral("cboTees"))->currentText(), QStringLiteral("White"));
    EXPECT_EQ(main->panel(QStringLiteral("ScoreDetails"))->text(), QStringLiteral("Score Details"));
    EXPECT_EQ(frmViewScoreDetails::find(), view);

    // Meanwhile the round changes; back through the panel, the view shows it as stored now.
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("UPDATE ScoreDetails SET Score = 9 WHERE ScoreIndex = ? AND Hole = 1"), {id});
    // Clicking the panel returns to the details and rereads the round, so hole 1's new 9 shows.
    // The print menu and the score log check come back with it.
    emit main->statusPanelClicked(QStringLiteral("ScoreDetails"));
    flushDeletes();
    EXPECT_EQ(Windows::activeChildName(), QStringLiteral("frmViewScoreDetails"));
    EXPECT_TRUE(checked("mnuViewScoreLog"));
    EXPECT_TRUE(item("mnuPrintScoreDetails")->isEnabled());
    EXPECT_EQ(text(view, "lblScore0"), QStringLiteral("9"));

    // Re-showing the current view after a dialog reads the round again as well.
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("UPDATE ScoreDetails SET Score = 8 WHERE ScoreIndex = ? AND Hole = 1"), {id});
    // ShowCurrentView also rereads: hole 1 is now 8 on a par 4, four over, counted under others.
    Views::ShowCurrentView();
    EXPECT_EQ(text(view, "lblScore0"), QStringLiteral("8"));
    EXPECT_EQ(text(view, "lblOthers"), QStringLiteral("1"));
}

// The details cover the maximised log, which stays as it is behind them; the
// moment they stop covering it the log stands as Qt leaves a view another is
// shown over: restored under them, or maximised and in front once they close.
TEST_F(ScoreDetailsView, TheLogBehindIsLeftAloneWhileCoveredAndRestoredOnceUncovered)
{
    addRound(Round{});
    struct Case {
        const char* name;
        std::function<void(QMdiSubWindow*)> step;
        bool closes;
    };
    // The four ways the details can stop covering the log; only "closed" removes the view.
    const Case cases[] = {
        {"restored", [](QMdiSubWindow* sub) { sub->showNormal(); }, false},
        {"minimised", [](QMdiSubWindow* sub) { sub->showMinimized(); }, false},
        {"hidden", [](QMdiSubWindow* sub) { Windows::hide(Windows::windowIn(sub)); }, false},
        {"closed", [](QMdiSubWindow* sub) { Windows::close(Windows::windowIn(sub)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<frmViewScoreDetails> view = openFromLog();
        ASSERT_NE(view, nullptr);
        QMdiSubWindow* sub = Windows::subWindowOf(view);
        QMdiSubWindow* logSub = Windows::subWindowOf(Windows::find(QStringLiteral("frmScoreLog")));
        ASSERT_TRUE(sub && logSub);
        // Both start maximised, the details over the log.
        EXPECT_TRUE(sub->isMaximized());
        EXPECT_TRUE(logSub->isMaximized());

        c.step(sub);
        // Lets Qt carry out the state change before the log's state is checked.
        QApplication::processEvents();
        if (c.closes) {
            flushDeletes();
            // Once the details close, the log stays maximised and in front, and the main title
            // names it in brackets.
            EXPECT_TRUE(logSub->isMaximized());
            EXPECT_EQ(Windows::activeChildName(), QStringLiteral("frmScoreLog"));
            EXPECT_TRUE(main->windowTitle().endsWith(QStringLiteral(" - [Score Log]")))
                << main->windowTitle().toStdString();
        } else {
            // When the details are only uncovered, the log is restored under them, at least two
            // thirds of the area's size in each direction. The stacking list runs from bottom to
            // top, and the main title carries no bracketed child name.
            EXPECT_FALSE(logSub->isMaximized());
            const QSize room = main->mdiArea()->viewport()->size();
            EXPECT_GE(logSub->width(), room.width() * 2 / 3);
            EXPECT_GE(logSub->height(), room.height() * 2 / 3);
            EXPECT_EQ(main->mdiArea()->subWindowList(QMdiArea::StackingOrder), (QList<QMdiSubWindow*>{logSub, sub}));
            EXPECT_EQ(Windows::activeChildName(), QStringLiteral("frmViewScoreDetails"));
            EXPECT_FALSE(main->windowTitle().contains(QLatin1Char('['))) << main->windowTitle().toStdString();
        }
        // Each case ends with the details closed and deleted, so the next case opens them afresh.
        Windows::close(view);
        flushDeletes();
    }
}

// A double click in the grid opens the details; closing them, by their OK
// button or the close button of the maximised view, gives the focus back to
// the grid, where the arrow keys go on through the rounds.
TEST_F(ScoreDetailsView, ClosingTheDetailsGivesTheFocusBackToTheLogsGrid)
{
    addRound(Round{});
    // The two ways of closing: the view's OK button and the close button of its maximised
    // sub-window.
    const std::function<void(frmViewScoreDetails*)> closings[] = {
        [](frmViewScoreDetails* view) {
            QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        },
        [](frmViewScoreDetails* view) { Windows::subWindowOf(view)->close(); },
    };
    for (const auto& close : closings) {
        Views::ShowScoreLog();
        auto* log = qobject_cast<frmScoreLog*>(Windows::find(QStringLiteral("frmScoreLog")));
        ASSERT_NE(log, nullptr);
        auto* grid = log->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        ASSERT_NE(grid, nullptr);
        // The grid must hold the focus before the details open, or the final check would prove
        // nothing.
        grid->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), grid);
        log->setCurrentRow(0);
        log->ShowScoreDetails();
        frmViewScoreDetails* view = frmViewScoreDetails::find();
        ASSERT_NE(view, nullptr);
        QApplication::processEvents();

        close(view);
        flushDeletes();
        QApplication::processEvents();
        EXPECT_EQ(Windows::activeChildName(), QStringLiteral("frmScoreLog"));
        // After the details close, the focus is back on the log's grid, not just on the log
        // window.
        EXPECT_EQ(QApplication::focusWidget(), grid);
    }
}

TEST_F(ScoreDetailsView, ADatabaseFailureIsReportedNotThrown)
{
    addRound(Round{});
    Views::ShowScoreLog();
    // The log's current round, read before the database is broken, so Open gets a valid round.
    const auto round = frmScoreLog::CurrentRound();
    ASSERT_TRUE(round.has_value());
    // Without CourseDetails, opening the round fails at the database.
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DROP TABLE CourseDetails"));
    // The message box is answered in advance, so the failure report does not wait for a person.
    TestSupport::Boxes::answer(MsgBox::Answer::OK);
    frmViewScoreDetails::Open(*round);
    // Exactly one critical box, whose text begins with "Error ", and no view is left afterwards.
    ASSERT_TRUE(
        TestSupport::ShowedOneBox({.text = QStringLiteral("Error "), .icon = MsgBox::Icon::Critical, .prefix = true}));
    flushDeletes();
    EXPECT_EQ(frmViewScoreDetails::find(), nullptr);
}

} // namespace
