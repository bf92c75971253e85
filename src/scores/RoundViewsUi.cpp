/*
 * Reaches the open score details view and Ultimate Scorecard to read the round shown or refresh
 * them after a save; each does nothing when its window is closed.
 */
#include "scores/RoundViewsUi.h"

#include "reports/frmUltimateScore.h"
#include "scores/frmViewScoreDetails.h"
#include "ui/Windows.h"

namespace RoundViews {

std::optional<frmScoreLog::Round> ScoreDetailsRound()
{
    if (const frmViewScoreDetails* view = frmViewScoreDetails::find())
        return view->shownRound();
    return std::nullopt;
}

void RefreshAfterSave()
{
    if (frmViewScoreDetails* view = frmViewScoreDetails::find())
        view->UpdateDetails();
    // Found by name and cast, so a window of another class under that name is skipped.
    if (auto* card = qobject_cast<frmUltimateScore*>(Windows::find(QStringLiteral("frmUltimateScore"))))
        card->UpdateScorecard();
}

} // namespace RoundViews
