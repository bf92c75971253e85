#include "scores/RoundViewsUi.h"

namespace RoundViews {

std::optional<frmScoreLog::Round> ScoreDetailsRound()
{
    // The score details view is not part of this program yet.
    return std::nullopt;
}

void RefreshAfterSave()
{
    // Neither the score details view nor the Ultimate Scorecard is part of this program yet.
}

} // namespace RoundViews
