#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QVariant>

#include <QVector>

#include <algorithm>
#include <memory>
#include <optional>

struct sqlite3_stmt;

namespace basDatabase {

class Connection;

// One read-only statement run through SQLite's own interface on a connection's
// handle, for the reads of tens of thousands of rows, where the Qt SQL layer's
// cost per value shows. Values read the way the Qt SQL driver gives them, so
// code moved onto this reads every stored value as it did. A failure is
// reported as Rows() reports it: DbError with `failure` followed by SQLite's
// own cause ("Unable to read the rounds: database is locked") and SQLite's number.
class SqliteRows {
public:
    // Prepares the statement and binds the parameters (texts, whole numbers,
    // dates as ISO text, nulls). Throws DbError when the statement cannot run.
    SqliteRows(const Connection& cn, const QString& sql, const QVariantList& params, const QString& failure);
    ~SqliteRows();
    SqliteRows(const SqliteRows&) = delete;
    SqliteRows& operator=(const SqliteRows&) = delete;

    // Steps to the next row: false after the last. Throws DbError on failure.
    bool next();

    int columnCount() const;
    // A column by its name in the statement (letter case ignored); -1 when there is none.
    int columnIndex(const QString& name) const;

    bool isNull(int column) const;
    // How the value is stored, and a whole number's value, for readers that
    // branch on it once a value.
    enum class Stored { Whole, Real, Text, Blob, Null };
    Stored stored(int column) const;
    qint64 whole(int column) const;
    // The value as the Qt SQL driver gives it: a whole number as qlonglong, a
    // real as double, a text as QString, a blob as QByteArray, NULL as a null QString.
    QVariant value(int column) const;
    // The stored whole number when the value is stored as one (the usual case),
    // else nothing: the caller then reads value() with its own rule.
    std::optional<qint64> storedWhole(int column) const;
    // The value as a whole golf figure, as StoredValue::figure() reads it:
    // nothing for NULL, text that is no number or a value out of its range.
    std::optional<int> figure(int column) const;
    // A text value; empty for NULL. Other types as their text.
    QString text(int column) const;
    // Whether the value is stored as text, and its bytes as stored (UTF-8),
    // valid until the next row: for reading texts that repeat without making
    // a string of each.
    bool isText(int column) const;
    QByteArrayView utf8(int column) const;
    // The same text, sharing `previous` (the column's text of a row before)
    // when they are equal: codes that repeat row after row are kept once.
    QString sharedText(int column, QString& previous) const;
    // A stored date, as DateValue() reads the value.
    QDate date(int column) const;

private:
    [[noreturn]] void fail(int code) const;

    struct Finalize {
        void operator()(sqlite3_stmt* stmt) const;
    };
    void* m_db = nullptr; // the connection's sqlite3 handle
    QString m_failure;
    std::unique_ptr<sqlite3_stmt, Finalize> m_statement;
    sqlite3_stmt* m_stmt = nullptr; // m_statement's, for short
};

// What a connection has seen change: its own writes, commits by other
// connections and changes of the layout (which neither of the first two counts).
// Rows read under a stamp are what a new read would give while the connection's
// stamp stays the same.
struct ChangeStamp {
    QString connection;
    qint64 changes = -1; // the connection's total_changes()
    qint64 version = -1; // PRAGMA data_version
    qint64 schema = -1;  // PRAGMA schema_version
    bool valid() const { return changes >= 0; }
    bool operator==(const ChangeStamp&) const = default;
};
// The stamp of a connection now; not valid when it cannot be read.
ChangeStamp StampOf(const Connection& cn);

// A statement of a golfer's hole rows with the columns given (of the table
// ScoreDetails, named as they are); its parameters are added to `params`. A
// hole row belongs to the round with its ScoreIndex and golfer, so the caller
// keeps the rows whose ScoreIndex is one of the golfer's rounds it read. Every
// round's rows come together, by ScoreIndex, whatever the spelling of a name
// they hold (GolferHasTwoSpellings()); within a round in the order they were
// written (put them in hole order with InHoleOrder()).
// Without `since` (an invalid date), the rows are read by the golfer's index on
// the hole rows, the plainest read of them; with it, only the rows of the
// rounds dated on or after it, through those rounds. `condition`: a further
// test of the hole rows, on columns only ScoreDetails has (PAR, Putts), named
// bare; the caller adds its parameters to `params` after this call.
QString GolferHoleRows(const QString& columns, const QString& lastName, const QString& firstName, const QDate& since,
                       QVariantList& params, const QString& condition = QString());

// Puts each run of rows of one round in the order of their hole numbers
// (rows are written in hole order, so this rarely moves anything).
template <class Row, class RoundOf, class HoleOf>
void InHoleOrder(QVector<Row>& rows, RoundOf roundOf, HoleOf holeOf)
{
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype j = i + 1;
        while (j < rows.size() && roundOf(rows[j]) == roundOf(rows[i]))
            ++j;
        const auto byHole = [&holeOf](const Row& a, const Row& b) { return holeOf(a) < holeOf(b); };
        if (!std::is_sorted(rows.begin() + i, rows.begin() + j, byHole))
            std::stable_sort(rows.begin() + i, rows.begin() + j, byHole);
        i = j;
    }
}

} // namespace basDatabase
