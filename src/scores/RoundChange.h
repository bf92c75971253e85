#pragma once

#include "data/basDatabase.h"
#include "handicap/HandicapEngine.h"
#include "handicap/HandicapStore.h"
#include "scores/RoundStore.h"
#include "scores/ScoreLogQuery.h"
#include "scores/ScoreLogRows.h"

#include <QString>

#include <memory>

// Saving or deleting a round together with what the round decides: the
// golfer's scoring record, the marks of the rounds and the index, all in one
// transaction, so the file never holds a round beside the index of the rounds
// before it. A question the recomputation needs (the golfer's gender) is asked
// before the transaction begins, never while it is open.
namespace RoundChange {

struct Done {
    qint32 scoreIndex = 0; // the saved round's
    // The golfer's rows as they are after the change, in the order asked for,
    // with the new marks. The change's notice carries them to the refresh.
    std::shared_ptr<ScoreLogRows> rows;
    HandicapStore::Outcome outcome;
};

// Writes the round and recomputes the golfer's index; after the commit the
// change is announced (ChangeNotice) with the rows. Throws
// basDatabase::DbError; nothing is written then.
// `sort`: the order the golfer's rows are read in, best the score log's.
Done Save(const basDatabase::Connection& cn, const RoundStore::Round& round,
          const HandicapEngine::GenderQuestion& askGender, const ScoreLogQuery::Sort& sort = {});

// Deletes the golfer's round and recomputes the index; after the commit the
// change is announced with the rows. `shown`: the golfer's rows as the score log holds them
// (in `sort`'s order); while they are current when the deletion begins, the
// rows after it are those without the round, not read again. Throws
// basDatabase::DbError; nothing is deleted then.
Done Delete(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName, const RoundKey& key,
            const HandicapEngine::GenderQuestion& askGender, const ScoreLogQuery::Sort& sort = {},
            const std::shared_ptr<const ScoreLogRows>& shown = {});

// The golfer's rounds as a change will leave them: `round` put in place of the
// stored one with its ScoreIndex (a new round after every other).
QVector<HandicapEngine::Round> RoundsAfterSave(QVector<HandicapEngine::Round> rounds, const RoundStore::Round& round);

} // namespace RoundChange
