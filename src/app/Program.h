#pragma once

// The whole program, as main() runs it: the application object, the one-copy
// check, the main window and its start-up, then the event loop until the end.
// Returns the exit code.
int RunProgram(int argc, char** argv);
