/*
 * Builds the score log's ORDER BY text by looking the sort column up in a fixed table of names,
 * reads a golfer's rows in that order, and narrows the rows to a filter. Select keeps the rows
 * shared and records only the positions that pass: the All filter shows every position, and the
 * other filters test each row through ScoreLogRows::isUsed or isOnOrAfter.
 */
#include "scores/ScoreLogQuery.h"

namespace ScoreLogQuery {

namespace {

struct ColumnEntry {
    Column column;
    const char* name;
};

// The only column names that ever enter an ORDER BY.
constexpr ColumnEntry kColumns[] = {
    {Column::CourseName, "CourseName"},
    {Column::Tees, "Tees"},
    {Column::Date, "Date"},
    {Column::Holes, "Holes"},
    {Column::AdjustedScore, "AdjustedScore"},
    {Column::Rating, "Rating"},
    {Column::Slope, "Slope"},
    {Column::Differential, "Differential"},
};

} // namespace

QString columnName(Column column)
{
    for (const ColumnEntry& e : kColumns) {
        if (e.column == column)
            return QString::fromLatin1(e.name);
    }
    // A column missing from the table falls back to Date, so the clause only ever names a column
    // from the list.
    return QStringLiteral("Date");
}

QString Sort::text() const
{
    return columnName(column) + (direction == Direction::Ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
}

Sort toggled(const Sort& current, Column clicked)
{
    const bool wasAscending = current.column == clicked && current.direction == Direction::Ascending;
    // The direction flips only when the same column was ascending. A click on Date while Date is
    // ascending gives Date descending; a click on Tees gives Tees ascending, whatever the sort was
    // before.
    return Sort{clicked, wasAscending ? Direction::Descending : Direction::Ascending};
}

QString orderBy(const Sort& sort)
{
    const QString direction = sort.direction == Direction::Ascending ? QStringLiteral("ASC") : QStringLiteral("DESC");
    // Sort{Slope, Descending} gives "ORDER BY Slope DESC, ScoreIndex DESC".
    return QStringLiteral("ORDER BY %1 %2, ScoreIndex %2").arg(columnName(sort.column), direction);
}

std::shared_ptr<ScoreLogRows> ReadAll(const basDatabase::Connection& cn, const QString& lastName,
                                      const QString& firstName, const Sort& sort)
{
    return ScoreLogRows::Read(cn, lastName, firstName, orderBy(sort));
}

std::shared_ptr<const ScoreLogSelection> Select(std::shared_ptr<const ScoreLogRows> rows, Filter filter,
                                                const QDate& today)
{
    if (filter == Filter::All)
        return std::make_shared<ScoreLogSelection>(std::move(rows));
    // The year start is derived from today on each call, so the same rows can select differently
    // on another day. ScoreLogModel selects again when the day changes.
    const QDate yearStart(today.year(), 1, 1);
    QVector<int> shown;
    for (int i = 0; i < rows->size(); ++i) {
        // Used keeps the rows whose Used text RoundCodes reads as used; CurrentYear keeps the rows
        // dated on or after the year start.
        if (filter == Filter::Used ? rows->isUsed(i) : rows->isOnOrAfter(i, yearStart))
            shown.push_back(i);
    }
    return std::make_shared<ScoreLogSelection>(std::move(rows), std::move(shown));
}

} // namespace ScoreLogQuery
