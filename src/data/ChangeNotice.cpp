/*
 * One notice object, made on first use, carries each announced round change as a signal.
 */
#include "data/ChangeNotice.h"

ChangeNotice& ChangeNotice::instance()
{
    static ChangeNotice notice;
    return notice;
}

void ChangeNotice::announceRounds(RoundChange change, qint64 scoreIndex, std::optional<double> index)
{
    emit instance().roundsChanged(change, scoreIndex, index);
}
