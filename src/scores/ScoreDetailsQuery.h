#pragma once

#include "data/basDatabase.h"
#include "scores/RoundKey.h"
#include "scores/RoundStats.h"

#include <QDate>
#include <QString>

#include <optional>

// Reads one round of the current golfer for the score details view and its
// printout: the round's ScoreLog row, its hole rows and the hole data of its
// course and tees.
namespace ScoreDetailsQuery {

struct RoundData {
    std::optional<RoundStats::RoundRow> round; // none when the row is missing
    QVector<RoundStats::HoleRow> holes;        // ordered by Hole
    QVector<RoundStats::CourseHole> course;
};

// All of it in one statement. Throws basDatabase::DbError when the database fails.
RoundData ReadRound(const basDatabase::Connection& cn, const RoundKey& key);

// The golfer's rounds recorded with hole details, counted up to `upTo`: a
// caller that only asks "at least two" need not read a lifetime of hole rows.
int CountRoundsWithDetails(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName,
                           int upTo);

// The statement and its parameters (the benchmarks time the same statement bare).
QString RoundSql(const RoundKey& key, QVariantList& params);

} // namespace ScoreDetailsQuery
