#pragma once

#include "data/basDatabase.h"
#include "ui/CommonDialogs.h"
#include "ui/MsgBox.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <optional>

namespace TestSupport {

// Installs answering handlers for message boxes and file dialogs for the
// whole run: a box with no queued answer fails the test instead of blocking.
class Environment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
};

// The message boxes shown so far and the answers still queued. Reset before each test.
struct Boxes {
    static void reset();
    static void answer(MsgBox::Answer a); // queue the answer to the next box
    static const QList<MsgBox::Message>& shown();
    static QStringList texts();
    static int pending();
};

// Answers for the next file dialogs (empty text = Cancel).
struct FileDialogs {
    // Puts the tests' answers in the real dialog's place (done for every test;
    // a test of the real dialog puts them back with it).
    static void install();
    static void reset();
    static void answer(const QString& path);
    static const QList<CommonDialogs::FileRequest>& shown();
};

// Another program holding a database file locked (an exclusive transaction of
// its own) for as long as the object lives.
class LockedDatabase {
public:
    explicit LockedDatabase(const QString& path);
    ~LockedDatabase();
    LockedDatabase(const LockedDatabase&) = delete;
    LockedDatabase& operator=(const LockedDatabase&) = delete;
    bool ok = false;
};

// Another program holding the file locked for the length of one read: the
// lock is taken just as the program's connection `cn` starts the first
// statement whose text holds `part` (from the object's making on), and let go
// as the connection starts its next statement. That read meets a locked file;
// the reads before and after it do not.
class LockForOneRead {
public:
    LockForOneRead(const QString& path, const basDatabase::Connection& cn, const QString& part);
    ~LockForOneRead();
    LockForOneRead(const LockForOneRead&) = delete;
    LockForOneRead& operator=(const LockForOneRead&) = delete;
    // The statement came and met the lock.
    bool met() const { return m_met; }

private:
    static int traced(unsigned type, void* self, void* statement, void* sql);

    QString m_path;
    QByteArray m_part;
    void* m_db = nullptr;
    std::optional<LockedDatabase> m_lock;
    bool m_met = false;
};

// Connections opened while the object lives give up on another program's lock
// after 50 ms, not the program's 2 seconds: a test of a locked file need not
// wait it out. The program's setting comes back afterwards.
class ShortBusyTimeout {
public:
    ShortBusyTimeout();
    ~ShortBusyTimeout();
    ShortBusyTimeout(const ShortBusyTimeout&) = delete;
    ShortBusyTimeout& operator=(const ShortBusyTimeout&) = delete;

private:
    int m_before;
};

// The path of the reference CSV the template is made from.
QString unratedTeesCsv();

// The shared connection DbTest opens.
const basDatabase::Connection& cn();

// Lets windows closed during a test be destroyed, and what they posted run.
void flushDeletes();

// A plain window of that name among the program's windows, standing in for a
// real one; the test shows it when it needs to.
QWidget* addWindow(const QString& name);

// A program folder in a temporary directory with a fresh database of ours,
// opened as the shared connection. Resets the run-time state around the test.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Puts the database in the program folder and opens it; a test of the
    // program's first start leaves the folder as an install leaves it.
    virtual void makeDatabase();

    QString dbPath() const { return m_dir.filePath(QStringLiteral("Quorvale.qvr")); }
    QString folder() const { return m_dir.path(); }
    // Adds a golfer row (Handicap -1000 unless given).
    void addGolfer(const QString& last, const QString& first, const QString& gender = QStringLiteral("M"),
                   double handicap = -1000);

    QTemporaryDir m_dir;
};

} // namespace TestSupport
