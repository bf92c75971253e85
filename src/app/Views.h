#pragma once

// Switching among the views of the main window; the View menu's check marks
// are the record of the current view and score filter.
namespace Views {

// Re-shows the checked view after a dialog changed data or closed.
void ShowCurrentView();
// Hides (keeps) the checked view's window before a deletion dialog.
void HideCurrentView();
// Shows the score log as a child window (after a golfer was chosen).
void ShowScoreLog();

} // namespace Views
