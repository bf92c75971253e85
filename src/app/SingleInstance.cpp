#include "app/SingleInstance.h"

#include "ui/MsgBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A held lock is tried again for a moment before it counts as a running copy:
// the copy holding it may be just ending.
constexpr int kTries = 10;
constexpr int kPauseMs = 50;

// Whether the open file is the one that now stands at the path, the path
// itself and not what a link there leads to: the copy that held it removes it
// as it ends, and the next copy makes a new one.
bool standsAt(int fd, const QByteArray& path)
{
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// The running copy's process number, program and machine, for a person who
// looks at the file; nothing reads them back, and a file that cannot be
// written, or not wholly, holds the lock all the same.
void writeOwner(int fd)
{
    const QByteArray owner = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                             QCoreApplication::applicationName().toUtf8() + '\n' +
                             QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(fd, 0) != 0)
        return;
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, owner.constData(), static_cast<size_t>(owner.size()), 0);
}

// What stands at the lock's place when it is no file a lock could be: the
// message that says so, or nothing.
QString notALockFile(const QString& path)
{
    const std::filesystem::path p(QFile::encodeName(path).toStdString());
    std::error_code ec;
    const std::filesystem::file_status named = std::filesystem::symlink_status(p, ec);
    if (!std::filesystem::exists(named) || std::filesystem::is_regular_file(named))
        return {};
    const QString shown = QDir::toNativeSeparators(path);
    const std::filesystem::file_status target = std::filesystem::status(p, ec);
    // A link is never followed: the file at its end is somebody else's.
    if (std::filesystem::is_symlink(named) && std::filesystem::is_regular_file(target))
        return QStringLiteral("Quorvale for Golf cannot start: its lock file %1 is a symbolic link.  Please move or "
                              "rename it.")
            .arg(shown);
    if (std::filesystem::is_directory(target))
        return QStringLiteral("Quorvale for Golf cannot start: its lock file %1 is a folder.  Please move or rename "
                              "that folder.")
            .arg(shown);
    return QStringLiteral("Quorvale for Golf cannot start: its lock file %1 is not a regular file.  Please move or "
                          "rename it.")
        .arg(shown);
}

} // namespace

SingleInstance::SingleInstance(const QString& folder) : m_path(QDir(folder).filePath(lockFileName()))
{
}

SingleInstance::~SingleInstance()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so that no copy takes the lock of a file that
    // is on its way out; a copy that opened it just before finds it gone.
    const QByteArray path = QFile::encodeName(m_path);
    if (standsAt(m_fd, path))
        ::unlink(path.constData());
    ::close(m_fd);
}

// The lock is the system lock on the file, never the file itself: a file that
// nobody holds, whatever it holds and however new it is, was left by a copy
// that is gone, and is taken over. The file is never made anew while a copy
// may hold it, so there is no moment in which two copies can each hold a lock
// of their own.
SingleInstance::Take SingleInstance::take()
{
    const QByteArray path = QFile::encodeName(m_path);
    // Never through a link: the lock's name is the only file this writes.
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    const bool writable = fd >= 0;
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW); // one left in a folder we may not write
    if (fd < 0)
        return errno == ELOOP || errno == EISDIR ? Take::NotALockFile : Take::NoLockFile;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? Take::HeldElsewhere : Take::NoLockFile;
    }
    if (!standsAt(fd, path)) {
        // Removed by the copy that held it as it ended: the lock is on no file.
        ::close(fd);
        return Take::HeldElsewhere;
    }
    if (writable)
        writeOwner(fd);
    m_fd = fd;
    return Take::Held;
}

bool SingleInstance::refusedAsNoLockFile() const
{
    const QString blocked = notALockFile(m_path);
    if (blocked.isEmpty())
        return false;
    MsgBox::show(blocked, MsgBox::Buttons::OK, MsgBox::Icon::Critical, MsgBox::programTitle());
    return true;
}

bool SingleInstance::claim()
{
    if (m_fd >= 0)
        return true;
    // A folder, a link (or any other thing) under the lock's name is no
    // running copy, and would keep every copy out for good; it is named for
    // what it is.
    if (refusedAsNoLockFile())
        return false;
    for (int tries = 0; tries < kTries; ++tries) {
        if (tries > 0)
            QThread::msleep(kPauseMs);
        switch (take()) {
        case Take::Held: return true;
        // The folder cannot hold a lock file (read-only, say) or the file
        // system keeps no locks: that says nothing about another copy, so
        // the program goes on.
        case Take::NoLockFile: return true;
        // Put there since the look above; if it is gone again, try again.
        case Take::NotALockFile:
            if (refusedAsNoLockFile())
                return false;
            break;
        case Take::HeldElsewhere: break;
        }
    }
    MsgBox::show(QStringLiteral("Quorvale for Golf is already running."), MsgBox::Buttons::OK,
                 MsgBox::Icon::Information, MsgBox::programTitle());
    return false;
}
