#pragma once

#include "data/basDatabase.h"

#include <QAbstractTableModel>
#include <QList>

// A read-only table model over a row snapshot, for the score log and scoring
// record grids. It keeps its own (implicitly shared) copy of the rows, so a
// later re-query of the shared score-log rows can never leave it pointing at
// freed rows; values are formatted only when the view asks for them, which
// keeps a log of thousands of rounds instant to show.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Format { Plain, OneDecimal, Date, Number };

    struct Column {
        QString caption; // the heading text, inner and trailing blanks included
        QString field;   // the stored column it shows
        Format format = Format::Plain;
        bool shown = true;
        int widthTwips = 0;
    };

    explicit GridModel(QList<Column> columns, QObject* parent = nullptr);

    const QList<Column>& columns() const { return m_columns; }
    // Replaces the rows (a reset of the model).
    void setRows(const basDatabase::Resultset& rows);
    void clear();
    bool hasRows() const { return m_loaded; }
    const basDatabase::Resultset& rows() const { return m_rows; }

    // A stored value of a row by its column name; invalid off the rows.
    QVariant field(int row, const QString& name) const;
    // The text a cell shows.
    QString displayText(int row, int column) const;
    // A stored value as a grid cell or a printout shows it; a NULL shows empty.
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
    basDatabase::Resultset m_rows;
    bool m_loaded = false;
    int m_currentRow = -1;
};
