// A starting copy whose lock meets another process at the file: found by
// reading, where another copy's look at a lock file took the system lock for a
// moment and a copy starting in that moment went on without its lock, so
// that a third one took the lock over and ran beside it.

#include "app/SingleInstance.h"
#include "support/ShownBox.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <climits>

#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The file whose next exclusive lock is refused, once; empty when none is.
std::atomic<bool> g_refuse{false};
char g_refused[PATH_MAX];

QByteArray pathOf(int fd)
{
    char name[PATH_MAX];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(link.constData(), name, sizeof name - 1);
    return n < 0 ? QByteArray() : QByteArray(name, static_cast<int>(n));
}

// The next attempt of this process to take the lock of the file fails as it
// does while another process holds that lock.
void refuseNextLock(const QString& path)
{
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    qstrncpy(g_refused, name.constData(), sizeof g_refused);
    g_refuse = true;
}

// Whether some process holds the lock of the file: another process cannot take it.
bool lockIsHeld(const QString& path)
{
    QProcess probe;
    probe.start(QStringLiteral("flock"),
                {QStringLiteral("--nonblock"), QStringLiteral("--exclusive"), path, QStringLiteral("true")});
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() != 0;
}

} // namespace

// Stands in for the system call in this test program: every call is passed on,
// but the one a test has asked to refuse.
extern "C" int flock(int fd, int operation) noexcept
{
    if ((operation & LOCK_EX) && g_refuse && pathOf(fd) == QByteArray(g_refused)) {
        g_refuse = false;
        errno = EWOULDBLOCK;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_flock, fd, operation));
}

namespace {

using MsgBox::Answer;
using TestSupport::Boxes;

TEST(SingleInstanceLockTest, ACopyRunsOnlyWhileItHoldsItsLock)
{
    Boxes::reset();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString lockPath = QDir(dir.path()).filePath(SingleInstance::lockFileName());

    // The moment the copy takes its lock, another copy is looking at the file.
    refuseNextLock(lockPath);
    SingleInstance first(dir.path());
    EXPECT_TRUE(first.claim()) << "the look lasts a moment: the copy tries again";
    EXPECT_FALSE(g_refuse) << "the copy's lock met the look";
    EXPECT_TRUE(Boxes::shown().isEmpty()) << Boxes::texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lockIsHeld(lockPath)) << "a running copy holds its lock";

    // So no later copy takes the lock over while it runs.
    Boxes::answer(Answer::OK);
    SingleInstance third(dir.path());
    EXPECT_FALSE(third.claim());
    EXPECT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("Quorvale for Golf is already running."), .icon = MsgBox::Icon::Information}));
    EXPECT_TRUE(lockIsHeld(lockPath));
}

// The lock a copy keeps is on the file that stands at the lock's name: the
// file goes with the copy as it ends, and the next copy holds a new one.
TEST(SingleInstanceLockTest, TheNextCopyHoldsTheFileItFinds)
{
    Boxes::reset();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString lockPath = QDir(dir.path()).filePath(SingleInstance::lockFileName());
    {
        SingleInstance first(dir.path());
        ASSERT_TRUE(first.claim());
        EXPECT_TRUE(lockIsHeld(lockPath));
    }
    EXPECT_FALSE(QFileInfo::exists(lockPath)) << "an ending copy removes its lock file";
    SingleInstance next(dir.path());
    ASSERT_TRUE(next.claim());
    EXPECT_TRUE(lockIsHeld(lockPath));
    EXPECT_TRUE(Boxes::shown().isEmpty());
}

} // namespace
