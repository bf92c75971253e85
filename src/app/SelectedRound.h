#pragma once

#include "scores/ui/frmScoreLog.h"

#include <optional>

class QString;

// The round a command works on, as the window in front decides it.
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
} // namespace RoundViews
