#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QTableView>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <vector>

struct sqlite3;
class QLabel;
class QMdiSubWindow;
class QWidget;

// What the view benchmarks share: the time from a command until its windows
// have painted, and the floors' plain SQLite reads and bare host window.
namespace Painted {

// Runs the command, then lets the events it posted run until a pass of the
// event loop paints nothing more. Returns the nanoseconds from the command to
// the end of the last paint, and counts the paints.
struct Timing {
    qint64 ns = 0;
    int paints = 0;
};
Timing UntilPainted(const std::function<void()>& command);

// Deleted widgets and pending events out of the way, untimed.
void Settle();

// A connection of the floors' own to a database, through SQLite's interface
// alone (no Qt SQL), opened read-only unless asked.
class PlainDb {
public:
    explicit PlainDb(const QString& path, bool writable = false);
    ~PlainDb();
    PlainDb(const PlainDb&) = delete;
    PlainDb& operator=(const PlainDb&) = delete;
    bool ok() const { return m_db != nullptr; }
    sqlite3* handle() const { return m_db; }

    // One statement, prepared, bound (texts and whole numbers) and stepped to
    // its end; `row` sees each row's columns as whole numbers (the first
    // `columns` of them, or all when it is negative). Returns the row count.
    int read(const char* sql, const QVariantList& params, int columns,
             const std::function<void(const long long* values, int count)>& row);
    // Every column of every row as the plainest table holds it: one QVariant a cell.
    QList<QList<QVariant>> rows(const char* sql, const QVariantList& params, int* columns);

private:
    sqlite3* m_db = nullptr;
};

// The plainest table model: one QVariant per cell.
class PlainModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(m_rows.size()); }
    int columnCount(const QModelIndex& = {}) const override { return m_columns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? m_rows[index.row()][index.column()] : QVariant();
    }
    void reset(QList<QList<QVariant>> rows, int columns)
    {
        beginResetModel();
        m_rows = std::move(rows);
        m_columns = columns;
        endResetModel();
    }

private:
    QList<QList<QVariant>> m_rows;
    int m_columns = 0;
};

// A window as large as the main window, shown and painted, for the floors'
// bare widgets to stand in as the views stand in the main window.
QWidget* Host();

// A bare table view of a plain model, in the host window, shown and painted
// (the floors of the score log after a change of rounds).
struct PlainTable {
    PlainTable();
    PlainModel model;
    QTableView view;
};

// Shows a floor's bare window as the program shows a view: maximised in an MDI
// area that fills a window as large as the main window (shown and painted
// before). The frame it returns owns the window; deleting it closes both.
QMdiSubWindow* ShowAsView(QWidget* window);

// A framed, centred value as the views show their figures: the floors' stand-in
// for a view's value box.
QLabel* Framed(const QString& text, QWidget* parent);

} // namespace Painted
