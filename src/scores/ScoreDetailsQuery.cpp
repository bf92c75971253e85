#include "scores/ScoreDetailsQuery.h"

#include "data/GolferRows.h"
#include "data/HoleRows.h"
#include "data/SqliteRows.h"
#include "data/StoredValue.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"

namespace ScoreDetailsQuery {

namespace {

// The round's own rows: its ScoreIndex, the current golfer, its date, course and tees.
QString roundIs(const RoundKey& key, QVariantList& params)
{
    params << key.scoreIndex;
    QString where = QStringLiteral("ScoreIndex = ? AND ");
    where += basDatabase::GolferIs(basLogGlobals::gstrLastName, basLogGlobals::gstrFirstName, params);
    params << basDatabase::DateText(key.date);
    where += QStringLiteral(" AND Date = ? AND ");
    where += basDatabase::NameIs(QStringLiteral("CourseName"), key.courseName, params);
    where += QStringLiteral(" AND ") + basDatabase::NameIs(QStringLiteral("Tees"), key.tees, params);
    return where;
}

std::optional<int> number(const QVariant& v)
{
    return StoredValue::figure(v);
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
    sql += basDatabase::NameIs(QStringLiteral("CourseName"), key.courseName, params);
    sql += QStringLiteral(" AND ") + basDatabase::NameIs(QStringLiteral("Tees"), key.tees, params);
    sql += QStringLiteral(" UNION ALL SELECT 1, Hole, PAR, Score, Putts, Fairway, NULL, NULL, NULL, NULL, NULL, NULL "
                          "FROM ScoreDetails WHERE ");
    sql += roundIs(key, params);
    sql += QStringLiteral(" AND ") + HoleRows::OfStoredRound(basLogGlobals::gstrLastName, basLogGlobals::gstrFirstName);
    sql += QStringLiteral(" UNION ALL SELECT 2, NULL, Holes, Score, AdjustedScore, Used, Type, Penalties, LostBalls, "
                          "Bunkers, SandSaves, AttemptedSaves FROM ScoreLog WHERE ");
    sql += roundIs(key, params);
    sql += QStringLiteral(" ORDER BY 1, 2");
    return sql;
}

int CountRoundsWithDetails(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName,
                           int upTo)
{
    // Asked at every change of the window in front (the menus follow it):
    // read straight through SQLite.
    QVariantList params;
    const QString golfer = basDatabase::GolferIs(lastName, firstName, params);
    params << upTo;
    basDatabase::SqliteRows count(cn,
                                  QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT Date, ScoreIndex FROM "
                                                 "ScoreDetails WHERE ") +
                                      golfer + QStringLiteral(" AND ") + HoleRows::OfStoredRound(lastName, firstName) +
                                      QStringLiteral(" LIMIT ?)"),
                                  params, QString());
    return count.next() ? static_cast<int>(count.storedWhole(0).value_or(0)) : 0;
}

RoundData ReadRound(const basDatabase::Connection& cn, const RoundKey& key)
{
    QVariantList params;
    const QString sql = RoundSql(key, params);
    // Read straight through SQLite: a few dozen rows, where the Qt SQL layer's
    // own work would be most of the reading.
    basDatabase::SqliteRows row(cn, sql, params, QStringLiteral("Unable to read the round."));
    RoundData data;
    while (row.next()) {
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
