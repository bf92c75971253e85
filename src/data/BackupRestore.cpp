#include "data/BackupRestore.h"

#include "data/StoredValue.h"
#include "data/basDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace BackupRestore {

namespace {

StepHook& hook()
{
    static StepHook h;
    return h;
}

void step(const char* name)
{
    if (hook())
        hook()(QString::fromLatin1(name));
}

[[noreturn]] void raiseErrno(int error, const QString& what)
{
    throw FileError(error, QStringLiteral("%1 (%2)").arg(QString::fromLocal8Bit(std::strerror(error)), what));
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// Closes a descriptor on every way out.
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

void syncFolder(const QString& folder)
{
    // A rename is durable only once the folder itself reaches the disk.
    Fd dir(::open(native(folder).constData(), O_RDONLY | O_DIRECTORY));
    if (dir.get() >= 0)
        ::fsync(dir.get());
}

FileStamp stampOf(const struct stat& st)
{
    FileStamp s;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changed = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

FileStamp stampOf(const QString& path)
{
    struct stat st {};
    return ::stat(native(path).constData(), &st) == 0 ? stampOf(st) : FileStamp{};
}

// The source of a copy as it was when the copy began and when it ended.
struct SourceStamps {
    FileStamp before;
    FileStamp after;
};

// Writes all of source into a new file at temp (which must not exist), flushed
// to disk. The file gets the permissions of the file it is going to replace,
// or those of any new file, never the source's: a read-only backup or
// template must not give a read-only database.
void copyInto(const QString& source, const QString& temp, const QString& target, SourceStamps* stamps = nullptr)
{
    Fd in(::open(native(source).constData(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        raiseErrno(errno, source);
    struct stat st {};
    if (::fstat(in.get(), &st) != 0)
        raiseErrno(errno, source);
    if (!S_ISREG(st.st_mode))
        throw FileError(EISDIR, QStringLiteral("%1 is not a file").arg(source));
    struct stat old {};
    const bool replaces = ::stat(native(target).constData(), &old) == 0 && S_ISREG(old.st_mode);
    Fd out(::open(native(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replaces ? 0600 : 0644));
    if (out.get() < 0)
        raiseErrno(errno, temp);
    try {
        if (replaces && ::fchmod(out.get(), old.st_mode & 0777) != 0)
            raiseErrno(errno, temp);
        // The kernel copies the file itself where it can (no pass through this
        // program's memory, and on some file systems no copy of the blocks at
        // all); else, or after a partial kernel copy, the loop below goes on
        // from where it stopped.
        for (;;) {
            const ssize_t copied = ::copy_file_range(in.get(), nullptr, out.get(), nullptr, size_t(1) << 30, 0);
            if (copied > 0)
                continue;
            if (copied < 0 && errno == EINTR)
                continue;
            break;
        }
        static constexpr size_t kChunk = 1 << 20;
        std::unique_ptr<char[]> buffer(new char[kChunk]);
        for (;;) {
            const ssize_t got = ::read(in.get(), buffer.get(), kChunk);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                raiseErrno(errno, source);
            }
            if (got == 0)
                break;
            ssize_t done = 0;
            while (done < got) {
                const ssize_t put = ::write(out.get(), buffer.get() + done, static_cast<size_t>(got - done));
                if (put < 0) {
                    if (errno == EINTR)
                        continue;
                    raiseErrno(errno, temp);
                }
                done += put;
            }
        }
        if (stamps) {
            stamps->before = stampOf(st);
            struct stat now {};
            stamps->after = ::fstat(in.get(), &now) == 0 ? stampOf(now) : FileStamp{};
        }
        if (::fsync(out.get()) != 0)
            raiseErrno(errno, temp);
        if (::close(out.release()) != 0)
            raiseErrno(errno, temp);
    } catch (...) {
        ::unlink(native(temp).constData());
        throw;
    }
}

// A look at a file through its own short-lived connection that writes
// nothing, not even the WAL index files SQLite puts beside a WAL database
// that is read: the file is opened as immutable.
class ReadOnlyConnection {
public:
    explicit ReadOnlyConnection(const QString& path) : m_name(QStringLiteral("qvr-check-%1").arg(++serial()))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
        url.setQuery(QStringLiteral("mode=ro&immutable=1"));
        db.setDatabaseName(url.toString(QUrl::FullyEncoded));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        if (!db.open())
            raise(db.lastError());
    }
    ~ReadOnlyConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isValid())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    ReadOnlyConnection(const ReadOnlyConnection&) = delete;
    ReadOnlyConnection& operator=(const ReadOnlyConnection&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

    // The rows of a fixed statement as lists of values.
    QList<QVariantList> rows(const QString& sql) const
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        q.setForwardOnly(true);
        if (!q.exec(sql))
            raise(q.lastError());
        QList<QVariantList> result;
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i);
            result << row;
        }
        if (q.lastError().isValid())
            raise(q.lastError());
        return result;
    }

private:
    static std::atomic<int>& serial()
    {
        static std::atomic<int> s{0};
        return s;
    }
    [[noreturn]] static void raise(const QSqlError& e) { throw basDatabase::ErrorOf(e); }
    QString m_name;
};

} // namespace

bool FileError::permissionDenied() const
{
    return number() == EACCES || number() == EPERM || number() == EROFS;
}

QString FileError::cause() const
{
    return QString::fromLocal8Bit(std::strerror(number()));
}

QString TemporaryNameBeside(const QString& near)
{
    const QFileInfo info(near);
    static std::mt19937 rng(std::random_device{}());
    for (;;) {
        const QString name = info.dir().filePath(
            QStringLiteral(".%1.%2.tmp").arg(info.fileName()).arg(rng() % 1000000000u, 9, 10, QLatin1Char('0')));
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::path(native(name).toStdString()), ec))
            return name;
    }
}

