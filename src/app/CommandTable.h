#pragma once

// Registers the commands of every part of the program (called once by the main window).
void RegisterAllCommands();
