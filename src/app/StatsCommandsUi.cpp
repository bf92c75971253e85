/*
 * Binds the statistics commands: showing the view through the shared plain-view path, which closes
 * the other views, and printing it.
 */
#include "app/StatsCommandsUi.h"

#include "app/Views.h"
#include "reports/ui/frmGolferStats.h"
#include "ui/Commands.h"

// View > Statistics (and its toolbar button) and File > Print > Statistics.
void RegisterStatisticsCommands()
{
    Commands::set(QStringLiteral("mnuViewGolferStatistics"), [] {
        Views::ShowPlainView(QStringLiteral("mnuViewGolferStatistics"),
                             [] { Views::showView<frmGolferStats>(frmGolferStats::kName); });
    });
    Commands::set(QStringLiteral("mnuPrintStatistics"), [] {
        if (!Views::HasDefaultPrinter())
            return;
        // Printing does nothing when no statistics window is open.
        if (auto* view = Windows::findAs<frmGolferStats>(frmGolferStats::kName))
            view->PrintStats();
    });
}