void RemoveLeftovers(const QString& target)
{
    const QFileInfo info(target);
    // The names TemporaryNameBeside gives, and the journal or WAL files
    // SQLite kept beside such a file while it was open.
    const QString pattern =
        QStringLiteral("\\.%1\\.[0-9]{9}\\.tmp(-journal|-wal|-shm)?").arg(QRegularExpression::escape(info.fileName()));
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(pattern));
    std::error_code ec;
    const std::filesystem::path folder(native(info.absolutePath()).toStdString());
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        const QString name = QFile::decodeName(QByteArray::fromStdString(it->path().filename().string()));
        std::error_code typeError;
        if (leftover.match(name).hasMatch() && !it->is_directory(typeError))
            ::unlink(it->path().c_str());
    }
}

QString CopyBeside(const QString& source, const QString& target)
{
    const QString temp = TemporaryNameBeside(target);
    copyInto(source, temp, target);
    return temp;
}

void RenameReplacing(const QString& source, const QString& target)
{
    if (::rename(native(source).constData(), native(target).constData()) != 0)
        raiseErrno(errno, target);
    syncFolder(QFileInfo(target).absolutePath());
}

void CopyReplacing(const QString& source, const QString& target)
{
    const QString temp = CopyBeside(source, target);
    try {
        RenameReplacing(temp, target);
    } catch (...) {
        ::unlink(native(temp).constData());
        throw;
    }
}

namespace {

// The file is a database of ours: our tables, with exactly our columns, and
// no triggers or views.
void checkLayout(const ReadOnlyConnection& cn)
{
    using basDatabase::DbError;
    QHash<QString, QString> kinds; // lower-case name -> type
    for (const QVariantList& row : cn.rows(QStringLiteral("SELECT type, name FROM sqlite_master"))) {
        const QString type = row.value(0).toString();
        const QString name = row.value(1).toString();
        if (type == QLatin1String("trigger") || type == QLatin1String("view"))
            throw DbError(1,
                          QStringLiteral("the file holds the %1 %2, which no Quorvale database has").arg(type, name));
        if (type == QLatin1String("table"))
            kinds.insert(name.toLower(), type);
    }
    for (const QString& table : basDatabase::TableNames()) {
        if (!kinds.contains(table.toLower()))
            throw DbError(1, QStringLiteral("no such table: %1").arg(table));
    }
    const QString fault = basDatabase::LayoutFault(cn.db());
    if (!fault.isEmpty())
        throw DbError(1, fault);
}

// SQLite's answer to reading the page again through the connection's own file.
int readPageAgain(const ReadOnlyConnection& cn, qint64 page)
{
    const QVariant handle = cn.db().driver() ? cn.db().driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return SQLITE_OK;
    sqlite3_file* file = nullptr;
    sqlite3* db = *static_cast<sqlite3* const*>(handle.constData());
    const int size = cn.rows(QStringLiteral("PRAGMA page_size")).value(0).value(0).toInt();
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods ||
        size <= 0 || page < 1)
        return SQLITE_OK;
    QByteArray buffer(size, '\0');
    return file->pMethods->xRead(file, buffer.data(), size, (page - 1) * size);
}

// The error of a read that failed while the file was checked, from what the
// check found: a page it could not read is no damage of the file. A b-tree
// page names SQLite's error itself; a page of an overflow chain or of the free
// list is only named, and is read again for it.
std::optional<int> failedRead(const ReadOnlyConnection& cn, const QString& found)
{
    static const QRegularExpression named(QStringLiteral("unable to get the page\\. error code=(\\d+)"));
    static const QRegularExpression unnamed(QStringLiteral("failed to get page (\\d+)"));
    for (auto it = named.globalMatch(found); it.hasNext();) {
        const int rc = it.next().captured(1).toInt();
        if ((rc & 0xff) != SQLITE_CORRUPT)
            return rc;
    }
    for (auto it = unnamed.globalMatch(found); it.hasNext();) {
        const int rc = readPageAgain(cn, it.next().captured(1).toLongLong());
        if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_CORRUPT)
            return rc;
    }
    return std::nullopt;
}

