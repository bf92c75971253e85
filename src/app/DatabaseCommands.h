#pragma once

// Installs or applies an update template found beside the program (start-up).
void CheckForDatabaseUpdate();
