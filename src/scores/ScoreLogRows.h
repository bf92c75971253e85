#pragma once

#include "data/basDatabase.h"
#include "handicap/HandicapEngine.h"
#include "scores/GridModel.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <array>
#include <memory>

namespace basDatabase {
class SqliteRows;
}

// Every ScoreLog row of one golfer, read by one query: what the handicap
// recomputation and the score log both work from. A golfer has thousands of
// rounds, so a row is kept as typed fields (texts as numbers into one table of
// the distinct texts), about a tenth of the size of a row of QVariants. A value
// that does not fit its field's type (text in a number column, say) is kept
// aside as read, so every value reads back exactly as the database gave it.
class ScoreLogRows {
public:
    // The ScoreLog columns, in the table's order.
    enum Field {
        LastName,
        FirstName,
        CourseName,
        Tees,
        Date,
        ScoreIndex,
        Holes,
        Score,
        AdjustedScore,
        Rating,
        Slope,
        Differential,
        Used,
        Details,
        Type,
        Penalties,
        LostBalls,
        Bunkers,
        SandSaves,
        AttemptedSaves,
        CombinedIndex,
        FieldCount
    };
    // The column names, in Field order.
    static const QStringList& fieldNames();
    // A column by its name (letter case ignored); -1 when there is none.
    static int fieldOf(const QString& name);

    // The golfer's rows in the order `orderBy` gives (an ORDER BY clause made
    // from a fixed list, never from caller text). Throws basDatabase::DbError.
    static std::shared_ptr<ScoreLogRows> Read(const basDatabase::Connection& cn, const QString& lastName,
                                              const QString& firstName, const QString& orderBy);
    // No rows (what a log shows after a failed read).
    ScoreLogRows() = default;

    int size() const { return static_cast<int>(m_rows.size()); }

    // A value as the database gave it: a null QVariant for NULL.
    QVariant value(int row, int field) const;
    // A value as text in a grid cell or a printout; NULL shows empty.
    QString text(int row, int field, GridModel::Format format = GridModel::Format::Plain) const;
    // text(...).size(), counted from the typed fields without making the text.
    int textLength(int row, int field, GridModel::Format format) const;

    // The rows as the handicap computation takes them (read as the recomputation
    // always read them: a NULL rating counts as 0, and so on; a NULL adjusted
    // score is none, so the scoring record keeps it NULL as the log shows it blank).
    QVector<HandicapEngine::Round> rounds() const;
    // Records new Used/CombinedIndex marks (after they were written).
    void applyMarks(const QVector<HandicapEngine::RoundMark>& marks);
    // A copy of the rows without the round of this ScoreIndex, as a read gives
    // them once that round is deleted (to be restamped after the deletion);
    // `removed` counts the rows left out.
    std::shared_ptr<ScoreLogRows> without(qint64 scoreIndex, int* removed) const;

    // Whether the row passes the "used scores" filter (Used is Y or C, letter
    // case ignored) and the "current year" filter (Date on or after `from`,
    // compared as the stored text is).
    bool isUsed(int row) const;
    bool isOnOrAfter(int row, const QDate& from) const;

    // Who was read, in which order, from which connection and when: rows are
    // only reused while the database cannot have changed since they were read.
    struct Source {
        QString connection;
        QString lastName;
        QString firstName;
        QString orderBy;
        qint64 changes = -1; // the connection's total_changes() then
        qint64 version = -1; // PRAGMA data_version then (changes by other connections)
        qint64 schema = -1;  // PRAGMA schema_version then
        bool operator==(const Source&) const = default;
    };
    const Source& source() const { return m_source; }
    // The stamp of a connection now; `changes` is -1 when it cannot be read.
    static Source Stamp(const basDatabase::Connection& cn);
    // After writes this program mirrored into the rows (the marks).
    void restamp(const basDatabase::Connection& cn);
    // True while these rows are what a new read of the same golfer in the same
    // order on `cn` would give.
    bool isCurrent(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName,
                   const QString& orderBy) const;

private:
    struct Row {
        qint64 scoreIndex = 0;
        qint64 combinedIndex = 0;
        double rating = 0;
        double differential = 0;
        qint32 date = 0; // Julian day
        qint32 score = 0;
        qint32 adjustedScore = 0;
        qint32 slope = 0;
        qint32 details = 0;
        qint32 penalties = 0;
        qint32 lostBalls = 0;
        qint32 bunkers = 0;
        qint32 sandSaves = 0;
        qint32 attemptedSaves = 0;
        quint32 texts[7] = {}; // LastName, FirstName, CourseName, Tees, Holes, Used, Type into m_texts
        quint32 nulls = 0;     // one bit per Field
        quint32 odd = 0;       // one bit per Field: the value is in m_odd
    };

    static bool isText(int field);
    // The 32-bit field of a whole-number column other than the two indexes.
    static qint32* wholeField(Row& row, int field);
    static const qint32* wholeField(const Row& row, int field);
    quint32 intern(const QString& text);
    // The same for a text read as its UTF-8 bytes: a text seen before costs no string.
    quint32 intern(QByteArrayView utf8);
    // The same for the text of a text field (by its place in Row::texts) read row after row.
    quint32 internInColumn(int slot, QByteArrayView utf8);
    // Reads one row's field from a statement into the row.
    void read(Row& row, int rowNumber, int field, const basDatabase::SqliteRows& q);
    void store(Row& row, int rowNumber, int field, const QVariant& value);
    const QString& textOf(const Row& row, int field) const;
    bool isNull(const Row& row, int field) const { return row.nulls & (1u << field); }
    bool isOdd(const Row& row, int field) const { return row.odd & (1u << field); }
    QVariant oddValue(int row, int field) const;
    // A key or a figure, 0 where figure() or the key has none.
    qint64 integer(int row, int field) const;
    // A whole figure (not a key) as the log shows it: none for NULL or a value that is no figure.
    std::optional<int> figure(int row, int field) const;
    std::optional<int> tenths(int row, int field) const;

    QVector<Row> m_rows;
    QStringList m_texts;
    QHash<QString, quint32> m_textIds;
    QHash<QByteArray, quint32> m_utf8Ids;
    // The text each text field read last, while the rows are read.
    struct LastText {
        QByteArray bytes;
        quint32 id = 0;
        bool known = false;
    };
    std::array<LastText, 7> m_lastTexts;
    QHash<qint64, QVariant> m_odd; // row * FieldCount + field
    Source m_source;
};

// The rows of a ScoreLogRows that the score log shows: those that pass its
// filter, in the rows' order. It shares the rows, never copies them; it is
// what the log's grid and its printout read.
class ScoreLogSelection : public GridRows {
public:
    ScoreLogSelection(std::shared_ptr<const ScoreLogRows> rows, QVector<int> shown);
    // Every row.
    explicit ScoreLogSelection(std::shared_ptr<const ScoreLogRows> rows);

    const std::shared_ptr<const ScoreLogRows>& all() const { return m_rows; }
    bool isEmpty() const { return m_shown.isEmpty(); }

    int rowCount() const override { return static_cast<int>(m_shown.size()); }
    int columnIndex(const QString& name) const override { return ScoreLogRows::fieldOf(name); }
    QVariant value(int row, int column) const override;
    QString text(int row, int column, GridModel::Format format) const override;
    int textLength(int row, int column, GridModel::Format format) const override;
    // A value by column name; invalid off the rows or for an unknown column.
    QVariant value(int row, const QString& column) const;

private:
    bool has(int row) const { return row >= 0 && row < m_shown.size(); }

    std::shared_ptr<const ScoreLogRows> m_rows;
    QVector<int> m_shown;
};
