#pragma once

#include "scores/frmScoreLog.h"

#include <optional>

class QString;

// The views that show one round, as the windows that change rounds reach them.
namespace RoundViews {
// The round the open score details view shows; nothing when it is not open.
std::optional<frmScoreLog::Round> ScoreDetailsRound();
// Whether the score details view is the window in front.
bool ScoreDetailsActive();
// The round a command works on, decided by the window in front: the round the
// score details view shows while it is in front, else the score log's current
// row; nothing when there is neither.
std::optional<frmScoreLog::Round> SelectedRound();
// SelectedRound; when there is none, says so under the command's title.
std::optional<frmScoreLog::Round> SelectedRoundOrSay(const QString& title);
// After a round was saved: refresh an open score details view (UpdateDetails) and an open
// Ultimate Scorecard (UpdateScorecard).
void RefreshAfterSave();
} // namespace RoundViews
