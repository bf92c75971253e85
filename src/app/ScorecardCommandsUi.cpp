#include "app/ScorecardCommandsUi.h"

// The main window's commands for the Ultimate Scorecard and the printed scorecards.
#include "app/Views.h"
#include "reports/ui/CardPainterUi.h"
#include "reports/ui/frmPrintScorecard.h"
#include "reports/ui/frmUltimateScore.h"
#include "ui/BusyCursor.h"
#include "ui/Commands.h"
#include "ui/MsgBox.h"
#include "ui/Printing.h"
#include "ui/Windows.h"

#include <QPointer>

namespace {

const QString kUltimateItem = QStringLiteral("mnuViewUltimateScorecard");

// View > Ultimate Scorecard and its popup twin, for the course and tees of the active window.
void ShowSelectedUltimateScorecard()
{
    if (Views::WasCurrentView(kUltimateItem)) {
        Views::ReshowView(kUltimateItem);
        return;
    }
    BusyCursor busy;
    const Views::CourseAndTees selected = Views::SelectedCourseAndTees(Views::CourseCommand::UltimateScorecard);
    QPointer<frmUltimateScore> view = Windows::get<frmUltimateScore>(QString::fromLatin1(Views::kUltimateScore));
    // The views it replaces close once the card is ready, before it shows: a
    // view shown maximised over another lays that one out again at its
    // restored size, which the log of thousands of rounds pays dearly for.
    const auto closeReplaced = [] {
        Views::CloseViews({QString::fromLatin1(Views::kScoreLog), QString::fromLatin1(Views::kScoreDetails),
                           QString::fromLatin1(Views::kCourseInfo), QString::fromLatin1(Views::kGolferStats),
                           QString::fromLatin1(Views::kGraphs), QString::fromLatin1(Views::kScoringRecord)});
    };
    // When it shows nothing, the views and the current one stay as they were.
    if (view->ShowUltimateScore(selected.course, selected.tees, closeReplaced))
        Views::CheckView(kUltimateItem);
}

// File > Print > Scorecard and its popup twin: the dialog, for the course and tees of the active window.
void PrintSelectedScorecard()
{
    const Views::CourseAndTees selected = Views::SelectedCourseAndTees(Views::CourseCommand::PrintScorecard);
    Windows::get<frmPrintScorecard>(QStringLiteral("frmPrintScorecard"))
        ->PrintScorecard(selected.course, selected.tees);
}

// File > Print > Ultimate Scorecard: the card the view shows.
void PrintUltimateScorecard()
{
    if (!Views::HasDefaultPrinter())
        return;
    auto* view = Windows::findAs<frmUltimateScore>(Views::kUltimateScore);
    if (!view)
        return;
    CardPainter::printReporting([view] { view->printLayout().print(); });
}

} // namespace

void RegisterScorecardCommands()
{
    Commands::set(kUltimateItem, ShowSelectedUltimateScorecard);
    Commands::set(QStringLiteral("mnuSLViewUltimateScorecard"), ShowSelectedUltimateScorecard);
    Commands::set(QStringLiteral("mnuPrintScorecard"), PrintSelectedScorecard);
    Commands::set(QStringLiteral("mnuSLPrintScorecard"), PrintSelectedScorecard);
    Commands::set(QStringLiteral("mnuPrintUltimateScorecard"), PrintUltimateScorecard);
}
