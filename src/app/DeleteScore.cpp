#include "app/DeleteScore.h"

#include "app/Views.h"
#include "handicap/basLogGlobals.h"
#include "scores/GridModel.h"
#include "scores/RoundChangeUi.h"
#include "scores/RoundStore.h"
#include "scores/RoundViewsUi.h"
#include "scores/frmScoreLog.h"
#include "ui/MsgBox.h"
#include "ui/Windows.h"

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
    const std::optional<frmScoreLog::Round> round =
        detailsOpen ? RoundViews::ScoreDetailsRound() : frmScoreLog::CurrentRound();
    if (!round || !basLogGlobals::gcnDatabase)
        return;
    try {
        DeleteRoundAndIndex(*basLogGlobals::gcnDatabase,
                            RoundStore::RoundKey{round->scoreIndex, round->courseName, round->tees, round->date});
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        return;
    }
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
