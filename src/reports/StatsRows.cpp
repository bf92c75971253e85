/*
 * Reads a golfer's rounds, from a date on when one is given, and then the hole rows of those
 * rounds that have details, into one Rows value. The round query runs first because its details
 * flags choose which hole rows are kept. The hole rows are then put in round and hole order. Both
 * queries use the same golfer and date, and a failing query throws through SqliteRows.
 */
#include "reports/StatsRows.h"

#include "data/GolferRows.h"
#include "data/SqliteRows.h"
#include "data/basDatabase.h"

#include <QSet>

namespace StatsRows {

namespace {

// A round's key as the driver's value reads it.
qint64 key(const basDatabase::SqliteRows& rows, int column)
{
    // Takes the stored whole number when the column holds one, otherwise the converted value.
    // Rounds and hole rows both get their keys this way, so the keys of one round compare equal.
    const auto stored = rows.storedWhole(column);
    return stored ? *stored : rows.value(column).toLongLong();
}

} // namespace

Rows Read(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName, const QDate& from)
{
    // values collects the parameters for GolferIs's placeholders. The date is appended after them
    // so the parameters match the order of the "?" marks in the text.
    QVariantList values;
    QString where = basDatabase::GolferIs(lastName, firstName, values, QStringLiteral("s"));
    if (from.isValid()) {
        values << basDatabase::DateText(from);
        where += QStringLiteral(" AND s.Date >= ?");
    }

    // The rounds by the golfer's index in date order (nothing to sort), then
    // the hole rows, round by round.
    Rows rows;
    {
        basDatabase::SqliteRows q(
            cn,
            QStringLiteral("SELECT s.ScoreIndex, s.Date, s.Holes, s.Score, s.Penalties, s.LostBalls, s.Bunkers, "
                           "s.SandSaves, s.AttemptedSaves, s.Details FROM ScoreLog AS s WHERE ") +
                where + QStringLiteral(" ORDER BY s.Date, s.ScoreIndex"),
            values, QStringLiteral("Unable to read the rounds."));
        // Declared outside the loop so that every row's sharedText call is given the same string.
        QString holes;
        while (q.next()) {
            StatsAccumulator::Round r;
            r.scoreIndex = key(q, 0);
            r.date = q.date(1);
            r.holes = q.sharedText(2, holes);
            r.score = q.figure(3);
            r.penalties = q.figure(4);
            r.lostBalls = q.figure(5);
            r.bunkers = q.figure(6);
            r.sandSaves = q.figure(7);
            r.attemptedSaves = q.figure(8);
            // Any nonzero figure marks a round as having details; a missing figure counts as no
            // details.
            r.details = q.figure(9).value_or(0) != 0;
            rows.rounds.push_back(std::move(r));
        }
    }
    // The hole rows of the rounds with details just read.
    QSet<qint64> detailed;
    for (const StatsAccumulator::Round& r : std::as_const(rows.rounds)) {
        if (r.details)
            detailed.insert(r.scoreIndex);
    }
    QVariantList holeValues;
    const QString holeRows =
        basDatabase::GolferHoleRows(QStringLiteral("ScoreIndex, Hole, Score, Putts, PAR, Fairway, GreenInRegulation"),
                                    lastName, firstName, from, holeValues);
    basDatabase::SqliteRows q(cn, holeRows, holeValues, QStringLiteral("Unable to read the score details."));
    // Room for 18 hole rows per detailed round: 3 such rounds reserve 54.
    rows.holes.reserve(detailed.size() * 18);
    // A round's rows come together: whether it is one of the rounds is asked once.
    std::optional<qint64> lastKey;
    bool lastDetailed = false;
    while (q.next()) {
        StatsAccumulator::Hole h;
        h.scoreIndex = key(q, 0);
        // The set is consulted only when the key changes. If a round's rows arrived apart, the
        // result would still be right and only cost extra lookups.
        if (h.scoreIndex != lastKey) {
            lastKey = h.scoreIndex;
            lastDetailed = detailed.contains(h.scoreIndex);
        }
        // Skips hole rows of rounds whose details flag is off, and of rounds not read at all.
        if (!lastDetailed)
            continue;
        h.hole = q.figure(1).value_or(0);
        h.score = q.figure(2);
        h.putts = q.figure(3);
        h.par = q.figure(4);
        // Gives -1 when the fairway is not a figure. In the same case the green is left unset.
        h.fairway = q.figure(5).value_or(-1);
        if (const auto green = q.figure(6))
            h.green = *green != 0;
        rows.holes.push_back(h);
    }
    // The two lambdas supply each row's round key and hole number for the ordering.
    basDatabase::InHoleOrder(
        rows.holes, [](const StatsAccumulator::Hole& h) { return h.scoreIndex; },
        [](const StatsAccumulator::Hole& h) { return h.hole; });
    return rows;
}

} // namespace StatsRows
