#include "app/Refresh.h"

#include "app/Session.h"
#include "app/Views.h"
#include "common/Clock.h"
#include "common/Format.h"
#include "data/basLogGlobals.h"
#include "golfers/ui/frmGender.h"
#include "reports/ui/frmUltimateScore.h"
#include "scores/HandicapUpdate.h"
#include "scores/ui/frmViewScoreDetails.h"
#include "ui/BusyCursor.h"
#include "ui/Guard.h"
#include "ui/MsgBox.h"
#include "ui/Windows.h"

#include <QAction>
#include <QPointer>

namespace Refresh {

namespace {

QPointer<Session> g_session;

MainWindow* window()
{
    return windowOf(g_session);
}

} // namespace

void Connect(Session& session)
{
    g_session = &session;
    QObject::connect(&ChangeNotice::instance(), &ChangeNotice::roundsChanged, &session, &RoundsChanged);
}

void RoundsChanged(ChangeNotice::RoundChange change, qint64 /*scoreIndex*/, std::optional<double> index,
                   std::shared_ptr<const ScoreLogRows> rows)
{
    // The round and the index it leads to were committed together: what is
    // left is to show them, the index first, as the change computed it. A
    // failure here undoes nothing, and the golfer is told that the change stands.
    const bool saved = change == ChangeNotice::RoundChange::Saved;
    const Guard::Committed stands = saved ? Guard::Committed::RoundSaved : Guard::Committed::RoundDeleted;
    if (index)
        ShowHandicap(*index);
    Guard::afterCommit(stands, [&rows] {
        const BusyCursor busy;
        basLogGlobals::ReloadGolfer();
        if (!basLogGlobals::grsGolfer.valid) {
            MsgBox::show(QStringLiteral("Database Error: Unable to locate golfer's handicap record."),
                         MsgBox::Buttons::OK, MsgBox::Icon::Exclamation);
        }
        ShowHandicap();
        if (rows)
            Views::ScoreLog().adopt(std::move(rows), Clock::today());
        Views::RequeryScoreLog();
    });
    // A deleted round's score details close with the deletion (DeleteScore).
    if (!saved)
        return;
    Guard::afterCommit(stands, [] {
        if (frmViewScoreDetails* view = frmViewScoreDetails::find())
            view->UpdateDetails();
        if (auto* card = Windows::findAs<frmUltimateScore>(Views::kUltimateScore))
            card->UpdateScorecard();
    });
}

void UpdateHandicap()
{
    using namespace basLogGlobals;
    if (!gcnDatabase)
        throw basDatabase::DbError(-1, QStringLiteral("No database is open."));
    if (gstrLastName.isEmpty() && gstrFirstName.isEmpty())
        return;
    // One read of the golfer's rounds serves the recomputation and the score
    // log: the marks written are applied to the rows, which the log then shows.
    const HandicapUpdate::Update update = HandicapUpdate::UpdateHandicap(
        *gcnDatabase, gstrLastName, gstrFirstName, Views::ScoreLogSort(), [] { return frmGender::GetGender(); });
    Views::ScoreLog().adopt(update.rows, Clock::today());
    ReloadGolfer();
    if (!update.outcome.golferFound) {
        MsgBox::show(QStringLiteral("Database Error: Unable to locate golfer's handicap record."), MsgBox::Buttons::OK,
                     MsgBox::Icon::Exclamation);
    }
    ShowHandicap(update.outcome.result.storedIndex());
    Views::RequeryScoreLog();
}

void ShowHandicap()
{
    ShowHandicap(basLogGlobals::GolferIndex());
}

void ShowHandicap(double index)
{
    MainWindow* main = window();
    if (!main)
        return;
    const bool none = Format::toTenths(index) == Format::toTenths(kNoIndex);
    main->setPanelText(QStringLiteral("Handicap"), Format::handicapText(index));
    if (QAction* calculator = main->menuItem(QStringLiteral("mnuToolsCourseHdcpCalculator")))
        calculator->setEnabled(!none);
}

void ShowGolfer()
{
    using namespace basLogGlobals;
    MainWindow* main = window();
    if (!main)
        return;
    const bool none = gstrLastName.isEmpty() && gstrFirstName.isEmpty();
    main->setPanelText(QStringLiteral("GolferName"),
                       none ? QString()
                            : QStringLiteral("Golfer: ") + gstrFirstName + QStringLiteral(" ") + gstrLastName);
}

void ShowChosenGolfer(bool recompute)
{
    ShowGolfer();
    Views::CheckView(QStringLiteral("mnuViewScoreLog"));
    if (recompute) {
        UpdateHandicap(); // re-reads the score log's rows itself
        basLogGlobals::ReloadGolfer();
    } else {
        Views::RequeryScoreLog();
    }
    ShowHandicap();
}

void ForgetGolfer()
{
    if (MainWindow* main = window()) {
        main->setPanelText(QStringLiteral("GolferName"), QString());
        main->setPanelText(QStringLiteral("Handicap"), Format::handicapText(kNoIndex));
    }
    Views::ScoreLog().clear();
}

} // namespace Refresh
