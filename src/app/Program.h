#pragma once

class MDIForm1;

// The whole program, as main() runs it: the application object, the one-copy
// check, the main window and its start-up, then the event loop until the end.
// Returns the exit code.
int RunProgram(int argc, char** argv);

// What the program's start does once the main window is made: hands the
// window and its session to the commands, the views, the menus' state and the
// refresh, wires each window as it is created, and installs F1. (Tests make
// their main window the same way.)
void StartMainWindow(MDIForm1& window);
