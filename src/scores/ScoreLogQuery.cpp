#include "scores/ScoreLogQuery.h"

#include "handicap/basLogGlobals.h"
#include "ui/Clock.h"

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

const QStringList& scoreLogColumns()
{
    static const QStringList names{
        QStringLiteral("LastName"),  QStringLiteral("FirstName"),      QStringLiteral("CourseName"),
        QStringLiteral("Tees"),      QStringLiteral("Date"),           QStringLiteral("ScoreIndex"),
        QStringLiteral("Holes"),     QStringLiteral("Score"),          QStringLiteral("AdjustedScore"),
        QStringLiteral("Rating"),    QStringLiteral("Slope"),          QStringLiteral("Differential"),
        QStringLiteral("Used"),      QStringLiteral("Details"),        QStringLiteral("Type"),
        QStringLiteral("Penalties"), QStringLiteral("LostBalls"),      QStringLiteral("Bunkers"),
        QStringLiteral("SandSaves"), QStringLiteral("AttemptedSaves"), QStringLiteral("CombinedIndex")};
    return names;
}

} // namespace

QString columnName(Column column)
{
    for (const ColumnEntry& e : kColumns) {
        if (e.column == column)
            return QString::fromLatin1(e.name);
    }
    return QStringLiteral("Date");
}

QString Sort::text() const
{
    return columnName(column) + (direction == Direction::Ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
}

std::optional<Sort> parseSort(const QString& expression)
{
    const QStringList parts = expression.simplified().split(QLatin1Char(' '));
    if (parts.size() != 2)
        return std::nullopt;
    Sort sort;
    if (parts[1].compare(QLatin1String("ASC"), Qt::CaseInsensitive) == 0)
        sort.direction = Direction::Ascending;
    else if (parts[1].compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0)
        sort.direction = Direction::Descending;
    else
        return std::nullopt;
    for (const ColumnEntry& e : kColumns) {
        if (parts[0].compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0) {
            sort.column = e.column;
            return sort;
        }
    }
    return std::nullopt;
}

Sort toggled(const Sort& current, Column clicked)
{
    const bool wasAscending = current.column == clicked && current.direction == Direction::Ascending;
    return Sort{clicked, wasAscending ? Direction::Descending : Direction::Ascending};
}

std::unique_ptr<basDatabase::Resultset> Read(const basDatabase::Connection* cn, const QString& lastName,
                                             const QString& firstName, Filter filter, const Sort& sort,
                                             const QDate& today)
{
    QString sql = QStringLiteral("SELECT * FROM ScoreLog WHERE LastName = ? AND FirstName = ?");
    QVariantList params{lastName, firstName};
    switch (filter) {
    case Filter::All: break;
    case Filter::Used: sql += QStringLiteral(" AND (Used = 'Y' OR Used = 'C')"); break;
    case Filter::CurrentYear:
        sql += QStringLiteral(" AND Date >= ?");
        params << basDatabase::DateText(QDate(today.year(), 1, 1));
        break;
    }
    // Rows that tie on the sort column follow the order of recording in the
    // same direction, so the same log always lists the same way.
    const QString direction = sort.direction == Direction::Ascending ? QStringLiteral("ASC") : QStringLiteral("DESC");
    sql += QStringLiteral(" ORDER BY %1 %2, ScoreIndex %2").arg(columnName(sort.column), direction);
    return basDatabase::OpenResultset(cn, sql, params);
}

bool GetScoreLogData(Filter filter, const Sort& sort)
{
    using namespace basLogGlobals;
    auto rows = Read(db(), gstrLastName, gstrFirstName, filter, sort, Clock::today());
    const bool ok = rows != nullptr;
    if (!ok)
        rows = std::make_unique<basDatabase::Resultset>(scoreLogColumns(), QVector<QVector<QVariant>>{});
    grsScoreLog = std::move(rows);
    return ok;
}

} // namespace ScoreLogQuery
