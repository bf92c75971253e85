#pragma once

#include "data/basDatabase.h"
#include "data/basLogGlobals.h"

#include <QDate>
#include <QStringList>

// Rounds and table snapshots for the tests that run the handicap on a real database.
namespace HandicapTestData {

struct RoundRow {
    QString lastName = QStringLiteral("Smith");
    QString firstName = QStringLiteral("Pat");
    QString course = QStringLiteral("Oak Hill");
    QDate date;
    QString holes = QStringLiteral("18-holes");
    QString type = QStringLiteral("A");
    int adjusted = 90;
    double rating = 72.0;
    int slope = 125;
    double differential = 15.0;
    QString used = QStringLiteral("N");
    QVariant combinedIndex; // null: a round saved but never recomputed
};

inline qint64 addRound(const RoundRow& r)
{
    return basDatabase::Insert(
        *basLogGlobals::gcnDatabase,
        QStringLiteral("INSERT INTO ScoreLog (LastName, FirstName, CourseName, Tees, Date, Holes, Score, "
                       "AdjustedScore, Rating, Slope, Differential, Used, Details, Type, Penalties, LostBalls, "
                       "Bunkers, SandSaves, AttemptedSaves, CombinedIndex) "
                       "VALUES (?, ?, ?, 'White', ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, -1, -1, -1, -1, -1, ?)"),
        {r.lastName, r.firstName, r.course, basDatabase::DateText(r.date), r.holes, r.adjusted, r.adjusted, r.rating,
         r.slope, r.differential, r.used, r.type,
         r.combinedIndex.isValid() ? r.combinedIndex : QVariant(QMetaType::fromType<qlonglong>())});
}

// Every row of a table, one text per row, in storage order.
inline QStringList rowsOf(const QString& table)
{
    auto rs =
        basDatabase::OpenResultset(basLogGlobals::db(), QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
    QStringList out;
    if (!rs)
        return {QStringLiteral("<query failed>")};
    for (const auto& row : rs->rows()) {
        QStringList cells;
        for (const QVariant& v : row)
            cells << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// The three tables the handicap writes.
inline QStringList handicapTables()
{
    return rowsOf(QStringLiteral("ScoringRecord")) + QStringList{QStringLiteral("--")} +
           rowsOf(QStringLiteral("ScoreLog")) + QStringList{QStringLiteral("--")} +
           rowsOf(QStringLiteral("HandicapLog"));
}

} // namespace HandicapTestData
