#pragma once

#include "scores/frmScoreLog.h"

#include <optional>

// The views that show one round, as the windows that change rounds reach them.
namespace RoundViews {
// The round the open score details view shows; nothing when it is not open.
std::optional<frmScoreLog::Round> ScoreDetailsRound();
// After a round was saved: refresh an open score details view (UpdateDetails) and an open
// Ultimate Scorecard (UpdateScorecard).
void RefreshAfterSave();
} // namespace RoundViews
