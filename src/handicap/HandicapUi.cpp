/*
 * Connects the handicap computation to the main window. UpdateHandicap reads the chosen golfer's
 * score-log rows once and passes their rounds to HandicapStore::Recompute, with the gender dialog
 * as the question. It then applies the changed marks to those same rows and passes them to
 * ShowRecomputed, which gives them to the score log, re-reads the golfer and updates the status
 * bar. The golfer is the one named by gstrLastName and gstrFirstName, and grsGolfer holds that
 * golfer's last-read row.
 */
#include "handicap/HandicapUi.h"

#include "app/MDIForm1.h"
#include "app/Views.h"
#include "common/Format.h"
#include "golfers/frmGender.h"
#include "handicap/HandicapStore.h"
#include "handicap/basLogGlobals.h"
#include "scores/ScoreLogQuery.h"
#include "ui/MsgBox.h"

#include <QAction>

namespace basLogGlobals {

void UpdateHandicap()
{
    const basDatabase::Connection& cn = database();
    // Both names empty means no golfer is chosen, so nothing is read or written.
    if (gstrLastName.isEmpty() && gstrFirstName.isEmpty())
        return;
    // One read of the golfer's rounds serves the recomputation and the score
    // log: the marks written are applied to the rows, which the log then shows.
    const std::shared_ptr<ScoreLogRows> rows =
        ScoreLogQuery::ReadAll(cn, gstrLastName, gstrFirstName, Views::ScoreLogSort());
    // Recompute throws DbError when it fails, before the rows are changed, so the caller sees them
    // as they were read.
    const HandicapStore::Outcome outcome =
        HandicapStore::Recompute(cn, gstrLastName, gstrFirstName, rows->rounds(), AskGender());
    // The marks written are applied to the rows in memory, so the score log shows them without a
    // second read.
    rows->applyMarks(outcome.changedMarks);
    if (outcome.wrote)
        rows->restamp(cn);
    ShowRecomputed(rows, outcome);
}

HandicapEngine::GenderQuestion AskGender()
{
    // The dialog opens only when the question is called, and Compute calls it at most once.
    return [] { return frmGender::GetGender(); };
}

void ShowRecomputed(std::shared_ptr<const ScoreLogRows> rows, const HandicapStore::Outcome& outcome)
{
    ScoreLogQuery::Adopt(std::move(rows));
    ReloadGolfer();
    if (!outcome.golferFound) {
        MsgBox::show(QStringLiteral("Database Error: Unable to locate golfer's handicap record."), MsgBox::Buttons::OK,
                     MsgBox::Icon::Exclamation);
    }
    // The index comes from the computation rather than from grsGolfer, so a golfer without a
    // HandicapLog row still sees the computed value.
    ShowHandicap(outcome.result.storedIndex());
    Views::RequeryScoreLog();
}

void ShowHandicap()
{
    ShowHandicap(grsGolfer.valid ? grsGolfer.Handicap : kNoIndex);
}

void ShowHandicap(double index)
{
    MDIForm1* main = MDIForm1::instance();
    if (!main)
        return;
    // The index is compared with kNoIndex by their Format::toTenths values, not as raw doubles.
    const bool none = Format::toTenths(index) == Format::toTenths(kNoIndex);
    main->setPanelText(QStringLiteral("Handicap"), HandicapEngine::HandicapText(index));
    if (QAction* calculator = main->menuItem(QStringLiteral("mnuToolsCourseHdcpCalculator")))
        calculator->setEnabled(!none);
}

void SetHomeCourseName(const QString& courseName)
{
    // With no open database or no golfer row, nothing is stored.
    if (!db() || !grsGolfer.valid)
        return;
    HandicapStore::SetHomeCourse(*db(), grsGolfer.LastName, grsGolfer.FirstName, courseName);
    // The in-memory row is kept in step with the stored course, without reading it again.
    grsGolfer.HomeCourseName = courseName;
}

} // namespace basLogGlobals
