#include "app/DeleteScore.h"

#include "app/SelectedRound.h"
#include "app/Views.h"
#include "data/basLogGlobals.h"
#include "golfers/ui/frmGender.h"
#include "scores/RoundChange.h"
#include "scores/RoundStore.h"
#include "scores/ui/frmScoreLog.h"
#include "ui/BusyCursor.h"
#include "ui/Guard.h"
#include "ui/MsgBox.h"
#include "ui/Windows.h"

namespace {

frmScoreLog* openScoreLog()
{
    return Windows::findAs<frmScoreLog>(frmScoreLog::kName);
}

// After the round has gone: a score details view that showed it closes, and
// the log stands where the round stood, on the next round (or the last), so
// the next command has a round to work on.
void showLogWithout(qint32 scoreIndex, int position)
{
    const auto shown = RoundViews::ScoreDetailsRound();
    const bool detailsClosed = shown && shown->scoreIndex == scoreIndex;
    if (detailsClosed) {
        Windows::close(QString::fromLatin1(Views::kScoreDetails));
        Views::CheckView(QStringLiteral("mnuViewScoreLog"));
    }
    frmScoreLog* log = openScoreLog();
    if (!log || detailsClosed) {
        // The log comes to the front, whatever else stayed open behind the details.
        Views::ShowScoreLog();
        log = openScoreLog();
    } else if (Windows::activeChildName() == QLatin1String(frmScoreLog::kName)) {
        log->InitializeForm();
    }
    if (log)
        log->standOn(position);
}

} // namespace

void DeleteScore()
{
    // The window in front decides which round goes, never a window left open
    // behind it.
    const bool fromDetails = RoundViews::ScoreDetailsActive();
    const std::optional<frmScoreLog::Round> round = RoundViews::SelectedRoundOrSay(QStringLiteral("Delete Score"));
    if (!round)
        return;
    const auto answer = MsgBox::show(
        fromDetails ? QStringLiteral("Are you sure you want to delete this score?")
                    : QStringLiteral("Are you sure you want to delete the selected score?"),
        MsgBox::Buttons::YesNo, MsgBox::Icon::Question, QStringLiteral("Delete Score"), MsgBox::Answer::No);
    if (answer != MsgBox::Answer::Yes || !basLogGlobals::gcnDatabase)
        return;
    const frmScoreLog* log = openScoreLog();
    int position = log ? log->rowOf(round->scoreIndex) : -1;
    if (position < 0 && log)
        position = log->currentRow();
    try {
        const BusyCursor busy;
        RoundChange::Delete(
            *basLogGlobals::gcnDatabase, basLogGlobals::gstrLastName, basLogGlobals::gstrFirstName, *round,
            [] { return frmGender::GetGender(); }, Views::ScoreLogSort(),
            Views::ScoreLog().rows() ? Views::ScoreLog().rows()->all() : nullptr);
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        return;
    }
    // The round is gone and announced: the refresh has shown the new index
    // and re-read the score log (reporting its own failures). What is left is
    // which window shows the log now, and where it stands; a failure to read
    // for it (the log's rows, the menus that follow the log) says that the
    // round is gone all the same.
    Guard::afterCommit(Guard::Committed::RoundDeleted,
                       [&round, position] { showLogWithout(round->scoreIndex, position); });
}
