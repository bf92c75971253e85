#include "scores/GridModel.h"

#include "ui/Format.h"

#include <QRegularExpression>

GridModel::GridModel(QList<Column> columns, QObject* parent)
    : QAbstractTableModel(parent),
      m_columns(std::move(columns)),
      m_rows({}, {})
{
    m_ordinals.fill(-1, m_columns.size());
}

void GridModel::setRows(const basDatabase::Resultset& rows)
{
    beginResetModel();
    m_rows = rows;
    m_loaded = true;
    m_currentRow = -1;
    for (int i = 0; i < m_columns.size(); ++i)
        m_ordinals[i] = m_rows.columnIndex(m_columns[i].field);
    endResetModel();
}

void GridModel::clear()
{
    beginResetModel();
    m_rows = basDatabase::Resultset({}, {});
    m_loaded = false;
    m_currentRow = -1;
    m_ordinals.fill(-1, m_columns.size());
    endResetModel();
}

QVariant GridModel::field(int row, const QString& name) const
{
    const int ordinal = m_rows.columnIndex(name);
    if (row < 0 || row >= m_rows.rowCount() || ordinal < 0)
        return {};
    return m_rows.rows()[row][ordinal];
}

QString GridModel::displayText(int row, int column) const
{
    if (row < 0 || row >= m_rows.rowCount() || column < 0 || column >= m_columns.size())
        return {};
    const int ordinal = m_ordinals[column];
    if (ordinal < 0)
        return {};
    return format(m_rows.rows()[row][ordinal], m_columns[column].format);
}

QString GridModel::format(const QVariant& v, Format format)
{
    if (v.isNull())
        return {};
    switch (format) {
    case Format::OneDecimal: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? ::Format::oneDecimal(d) : v.toString();
    }
    case Format::Date: {
        const QDate d = basDatabase::DateValue(v);
        return d.isValid() ? ::Format::shortDate(d) : v.toString();
    }
    case Format::Number:
    case Format::Plain: break;
    }
    return v.toString();
}

void GridModel::setCurrentRow(int row)
{
    if (row == m_currentRow)
        return;
    const int old = m_currentRow;
    m_currentRow = row;
    if (old >= 0 && old < rowCount())
        emit headerDataChanged(Qt::Vertical, old, old);
    if (row >= 0 && row < rowCount())
        emit headerDataChanged(Qt::Vertical, row, row);
}

QString GridModel::headingText(const QString& caption)
{
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    return caption.trimmed().replace(blanks, QStringLiteral("\n"));
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.rowCount();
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
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
