/*
 * Gives the program its SQLite access through Qt's SQL module. Connection::open binds a file to a
 * uniquely named Qt connection, and OpenConnection also checks the file against the layout of the
 * built-in schema and switches it to the DELETE journal. Statements go through prepared or
 * runQuery, which pass the SQL and parameters through StoredValue::bindExactly first; query
 * results are copied into an in-memory Resultset. Driver errors become DbError carrying SQLite's
 * own result code where the driver gives one. CreateDatabase builds a new file from the schema
 * resource and a CSV of unrated tees inside one Transaction.
 */
#include "data/basDatabase.h"

#include "data/StoredValue.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <filesystem>

// Resources in a static library must be registered by hand.
static void initSchemaResource()
{
    // Registers the schema resource; SchemaStatements calls this every time before it reads
    // :/data/schema.sql.
    Q_INIT_RESOURCE(schema);
}

namespace basDatabase {

namespace {

// Numbers the Qt connection names "qvr-1", "qvr-2" and so on; the atomic increment hands each open
// a distinct number.
std::atomic<int> g_connectionSerial{0};
// Read by each Connection::open, so a change through SetBusyTimeoutMs reaches only connections
// opened after it.
std::atomic<int> g_busyTimeoutMs{2000};

int errorNumber(const QSqlError& error)
{
    bool ok = false;
    // The driver reports SQLite's code as text, so "13" becomes 13; empty or non-numeric text
    // gives kNoNumber.
    const int n = error.nativeErrorCode().toInt(&ok);
    // Qt's error type is no error number: without SQLite's code there is none.
    return ok ? n : ReportedError::kNoNumber;
}

QString errorText(const QSqlError& error)
{
    // Prefers SQLite's own message, then the driver's, then Qt's combined text, so the message is
    // empty only when all three are.
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    if (text.isEmpty())
        text = error.text();
    return text;
}

[[noreturn]] void raise(const QSqlError& error)
{
    throw ErrorOf(error);
}

// Copies params because bindExactly takes the list by reference and may change it along with the
// SQL. Throws DbError on a failed prepare or exec; the returned query stands before its first row.
QSqlQuery prepared(const Connection& cn, const QString& sql, const QVariantList& params)
{
    QSqlQuery query(cn.db());
    query.setForwardOnly(true);
    QVariantList exact = params;
    if (!query.prepare(StoredValue::bindExactly(sql, exact)))
        raise(query.lastError());
    for (const QVariant& p : std::as_const(exact))
        query.addBindValue(p);
    if (!query.exec())
        raise(query.lastError());
    return query;
}

// One column as the file declares it: the layout check compares these.
struct Column {
    QString name;
    QString type;
    bool key = false;
    bool operator==(const Column& o) const
    {
        // Types compare case-insensitively, so "integer" equals "INTEGER"; names must match
        // exactly.
        return name == o.name && type.compare(o.type, Qt::CaseInsensitive) == 0 && key == o.key;
    }
    QString text() const
    {
        // For example "ID INTEGER PRIMARY KEY", as used in LayoutFault's messages.
        return key ? name + QLatin1Char(' ') + type + QLatin1String(" PRIMARY KEY") : name + QLatin1Char(' ') + type;
    }
};

// The columns of a table in their order; empty when the file has no such table.
QVector<Column> columnsOf(const QSqlDatabase& db, const QString& table)
{
    QSqlQuery q(db);
    QVector<Column> columns;
    // The name comes from the fixed list of our tables, never from a file or a user.
    if (!q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)))
        return columns;
    while (q.next())
        columns.push_back({q.value(1).toString(), q.value(2).toString(), q.value(5).toInt() != 0});
    return columns;
}

// Our own layout, read once from a database made in memory from the schema.
const QHash<QString, QVector<Column>>& ourLayout()
{
    // Built once on first use. Failures of single schema statements are not checked; a table that
    // failed to be created simply has no columns here.
    static const QHash<QString, QVector<Column>> layout = [] {
        QHash<QString, QVector<Column>> tables;
        const QString name = QStringLiteral("qvr-layout");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QStringLiteral(":memory:"));
            if (db.open()) {
                QSqlQuery q(db);
                for (const QString& statement : SchemaStatements())
                    q.exec(statement);
                for (const QString& table : TableNames())
                    tables.insert(table, columnsOf(db, table));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return tables;
    }();
    return layout;
}

