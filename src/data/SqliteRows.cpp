/*
 * Reads the rows of one statement through SQLite's own C interface, on the handle that lies under
 * a Qt SQL connection. The constructor finds that handle, prepares the statement and binds each
 * parameter by its QVariant type. next() then steps from row to row. The column readers look at
 * how the current row stores each value and give it in the shape the Qt driver gives it. Any
 * SQLite failure goes through fail(), which throws with the caller's failure text, SQLite's
 * message and its code. StampOf and GolferHoleRows build on this class: the first reads a
 * connection's change counters, the second writes the SQL for a golfer's hole rows.
 */
#include "data/SqliteRows.h"

#include "data/GolferRows.h"
#include "data/StoredValue.h"
#include "data/basDatabase.h"

#include <QSqlDriver>

#include <sqlite3.h>

namespace basDatabase {

namespace {

// The driver hands over its native handle as a QVariant. A handle is taken only when its type name
// is "sqlite3*"; any other driver, or a connection without a driver, gives null, and the
// constructor then throws "The database is not open."
sqlite3* handleOf(const Connection& cn)
{
    const QVariant v = cn.db().driver() ? cn.db().driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    // The QVariant stores the pointer itself, and constData() points at that stored pointer, which
    // is read out here.
    return *static_cast<sqlite3* const*>(v.constData());
}

} // namespace

SqliteRows::SqliteRows(const Connection& cn, const QString& sql, const QVariantList& params, const QString& failure)
    : m_failure(failure)
{
    sqlite3* db = handleOf(cn);
    if (!db)
        throw FailureWithCause(failure, DbError(0, QStringLiteral("The database is not open.")));
    m_db = db;
    // The length is given in bytes, not characters: "abc" passes 6.
    const int prepared =
        sqlite3_prepare16_v2(db, sql.utf16(), static_cast<int>(sql.size() * sizeof(QChar)), &m_stmt, nullptr);
    // m_statement is fully built before any check can throw, so a statement already prepared is
    // finalized when fail() throws out of the constructor.
    m_statement.reset(m_stmt);
    if (prepared != SQLITE_OK)
        fail(prepared);
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& p = params[i];
        int rc = SQLITE_OK;
        // A null QVariant of any type binds as NULL. SQLite numbers its parameters from 1, hence i
        // + 1.
        switch (p.isNull() ? QMetaType::UnknownType : p.metaType().id()) {
        case QMetaType::UnknownType: rc = sqlite3_bind_null(m_stmt, i + 1); break;
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Short:
        // Every whole type is bound as a 64-bit integer; true binds 1 and false binds 0.
        case QMetaType::UShort: rc = sqlite3_bind_int64(m_stmt, i + 1, p.toLongLong()); break;
        case QMetaType::Double:
        case QMetaType::Float: rc = sqlite3_bind_double(m_stmt, i + 1, p.toDouble()); break;
        default: {
            // A date binds as its DateText(); any other type binds as its toString().
            const QString text = p.metaType().id() == QMetaType::QDate ? DateText(p.toDate()) : p.toString();
            // A text that carries byte units (see StoredValue) is bound as the exact bytes they
            // stand for, so a name stored in another encoding matches its rows. SQLITE_TRANSIENT
            // makes SQLite copy the bytes, because bytes and text are gone by the time the
            // statement runs.
            if (StoredValue::holdsBytes(text)) {
                const QByteArray bytes = StoredValue::bytesOf(text);
                rc = sqlite3_bind_text(m_stmt, i + 1, bytes.constData(), static_cast<int>(bytes.size()),
                                       SQLITE_TRANSIENT);
                break;
            }
            rc = sqlite3_bind_text16(m_stmt, i + 1, text.utf16(), static_cast<int>(text.size() * sizeof(QChar)),
                                     SQLITE_TRANSIENT);
            break;
        }
        }
        if (rc != SQLITE_OK)
            fail(rc);
    }
}

SqliteRows::~SqliteRows() = default;

void SqliteRows::Finalize::operator()(sqlite3_stmt* stmt) const
{
    sqlite3_finalize(stmt);
}

