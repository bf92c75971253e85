#pragma once

#include <QString>

// Switching among the views of the main window; the View menu's check marks
// are the record of the current view and score filter.
namespace Views {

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

} // namespace Views