// SQLite keeps a WAL database's latest changes beside the file, where a copy of
// the file alone misses them; in DELETE mode the file holds every commit.
bool useDeleteJournal(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    // journal_mode answers with the mode now in force, so true means the file really is in DELETE
    // mode, not merely that the statement ran.
    return q.exec(QStringLiteral("PRAGMA journal_mode = DELETE")) && q.next() &&
           q.value(0).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) == 0;
}

} // namespace

// Returns an empty string when every table of TableNames exists as a table with exactly our
// columns in our order, otherwise a message for the first difference found. Tables outside the
// list are not looked at. If sqlite_master cannot be read, the first listed table is reported
// missing.
QString LayoutFault(const QSqlDatabase& db)
{
    // A view of the same name and columns is no table of ours.
    QStringList tables;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        while (q.next())
            tables << q.value(0).toString();
    }
    for (const QString& table : TableNames()) {
        const QVector<Column> theirs =
            tables.contains(table, Qt::CaseInsensitive) ? columnsOf(db, table) : QVector<Column>();
        const QVector<Column> ours = ourLayout().value(table);
        if (theirs.isEmpty())
            return QStringLiteral("no such table: %1").arg(table);
        // Walks to the longer of the two lists: with five columns in the file and six in ours, i
        // reaches 5 and reports our sixth column as lacking.
        for (qsizetype i = 0; i < std::max(theirs.size(), ours.size()); ++i) {
            if (i >= theirs.size())
                return QStringLiteral("the table %1 lacks its column %2").arg(table, ours[i].text());
            if (i >= ours.size())
                return QStringLiteral("the table %1 has the column %2, which no Quorvale database has")
                    .arg(table, theirs[i].text());
            if (!(theirs[i] == ours[i]))
                return QStringLiteral("the table %1 has the column %2 where a Quorvale database has %3")
                    .arg(table, theirs[i].text(), ours[i].text());
        }
    }
    return {};
}

DbError ErrorOf(const QSqlError& error)
{
    return DbError(errorNumber(error), errorText(error));
}

const QStringList& TableNames()
{
    // LayoutFault visits the tables in this order, so it names the earliest mismatch by this list.
    static const QStringList names{QStringLiteral("ScoreLog"),      QStringLiteral("ScoreDetails"),
                                   QStringLiteral("HandicapLog"),   QStringLiteral("CourseLog"),
                                   QStringLiteral("CourseDetails"), QStringLiteral("ScoringRecord"),
                                   QStringLiteral("UnratedTees"),   QStringLiteral("DBVersion")};
    return names;
}

Connection::Connection(QString name, QString path) : m_name(std::move(name)), m_path(std::move(path))
{
}

Connection::~Connection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Connection::db() const
{
    return QSqlDatabase::database(m_name, false);
}

// Returns null for an empty path, a path that is not a regular file (filesystem errors are
// swallowed into ec), a failed open or a file SQLite cannot read as a database. On those early
// returns db is destroyed before cn, so cn's destructor removes the connection name with no handle
// left.
std::unique_ptr<Connection> Connection::open(const QString& path)
{
    std::error_code ec;
    const std::filesystem::path p = path.toStdString();
    if (path.isEmpty() || !std::filesystem::is_regular_file(p, ec))
        return nullptr;
    const QString name = QStringLiteral("qvr-%1").arg(++g_connectionSerial);
    // Keeps the absolute path, so path() does not depend on the working directory.
    std::unique_ptr<Connection> cn(new Connection(name, QFileInfo(path).absoluteFilePath()));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(cn->path());
        // SQLite then waits up to this many milliseconds for a lock held by another connection
        // before failing as busy.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(g_busyTimeoutMs.load()));
        if (!db.open())
            return nullptr;
        // Reading the schema is the cheapest way to learn that the file really is SQLite.
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
            return nullptr;
        // Reads take the file's pages where they lie, mapped into memory, rather
        // than copying each page out of the file: a lifetime of hole rows is read
        // every time a statistics view or a chart needs it. (Writes still go
        // through the journal; a file replaced by a restore is renamed into
        // place, never cut short under the map.)
        probe.exec(QStringLiteral("PRAGMA mmap_size = 268435456"));
    }
    return cn;
}

