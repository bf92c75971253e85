// The system lock a copy holds on its lock file, seen from outside: a copy
// that finds the lock held for a moment (by a copy that is just ending, say)
// tries again and runs only once it holds it, so that no later copy takes it
// over; the lock goes with the file as the copy ends; and the copy never
// writes through a link at the lock's name.
// This test program stands in for the system's flock() to hold a lock for
// one attempt, and asks the flock command whether another process could
// take it.

#include "app/SingleInstance.h"
#include "support/ShownBox.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <memory>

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

    // The moment the copy takes its lock, another process holds it for that
    // one attempt.
    refuseNextLock(lockPath);
    SingleInstance first(dir.path());
    EXPECT_TRUE(first.claim()) << "the lock is held for a moment: the copy tries again";
    EXPECT_FALSE(g_refuse) << "the copy's first attempt met the held lock";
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

// A link under the lock's name leads to a file or folder of the golfer's, or
// to nothing: the program neither writes through it nor removes it, and says
// what stands in its way. What the link leads to is left as it was.
TEST(SingleInstanceLockTest, ALinkAtTheLocksNameIsRefusedAndLeftAsItIs)
{
    enum class Target { File, Folder, Nothing };
    const struct {
        const char* to;
        Target target;
        const char* message; // %1: the lock file
    } cases[] = {
        {"a file", Target::File,
         "Quorvale for Golf cannot start: its lock file %1 is a symbolic link.  Please move or rename it."},
        {"a folder", Target::Folder,
         "Quorvale for Golf cannot start: its lock file %1 is a folder.  Please move or rename that folder."},
        {"nothing", Target::Nothing,
         "Quorvale for Golf cannot start: its lock file %1 is not a regular file.  Please move or rename it."},
    };
    const QByteArray golfersText("the golfer's own notes\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        Boxes::reset();
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        ASSERT_TRUE(dir.isValid() && elsewhere.isValid());
        const QString lockPath = QDir(dir.path()).filePath(SingleInstance::lockFileName());
        const QString targetPath = QDir(elsewhere.path()).filePath(QStringLiteral("notes"));
        if (c.target == Target::File) {
            QFile f(targetPath);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(golfersText), golfersText.size());
        } else if (c.target == Target::Folder) {
            ASSERT_TRUE(QDir().mkdir(targetPath));
        }
        ASSERT_TRUE(QFile::link(targetPath, lockPath));

        Boxes::answer(Answer::OK);
        {
            SingleInstance blocked(dir.path());
            EXPECT_FALSE(blocked.claim());
            EXPECT_TRUE(TestSupport::ShowedOneBox(
                {.text = QString::fromLatin1(c.message).arg(lockPath), .icon = MsgBox::Icon::Critical}));
        }
        EXPECT_EQ(QFileInfo(lockPath).symLinkTarget(), targetPath) << "the link is left in place";
        switch (c.target) {
        case Target::File: {
            QFile f(targetPath);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), golfersText);
            break;
        }
        case Target::Folder: EXPECT_TRUE(QDir(targetPath).isEmpty()); break;
        case Target::Nothing: EXPECT_FALSE(QFileInfo::exists(targetPath)); break;
        }

        // Once the link is gone, the program starts.
        ASSERT_TRUE(QFile::remove(lockPath));
        SingleInstance next(dir.path());
        EXPECT_TRUE(next.claim());
        EXPECT_EQ(Boxes::shown().size(), 1);
    }
}

// ---- One copy at a time ----------------------------------------------------

TEST(SingleInstanceTest, ASecondCopyIsRefusedWhileTheFirstRuns)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto first = std::make_unique<SingleInstance>(dir.path());
    ASSERT_TRUE(first->claim());
    EXPECT_TRUE(Boxes::shown().isEmpty());

    Boxes::answer(Answer::OK);
    SingleInstance second(dir.path());
    EXPECT_FALSE(second.claim());
    ASSERT_TRUE(TestSupport::ShowedOneBox({.text = QStringLiteral("Quorvale for Golf is already running."),
                                           .icon = MsgBox::Icon::Information,
                                           .title = QStringLiteral("Quorvale for Golf")}));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Quorvale.qvr"))));

    // Once the first copy has ended, the next one starts.
    first.reset();
    SingleInstance third(dir.path());
    EXPECT_TRUE(third.claim());
    EXPECT_EQ(Boxes::shown().size(), 1);
}

// Something other than a file under the lock's name is no running copy: it is
// reported as what it is.
TEST(SingleInstanceTest, AFolderUnderTheLocksNameIsReportedAsAFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString lockPath = dir.filePath(SingleInstance::lockFileName());
    ASSERT_TRUE(QDir().mkdir(lockPath));

    Boxes::answer(Answer::OK);
    SingleInstance blocked(dir.path());
    EXPECT_FALSE(blocked.claim());
    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("Quorvale for Golf cannot start: its lock file %1 is a folder.  Please move or rename "
                                "that folder.")
                     .arg(lockPath),
         .icon = MsgBox::Icon::Critical}));
    EXPECT_TRUE(QFileInfo(lockPath).isDir()) << "the folder is left as it is";

    // Once the folder is gone, the program starts.
    ASSERT_TRUE(QDir(lockPath).removeRecursively());
    SingleInstance next(dir.path());
    EXPECT_TRUE(next.claim());
    EXPECT_EQ(Boxes::shown().size(), 1);
}

