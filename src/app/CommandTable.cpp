#include "app/Commands.h"

// Each part of the program declares its registration function here and the
// main window calls them all once.
void RegisterMainWindowCommands();

void Commands::registerAll()
{
    RegisterMainWindowCommands();
}
