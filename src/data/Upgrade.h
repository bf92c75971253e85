#pragma once

#include <QString>

// The database upgrade: a new release ships an update template, Update.qvr, of
// the current layout beside the program. With no database yet the template
// becomes the database; otherwise the user's rows are copied into a working
// copy of the template, which then takes the database's place. No windows
// here: the progress window watches through Upgrade::Progress.
namespace Upgrade {

// The three files, all in the program's folder.
QString DatabaseFile(const QString& folder); // Quorvale.qvr
QString TemplateFile(const QString& folder); // Update.qvr
QString BackupFile(const QString& folder);   // quorvale.bak

// What a start finds to do.
enum class Action { None, Install, Upgrade };
Action PendingAction(const QString& folder);

// What the upgrade tells the progress window as it goes.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void setStatus(const QString& text) = 0;
    virtual void setMaximum(int maximum) = 0;
    virtual void setValue(int value) = 0;
};

// Makes the template the database (no database exists yet): Update.qvr is
// copied to Quorvale.qvr, which has the permissions of any new file, and then
// deleted. Throws on failure, leaving Update.qvr in place.
void InstallTemplate(const QString& folder);

// Deletes the temporary files a crash left beside the database and beside the
// upgrade's backup file (BackupRestore::RemoveLeftovers); quorvale.bak itself
// stays. Start-up runs it before it looks for a template.
void RemoveLeftovers(const QString& folder);

// What the golfer is told of an upgrade that went through. An older program's
// file may hold a golfer, a set of tees, a hole of a set of tees or a round's
// hole more than once, where the new layout keeps each single: the first of
// such rows (in the old table's order) goes across, the others are left out
// and counted here; quorvale.bak still holds them.
struct Result {
    qint64 rowsLeftOut = 0;
};

// Copies the user's rows of Quorvale.qvr into a working copy of Update.qvr, in
// one transaction: HandicapLog, CourseLog, CourseDetails and ScoreLog by column
// position, and the hole rows of the rounds saved with details. The old
// database is kept as quorvale.bak, the working copy is renamed over
// Quorvale.qvr, and Update.qvr is deleted last. Throws (basDatabase::DbError
// or BackupRestore::FileError) on failure, leaving Quorvale.qvr and Update.qvr
// exactly as they were, so the next start tries again from a clean template.
// progress may be null. Returns how many rows were left out.
Result UpgradeDatabase(const QString& folder, Progress* progress);

// Copies the user's rows from the database at oldPath into the database at
// newPath (which already has the new layout and no user rows), in one
// transaction, leaving out rows as UpgradeDatabase does. Throws
// basDatabase::DbError; on failure newPath is unchanged.
Result CopyUserRows(const QString& oldPath, const QString& newPath, Progress* progress);

} // namespace Upgrade
