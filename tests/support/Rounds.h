#pragma once

#include "data/basDatabase.h"

#include <QVariant>
#include <QVector>

namespace TestSupport {

// One hole row of a round (ScoreDetails); a value left invalid is stored as NULL.
struct StoredHole {
    QVariant hole{}, score{}, putts{}, par{}, fairway{}, green{};
};

// One ScoreLog row written straight into the table, with its hole rows; a
// value left invalid is stored as NULL. A date given as a QDate is stored as
// the program stores dates.
struct StoredRound {
    QVariant last{}, first{}, course{}, tees{}, date{}, holes{};
    QVariant score{}, adjusted{}, rating{}, slope{}, differential{}, used{}, details{}, type{};
    QVariant penalties{}, lostBalls{}, bunkers{}, sandSaves{}, attemptedSaves{}, combinedIndex{};
    QVector<StoredHole> holeRows{}; // under the round's names, course, tees, date and ScoreIndex
};

// Ann Palmer's round as the program saves one entered by its total: 18 holes
// of 90 (88 adjusted) at the Blue tees of Pine Hollow on 1 May 2024, rated
// 71.2 / 130 for a differential of 14.4; an ordinary round, not among the
// used, without hole details and without the five statistics (-1 each), its
// index computed. A test sets what it is about.
struct SavedRound : StoredRound {
    SavedRound();
};

// Writes the round and its hole rows; returns its ScoreIndex.
qint64 AddRound(const basDatabase::Connection& cn, const StoredRound& round);
// Writes hole rows of the round of that ScoreIndex (the round's own holeRows are not written).
void AddHoles(const basDatabase::Connection& cn, const StoredRound& round, qint64 scoreIndex,
              const QVector<StoredHole>& holes);

} // namespace TestSupport
