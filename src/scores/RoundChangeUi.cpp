/*
 * Wraps RoundChange's save and delete for the current golfer. The database work runs under a busy
 * cursor, and the index and rows are shown only after the change has returned.
 */
#include "scores/RoundChangeUi.h"

#include "app/Views.h"
#include "handicap/HandicapUi.h"
#include "handicap/basLogGlobals.h"
#include "scores/RoundChange.h"
#include "ui/BusyCursor.h"
#include "ui/Guard.h"

namespace {

void show(const RoundChange::Done& done)
{
    // Guard::run keeps a failure while showing the result from escaping, so a change already
    // committed is never reported as failed.
    Guard::run([&done] { basLogGlobals::ShowRecomputed(done.rows, done.outcome); });
}

} // namespace

qint32 SaveRoundAndIndex(const basDatabase::Connection& cn, const RoundStore::Round& round)
{
    RoundChange::Done done;
    {
        // The inner scope ends the busy cursor before the results are shown.
        const BusyCursor busy;
        done = RoundChange::Save(cn, round, Views::ScoreLogSort(), basLogGlobals::AskGender());
    }
    show(done);
    return done.scoreIndex;
}

void DeleteRoundAndIndex(const basDatabase::Connection& cn, const RoundStore::RoundKey& key)
{
    RoundChange::Done done;
    {
        const BusyCursor busy;
        done = RoundChange::Delete(cn, basLogGlobals::gstrLastName, basLogGlobals::gstrFirstName, key,
                                   Views::ScoreLogSort(), basLogGlobals::AskGender());
    }
    show(done);
}
