#pragma once

#include "scores/RoundStore.h"

// Saving and deleting a round of the current golfer with the index it leads
// to, in one transaction (RoundChange); the golfer's gender is asked first when
// the new index needs it. Both throw basDatabase::DbError when nothing was
// written. Once committed, the status bar shows the index and the score log
// the rows; a failure there is reported and never undoes the change.
qint32 SaveRoundAndIndex(const basDatabase::Connection& cn, const RoundStore::Round& round);
void DeleteRoundAndIndex(const basDatabase::Connection& cn, const RoundStore::RoundKey& key);
