#pragma once

#include "reports/StatsAccumulator.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace basDatabase {
class Connection;
}

// The rows the golfer statistics are gathered from: one query for the rounds
// and one for all their hole rows.
namespace StatsRows {

struct Rows {
    QVector<StatsAccumulator::Round> rounds; // by date, then ScoreIndex
    QVector<StatsAccumulator::Hole> holes;   // of the rounds with details, round by round, in hole order
};

// The golfer's rounds, all of them or (when `from` is valid) those dated on or
// after it, and the hole rows of those with details: the rows with the round's
// ScoreIndex and golfer. Throws basDatabase::DbError when a query fails.
Rows Read(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName, const QDate& from);

} // namespace StatsRows
