/*
 * A single program-wide QObject that carries roundsChanged; announceRounds lets stores emit it on
 * that instance without holding it.
 */
#include "scores/ChangeNotice.h"

ChangeNotice& ChangeNotice::instance()
{
    static ChangeNotice notice;
    return notice;
}

void ChangeNotice::announceRounds(RoundChange change, qint64 scoreIndex, std::optional<double> index,
                                  std::shared_ptr<const ScoreLogRows> rows)
{
    emit instance().roundsChanged(change, scoreIndex, index, std::move(rows));
}