// Skips the layout check, for files that are to be given the layout, such as CreateDatabase's
// empty file; still null unless DELETE mode took.
std::unique_ptr<Connection> OpenRawConnection(const QString& path)
{
    auto cn = Connection::open(path);
    if (!cn || !useDeleteJournal(cn->db()))
        return nullptr;
    return cn;
}

std::unique_ptr<Connection> OpenConnection(const QString& path)
{
    // A file that is not ours is looked at, never changed: the journal mode
    // is set only once the layout is known to be ours.
    auto cn = Connection::open(path);
    if (!cn || !LayoutFault(cn->db()).isEmpty() || !useDeleteJournal(cn->db()))
        return nullptr;
    return cn;
}

Resultset::Resultset(QStringList columns, QVector<QVector<QVariant>> rows)
    : m_columns(std::move(columns)),
      m_rows(std::move(rows))
{
}

// Case-insensitive; the first matching column wins and -1 means none.
int Resultset::columnIndex(const QString& name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant Resultset::value(int ordinal) const
{
    // Outside the rows, for a bad ordinal or for an unknown name (index -1) the answer is a null
    // QVariant rather than an error.
    if (eof() || bof() || ordinal < 0 || ordinal >= m_columns.size())
        return {};
    return m_rows[m_pos][ordinal];
}

QVariant Resultset::value(const QString& column) const
{
    return value(columnIndex(column));
}

QString Resultset::text(const QString& column) const
{
    const QVariant v = value(column);
    return v.isNull() ? QString() : v.toString();
}

int Resultset::integer(const QString& column, int fallback) const
{
    // The fallback is used whenever StoredValue::figure gives no value, including for an unknown
    // column.
    return StoredValue::figure(value(column)).value_or(fallback);
}

double Resultset::real(const QString& column, double fallback) const
{
    return StoredValue::real(value(column)).value_or(fallback);
}

namespace {

// The rows of one statement, or nothing with the driver's error in `error`.
std::unique_ptr<Resultset> runQuery(const Connection* cn, const QString& sql, const QVariantList& params,
                                    QSqlError& error)
{
    // Every row is read into memory before returning, so the Resultset outlives the query and
    // holds no lock on the file.
    if (!cn || !cn->db().isOpen()) {
        error = QSqlError(QString(), QStringLiteral("the database is not open"), QSqlError::ConnectionError);
        return nullptr;
    }
    QSqlQuery query(cn->db());
    query.setForwardOnly(true);
    QVariantList exact = params;
    if (!query.prepare(StoredValue::bindExactly(sql, exact))) {
        error = query.lastError();
        return nullptr;
    }
    for (const QVariant& p : std::as_const(exact))
        query.addBindValue(p);
    if (!query.exec()) {
        error = query.lastError();
        return nullptr;
    }
    const QSqlRecord record = query.record();
    QStringList columns;
    columns.reserve(record.count());
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    QVector<QVector<QVariant>> rows;
    while (query.next()) {
        QVector<QVariant> row(record.count());
        for (int i = 0; i < record.count(); ++i)
            row[i] = query.value(i);
        rows.push_back(std::move(row));
    }
    // An error while stepping through the rows is caught here, so a partial result is never
    // returned.
    if (query.lastError().isValid()) {
        error = query.lastError();
        return nullptr;
    }
    return std::make_unique<Resultset>(std::move(columns), std::move(rows));
}

} // namespace

std::unique_ptr<Resultset> OpenResultset(const Connection* cn, const QString& sql, const QVariantList& params)
{
    // Any failure, the cause included, comes back only as null; Rows is the throwing form.
    QSqlError ignored;
    return runQuery(cn, sql, params, ignored);
}

std::unique_ptr<Resultset> Rows(const Connection& cn, const QString& sql, const QVariantList& params,
                                const QString& failure)
{
    QSqlError error;
    auto rs = runQuery(&cn, sql, params, error);
    if (!rs)
        throw FailureWithCause(failure, ErrorOf(error));
    return rs;
}

// Failure "Unable to read the rounds." with cause "disk I/O error" gives "Unable to read the
// rounds: disk I/O error", keeping the cause's number. An empty cause description gives the
// failure text alone; an empty failure gives the cause unchanged.
DbError FailureWithCause(const QString& failure, const DbError& cause)
{
    if (cause.description().isEmpty())
        return DbError(cause.number(), failure);
    if (failure.isEmpty())
        return cause;
    QString what = failure;
    if (what.endsWith(QLatin1Char('.')))
        what.chop(1);
    return DbError(cause.number(), what + QStringLiteral(": ") + cause.description());
}

QStringList FirstColumn(const Connection& cn, const QString& sql, const QVariantList& params, const QString& failure)
{
    auto rs = Rows(cn, sql, params, failure);
    QStringList out;
    out.reserve(rs->rowCount());
    for (; !rs->eof(); rs->moveNext())
        out << rs->value(0).toString();
    return out;
}

QStringList FirstColumnExactly(const Connection& cn, const QString& sql, const QVariantList& params,
                               const QString& failure)
{
    auto rs = Rows(cn, sql, params, failure);
    QStringList out;
    out.reserve(rs->rowCount());
    for (; !rs->eof(); rs->moveNext())
        out << StoredValue::exactText(rs->value(0));
    return out;
}

QString NameMatches(const QString& column, const QString& name, const QString& value)
{
    // An empty name matches both NULL and '', so NameMatches("Course", "", x) gives
    // "IFNULL(Course, '') = ''" and x is not used.
    if (name.isEmpty())
        return QStringLiteral("IFNULL(%1, '') = ''").arg(column);
    return column + QStringLiteral(" = ") + value;
}

QString NameIs(const QString& column, const QString& name, QVariantList& params)
{
    // The parameter is added only when the condition will contain its "?", keeping placeholders
    // and parameters in step.
    if (!name.isEmpty())
        params << name;
    return NameMatches(column, name, QStringLiteral("?"));
}

int BusyTimeoutMs()
{
    return g_busyTimeoutMs.load();
}

void SetBusyTimeoutMs(int milliseconds)
{
    g_busyTimeoutMs.store(milliseconds);
}

const Connection& Required(const Connection* cn)
{
    // Turns a missing connection into the same DbError type as every other failure here.
    if (!cn)
        throw DbError(-1, QStringLiteral("The database is not open."));
    return *cn;
}

int Execute(const Connection& cn, const QString& sql, const QVariantList& params)
{
    QSqlQuery q = prepared(cn, sql, params);
    return q.numRowsAffected();
}

qint64 Insert(const Connection& cn, const QString& sql, const QVariantList& params)
{
    QSqlQuery q = prepared(cn, sql, params);
    // lastInsertId is the new row's rowid; an invalid id becomes 0.
    return q.lastInsertId().toLongLong();
}

QVariant Scalar(const Connection& cn, const QString& sql, const QVariantList& params)
{
    QSqlQuery q = prepared(cn, sql, params);
    // No row without an error gives a null QVariant, so an empty result and a NULL value look the
    // same to the caller.
    if (!q.next()) {
        if (q.lastError().isValid())
            raise(q.lastError());
        return {};
    }
    return q.value(0);
}

// BEGIN and COMMIT run as statements of their own: QSqlDatabase's transaction
// calls report a failure without SQLite's result code ("database or disk is
// full" would come without its 13).
Transaction::Transaction(const Connection& cn) : m_db(cn.db())
{
    QSqlQuery begin(m_db);
    if (!begin.exec(QStringLiteral("BEGIN")))
        raise(begin.lastError());
}

Transaction::~Transaction()
{
    // Rolls back whatever was not committed, including when an exception unwinds past the
    // transaction.
    if (!m_done)
        m_db.rollback();
}

void Transaction::commit()
{
    QSqlQuery commit(m_db);
    if (!commit.exec(QStringLiteral("COMMIT"))) {
        const QSqlError error = commit.lastError();
        // The failed COMMIT statement is finished before the rollback; the flag then keeps the
        // destructor from rolling back a second time, and COMMIT's own error is the one raised.
        commit.finish();
        m_db.rollback();
        m_done = true;
        raise(error);
    }
    m_done = true;
}

QStringList SchemaStatements()
{
    initSchemaResource();
    QFile file(QStringLiteral(":/data/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(-1, QStringLiteral("The database layout is missing from the program."));
    QString text;
    // Drops whole lines whose first non-blank characters are "--"; a comment after code on the
    // same line stays.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (!line.trimmed().startsWith(QLatin1String("--")))
            text += line + QLatin1Char('\n');
    }
    QStringList statements;
    // Splits at every ';', so no statement in the schema may contain a ';' of its own.
    for (const QString& s : text.split(QLatin1Char(';'))) {
        if (!s.trimmed().isEmpty())
            statements << s.trimmed();
    }
    return statements;
}

void CreateDatabase(const QString& path, const QString& unratedTeesCsv)
{
    std::error_code ec;
    // Refuses to create over any existing path; a filesystem error counts as not existing.
    if (std::filesystem::exists(path.toStdString(), ec))
        throw DbError(-1, QStringLiteral("The file %1 exists already.").arg(path));
    QFile csv(unratedTeesCsv);
    if (!csv.open(QIODevice::ReadOnly | QIODevice::Text))
        throw DbError(-1, QStringLiteral("Unable to read %1.").arg(unratedTeesCsv));
    {
        // A zero-length file is an empty SQLite database, so the raw connection can open it and
        // the schema is run into it.
        QFile create(path);
        if (!create.open(QIODevice::WriteOnly))
            throw DbError(-1, QStringLiteral("Unable to create %1.").arg(path));
    }
    auto cn = OpenRawConnection(path);
    if (!cn) {
        QFile::remove(path);
        throw DbError(-1, QStringLiteral("Unable to create %1.").arg(path));
    }
    try {
        Transaction tx(*cn);
        for (const QString& statement : SchemaStatements())
            Execute(*cn, statement);
        QTextStream in(&csv);
        // The heading line is skipped; lines with fewer than five comma-separated fields are
        // skipped, fields past the fifth are ignored and unreadable numbers become 0.
        in.readLine(); // the heading
        while (!in.atEnd()) {
            const QStringList f = in.readLine().split(QLatin1Char(','));
            if (f.size() < 5)
                continue;
            Execute(*cn,
                    QStringLiteral("INSERT INTO UnratedTees (Gender, MinDistance, MaxDistance, RatingChange, "
                                   "SlopeChange) VALUES (?, ?, ?, ?, ?)"),
                    {f[0].trimmed(), f[1].trimmed().toInt(), f[2].trimmed().toInt(), f[3].trimmed().toDouble(),
                     f[4].trimmed().toInt()});
        }
        // Records kDatabaseVersion in the same transaction, so a file that has it has also all its
        // tables and unrated tees.
        Execute(*cn, QStringLiteral("INSERT INTO DBVersion (DatabaseVersion) VALUES (?)"), {kDatabaseVersion});
        tx.commit();
    } catch (...) {
        // The connection is closed first, so the file is no longer held open when it is removed;
        // the error then goes on to the caller.
        cn.reset();
        QFile::remove(path);
        throw;
    }
}

QString DateText(const QDate& date)
{
    // Gives the yyyy-MM-dd form; an invalid date gives an empty string.
    return date.toString(Qt::ISODate);
}

QDate DateValue(const QVariant& stored)
{
    if (stored.isNull())
        return {};
    if (stored.metaType().id() == QMetaType::QDate)
        return stored.toDate();
    // left(10) keeps the date part of a stored date-time text; text that does not parse gives an
    // invalid QDate.
    return QDate::fromString(stored.toString().left(10), Qt::ISODate);
}

} // namespace basDatabase
