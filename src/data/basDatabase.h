#pragma once

#include "common/ReportedError.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

// The one way the program reaches its database file.
namespace basDatabase {

// A failure of the database layer that the caller reports (the common error
// report shows "Error <number>: <description>").
class DbError : public ReportedError {
public:
    using ReportedError::ReportedError;
};

// The error of a failed statement, for the common error report.
DbError ErrorOf(const QSqlError& error);

// The names of the eight tables every database of ours has.
const QStringList& TableNames();

// The layout version written into DBVersion by this build.
constexpr int kDatabaseVersion = 1;

// One open link to one database file. Closing happens when the object dies.
class Connection {
public:
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QSqlDatabase db() const;
    QString path() const { return m_path; }

private:
    friend std::unique_ptr<Connection> OpenConnection(const QString& path);
    friend std::unique_ptr<Connection> OpenRawConnection(const QString& path);
    // Opens an existing SQLite file as it is, or returns nothing.
    static std::unique_ptr<Connection> open(const QString& path);
    explicit Connection(QString name, QString path);
    QString m_name;
    QString m_path;
};

// A scrollable snapshot of the rows of one statement, positioned on its first
// row when it has one. Columns are reached by name (letter case ignored) or by
// position.
class Resultset {
public:
    Resultset(QStringList columns, QVector<QVector<QVariant>> rows);

    bool eof() const { return m_rows.isEmpty() || m_pos >= m_rows.size(); }
    bool bof() const { return m_rows.isEmpty() || m_pos < 0; }
    bool isEmpty() const { return m_rows.isEmpty(); }
    void moveFirst() { m_pos = 0; }
    void moveLast() { m_pos = static_cast<int>(m_rows.size()) - 1; }
    void moveNext()
    {
        if (m_pos < m_rows.size())
            ++m_pos;
    }
    void movePrevious()
    {
        if (m_pos >= 0)
            --m_pos;
    }
    void moveTo(int row) { m_pos = row; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    int position() const { return m_pos; }

    int columnCount() const { return static_cast<int>(m_columns.size()); }
    QString columnName(int ordinal) const { return m_columns.value(ordinal); }
    int columnIndex(const QString& name) const; // -1 when there is none
    // The current row's value; an invalid QVariant when off the rows or the
    // column does not exist. A stored NULL reads as a null QVariant.
    QVariant value(const QString& column) const;
    QVariant value(int ordinal) const;
    // Convenience readers: a NULL or missing value reads as the fallback, and
    // so does a number that is no whole golf figure (integer) or one-decimal
    // value (real) by the rules of StoredValue.
    QString text(const QString& column) const;
    int integer(const QString& column, int fallback = 0) const;
    double real(const QString& column, double fallback = 0.0) const;

    const QVector<QVector<QVariant>>& rows() const { return m_rows; }

private:
    QStringList m_columns;
    QVector<QVector<QVariant>> m_rows;
    int m_pos = 0;
};

// Opens an existing database of ours. Returns nothing, without any message,
// when the file is missing, is not an SQLite database or its tables are not
// exactly ours (LayoutFault). Never creates a file. Every connection keeps its
// journal in DELETE mode, so the file alone always holds every commit.
std::unique_ptr<Connection> OpenConnection(const QString& path);

// What keeps the file open on db from being a database of ours: a missing
// table, or a table whose columns differ from schema.sql's in name, order,
// declared type or key ("no such table: ScoreLog", "the table HandicapLog
// lacks its column HomeCourseName TEXT"). Empty when every table is ours.
QString LayoutFault(const QSqlDatabase& db);
// Opens any existing SQLite file without checking its tables (the upgrade
// reads older layouts through this). Never creates a file.
std::unique_ptr<Connection> OpenRawConnection(const QString& path);

// How long a statement waits for another program's lock on the file before it
// fails, for the connections opened from now on. 2 seconds unless set.
int BusyTimeoutMs();
void SetBusyTimeoutMs(int milliseconds);

// The one test that the program's database is open: the connection, or
// DbError "The database is not open." when there is none.
const Connection& Required(const Connection* cn);

// Runs one statement with bound parameters and returns its rows, or nothing
// when anything fails. Shows no message.
std::unique_ptr<Resultset> OpenResultset(const Connection* cn, const QString& sql, const QVariantList& params = {});
// The same for a caller that needs the rows: throws DbError whose description
// is `failure` followed by SQLite's own cause ("Unable to read the data of the
// round: database is locked"), and whose number is SQLite's.
std::unique_ptr<Resultset> Rows(const Connection& cn, const QString& sql, const QVariantList& params,
                                const QString& failure);
// The error Rows() throws: `failure` followed by the cause's description
// (`failure` alone when SQLite gave none), with the cause's number.
DbError FailureWithCause(const QString& failure, const DbError& cause);
// The first column of every row, as text; DbError as Rows.
QStringList FirstColumn(const Connection& cn, const QString& sql, const QVariantList& params, const QString& failure);
// The same for a statement that selects its column as StoredValue::sqlBytes():
// each text exactly as stored (StoredValue::exactText), so that it finds its
// own rows again even when it is no UTF-8.
QStringList FirstColumnExactly(const Connection& cn, const QString& sql, const QVariantList& params,
                               const QString& failure);

// The test that a name column (golfer, course or tees) holds the name, with
// the name bound. The lists show a name stored without a value (an old
// database may hold such rows) as empty text, so an empty name matches those
// rows as well as empty text. The column comes from the schema, never from
// text, with its table's name or alias where the statement needs it ("s.Tees").
QString NameIs(const QString& column, const QString& name, QVariantList& params);
// The same test with the name held by `value`: "?", bound by the caller, or
// the column of another table in the statement that holds the same name
// ("d.LastName = s.LastName" joins two tables' rows of one golfer). An empty
// name is tested on the column alone, as NameIs tests it: a stored NULL equals
// nothing in SQL, not even another NULL. Binds nothing.
QString NameMatches(const QString& column, const QString& name, const QString& value);

// Runs one statement that returns no rows. Throws DbError on failure.
// Returns the number of rows changed.
int Execute(const Connection& cn, const QString& sql, const QVariantList& params = {});

// Runs an INSERT and returns the new row's id (the ScoreIndex of a ScoreLog row).
qint64 Insert(const Connection& cn, const QString& sql, const QVariantList& params = {});

// A single value of a query (COUNT and the like); throws DbError on failure,
// returns an invalid QVariant when there is no row.
QVariant Scalar(const Connection& cn, const QString& sql, const QVariantList& params = {});

// One transaction on a connection: committed by commit(), rolled back when the
// object dies without it.
class Transaction {
public:
    explicit Transaction(const Connection& cn);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    QSqlDatabase m_db;
    bool m_done = false;
};

// Makes a new database file with our layout and reference rows (UnratedTees
// from the CSV file, DBVersion). Throws DbError on failure; refuses to
// overwrite an existing file.
void CreateDatabase(const QString& path, const QString& unratedTeesCsv);

// The schema statements, one per element.
QStringList SchemaStatements();

// Dates travel as ISO text.
QString DateText(const QDate& date);
QDate DateValue(const QVariant& stored);

} // namespace basDatabase
