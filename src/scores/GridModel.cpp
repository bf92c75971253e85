/*
 * A flat read-only table model over shared GridRows, with its columns (field, caption, format)
 * fixed at construction. setRows resolves each column's field to an ordinal once, and displayText
 * and longestTexts use those ordinals, so a column whose field the rows lack shows empty. field()
 * looks a name up on each call instead. The current row is kept apart from selection and is shown
 * only as an arrow in the vertical header; setCurrentRow emits header changes for the old and new
 * rows so the arrow moves.
 */
#include "scores/GridModel.h"

#include "common/Format.h"
#include "data/StoredValue.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// A snapshot of a statement's rows, as the scoring record reads them.
class ResultsetRows : public GridRows {
public:
    // Holds its own Resultset, so the rows stay as they were when setRows was called.
    explicit ResultsetRows(basDatabase::Resultset rows) : m_rows(std::move(rows)) {}
    int rowCount() const override { return m_rows.rowCount(); }
    int columnIndex(const QString& name) const override { return m_rows.columnIndex(name); }
    QVariant value(int row, int column) const override
    {
        // Any row or column out of range, negative included, gives a null QVariant rather than an
        // out-of-bounds read.
        if (row < 0 || row >= m_rows.rowCount() || column < 0 || column >= m_rows.columnCount())
            return {};
        return m_rows.rows()[row][column];
    }

private:
    basDatabase::Resultset m_rows;
};

} // namespace

GridModel::GridModel(QList<Column> columns, QObject* parent)
    : QAbstractTableModel(parent),
      m_columns(std::move(columns))
{
    // One ordinal per column, -1 until rows are set.
    m_ordinals.fill(-1, m_columns.size());
}

void GridModel::setRows(std::shared_ptr<const GridRows> rows)
{
    // A full reset; the current row goes back to -1, since an index into the old rows means
    // nothing in the new ones.
    beginResetModel();
    m_rows = std::move(rows);
    m_currentRow = -1;
    for (int i = 0; i < m_columns.size(); ++i)
        m_ordinals[i] = m_rows ? m_rows->columnIndex(m_columns[i].field) : -1;
    endResetModel();
}

void GridModel::setRows(const basDatabase::Resultset& rows)
{
    setRows(std::make_shared<ResultsetRows>(rows));
}

void GridModel::clear()
{
    // Null rows: rowCount is 0 and every text is empty.
    setRows(nullptr);
}

QVariant GridModel::field(int row, const QString& name) const
{
    return m_rows ? m_rows->value(row, m_rows->columnIndex(name)) : QVariant();
}

QString GridModel::displayText(int row, int column) const
{
    if (!m_rows || row < 0 || row >= m_rows->rowCount() || column < 0 || column >= m_columns.size())
        return {};
    // The column's field is not among the rows' columns: empty text.
    const int ordinal = m_ordinals[column];
    if (ordinal < 0)
        return {};
    return m_rows->text(row, ordinal, m_columns[column].format);
}

QStringList GridModel::longestTexts(int column, int count) const
{
    QStringList longest; // longest first, at most `count`, no repeats
    if (count <= 0)
        return longest;
    const int rows = rowCount();
    const int ordinal = column >= 0 && column < m_columns.size() ? m_ordinals[column] : -1;
    if (ordinal < 0)
        return rows > 0 ? QStringList{QString()} : longest;
    const Format format = m_columns[column].format;
    for (int row = 0; row < rows; ++row) {
        // Most rows are no longer than the texts kept: their length alone tells.
        if (longest.size() == count && m_rows->textLength(row, ordinal, format) <= longest.back().size())
            continue;
        const QString text = m_rows->text(row, ordinal, format);
        if (longest.size() == count && text.size() <= longest.back().size())
            continue;
        // Repeated texts are kept once, so the list can hold fewer than count texts.
        if (longest.contains(text))
            continue;
        // Inserted before the first shorter text, so among equal lengths the earlier row stays
        // first; the overflow is dropped from the short end.
        auto at = std::find_if(longest.begin(), longest.end(),
                               [&text](const QString& kept) { return kept.size() < text.size(); });
        longest.insert(at, text);
        if (longest.size() > count)
            longest.removeLast();
    }
    return longest;
}

QString GridModel::format(const QVariant& v, Format format)
{
    // A null value is always empty, whatever the format.
    if (v.isNull())
        return {};
    switch (format) {
    case Format::OneDecimal: {
        const auto d = StoredValue::real(v);
        // A value that cannot be read as a number shows empty rather than as 0.
        return d ? ::Format::oneDecimal(*d) : QString();
    }
    case Format::Number: {
        const auto n = StoredValue::figure(v);
        return n ? QString::number(*n) : QString();
    }
    case Format::Date: {
        const QDate d = basDatabase::DateValue(v);
        // A value that is not a valid date shows as its raw text.
        return d.isValid() ? ::Format::shortDate(d) : v.toString();
    }
    case Format::Plain: break;
    }
    return v.toString();
}

void GridModel::setCurrentRow(int row)
{
    // Same row: no header signal at all.
    if (row == m_currentRow)
        return;
    const int old = m_currentRow;
    m_currentRow = row;
    // Only rows still in range are repainted, so an old index beyond the rows emits nothing.
    if (old >= 0 && old < rowCount())
        emit headerDataChanged(Qt::Vertical, old, old);
    if (row >= 0 && row < rowCount())
        emit headerDataChanged(Qt::Vertical, row, row);
}

QString GridModel::headingText(const QString& caption)
{
    // Trimmed first, so outer spaces make no empty lines; then each run of two or more spaces
    // becomes a line break: "Adjusted  Score" heads the column as "Adjusted" over "Score".
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    return caption.trimmed().replace(blanks, QStringLiteral("\n"));
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: any valid parent has no children.
    return parent.isValid() || !m_rows ? 0 : m_rows->rowCount();
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return ::Format::shown(displayText(index.row(), index.column()));
    if (role == Qt::TextAlignmentRole) {
        const Format f = m_columns[index.column()].format;
        // Number and one-decimal columns align right, all others left, each centred vertically.
        const bool numeric = f == Format::OneDecimal || f == Format::Number;
        return QVariant::fromValue(Qt::Alignment((numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < m_columns.size() ? headingText(m_columns[section].caption) : QString();
    // The record selector shows an arrow at the current row only.
    return section == m_currentRow ? QStringLiteral("\u25B8") : QString();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Enabled and selectable but never editable.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
