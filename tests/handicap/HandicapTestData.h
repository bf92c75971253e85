#pragma once

#include "data/basDatabase.h"
#include "handicap/basLogGlobals.h"
#include "support/Rounds.h"
#include "support/TestSupport.h"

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
    return TestSupport::AddRound(TestSupport::cn(), {.last = r.lastName,
                                                     .first = r.firstName,
                                                     .course = r.course,
                                                     .tees = QStringLiteral("White"),
                                                     .date = r.date,
                                                     .holes = r.holes,
                                                     .score = r.adjusted,
                                                     .adjusted = r.adjusted,
                                                     .rating = r.rating,
                                                     .slope = r.slope,
                                                     .differential = r.differential,
                                                     .used = r.used,
                                                     .details = 0,
                                                     .type = r.type,
                                                     .penalties = -1,
                                                     .lostBalls = -1,
                                                     .bunkers = -1,
                                                     .sandSaves = -1,
                                                     .attemptedSaves = -1,
                                                     .combinedIndex = r.combinedIndex});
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
