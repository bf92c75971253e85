#include "app/GraphCommandsUi.h"

#include "app/Views.h"
#include "data/basDatabase.h"
#include "graphs/ui/frmGraphs.h"
#include "graphs/ui/frmPrintGraph.h"
#include "ui/BusyCursor.h"
#include "ui/Commands.h"
#include "ui/Guard.h"
#include "ui/MsgBox.h"
#include "ui/Printing.h"
#include "ui/Windows.h"

namespace {

const QString kViewItem = QStringLiteral("mnuViewGraphs");

// File > Print > Graph: the print layout as the view keeps it.
void PrintGraph()
{
    if (!Views::HasDefaultPrinter())
        return;
    QPrinter* printer = Printing::printer();
    auto* view = Windows::findAs<frmGraphs>(frmGraphs::kName);
    if (!view)
        return;
    BusyCursor busy;
    Guard::run([view, printer] { view->printLayout()->Print(*printer); });
}

} // namespace

void RegisterGraphCommands()
{
    // View > Graphs and the toolbar's Graphs button.
    Commands::set(kViewItem,
                  [] { Views::ShowPlainView(kViewItem, [] { Views::showView<frmGraphs>(frmGraphs::kName); }); });
    Commands::set(QStringLiteral("mnuPrintGraph"), [] { PrintGraph(); });
}
