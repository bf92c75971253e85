/*
 * Hooks each new window to the main window as Windows announces it. wire() tells the window's kind
 * by qobject_cast and connects its signals to the view, menu and refresh functions, so a dialog's
 * end re-shows the checked view and a view that reloads makes the menus follow it. A window
 * created before Connect() runs is not wired, because wiring happens only on the arrival signal.
 * Connect() also routes status-panel clicks to the views and hands StatusPanels a back link that
 * reaches the main window through a QPointer.
 */
#include "app/Wiring.h"

#include "app/MDIForm1.h"
#include "app/MenuState.h"
#include "app/Refresh.h"
#include "app/Views.h"
#include "courses/ui/frmDeleteCourse.h"
#include "courses/ui/frmNewCourse.h"
#include "golfers/ui/frmDeleteGolfer.h"
#include "golfers/ui/frmGender.h"
#include "golfers/ui/frmNewGolfer.h"
#include "scores/ui/frmScore.h"
#include "scores/ui/frmScoreLog.h"
#include "scores/ui/frmScoringRecord.h"
#include "scores/ui/frmViewScoreDetails.h"
#include "ui/StatusPanels.h"
#include "ui/Windows.h"

#include <QMenu>
#include <QPointer>

namespace Wiring {

namespace {

// The menus follow a window that showed its data afresh without a new activation.
template <class W>
void menusFollow(MDIForm1& main, W* window)
{
    // The window is the connection's context, so the connection ends when the window is destroyed;
    // main is captured by reference and must outlive the window.
    QObject::connect(window, &W::reloaded, window, [&main, window] { main.followMenus(window->objectName()); });
}

// After a deletion left no course: the course information closes and the
// score log becomes the view.
void noCourseLeft()
{
    // The order matters: the course information closes, the score log's item is checked and the
    // menus are set for it, and only then is the checked view shown, so ShowCurrentView() finds
    // the score log.
    Windows::close(QString::fromLatin1(Views::kCourseInfo));
    Views::CheckView(QStringLiteral("mnuViewScoreLog"));
    basLogGlobals::SetMenuState(QString::fromLatin1(Views::kScoreLog));
    Views::ShowCurrentView();
}

void wireScoreLog(MDIForm1& main, frmScoreLog* log)
{
    log->setRowsModel(&main.scoreLogRows());
    // Unlike menusFollow(), a reload of the log also sets the scoring-record items through
    // SetScoringRecordItems.
    QObject::connect(log, &frmScoreLog::reloaded, log, [&main] {
        main.followMenus(QString::fromLatin1(Views::kScoreLog), &basLogGlobals::SetScoringRecordItems);
    });
    // A right-click request pops up the main window's score-log menu at the point the log reports.
    QObject::connect(log, &frmScoreLog::popupRequested, &main,
                     [&main](const QPoint& at) { main.scoreLogMenu()->popup(at); });
}

void wireGolferDialogs(MDIForm1& main, QWidget* window)
{
    // At most one branch applies to a window; a window of any other kind passes through untouched.
    if (auto* chooser = qobject_cast<frmNewGolfer*>(window)) {
        chooser->setShowGolfer(&Refresh::ShowChosenGolfer);
        QObject::connect(chooser, &frmNewGolfer::golferChosen, &main, [] { Views::ShowScoreLog(); });
        QObject::connect(chooser, &frmNewGolfer::cancelled, &main, [] { Views::ShowCurrentView(); });
    } else if (auto* deleter = qobject_cast<frmDeleteGolfer*>(window)) {
        QObject::connect(deleter, &frmDeleteGolfer::dialogEnded, &main, [] { Views::ShowCurrentView(); });
        // Forgets the deleted golfer in Refresh first, then asks the golfer chooser (created on
        // first use by Windows::get) to choose a new golfer, passing on the committed deletion.
        QObject::connect(deleter, &frmDeleteGolfer::currentGolferDeleted, &main, [](Guard::Committed deletion) {
            Refresh::ForgetGolfer();
            Windows::get<frmNewGolfer>(QStringLiteral("frmNewGolfer"))->GetNewGolferAfterDeletion(deletion);
        });
    }
}

void wireCourseWindows(MDIForm1& main, QWidget* window)
{
    if (auto* entry = qobject_cast<frmNewCourse*>(window)) {
        QObject::connect(entry, &frmNewCourse::courseSaved, &main, [] { Views::ShowCurrentView(); });
    } else if (auto* deleter = qobject_cast<frmDeleteCourse*>(window)) {
        QObject::connect(deleter, &frmDeleteCourse::dialogEnded, &main, [](bool noneLeft) {
            // noneLeft is true when the deletion left no course, so the course information cannot
            // stay the view.
            if (noneLeft)
                noCourseLeft();
            else
                Views::ShowCurrentView();
        });
    }
}

// Each window as it is created, before it is first shown.
void wire(MDIForm1& main, QWidget* window)
{
    // Only the first matching view kind is wired here, while the golfer and course dialog checks
    // below run for every window.
    if (auto* log = qobject_cast<frmScoreLog*>(window))
        wireScoreLog(main, log);
    else if (auto* record = qobject_cast<frmScoringRecord*>(window))
        menusFollow(main, record);
    else if (auto* details = qobject_cast<frmViewScoreDetails*>(window))
        menusFollow(main, details);
    else if (auto* entry = qobject_cast<frmScore*>(window))
        entry->setSaveNeeds([] { return frmGender::GetGender(); }, &Views::ScoreLogSort);
    wireGolferDialogs(main, window);
    wireCourseWindows(main, window);
}

} // namespace

void Connect(MDIForm1& main)
{
    QObject::connect(&Windows::arrivals(), &Windows::Arrivals::added, &main,
                     [&main](QWidget* window) { wire(main, window); });
    QObject::connect(&main, &MDIForm1::statusPanelClicked, &main, &Views::StatusBar1_PanelClick);
    // The back link's closures can outlive the main window; the QPointer turns null when it is
    // destroyed, so they then do nothing or report false.
    const QPointer<MDIForm1> window(&main);
    StatusPanels::BackLink backLink;
    backLink.show = [window](bool on) {
        if (window)
            window->showBackLink(on);
    };
    backLink.shown = [window] { return window && window->backLinkShown(); };
    StatusPanels::setBackLink(std::move(backLink));
}

} // namespace Wiring
