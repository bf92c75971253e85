#include "scores/ScoreDetailsQuery.h"

#include "data/basDatabase.h"
#include "handicap/basLogGlobals.h"

namespace ScoreDetailsQuery {

namespace {

// A name column equal to a name; a name shown empty also matches a name
// stored without a value.
QString nameIs(const char* column, const QString& name, QVariantList& params)
{
    if (name.isEmpty())
        return QStringLiteral("IFNULL(%1, '') = ''").arg(QLatin1String(column));
    params << name;
    return QStringLiteral("%1 = ?").arg(QLatin1String(column));
}

// The round's own rows: its ScoreIndex, the current golfer, its date, course and tees.
QString roundIs(const RoundKey& key, QVariantList& params)
{
    params << key.scoreIndex << basLogGlobals::gstrLastName << basLogGlobals::gstrFirstName
           << basDatabase::DateText(key.date);
    QString where = QStringLiteral("ScoreIndex = ? AND LastName = ? AND FirstName = ? AND Date = ? AND ");
    where += nameIs("CourseName", key.courseName, params);
    where += QStringLiteral(" AND ") + nameIs("Tees", key.tees, params);
    return where;
}

std::optional<int> number(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// The kind of each row of the one statement.
enum Kind { CourseRow = 0, HoleRow = 1, LogRow = 2 };

} // namespace

QString RoundSql(const RoundKey& key, QVariantList& params)
{
    // Three reads in one statement, told apart by the first column; the
    // columns after it carry each table's values by position.
    QString sql = QStringLiteral("SELECT 0, Hole, PAR, Yards, Handicap, NULL, NULL, NULL, NULL, NULL, NULL, NULL "
                                 "FROM CourseDetails WHERE ");
    sql += nameIs("CourseName", key.courseName, params);
    sql += QStringLiteral(" AND ") + nameIs("Tees", key.tees, params);
    sql += QStringLiteral(" UNION ALL SELECT 1, Hole, PAR, Score, Putts, Fairway, NULL, NULL, NULL, NULL, NULL, NULL "
                          "FROM ScoreDetails WHERE ");
    sql += roundIs(key, params);
    sql += QStringLiteral(" UNION ALL SELECT 2, NULL, Holes, Score, AdjustedScore, Used, Type, Penalties, LostBalls, "
                          "Bunkers, SandSaves, AttemptedSaves FROM ScoreLog WHERE ");
    sql += roundIs(key, params);
    sql += QStringLiteral(" ORDER BY 1, 2");
    return sql;
}

RoundData ReadRound(const RoundKey& key)
{
    if (!basLogGlobals::gcnDatabase)
        throw basDatabase::DbError(-1, QStringLiteral("The database is not open."));
    QVariantList params;
    const QString sql = RoundSql(key, params);
    const auto rs =
        basDatabase::ReadRows(*basLogGlobals::gcnDatabase, sql, params, QStringLiteral("Unable to read the round."));
    RoundData data;
    for (const QVector<QVariant>& row : rs->rows()) {
        const auto v = [&row](int i) { return number(row.value(i)); };
        switch (row.value(0).toInt()) {
        case CourseRow: data.course.push_back({v(1).value_or(0), v(2), v(3), v(4)}); break;
        case HoleRow: data.holes.push_back({v(1).value_or(0), v(3), v(4), v(2), v(5)}); break;
        case LogRow: {
            RoundStats::RoundRow r;
            r.holes = row.value(2).toString();
            r.score = v(3);
            r.adjustedScore = v(4);
            r.used = row.value(5).toString();
            r.type = row.value(6).toString();
            r.penalties = v(7);
            r.lostBalls = v(8);
            r.bunkers = v(9);
            r.sandSaves = v(10);
            r.attemptedSaves = v(11);
            data.round = r;
            break;
        }
        default: break;
        }
    }
    return data;
}

} // namespace ScoreDetailsQuery
