#pragma once

#include "data/basDatabase.h"
#include "handicap/HandicapEngine.h"

#include <QString>
#include <QVector>

// Runs the handicap engine on a golfer's rows: reads the rounds, computes, and
// writes the scoring record, the rounds' marks and the index. No windows here:
// the gender question comes in as a callback.
namespace HandicapStore {

struct Outcome {
    HandicapEngine::Result result;
    // False when the golfer has no HandicapLog row: the index was computed but
    // could not be stored, and no gender was asked.
    bool golferFound = false;
    // The marks written (the rounds whose Used/CombinedIndex changed).
    QVector<HandicapEngine::RoundMark> changedMarks;
    // Whether anything was written at all.
    bool wrote = false;
};

// Recomputes the golfer's index from `rounds` (the golfer's ScoreLog rows as
// they are stored now) and writes what differs from what is stored: the
// golfer's ScoringRecord rows (replaced), the Used/CombinedIndex of the rounds
// whose marks changed and HandicapLog.Handicap (and Gender when it was asked),
// in one transaction of its own, so it must not be called inside another; a
// golfer whose record, marks and index are as stored costs no write at all.
// The gender question is asked before the transaction starts. Throws
// basDatabase::DbError; a failure leaves all three tables as they were.
Outcome Recompute(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName,
                  const QVector<HandicapEngine::Round>& rounds, const HandicapEngine::GenderQuestion& askGender);
// The same inside the caller's open transaction (none of its own), so a round
// and the index it leads to are committed together. No question is asked:
// genderAnswer is the answer asked for before the transaction began (empty:
// none; the golfer then counts as a man and is asked the next time).
Outcome RecomputeWithin(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName,
                        const QVector<HandicapEngine::Round>& rounds, const QString& genderAnswer);
// Whether the golfer has a row without a gender: a recomputation that gives an
// index (HandicapEngine::ComputesIndex) asks for it then.
bool GenderUnknown(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName);

// Whether the golfer has a scoring record. Throws basDatabase::DbError.
bool HasScoringRecord(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName);
// The golfer's ScoringRecord rows in the order of `orderBy`, an ORDER BY clause
// the scoring record view makes from its fixed list of columns; ties keep the
// order in which the rows were written. Throws basDatabase::DbError.
std::unique_ptr<basDatabase::Resultset> ReadScoringRecord(const basDatabase::Connection& cn, const QString& lastName,
                                                          const QString& firstName, const QString& orderBy);

} // namespace HandicapStore
