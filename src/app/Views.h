#pragma once

#include "scores/ScoreLogModel.h"
#include "scores/ScoreLogQuery.h"
#include "ui/Windows.h"

#include <QString>
#include <QStringList>

#include <functional>

class Session;

// Switching among the views of the main window; the View menu's check marks
// are the record of the current view and score filter.
namespace Views {

// Hands the views the session they show, for as long as it lives.
void Connect(Session& session);

// Re-shows the checked view after a dialog changed data or closed.
void ShowCurrentView();
// Hides (keeps) the checked view's window before a deletion dialog.
void HideCurrentView();
// Shows the score log as a child window (after a golfer was chosen).
void ShowScoreLog();
// Re-reads the score log's rows (after the handicap was recomputed or a round saved).
void RequeryScoreLog();

// The course and tees a command works on, looked up from the active child window.
struct CourseAndTees {
    QString course;
    QString tees;
};
enum class CourseCommand { EditCourse, PrintScorecard, CourseInformation, UltimateScorecard };
CourseAndTees SelectedCourseAndTees(CourseCommand command);

// The window names of the views and of the score details window.
inline constexpr const char* kScoreLog = "frmScoreLog";
inline constexpr const char* kScoringRecord = "frmScoringRecord";
inline constexpr const char* kCourseInfo = "frmCourseInfo";
inline constexpr const char* kScoreDetails = "frmViewScoreDetails";
inline constexpr const char* kGolferStats = "frmGolferStats";
inline constexpr const char* kGraphs = "frmGraphs";
inline constexpr const char* kUltimateScore = "frmUltimateScore";
// The six view items of the View menu, in menu order.
const QStringList& ViewItems();
// Makes a view current: checks its item and unchecks the other five (all six
// for an empty item: no view).
void CheckView(const QString& item);
// The current view's item; empty when none is. A view command reads it as it
// stood when the command was chosen.
QString CheckedView();
// When the current view's window has closed, the view now in front becomes
// current (the score log under the score details), or none when no view is left.
void FollowClosedView();
// Whether a view item is the current view and its window is open.
bool WasCurrentView(const QString& viewItem);
// The command of the view that is already current: checks its item and
// brings its window to the front, maximized.
void ReshowView(const QString& viewItem);
// Closes the open windows of these names; a window not open is passed over.
void CloseViews(const QStringList& names);

// The score log's rows and filter, kept by the session for the whole run.
ScoreLogModel& ScoreLog();
// Takes a filter and checks its item (unchecking the other two).
void CheckFilter(ScoreLogQuery::Filter filter);
// The current golfer's score-log rows under the filter in force, in the open
// score log's order (else newest first). A failed read leaves the rows empty
// and throws basDatabase::DbError.
void GetScoreLogData();
// The open score log's order, else newest first.
ScoreLogQuery::Sort ScoreLogSort();

// The view commands.
void ShowScoreLogView();       // View > Score Log
void ShowScoringRecord();      // View > Scoring Record and its popup twin
void ShowSelectedCourseInfo(); // View > Course Information and its popup twin
// Makes a view current that closes every other view (statistics, graphs):
// nothing when it already is; else, under the hourglass, `show` shows its
// window, the other views and the score details close and its item is checked.
void ShowPlainView(const QString& viewItem, const std::function<void()>& show);

// A view activated by a command rather than by the main window (it already
// was the active child): the menus follow it as after any activation.
void ActivatedAgain(Windows::Activatable& view, const QString& name);

// Shows a view window (created on first use) and makes sure it has loaded its
// data, also when it already was the active child (the main window reports a
// change of the active child only).
template <class T>
T* showView(const char* name)
{
    T* w = Windows::get<T>(QString::fromLatin1(name));
    const int before = w->activations();
    Windows::showChild(w, true);
    if (w->activations() == before)
        ActivatedAgain(*w, w->objectName());
    return w;
}

// View > View All Scores, View Used Scores, View Current Year Scores.
void ApplyFilter(ScoreLogQuery::Filter filter);

// The print commands of the score log and the scoring record, with the
// printer check before them.
void PrintCurrentScoreLog();
void PrintCurrentScoringRecord();

// A click on a status-bar panel (by its key).
void StatusBar1_PanelClick(const QString& key);

// The message of the print commands when there is no printer; it ends with how
// to print to a PDF file (Printing::pdfAdvice()).
QString noPrinterText();
// The message of the print commands of the statistics, the graph, the Ultimate
// Scorecard and the score details when there is no printer.
QString noDefaultPrinterText();
// Whether there is a printer; when there is none, says so with noDefaultPrinterText().
bool HasDefaultPrinter();

} // namespace Views

// Registers the view commands, the score filters and the score log's and scoring record's printouts.
void RegisterViewCommands();
