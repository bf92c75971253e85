#pragma once

#include "data/basDatabase.h"
#include "scores/ScoreLogRows.h"

#include <QDate>
#include <QString>

#include <memory>

// The one place where the score log's row query is formed. The filter and the
// order come from fixed lists, so no caller text ever reaches the statement.
namespace ScoreLogQuery {

// The View menu's score filters.
enum class Filter { All, Used, CurrentYear };

// The columns the score log sorts by (its shown columns).
enum class Column { CourseName, Tees, Date, Holes, AdjustedScore, Rating, Slope, Differential };
enum class Direction { Ascending, Descending };

struct Sort {
    Column column = Column::Date;
    Direction direction = Direction::Descending;

    // The order expression, e.g. "Date DESC".
    QString text() const;
    bool operator==(const Sort&) const = default;
};

// The stored column a sort column orders by ("CourseName", "Tees", ...).
QString columnName(Column column);
// The score log's heading click: the first click on a column sorts it
// ascending, a click on the column sorted ascending sorts it descending.
Sort toggled(const Sort& current, Column clicked);

// The ORDER BY clause of a sort: rows that tie on the sort column follow the
// order of recording in the same direction, so the same log always lists the
// same way.
QString orderBy(const Sort& sort);

// A golfer's ScoreLog rows (all columns, every row) in the given order. Throws
// basDatabase::DbError.
std::shared_ptr<ScoreLogRows> ReadAll(const basDatabase::Connection& cn, const QString& lastName,
                                      const QString& firstName, const Sort& sort);
// The rows that pass a filter. "Current year" means on or after 1 January of
// today's year.
std::shared_ptr<const ScoreLogSelection> Select(std::shared_ptr<const ScoreLogRows> rows, Filter filter,
                                                const QDate& today);

} // namespace ScoreLogQuery
