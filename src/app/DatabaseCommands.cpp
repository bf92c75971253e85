#include "app/DatabaseCommands.h"

#include "app/Commands.h"

void CheckForDatabaseUpdate() {}

// Tools > Database > Backup and Restore.
void RegisterDatabaseCommands() {}
