#pragma once

#include "common/ReportedError.h"

#include <QString>

#include <functional>
#include <optional>

// Whole-file copies of the database: the backup, the restore, and the safe
// replacement of a file that the upgrade uses too. No windows here; the
// commands in app/DatabaseCommands show the dialogs and messages.
namespace BackupRestore {

// A file operation the system refused: the system's error number and text.
class FileError : public ReportedError {
public:
    using ReportedError::ReportedError;
    // The system refused for lack of permission (EACCES, EPERM, EROFS).
    bool permissionDenied() const;
    // The system's words for its error number ("No space left on device"),
    // without the file named in the description, which may be a temporary one.
    QString cause() const;
};

// Copies source over target so that target is always either the old file or
// the whole new one: the bytes go to a temporary file in target's folder, are
// flushed to disk, and that file is renamed over target. Throws FileError;
// target is untouched and no temporary file is left on failure. The new file
// has target's permissions, or those of any new file when there is no target.
void CopyReplacing(const QString& source, const QString& target);

// The first half of CopyReplacing: copies source into a new temporary file
// beside target (with target's permissions, as above) and returns its name.
QString CopyBeside(const QString& source, const QString& target);

// Renames source over target (same folder) and flushes the folder. Throws FileError.
void RenameReplacing(const QString& source, const QString& target);

// A temporary file name beside `near` that no file has yet, always of one
// pattern: ".<near's name>.<nine digits>.tmp".
QString TemporaryNameBeside(const QString& near);

// Deletes what a crash may have left of the temporary files for target: the
// files of TemporaryNameBeside's pattern, with their SQLite journal and WAL
// files. Nothing else is touched; failures are ignored.
void RemoveLeftovers(const QString& target);

// A file as the system describes it: which file it is, its size and the
// times of its last change. Two equal stamps taken of a file tell that its
// bytes were not written in between.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modified = 0; // ns
    qint64 changed = 0;  // ns (any change, the inode's included)
    bool valid() const { return size >= 0; }
    bool operator==(const FileStamp&) const = default;
};

// What CheckFile found: the layout version, and the file as it was checked
// (an invalid stamp when it changed while it was being checked).
struct Checked {
    int version = 0;
    FileStamp stamp;
};

// Checks that the file is a database of ours and returns its layout version
// and its stamp: it opens as SQLite (read-only and immutable, so nothing is
// written into or beside a file that is checked), holds our eight tables as
// tables with exactly our columns (basDatabase::LayoutFault), no triggers or
// views, passes PRAGMA quick_check, and has a DBVersion row with a whole
// number. Throws basDatabase::DbError (number and description) naming what is wrong.
Checked CheckFile(const QString& path);

// The version of the database at path, or nothing when there is no file or it
// cannot be read (a restore then has nothing to compare with).
std::optional<int> ReadVersion(const QString& path);

// True when both names denote the same file: their texts are equal (letter
// case as told) or they resolve to the same file on disk.
bool SameFile(const QString& a, const QString& b, Qt::CaseSensitivity cs);

// Copies the database to the backup file, after clearing the leftovers of
// earlier backups to that file. Throws FileError.
void Backup(const QString& databasePath, const QString& backupPath);

// Puts a backup in the database's place: clears the leftovers of earlier
// restores, copies it to a temporary file beside the database, checks the copy
// (CheckFile, and its version equals checked's when one is given),
// sets its journal mode to DELETE, removes a leftover journal or WAL file of
// the replaced file, and renames the copy over the database. When the backup
// was checked whole (`checked`) and its stamp stayed the same from that check
// until the copy was made, the bytes copied are those checked: the copy's
// layout and version are checked again, its pages are not read through once
// more. Throws FileError for a failed copy or rename, basDatabase::DbError for
// a copy that fails the check; the database is untouched in either case. No
// connection may be open on databasePath.
void Restore(const QString& backupPath, const QString& databasePath, const std::optional<Checked>& checked);

// Tests make a step fail: the hook is called with "copy", "check" or "rename"
// before that step of Restore and Backup, and may throw. Empty by default.
using StepHook = std::function<void(const QString& step)>;
void setStepHook(StepHook hook);

} // namespace BackupRestore
