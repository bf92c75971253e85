#include "app/SelectedRound.h"

#include "scores/ui/frmViewScoreDetails.h"
#include "ui/MsgBox.h"
#include "ui/Windows.h"

namespace RoundViews {

std::optional<frmScoreLog::Round> ScoreDetailsRound()
{
    if (const frmViewScoreDetails* view = frmViewScoreDetails::find())
        return view->shownRound();
    return std::nullopt;
}

bool ScoreDetailsActive()
{
    return Windows::activeChildName() == QLatin1String(frmViewScoreDetails::kName);
}

std::optional<frmScoreLog::Round> SelectedRound()
{
    // The screen decides, not which windows are open: the log's current row
    // moves while the details stay on their round, and a details view left
    // behind the log is not what the golfer is looking at.
    if (ScoreDetailsActive())
        return ScoreDetailsRound();
    return frmScoreLog::CurrentRound();
}

std::optional<frmScoreLog::Round> SelectedRoundOrSay(const QString& title)
{
    auto round = SelectedRound();
    if (!round) {
        MsgBox::show(QStringLiteral("Please select a score in the Score Log."), MsgBox::Buttons::OK,
                     MsgBox::Icon::Exclamation, title);
    }
    return round;
}

} // namespace RoundViews