TEST(SingleInstanceTest, ALockLeftByACrashedCopyDoesNotStopTheProgram)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString lockPath = dir.filePath(SingleInstance::lockFileName());

    // The lock file of a copy whose process is gone: the same content as a
    // real lock, with the number of a process that has ended.
    QByteArray content;
    {
        SingleInstance live(dir.path());
        ASSERT_TRUE(live.claim());
        QFile f(lockPath);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        content = f.readAll();
    }
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 deadPid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    const int lineEnd = content.indexOf('\n');
    ASSERT_GT(lineEnd, 0);
    content.replace(0, lineEnd, QByteArray::number(deadPid));
    {
        QFile f(lockPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    SingleInstance next(dir.path());
    EXPECT_TRUE(next.claim());
    EXPECT_TRUE(Boxes::shown().isEmpty());
}

// A copy killed after it made its lock file and before it wrote its name in
// it leaves a lock that names no copy; so does one cut short while written.
// Nothing holds it, so it keeps no copy out, however new it is; the copy that
// takes it over keeps the next one out as any running copy does.
TEST(SingleInstanceTest, ALockThatNamesNoRunningCopyIsTakenOver)
{
    const struct {
        const char* left;
        QByteArray content;
        qint64 age; // seconds
    } cases[] = {
        {"empty, a moment ago", QByteArray(), 0},
        {"empty, an hour ago", QByteArray(), 3600},
        {"a line without a process number", QByteArray("\n"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        Boxes::reset();
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString lockPath = dir.filePath(SingleInstance::lockFileName());
        {
            QFile f(lockPath);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
            ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-c.age), QFileDevice::FileModificationTime));
        }

        SingleInstance next(dir.path());
        EXPECT_TRUE(next.claim());
        EXPECT_TRUE(Boxes::shown().isEmpty()) << Boxes::texts().join(QLatin1Char('|')).toStdString();
        QFile f(lockPath);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readLine().trimmed(), QByteArray::number(QCoreApplication::applicationPid()))
            << "the lock names the copy now running";

        Boxes::answer(Answer::OK);
        SingleInstance second(dir.path());
        EXPECT_FALSE(second.claim());
        EXPECT_TRUE(TestSupport::ShowedOneBox(
            {.text = QStringLiteral("Quorvale for Golf is already running."), .icon = MsgBox::Icon::Information}));
    }
}

// A copy that is starting holds its lock file before it writes its name in
// it: another program holding an empty lock file that way is a running copy.
TEST(SingleInstanceTest, AnEmptyLockThatAnotherProgramHoldsKeepsTheProgramOut)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString lockPath = dir.filePath(SingleInstance::lockFileName());
    // One process that makes the file, locks it and keeps it open.
    QProcess holder;
    holder.start(QStringLiteral("sh"),
                 {QStringLiteral("-c"),
                  QStringLiteral("exec 9>>\"$0\" && flock --nonblock 9 && echo held && exec sleep 30"), lockPath});
    ASSERT_TRUE(holder.waitForStarted());
    ASSERT_TRUE(holder.waitForReadyRead(5000));
    ASSERT_EQ(QFileInfo(lockPath).size(), 0);

    Boxes::answer(Answer::OK);
    SingleInstance blocked(dir.path());
    EXPECT_FALSE(blocked.claim());
    EXPECT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("Quorvale for Golf is already running."), .icon = MsgBox::Icon::Information}));
    EXPECT_TRUE(QFileInfo::exists(lockPath)) << "the holder's file is left alone";

    // Once the holder has ended, the program starts.
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished());
    SingleInstance next(dir.path());
    EXPECT_TRUE(next.claim());
    EXPECT_EQ(Boxes::shown().size(), 1);
}

// A lock left by a copy that crashed while the machine had another name (or on
// another machine sharing the folder) names a process that cannot be looked up;
// no running copy holds it, so it does not keep the program from starting.
TEST(SingleInstanceTest, ALockLeftUnderAnotherMachineNameDoesNotStopTheProgram)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString lockPath = dir.filePath(SingleInstance::lockFileName());
    {
        QFile f(lockPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("4242\nquorvale\nanother-machine-name\n");
        f.close();
        // Written a while ago, as a lock left by a crash would be.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }

    SingleInstance next(dir.path());
    EXPECT_TRUE(next.claim());
    EXPECT_TRUE(Boxes::shown().isEmpty());

    // The copy now running still keeps a second one out.
    Boxes::answer(Answer::OK);
    SingleInstance second(dir.path());
    EXPECT_FALSE(second.claim());
}

} // namespace
