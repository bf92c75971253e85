#include "reports/StatsRows.h"

#include "data/SqliteRows.h"
#include "data/basDatabase.h"

#include <QSet>

#include <limits>

namespace StatsRows {

namespace {

// A stored whole number; nothing for NULL, text that is no number, or a value
// no golf figure can take (which could only overflow the sums).
std::optional<int> number(const basDatabase::SqliteRows& rows, int column)
{
    qint64 n = 0;
    if (const auto stored = rows.storedWhole(column)) {
        n = *stored;
    } else {
        const QVariant v = rows.value(column);
        if (v.isNull())
            return std::nullopt;
        bool ok = false;
        n = v.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<int>(n);
}

// A round's key as the driver's value reads it.
qint64 key(const basDatabase::SqliteRows& rows, int column)
{
    const auto stored = rows.storedWhole(column);
    return stored ? *stored : rows.value(column).toLongLong();
}

} // namespace

Rows Read(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName, const QDate& from)
{
    QVariantList values{lastName, firstName};
    QString since;
    if (from.isValid()) {
        values << basDatabase::DateText(from);
        since = QStringLiteral(" AND s.Date >= ?");
    }

    // The rounds by the golfer's index in date order (nothing to sort), then
    // the hole rows, round by round.
    Rows rows;
    {
        basDatabase::SqliteRows q(
            cn,
            QStringLiteral("SELECT s.ScoreIndex, s.Date, s.Holes, s.Score, s.Penalties, s.LostBalls, s.Bunkers, "
                           "s.SandSaves, s.AttemptedSaves, s.Details FROM ScoreLog AS s "
                           "WHERE s.LastName = ? AND s.FirstName = ?") +
                since + QStringLiteral(" ORDER BY s.Date, s.ScoreIndex"),
            values);
        QString holes;
        while (q.next()) {
            StatsAccumulator::Round r;
            r.scoreIndex = key(q, 0);
            r.date = q.date(1);
            r.holes = q.sharedText(2, holes);
            r.score = number(q, 3);
            r.penalties = number(q, 4);
            r.lostBalls = number(q, 5);
            r.bunkers = number(q, 6);
            r.sandSaves = number(q, 7);
            r.attemptedSaves = number(q, 8);
            r.details = number(q, 9).value_or(0) != 0;
            rows.rounds.push_back(std::move(r));
        }
    }
    // The hole rows of the rounds with details just read.
    QSet<qint64> detailed;
    for (const StatsAccumulator::Round& r : std::as_const(rows.rounds)) {
        if (r.details)
            detailed.insert(r.scoreIndex);
    }
    basDatabase::SqliteRows q(cn,
                              basDatabase::GolferHoleRows(
                                  QStringLiteral("ScoreIndex, Hole, Score, Putts, PAR, Fairway, GreenInRegulation"),
                                  from.isValid()),
                              values);
    rows.holes.reserve(detailed.size() * 18);
    while (q.next()) {
        StatsAccumulator::Hole h;
        h.scoreIndex = key(q, 0);
        if (!detailed.contains(h.scoreIndex))
            continue;
        h.hole = number(q, 1).value_or(0);
        h.score = number(q, 2);
        h.putts = number(q, 3);
        h.par = number(q, 4);
        h.fairway = number(q, 5).value_or(-1);
        if (const auto green = number(q, 6))
            h.green = *green != 0;
        rows.holes.push_back(h);
    }
    basDatabase::InHoleOrder(
        rows.holes, [](const StatsAccumulator::Hole& h) { return h.scoreIndex; },
        [](const StatsAccumulator::Hole& h) { return h.hole; });
    return rows;
}

} // namespace StatsRows
