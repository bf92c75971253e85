#pragma once

#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "support/Rounds.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QStringList>

// Rounds and table snapshots for the tests that run the handicap on a real database.
namespace HandicapTestData {

// Pat Smith's 18 holes of 90 at the White tees of Oak Hill, rated 72.0 / 125
// for a differential of 15.0, with no date and no index yet: a round saved but
// never recomputed.
struct RoundRow : TestSupport::SavedRound {
    RoundRow()
    {
        last = QStringLiteral("Smith");
        first = QStringLiteral("Pat");
        course = QStringLiteral("Oak Hill");
        tees = QStringLiteral("White");
        date = QDate();
        score = adjusted = 90;
        rating = 72.0;
        slope = 125;
        differential = 15.0;
        combinedIndex = QVariant();
    }
};

inline qint64 addRound(const RoundRow& r)
{
    return TestSupport::AddRound(TestSupport::cn(), r);
}

// Adds n of Pat Smith's 18-hole rounds on consecutive days from start with the
// given differential; returns their ScoreIndex values.
inline QVector<qint64> addEighteens(int n, const QDate& start, double differential)
{
    QVector<qint64> ids;
    for (int i = 0; i < n; ++i) {
        RoundRow r;
        r.date = start.addDays(i);
        r.differential = differential;
        ids << addRound(r);
    }
    return ids;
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
