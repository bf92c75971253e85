#pragma once

#include "data/basDatabase.h"

#include <QAbstractTableModel>
#include <QList>

#include <memory>

class GridRows;

// A read-only table model over rows it shares, for the score log and scoring
// record grids. It holds on to the rows it shows, so a later re-query of the
// score log's rows can never leave it pointing at freed rows; values are
// formatted only when the view asks for them, which keeps a log of thousands
// of rounds instant to show.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Format { Plain, OneDecimal, Date, Number };

    struct Column {
        QString caption; // the heading text, inner and trailing blanks included
        QString field;   // the stored column it shows
        Format format = Format::Plain;
        bool shown = true;
        // Text that may be cut short on a narrow window (a course name); a
        // figure, a date or the holes played never are.
        bool flexible = false;
    };

    explicit GridModel(QList<Column> columns, QObject* parent = nullptr);

    const QList<Column>& columns() const { return m_columns; }
    // Replaces the rows (a reset of the model).
    void setRows(std::shared_ptr<const GridRows> rows);
    void setRows(const basDatabase::Resultset& rows);
    void clear();
    // Whether these very rows are the ones shown.
    bool shows(const std::shared_ptr<const GridRows>& rows) const { return rows && m_rows == rows; }

    // A stored value of a row by its column name; invalid off the rows.
    QVariant field(int row, const QString& name) const;
    // The text a cell shows.
    QString displayText(int row, int column) const;
    // The distinct texts of a column with the most characters, at most `count`
    // of them, longest first: the cells a window measures to find the column's
    // widest (in a proportional font a shorter text can draw wider, so a few).
    QStringList longestTexts(int column, int count = 6) const;
    // A stored value as a grid cell or a printout shows it; a NULL shows empty,
    // and so does a value of a number column that is no available number
    // (StoredValue: too large, not finite, or no number at all).
    static QString format(const QVariant& value, Format format);

    // The row marked in the record selectors at the left.
    void setCurrentRow(int row);
    int currentRow() const { return m_currentRow; }

    // A caption on the two heading lines: a run of blanks inside it breaks the
    // line ("Course  Rating " -> "Course\nRating"); outer blanks are dropped.
    static QString headingText(const QString& caption);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<Column> m_columns;
    QList<int> m_ordinals; // each grid column's ordinal in the rows, -1 when missing
    std::shared_ptr<const GridRows> m_rows;
    int m_currentRow = -1;
};

// The rows a grid shows: stored values by row and by the ordinal of a column.
class GridRows {
public:
    virtual ~GridRows() = default;
    virtual int rowCount() const = 0;
    // -1 when there is no such column.
    virtual int columnIndex(const QString& name) const = 0;
    // Invalid off the rows.
    virtual QVariant value(int row, int column) const = 0;
    // The text a cell shows.
    virtual QString text(int row, int column, GridModel::Format format) const
    {
        return GridModel::format(value(row, column), format);
    }
    // The number of characters of that text, for measuring a column over
    // thousands of rows without making each row's text.
    virtual int textLength(int row, int column, GridModel::Format format) const
    {
        return static_cast<int>(text(row, column, format).size());
    }
};
