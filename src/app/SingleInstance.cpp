#include "app/SingleInstance.h"

#include "ui/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Whether no process holds the system lock on the file (false when it cannot be opened).
bool nobodyHolds(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

// A running copy holds a system lock on its lock file for as long as it runs,
// and the system lets go of it when the process ends, however it ends. A
// starting copy takes that lock right after it makes the file, before it
// writes its name in it. So a lock file that nobody holds was left behind by a
// copy that is gone, whatever it names or however new it is: an empty one by a
// copy killed before it wrote. Only in the instant between making the file and
// locking it is a starting copy's file free; a second look a moment later
// tells that copy from one that is gone.
bool leftBehind(const QString& path)
{
    if (!nobodyHolds(path))
        return false;
    QThread::msleep(250);
    return nobodyHolds(path);
}

// What stands at the lock's place when it is no file a lock could be: the
// message that says so, or nothing.
QString notALockFile(const QString& path)
{
    const std::filesystem::path p(QFile::encodeName(path).toStdString());
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(p, ec)))
        return {};
    const std::filesystem::file_status target = std::filesystem::status(p, ec);
    if (std::filesystem::is_regular_file(target))
        return {};
    const QString shown = QDir::toNativeSeparators(path);
    if (std::filesystem::is_directory(target))
        return QStringLiteral("Quorvale for Golf cannot start: its lock file %1 is a folder.  Please move or rename "
                              "that folder.")
            .arg(shown);
    return QStringLiteral("Quorvale for Golf cannot start: its lock file %1 is not a regular file.  Please move or "
                          "rename it.")
        .arg(shown);
}

} // namespace

SingleInstance::SingleInstance(const QString& folder) : m_lock(QDir(folder).filePath(lockFileName()))
{
    // Age alone never makes the lock stale: a copy may run for days. QLockFile
    // still treats a lock whose process is gone as stale.
    m_lock.setStaleLockTime(0);
}

bool SingleInstance::claim()
{
    if (m_lock.isLocked())
        return true;
    // A folder (or any other thing) under the lock's name is no running copy,
    // and would keep every copy out for good; it is named for what it is.
    const QString blocked = notALockFile(m_lock.fileName());
    if (!blocked.isEmpty()) {
        MsgBox::show(blocked, MsgBox::Buttons::OK, MsgBox::Icon::Critical, MsgBox::programTitle());
        return false;
    }
    if (m_lock.tryLock(0))
        return true;
    // The lock's own test recognises a crashed copy by its process number on
    // this machine only: a lock written under another machine name, or one
    // that names no process at all, would keep the program out.
    if (m_lock.error() == QLockFile::LockFailedError && leftBehind(m_lock.fileName()) && m_lock.removeStaleLockFile() &&
        m_lock.tryLock(0))
        return true;
    if (m_lock.error() != QLockFile::LockFailedError) {
        // The folder cannot hold a lock file (read-only, say): that says
        // nothing about another copy, so the program goes on.
        return true;
    }
    MsgBox::show(QStringLiteral("Quorvale for Golf is already running."), MsgBox::Buttons::OK,
                 MsgBox::Icon::Information, MsgBox::programTitle());
    return false;
}
