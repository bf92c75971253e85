#pragma once

class MDIForm1;

// Connects what the windows announce to what the main window does about it:
// each window, as it is created, is wired to the views, the menus and the
// status bar; a click on a status-bar panel reaches the views; the course
// information reaches the status bar's way back to the score details through
// ui/StatusPanels.
namespace Wiring {

void Connect(MDIForm1& main);

} // namespace Wiring
