#pragma once

#include "handicap/HandicapEngine.h"
#include "handicap/HandicapStore.h"

#include <QString>

#include <memory>

class ScoreLogRows;

namespace basLogGlobals {

// Recomputes the current golfer's index: rebuilds the scoring record, marks the
// used rounds, stores the index (asking the golfer's gender once when it is not
// known), then shows it and re-reads the score log. The writes are one
// transaction of its own, so call it after your own transaction has committed.
// Throws basDatabase::DbError; the caller reports it, and nothing was written.
void UpdateHandicap();
// The question that asks the golfer's gender in its dialog.
HandicapEngine::GenderQuestion AskGender();
// After a recomputation has been committed: the score log takes the golfer's
// rows (read with it), the golfer is read again, and the status bar shows the
// index; a golfer without a HandicapLog row is reported.
void ShowRecomputed(std::shared_ptr<const ScoreLogRows> rows, const HandicapStore::Outcome& outcome);
// Shows the current golfer's index (as last read into grsGolfer) in the status
// bar and enables the course handicap calculator only when there is one.
void ShowHandicap();
// Shows the given index (kNoIndex for none) the same way.
void ShowHandicap(double index);
// Stores a course as the current golfer's home course, when the golfer has a row.
void SetHomeCourseName(const QString& courseName);

} // namespace basLogGlobals
