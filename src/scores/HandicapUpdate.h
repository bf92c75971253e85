#pragma once

#include "data/basDatabase.h"
#include "handicap/HandicapEngine.h"
#include "handicap/HandicapStore.h"
#include "scores/ScoreLogQuery.h"
#include "scores/ScoreLogRows.h"

#include <QString>

#include <memory>

// The handicap recomputation over the rows the score log shows: one read of
// the golfer's rounds serves both.
namespace HandicapUpdate {

struct Update {
    HandicapStore::Outcome outcome;
    // Every ScoreLog row of the golfer in the given order, the marks just
    // written applied: what the score log shows next without reading again.
    std::shared_ptr<const ScoreLogRows> rows;
};

// Recomputes a golfer's index: rebuilds the scoring record, marks the used
// rounds and stores the index, asking `askGender` once when the golfer's
// gender is not known. The writes are one transaction of their own, so call
// it after your own transaction has committed. Shows nothing: the caller
// shows the outcome. Throws basDatabase::DbError, and then nothing was written.
Update UpdateHandicap(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName,
                      const ScoreLogQuery::Sort& sort, const HandicapEngine::GenderQuestion& askGender);

// The golfer's rounds as the handicap engine takes them, read in one query.
QVector<HandicapEngine::Round> ReadRounds(const basDatabase::Connection& cn, const QString& lastName,
                                          const QString& firstName);
// HandicapStore::Recompute, reading the rounds first.
HandicapStore::Outcome Recompute(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName,
                                 const HandicapEngine::GenderQuestion& askGender);

} // namespace HandicapUpdate
