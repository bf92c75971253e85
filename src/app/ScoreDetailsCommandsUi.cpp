#include "app/ScoreDetailsCommandsUi.h"

#include "app/Views.h"
#include "reports/frmPrintScoreDetails.h"
#include "scores/frmScoreLog.h"
#include "scores/frmViewScoreDetails.h"
#include "ui/Commands.h"
#include "ui/MsgBox.h"
#include "ui/Printing.h"
#include "ui/Windows.h"

namespace {

// The round to print: the one the score details view shows while it is in
// front, so the paper never shows another round than the screen; else the
// score log's current round.
std::optional<frmScoreLog::Round> selectedRound()
{
    if (Windows::activeChildName() == QLatin1String(frmViewScoreDetails::kName)) {
        if (const frmViewScoreDetails* view = frmViewScoreDetails::find())
            return view->shownRound();
    }
    return frmScoreLog::CurrentRound();
}

void PrintSelectedScoreDetails()
{
    if (!Views::HasDefaultPrinter())
        return;
    const auto round = selectedRound();
    if (!round)
        return;
    frmPrintScoreDetails::PrintDetails({round->courseName, round->tees, round->date, round->scoreIndex});
}

} // namespace

void RegisterScoreDetailsCommands()
{
    Commands::set(QStringLiteral("mnuPrintScoreDetails"), [] { PrintSelectedScoreDetails(); });
    Commands::set(QStringLiteral("mnuSLPrintScoreDetails"), [] { PrintSelectedScoreDetails(); });
}
