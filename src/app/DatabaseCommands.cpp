#include "app/Commands.h"

// Tools > Database > Backup and Restore.
void RegisterDatabaseCommands() {}