// sqlite3_errmsg16 gives the connection's latest message as zero-terminated UTF-16, and
// QString(const QChar*) reads it up to the terminator.
void SqliteRows::fail(int code) const
{
    const auto* message = static_cast<const QChar*>(sqlite3_errmsg16(static_cast<sqlite3*>(m_db)));
    throw FailureWithCause(m_failure, DbError(code, message ? QString(message) : QString()));
}

// SQLITE_ROW means a row is ready to read, and SQLITE_DONE means the rows have ended. Any other
// code, such as a busy or locked database, throws through fail(), which never returns.
bool SqliteRows::next()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail(rc);
}

int SqliteRows::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

int SqliteRows::columnIndex(const QString& name) const
{
    // Each call searches the columns in order, and the first match wins: "lastname" finds
    // "LastName".
    for (int i = 0; i < columnCount(); ++i) {
        const auto* chars = static_cast<const QChar*>(sqlite3_column_name16(m_stmt, i));
        if (chars && name.compare(QString(chars), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool SqliteRows::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

SqliteRows::Stored SqliteRows::stored(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER: return Stored::Whole;
    case SQLITE_FLOAT: return Stored::Real;
    case SQLITE_TEXT: return Stored::Text;
    case SQLITE_BLOB: return Stored::Blob;
    default: return Stored::Null;
    }
}

qint64 SqliteRows::whole(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

std::optional<qint64> SqliteRows::storedWhole(int column) const
{
    // One call into the statement, then the value's own readers.
    sqlite3_value* v = sqlite3_column_value(m_stmt, column);
    // Only a value stored as an integer counts here: a real 72.0 or the text "72" gives nothing.
    if (sqlite3_value_type(v) != SQLITE_INTEGER)
        return std::nullopt;
    return sqlite3_value_int64(v);
}

std::optional<int> SqliteRows::figure(int column) const
{
    // One call into the statement, then the value's own readers, as storedWhole().
    sqlite3_value* v = sqlite3_column_value(m_stmt, column);
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: {
        const qint64 n = sqlite3_value_int64(v);
        // A stored integer is range-checked directly: 40000 is above kFigureMax and gives nothing.
        if (n < StoredValue::kFigureMin || n > StoredValue::kFigureMax)
            return std::nullopt;
        return static_cast<int>(n);
    }
    case SQLITE_NULL: return std::nullopt;
    // Reals, texts and blobs go through value() and StoredValue::figure(): 71.6 reads as 72, the
    // text " 72 " as 72, and a blob as nothing.
    default: return StoredValue::figure(value(column));
    }
}

QVariant SqliteRows::value(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(m_stmt, column));
    // A null QVariant of type QString, the way the Qt driver gives NULL: isNull() is true, yet its
    // type is still QString.
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(m_stmt, column)),
                                   sqlite3_column_bytes(m_stmt, column)));
    default: return QVariant(text(column));
    }
}

QString SqliteRows::text(int column) const
{
    // SQLite converts a value of any other type to UTF-16 text. NULL gives a null pointer, and so
    // an empty string.
    const auto* chars = static_cast<const QChar*>(sqlite3_column_text16(m_stmt, column));
    if (!chars)
        return {};
    // The byte count is halved into QChars: 10 bytes make 5 characters.
    return QString(chars, sqlite3_column_bytes16(m_stmt, column) / static_cast<int>(sizeof(QChar)));
}

} // namespace basDatabase

namespace basDatabase {

bool SqliteRows::isText(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_TEXT;
}

QByteArrayView SqliteRows::utf8(int column) const
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return bytes ? QByteArrayView(bytes, sqlite3_column_bytes(m_stmt, column)) : QByteArrayView();
}

QString SqliteRows::sharedText(int column, QString& previous) const
{
    // A stored text equal to the one before is compared in its stored bytes:
    // a code that repeats row after row makes no new string at all.
    if (!previous.isEmpty() && isText(column)) {
        const QByteArrayView bytes = utf8(column);
        // The stored UTF-8 is compared with previous without decoding it. When they are equal,
        // previous is returned, and the caller's string data is shared. An empty previous always
        // takes the slow path.
        if (QAnyStringView::equal(QUtf8StringView(bytes.data(), bytes.size()), previous))
            return previous;
    }
    QString now = text(column);
    // previous then holds the text of this row, for the next one to compare against. For "P", "P",
    // "B", the second row decodes nothing, and the third replaces previous with "B".
    if (now != previous)
        previous = std::move(now);
    return previous;
}

