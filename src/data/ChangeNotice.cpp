#include "data/ChangeNotice.h"

ChangeNotice& ChangeNotice::instance()
{
    static ChangeNotice notice;
    return notice;
}

void ChangeNotice::announceRounds(RoundChange change, qint64 scoreIndex)
{
    emit instance().roundsChanged(change, scoreIndex);
}
