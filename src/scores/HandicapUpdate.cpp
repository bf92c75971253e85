/*
 * Reads a golfer's ScoreLog rows once and hands their rounds to HandicapStore::Recompute. The same
 * rows, with the marks the recomputation changed applied, are returned as what the score log shows
 * next. ReadRounds and Recompute run the same recomputation but keep no rows for display.
 */
#include "scores/HandicapUpdate.h"

namespace HandicapUpdate {

Update UpdateHandicap(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName,
                      const ScoreLogQuery::Sort& sort, const HandicapEngine::GenderQuestion& askGender)
{
    const std::shared_ptr<ScoreLogRows> rows = ScoreLogQuery::ReadAll(cn, lastName, firstName, sort);
    Update update;
    update.outcome = HandicapStore::Recompute(cn, lastName, firstName, rows->rounds(), askGender);
    // The marks go onto the rows before any restamp, so stamped rows already carry them; the
    // restamp runs only when the recomputation wrote something.
    rows->applyMarks(update.outcome.changedMarks);
    if (update.outcome.wrote)
        rows->restamp(cn);
    update.rows = rows;
    return update;
}

QVector<HandicapEngine::Round> ReadRounds(const basDatabase::Connection& cn, const QString& lastName,
                                          const QString& firstName)
{
    return ScoreLogRows::Read(cn, lastName, firstName, QString())->rounds();
}

HandicapStore::Outcome Recompute(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName,
                                 const HandicapEngine::GenderQuestion& askGender)
{
    return HandicapStore::Recompute(cn, lastName, firstName, ReadRounds(cn, lastName, firstName), askGender);
}

} // namespace HandicapUpdate
