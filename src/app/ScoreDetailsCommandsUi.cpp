/*
 * Registers two print commands that share one function: it checks for a default printer, takes the
 * round the window in front shows (saying so when there is none) and prints that round's details.
 */
#include "app/ScoreDetailsCommandsUi.h"

#include "app/SelectedRound.h"
#include "app/Views.h"
#include "reports/ui/frmPrintScoreDetails.h"
#include "scores/ui/frmScoreLog.h"
#include "scores/ui/frmViewScoreDetails.h"
#include "ui/Commands.h"
#include "ui/MsgBox.h"

namespace {

void PrintSelectedScoreDetails()
{
    if (!Views::HasDefaultPrinter())
        return;
    // The round on screen, so the paper never shows another round than the screen.
    const auto round = RoundViews::SelectedRoundOrSay(MsgBox::programTitle());
    if (!round)
        return;
    frmPrintScoreDetails::PrintDetails(*round);
}

} // namespace

void RegisterScoreDetailsCommands()
{
    Commands::set(QStringLiteral("mnuPrintScoreDetails"), [] { PrintSelectedScoreDetails(); });
    // The score log popup's twin runs the same function, so both print the same round.
    Commands::set(QStringLiteral("mnuSLPrintScoreDetails"), [] { PrintSelectedScoreDetails(); });
}
