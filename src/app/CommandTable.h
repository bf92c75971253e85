#pragma once

class MDIForm1;

// Registers the commands of every part of the program (called once by the program's start).
void RegisterAllCommands(MDIForm1& window);
