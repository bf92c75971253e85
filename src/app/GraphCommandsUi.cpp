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

#include <QAction>

namespace {

const QString kViewItem = QStringLiteral("mnuViewGraphs");

// View > Graphs and the toolbar's Graphs button.
void ShowGraphs()
{
    // Nothing to do when the graphs are the current view already. A click on
    // the checkable item has flipped its mark before the command runs, so the
    // view is current when no other view item is checked and its window is open.
    const QString checked = Views::CheckedView();
    if ((checked.isEmpty() || checked == kViewItem) && Windows::isOpen(QString::fromLatin1(frmGraphs::kName))) {
        Views::CheckView(kViewItem);
        return;
    }
    BusyCursor busy;
    Views::showView<frmGraphs>(frmGraphs::kName);
    Views::CloseViews({QString::fromLatin1(Views::kCourseInfo), QString::fromLatin1(Views::kUltimateScore),
                       QString::fromLatin1(Views::kScoreLog), QString::fromLatin1(Views::kScoringRecord),
                       QString::fromLatin1(Views::kScoreDetails), QString::fromLatin1(Views::kGolferStats)});
    Views::CheckView(kViewItem);
}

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
    Commands::set(kViewItem, [] { ShowGraphs(); });
    Commands::set(QStringLiteral("mnuPrintGraph"), [] { PrintGraph(); });
}
