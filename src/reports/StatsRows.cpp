#include "reports/StatsRows.h"

#include "data/StoredValue.h"
#include "data/basDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

namespace StatsRows {

namespace {

[[noreturn]] void fail(const QSqlQuery& q)
{
    throw basDatabase::ErrorOf(q.lastError());
}

// Runs a read-only statement forward only; the caller walks it with next().
void run(QSqlQuery& q, const QString& sql, const QVariantList& values)
{
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        fail(q);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    if (!q.exec())
        fail(q);
}

// A stored whole number; nothing for NULL, text that is no number, or a value
// no golf figure can take (which could only overflow the sums).
std::optional<int> number(const QVariant& v)
{
    return StoredValue::figure(v);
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

    Rows rows;
    {
        QSqlQuery q(cn.db());
        run(q,
            QStringLiteral("SELECT s.ScoreIndex, s.Date, s.Holes, s.Score, s.Penalties, s.LostBalls, s.Bunkers, "
                           "s.SandSaves, s.AttemptedSaves, s.Details FROM ScoreLog AS s "
                           "WHERE s.LastName = ? AND s.FirstName = ?") +
                since + QStringLiteral(" ORDER BY s.Date, s.ScoreIndex"),
            values);
        while (q.next()) {
            StatsAccumulator::Round r;
            r.scoreIndex = q.value(0).toLongLong();
            r.date = basDatabase::DateValue(q.value(1));
            r.holes = q.value(2).toString();
            r.score = number(q.value(3));
            r.penalties = number(q.value(4));
            r.lostBalls = number(q.value(5));
            r.bunkers = number(q.value(6));
            r.sandSaves = number(q.value(7));
            r.attemptedSaves = number(q.value(8));
            r.details = number(q.value(9)).value_or(0) != 0;
            rows.rounds.push_back(std::move(r));
        }
        if (q.lastError().isValid())
            fail(q);
    }
    {
        // Round by round in hole order; the order of the rounds does not matter
        // here, so the golfer's index on the hole rows serves most of the order.
        QSqlQuery q(cn.db());
        run(q,
            QStringLiteral("SELECT d.ScoreIndex, d.Hole, d.Score, d.Putts, d.PAR, d.Fairway, d.GreenInRegulation "
                           "FROM ScoreLog AS s JOIN ScoreDetails AS d ON d.ScoreIndex = s.ScoreIndex "
                           "AND d.LastName = s.LastName AND d.FirstName = s.FirstName AND d.Date = s.Date "
                           "AND d.CourseName = s.CourseName AND d.Tees = s.Tees "
                           "WHERE s.LastName = ? AND s.FirstName = ? AND s.Details <> 0") +
                since + QStringLiteral(" ORDER BY d.ScoreIndex, d.Hole"),
            values);
        rows.holes.reserve(rows.rounds.size() * 18);
        while (q.next()) {
            StatsAccumulator::Hole h;
            h.scoreIndex = q.value(0).toLongLong();
            h.hole = number(q.value(1)).value_or(0);
            h.score = number(q.value(2));
            h.putts = number(q.value(3));
            h.par = number(q.value(4));
            h.fairway = number(q.value(5)).value_or(-1);
            if (const auto green = number(q.value(6)))
                h.green = *green != 0;
            rows.holes.push_back(h);
        }
        if (q.lastError().isValid())
            fail(q);
    }
    return rows;
}

} // namespace StatsRows
