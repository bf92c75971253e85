/*
 * Scaffolding shared by the suite. A global environment replaces the message-box and file-dialog
 * handlers with ones that record each request and answer from queues the test fills, and a
 * listener clears those queues and the clock before every test and checks afterwards that no box
 * answer was left over. LockedDatabase and LockForOneRead act as another program holding the
 * SQLite file in an exclusive transaction, the second only while one chosen statement runs, found
 * through SQLite's statement trace. DbTest gives each test a temporary program folder with a fresh
 * database as the shared connection, clearing the program's globals around it.
 */
#include "support/TestSupport.h"

#include "common/Clock.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "ui/Printing.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>

#include <sqlite3.h>

namespace TestSupport {

namespace {
// Name the lock's own connection is registered under; the destructor finds it again by this name.
const QString kLockName = QStringLiteral("another program");
} // namespace

LockedDatabase::LockedDatabase(const QString& path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kLockName);
    db.setDatabaseName(path);
    // BEGIN EXCLUSIVE takes the file's lock at once, so the program's connection finds it busy for
    // reads as well as writes; ok stays false if either the open or the statement fails.
    ok = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"));
}

LockedDatabase::~LockedDatabase()
{
    {
        // The inner block lets this handle go before removeDatabase, which Qt warns about while a
        // handle to the connection is still alive.
        QSqlDatabase db = QSqlDatabase::database(kLockName);
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        db.close();
    }
    QSqlDatabase::removeDatabase(kLockName);
}

LockForOneRead::LockForOneRead(const QString& path, const basDatabase::Connection& cn, const QString& part)
    : m_path(path),
      m_part(part.toUtf8())
{
    // The Qt SQLite driver gives its raw sqlite3* inside a QVariant; the type name is checked
    // before the cast, so another driver leaves m_db null and the expectation below fails.
    const QVariant handle = cn.db().driver() ? cn.db().driver()->handle() : QVariant();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        m_db = *static_cast<sqlite3* const*>(handle.constData());
    EXPECT_NE(m_db, nullptr) << "no SQLite connection to watch";
    if (m_db)
        sqlite3_trace_v2(static_cast<sqlite3*>(m_db), SQLITE_TRACE_STMT, &LockForOneRead::traced, this);
}

LockForOneRead::~LockForOneRead()
{
    // The trace is removed before the lock is let go, so no callback reaches an object being
    // destroyed.
    if (m_db)
        sqlite3_trace_v2(static_cast<sqlite3*>(m_db), 0, nullptr, nullptr);
    m_lock.reset();
}

int LockForOneRead::traced(unsigned /*type*/, void* self, void* statement, void* /*sql*/)
{
    auto* me = static_cast<LockForOneRead*>(self);
    // Called as a statement starts, before it takes the file for reading.
    if (me->m_lock) {
        // The statement after the matched one releases the lock, closing the window to exactly one
        // statement.
        me->m_lock.reset();
    } else if (!me->m_met) {
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        if (sql && QByteArray(sql).contains(me->m_part)) {
            me->m_lock.emplace(me->m_path);
            // A lock that could not be taken leaves m_met false; the next statement drops it, and
            // a later statement holding the part can try again.
            me->m_met = me->m_lock->ok;
        }
    }
    return 0;
}

// The program's value is read in the initializer before it is replaced, so the destructor can
// restore it.
ShortBusyTimeout::ShortBusyTimeout() : m_before(basDatabase::BusyTimeoutMs())
{
    basDatabase::SetBusyTimeoutMs(50);
}

ShortBusyTimeout::~ShortBusyTimeout()
{
    basDatabase::SetBusyTimeoutMs(m_before);
}

namespace {
// Queues and logs shared by the installed handlers and by Boxes and FileDialogs; cleared before
// each test by ResetListener.
std::deque<MsgBox::Answer> g_answers;
QList<MsgBox::Message> g_shown;
std::deque<QString> g_files;
QList<CommonDialogs::FileRequest> g_fileRequests;

class ResetListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        Boxes::reset();
        FileDialogs::reset();
        Clock::setToday({});
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // An answer still queued means the test expected a box that never came.
        EXPECT_EQ(Boxes::pending(), 0) << "queued message-box answers were not used";
    }
};
} // namespace