QDate SqliteRows::date(int column) const
{
    // The stored form, yyyy-MM-dd, is read straight from its bytes; anything
    // else the way DateValue() reads it.
    const unsigned char* t =
        sqlite3_column_type(m_stmt, column) == SQLITE_TEXT ? sqlite3_column_text(m_stmt, column) : nullptr;
    // Only the first ten bytes are checked, so "yyyy-MM-dd hh:mm" still reads as its date. Digits
    // that form no calendar date, such as month 13, give an invalid QDate.
    if (t && sqlite3_column_bytes(m_stmt, column) >= 10) {
        const auto digit = [t](int i) { return t[i] >= '0' && t[i] <= '9'; };
        if (digit(0) && digit(1) && digit(2) && digit(3) && t[4] == '-' && digit(5) && digit(6) && t[7] == '-' &&
            digit(8) && digit(9)) {
            const auto n = [t](int i, int len) {
                int v = 0;
                for (int k = 0; k < len; ++k)
                    v = v * 10 + (t[i + k] - '0');
                return v;
            };
            return QDate(n(0, 4), n(5, 2), n(8, 2));
        }
    }
    return DateValue(value(column));
}

ChangeStamp StampOf(const Connection& cn)
{
    ChangeStamp s;
    s.connection = cn.db().connectionName();
    try {
        // One statement reads the three counters together, so they describe a single moment. The
        // failure text is empty, because a DbError is caught below.
        SqliteRows q(cn,
                     QStringLiteral("SELECT total_changes(), d.data_version, s.schema_version "
                                    "FROM pragma_data_version AS d, pragma_schema_version AS s"),
                     {}, QString());
        if (q.next()) {
            // A NULL or non-integer counter reads as -1, and a changes of -1 makes the stamp
            // invalid.
            s.changes = q.storedWhole(0).value_or(-1);
            s.version = q.storedWhole(1).value_or(-1);
            s.schema = q.storedWhole(2).value_or(-1);
        }
    } catch (const DbError&) {
        // When the read fails, valid() turns false whatever else was read.
        s.changes = -1;
    }
    return s;
}

QString GolferHoleRows(const QString& columns, const QString& lastName, const QString& firstName, const QDate& since,
                       QVariantList& params, const QString& condition)
{
    // condition is joined with AND, and its parameters follow those added here.
    const QString also = condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition;
    if (!since.isValid()) {
        QString sql = QStringLiteral("SELECT %1 FROM ScoreDetails WHERE %2%3")
                          .arg(columns, GolferIs(lastName, firstName, params), also);
        // The golfer's index puts a round's rows of one spelling of a name apart
        // from those of the other: her rows are put round by round. "+" keeps
        // the read on the golfer's index (not the one of the keys, which would
        // sift every golfer's rows); the sort of her rows is all it adds. A
        // golfer with both names is read as ever, in one run by her index.
        if (GolferHasTwoSpellings(lastName, firstName))
            sql += QStringLiteral(" ORDER BY +ScoreIndex, rowid");
        return sql;
    }
    QString prefixed;
    for (const QString& column : columns.split(QLatin1Char(','))) {
        if (!prefixed.isEmpty())
            prefixed += QStringLiteral(", ");
        // With a date, ScoreLog joins in and shares column names with ScoreDetails, so each column
        // gets the d. prefix: "Hole, Putts" becomes "d.Hole, d.Putts". The list is split at every
        // comma.
        prefixed += QStringLiteral("d.") + column.trimmed();
    }
    const QString golferIs = GolferIs(lastName, firstName, params, QStringLiteral("s"));
    // The date follows the golfer's parameters, which is the order of the placeholders in the
    // WHERE clause. In SQLite, CROSS JOIN fixes the loop order: rounds are found first, then their
    // hole rows.
    params << DateText(since);
    // Each round's rows by the golfer's index of the hole rows.
    return QStringLiteral("SELECT %1 FROM ScoreLog AS s CROSS JOIN ScoreDetails AS d ON %2 "
                          "AND d.ScoreIndex = s.ScoreIndex WHERE %3 AND s.Date >= ?%4")
        .arg(prefixed, SameGolfer(lastName, firstName, QStringLiteral("d"), QStringLiteral("s")), golferIs, also);
}

} // namespace basDatabase
