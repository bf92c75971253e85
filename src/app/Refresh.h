#pragma once

#include "scores/ChangeNotice.h"

#include <memory>
#include <optional>

class Session;

// What follows a change of data: the stores announce it (ChangeNotice), and
// the refresh here brings the index, the status bar and the views up to date,
// in one place and one order.
namespace Refresh {

// Hands the refresh the session it shows in, and connects the stores' notices
// to it, for as long as the session lives.
void Connect(Session& session);

// The one refresh after a golfer's rounds changed (a round saved, edited or
// deleted; the store committed the index with it), in this order: the status
// bar, the score log, the score details, the Ultimate Scorecard. `index`: the
// index the change computed, shown whether or not the golfer's record can be
// read. The log shows `rows`, the change's, while they are what a read would
// give. Reports its failures itself, saying that the change stands.
void RoundsChanged(ChangeNotice::RoundChange change, qint64 scoreIndex, std::optional<double> index,
                   std::shared_ptr<const ScoreLogRows> rows);

// Recomputes the current golfer's index (asking the golfer's gender when it is
// not known), shows it and the score log's rows. Throws basDatabase::DbError;
// the caller reports it, and nothing was written.
void UpdateHandicap();
// Shows the current golfer's index (as last read into grsGolfer) in the status
// bar and enables the course handicap calculator only when there is one.
void ShowHandicap();
// Shows the given index (-1000 for none) the same way.
void ShowHandicap(double index);
// Shows the current golfer's name in the status bar (empty when there is none).
void ShowGolfer();
// After a golfer became current: the name in the status bar, the score log
// as the view, the index (recomputed when `recompute`; a new golfer has no
// rounds) and the score log's rows. Throws basDatabase::DbError.
void ShowChosenGolfer(bool recompute);
// After the current golfer was deleted: no golfer in the status bar, no index, no rows.
void ForgetGolfer();

} // namespace Refresh
