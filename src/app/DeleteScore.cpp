#include "app/DeleteScore.h"

#include "app/Views.h"
#include "data/basLogGlobals.h"
#include "scores/GridModel.h"
#include "scores/RoundStore.h"
#include "scores/frmScoreLog.h"
#include "scores/frmViewScoreDetails.h"
#include "ui/BusyCursor.h"
#include "ui/MsgBox.h"
#include "ui/Windows.h"

namespace {

// The round the open score details view shows; nothing when it is not open.
std::optional<frmScoreLog::Round> detailsRound()
{
    if (const frmViewScoreDetails* view = frmViewScoreDetails::find())
        return view->shownRound();
    return std::nullopt;
}

} // namespace

void DeleteScore()
{
    const QString detailsName = QString::fromLatin1(Views::kScoreDetails);
    const bool detailsOpen = Windows::isOpen(detailsName);
    const auto answer = MsgBox::show(
        detailsOpen ? QStringLiteral("Are you sure you want to delete this score?")
                    : QStringLiteral("Are you sure you want to delete the selected score?"),
        MsgBox::Buttons::YesNo, MsgBox::Icon::Question, QStringLiteral("Delete Score"), MsgBox::Answer::No);
    if (answer != MsgBox::Answer::Yes)
        return;
    const std::optional<frmScoreLog::Round> round = detailsOpen ? detailsRound() : frmScoreLog::CurrentRound();
    if (!round || !basLogGlobals::gcnDatabase)
        return;
    try {
        const BusyCursor busy;
        RoundStore::DeleteRound(*basLogGlobals::gcnDatabase, basLogGlobals::gstrLastName, basLogGlobals::gstrFirstName,
                                RoundStore::RoundKey{round->scoreIndex, round->courseName, round->tees, round->date});
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        return;
    }
    // The round is gone and announced: the refresh has recomputed the index and
    // re-read the score log (reporting its own failures). What is left is which
    // window shows the log now.
    const QString logName = QString::fromLatin1(frmScoreLog::kName);
    auto* log = qobject_cast<frmScoreLog*>(Windows::find(logName));
    if (Windows::activeChildName() == logName && log) {
        log->InitializeForm();
        if (log->model()->rowCount() > 0)
            log->setCurrentRow(0);
    } else if (detailsOpen) {
        Windows::close(detailsName);
        Views::CheckView(QStringLiteral("mnuViewScoreLog"));
        if (log)
            log->InitializeForm();
        else
            Views::ShowScoreLog();
    }
}