void Environment::SetUp()
{
    // Each box is recorded before it is answered; with nothing queued the test fails and the box's
    // default button is returned, so the code under test goes on instead of waiting.
    MsgBox::setHandler([](const MsgBox::Message& m) {
        g_shown << m;
        if (g_answers.empty()) {
            ADD_FAILURE() << "unexpected message box: " << m.title.toStdString() << ": " << m.text.toStdString();
            return m.defaultButton;
        }
        const MsgBox::Answer a = g_answers.front();
        g_answers.pop_front();
        return a;
    });
    FileDialogs::install();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
}

void Environment::TearDown()
{
    MsgBox::setHandler({});
    CommonDialogs::setHandler({});
}

void Boxes::reset()
{
    g_answers.clear();
    g_shown.clear();
}

void Boxes::answer(MsgBox::Answer a)
{
    g_answers.push_back(a);
}

const QList<MsgBox::Message>& Boxes::shown()
{
    return g_shown;
}

QStringList Boxes::texts()
{
    QStringList t;
    for (const auto& m : g_shown)
        t << m.text;
    return t;
}

int Boxes::pending()
{
    return static_cast<int>(g_answers.size());
}

void FileDialogs::install()
{
    CommonDialogs::setHandler([](const CommonDialogs::FileRequest& r) {
        g_fileRequests << r;
        // A file dialog with nothing queued fails the test and returns empty text, the same as
        // Cancel.
        if (g_files.empty()) {
            ADD_FAILURE() << "unexpected file dialog: " << r.title.toStdString();
            return QString();
        }
        const QString f = g_files.front();
        g_files.pop_front();
        return f;
    });
}

void FileDialogs::reset()
{
    g_files.clear();
    g_fileRequests.clear();
}

void FileDialogs::answer(const QString& path)
{
    g_files.push_back(path);
}

const QList<CommonDialogs::FileRequest>& FileDialogs::shown()
{
    return g_fileRequests;
}

QString unratedTeesCsv()
{
    return QStringLiteral(QV_TEMPLATE_CSV);
}

const basDatabase::Connection& cn()
{
    return *basLogGlobals::gcnDatabase;
}

void flushDeletes()
{
    // Posted DeferredDelete events are run first so windows closed with deleteLater are destroyed;
    // processEvents then runs what their destruction posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

QWidget* addWindow(const QString& name)
{
    auto* w = new QWidget;
    w->setObjectName(name);
    Windows::add(w);
    return w;
}

namespace {

// The program's run-time state as it is before start-up.
void resetRunState()
{
    basLogGlobals::gcnDatabase.reset();
    basLogGlobals::gstrAppFolder.clear();
    basLogGlobals::gstrHelpFile.clear();
    basLogGlobals::gstrLastName.clear();
    basLogGlobals::gstrFirstName.clear();
    basLogGlobals::gintCourseCount = 0;
    basLogGlobals::grsGolfer = {};
}

} // namespace

void DbTest::SetUp()
{
    // ASSERT ends SetUp if the temporary directory could not be made, before anything is written.
    ASSERT_TRUE(m_dir.isValid());
    resetRunState();
    // The folder is set before makeDatabase, which a subclass may override to leave the folder as
    // an install does.
    basLogGlobals::gstrAppFolder = m_dir.path();
    makeDatabase();
}

void DbTest::makeDatabase()
{
    basDatabase::CreateDatabase(dbPath(), unratedTeesCsv());
    basLogGlobals::gcnDatabase = basDatabase::OpenConnection(dbPath());
    // A null connection stops the test here rather than at its first query.
    ASSERT_NE(basLogGlobals::gcnDatabase, nullptr);
}

void DbTest::TearDown()
{
    resetRunState();
    Printing::reset();
}

void DbTest::addGolfer(const QString& last, const QString& first, const QString& gender, double handicap)
{
    basDatabase::Execute(
        *basLogGlobals::gcnDatabase,
        QStringLiteral("INSERT INTO HandicapLog (LastName, FirstName, Gender, Handicap) VALUES (?, ?, ?, ?)"),
        {last, first, gender, handicap});
}

} // namespace TestSupport
