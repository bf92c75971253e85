#pragma once

#include "data/BackupRestore.h"

#include <QString>

#include <optional>

class Session;

// Installs or applies an update template found beside the program (start-up).
// Reports its own failures; start-up goes on in any case.
void CheckForDatabaseUpdate();

// Tools > Database > Backup and Restore.
namespace DatabaseCommands {

// Hands the commands the session whose main window a restore starts again,
// for as long as it lives.
void Connect(Session& session);

void mnuDatabaseBackup_Click();
void mnuDatabaseRestore_Click();

// What the check found when the chosen file is a database of ours whose
// version equals the current database's (or there is no current database to
// compare with); otherwise nothing, and it has shown why not. The program's
// connection is not touched.
std::optional<BackupRestore::Checked> CheckRestoreVersion(const QString& chosen);

// The file name the backup and restore dialogs share for the whole run:
// empty at first, "Backup.qvr" once a backup has started, then the last choice.
QString BackupFileName();
void SetBackupFileName(const QString& name);

} // namespace DatabaseCommands

// Registers Tools > Database > Backup and Restore.
void RegisterDatabaseCommands();