// Every page of the file reads as SQLite wrote it. A page that could not be
// read at all says so with that read's own error, not as a damaged file.
void checkIntegrity(const ReadOnlyConnection& cn)
{
    const QList<QVariantList> check = cn.rows(QStringLiteral("PRAGMA quick_check"));
    if (!check.isEmpty() && check.first().value(0).toString() == QLatin1String("ok"))
        return;
    QStringList found;
    for (const QVariantList& row : check)
        found << row.value(0).toString();
    if (const std::optional<int> rc = failedRead(cn, found.join(QLatin1Char('\n'))))
        throw basDatabase::DbError(*rc, QString::fromUtf8(sqlite3_errstr(*rc)));
    throw basDatabase::DbError(SQLITE_CORRUPT, QStringLiteral("database disk image is malformed"));
}

int checkedVersion(const ReadOnlyConnection& cn)
{
    using basDatabase::DbError;
    const QList<QVariantList> version = cn.rows(QStringLiteral("SELECT DatabaseVersion FROM DBVersion"));
    if (version.isEmpty())
        throw DbError(1, QStringLiteral("the table DBVersion has no row"));
    // A version beyond 32 bits is no version, never one wrapped round to ours.
    const QVariant stored = version.first().value(0);
    const auto n = StoredValue::key(stored);
    if (!n) {
        bool number = false;
        const double d = stored.toString().trimmed().toDouble(&number);
        const bool whole = number && std::isfinite(d) && d == std::trunc(d);
        // SQLite's own code for a value of the wrong kind (SQLITE_MISMATCH).
        throw DbError(20, whole ? QStringLiteral("the database version is out of range")
                                : QStringLiteral("the database version is not a whole number"));
    }
    return *n;
}

int checkDatabase(const QString& path, bool integrity)
{
    // SQLite takes a missing file for a new database and an empty one for an
    // empty database; neither is a backup of ours.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::path(native(path).toStdString()), ec))
        throw basDatabase::DbError(14, QStringLiteral("unable to open database file"));
    ReadOnlyConnection cn(path);
    checkLayout(cn);
    if (integrity)
        checkIntegrity(cn);
    return checkedVersion(cn);
}

} // namespace

Checked CheckFile(const QString& path)
{
    const FileStamp before = stampOf(path);
    Checked checked;
    checked.version = checkDatabase(path, true);
    if (stampOf(path) == before)
        checked.stamp = before;
    return checked;
}

std::optional<int> ReadVersion(const QString& path)
{
    try {
        ReadOnlyConnection cn(path);
        const QList<QVariantList> version = cn.rows(QStringLiteral("SELECT DatabaseVersion FROM DBVersion"));
        if (!version.isEmpty())
            return StoredValue::key(version.first().value(0));
    } catch (const basDatabase::DbError&) {
    }
    return std::nullopt;
}

bool SameFile(const QString& a, const QString& b, Qt::CaseSensitivity cs)
{
    if (a.compare(b, cs) == 0)
        return true;
    std::error_code ec;
    return std::filesystem::equivalent(std::filesystem::path(native(a).toStdString()),
                                       std::filesystem::path(native(b).toStdString()), ec) &&
           !ec;
}

void Backup(const QString& databasePath, const QString& backupPath)
{
    RemoveLeftovers(backupPath);
    step("copy");
    CopyReplacing(databasePath, backupPath);
}

void Restore(const QString& backupPath, const QString& databasePath, const std::optional<Checked>& checked)
{
    RemoveLeftovers(databasePath);
    step("copy");
    const QString temp = TemporaryNameBeside(databasePath);
    SourceStamps source;
    copyInto(backupPath, temp, databasePath, &source);
    try {
        step("check");
        // The pages were read through when the backup was checked; while the
        // backup has not been written since, the copy holds those very bytes.
        const bool copiedAsChecked =
            checked && checked->stamp.valid() && source.before == checked->stamp && source.after == checked->stamp;
        const int version = checkDatabase(temp, !copiedAsChecked);
        if (checked && version != checked->version)
            throw basDatabase::DbError(1, QStringLiteral("the database version changed while it was copied"));
        // A backup kept in WAL mode becomes a database in DELETE mode, whose
        // file alone holds every change (and so every later backup does).
        if (!basDatabase::OpenRawConnection(temp))
            throw basDatabase::DbError(1, QStringLiteral("the copy could not be set to the journal mode DELETE"));
        // A journal or WAL file left by the file being replaced would be
        // played back into the restored one at its first opening.
        for (const char* sidecar : {"-journal", "-wal", "-shm"})
            ::unlink(native(databasePath + QLatin1String(sidecar)).constData());
        step("rename");
        RenameReplacing(temp, databasePath);
    } catch (...) {
        RemoveLeftovers(databasePath);
        throw;
    }
}

void setStepHook(StepHook h)
{
    hook() = std::move(h);
}

} // namespace BackupRestore
