#include "handicap/HandicapUi.h"

#include "app/MDIForm1.h"
#include "app/Views.h"
#include "golfers/frmGender.h"
#include "handicap/HandicapStore.h"
#include "handicap/basLogGlobals.h"
#include "scores/ScoreLogQuery.h"
#include "common/Format.h"
#include "ui/MsgBox.h"

#include <QAction>

namespace basLogGlobals {

void UpdateHandicap()
{
    if (!gcnDatabase)
        throw basDatabase::DbError(-1, QStringLiteral("No database is open."));
    if (gstrLastName.isEmpty() && gstrFirstName.isEmpty())
        return;
    // One read of the golfer's rounds serves the recomputation and the score
    // log: the marks written are applied to the rows, which the log then shows.
    const std::shared_ptr<ScoreLogRows> rows =
        ScoreLogQuery::ReadAll(*gcnDatabase, gstrLastName, gstrFirstName, Views::ScoreLogSort());
    const HandicapStore::Outcome outcome = HandicapStore::Recompute(
        *gcnDatabase, gstrLastName, gstrFirstName, rows->rounds(), [] { return frmGender::GetGender(); });
    rows->applyMarks(outcome.changedMarks);
    if (outcome.wrote)
        rows->restamp(*gcnDatabase);
    ScoreLogQuery::Adopt(rows);
    ReloadGolfer();
    if (!outcome.golferFound) {
        MsgBox::show(QStringLiteral("Database Error: Unable to locate golfer's handicap record."), MsgBox::Buttons::OK,
                     MsgBox::Icon::Exclamation);
    }
    ShowHandicap(outcome.result.storedIndex());
    Views::RequeryScoreLog();
}

void ShowHandicap()
{
    ShowHandicap(grsGolfer.valid ? grsGolfer.Handicap : HandicapEngine::kNoIndex);
}

void ShowHandicap(double index)
{
    MDIForm1* main = MDIForm1::instance();
    if (!main)
        return;
    const bool none = Format::toTenths(index) == Format::toTenths(HandicapEngine::kNoIndex);
    main->setPanelText(QStringLiteral("Handicap"), HandicapEngine::HandicapText(index));
    if (QAction* calculator = main->menuItem(QStringLiteral("mnuToolsCourseHdcpCalculator")))
        calculator->setEnabled(!none);
}

void SetHomeCourseName(const QString& courseName)
{
    if (!gcnDatabase || !grsGolfer.valid)
        return;
    basDatabase::Execute(
        *gcnDatabase, QStringLiteral("UPDATE HandicapLog SET HomeCourseName = ? WHERE LastName = ? AND FirstName = ?"),
        {courseName, grsGolfer.LastName, grsGolfer.FirstName});
    grsGolfer.HomeCourseName = courseName;
}

} // namespace basLogGlobals
