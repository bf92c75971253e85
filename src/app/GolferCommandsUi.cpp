#include "app/GolferCommandsUi.h"

#include "app/Views.h"
#include "golfers/ui/frmDeleteGolfer.h"
#include "golfers/ui/frmNewGolfer.h"
#include "ui/BusyCursor.h"
#include "ui/Commands.h"
#include "ui/Typing.h"
#include "ui/Windows.h"

#include <QPointer>

namespace {

// The views and entry windows of the golfer being left close, newest first; a
// window that refuses or fails to close stays open and the others still close.
// The mark follows the current view's window as it closes, as after its close
// box (to the view in front, to none once no view is left); the view current
// before gets it back, so that a cancelled golfer dialog shows that view again.
void closeEveryWindow()
{
    BusyCursor busy;
    const QString view = Views::CheckedView();
    const QList<QWidget*> windows = Windows::open();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QPointer<QWidget> w = *it;
        if (!w || w->objectName() == QLatin1String("MDIForm1") || w->objectName() == QLatin1String("frmNewGolfer"))
            continue;
        try {
            Windows::close(w.data());
        } catch (...) {
        }
    }
    Views::CheckView(view);
}

void mnuNewGolfer_Click()
{
    // Every window closes before the golfer dialog opens: typing left unsaved
    // goes only when the golfer says so, and nothing closes while the list of
    // golfers cannot be read.
    if (!Typing::mayDiscard(Typing::Closing::Windows))
        return;
    Windows::get<frmNewGolfer>(QStringLiteral("frmNewGolfer"))->GetNewGolfer(closeEveryWindow);
}

void mnuDeleteGolfer_Click()
{
    Views::HideCurrentView();
    Windows::get<frmDeleteGolfer>(QStringLiteral("frmDeleteGolfer"))->DeleteGolfer();
}

} // namespace

// File > New > Golfer, Tools > Delete > Golfer.
void RegisterGolferCommands()
{
    Commands::set(QStringLiteral("mnuNewGolfer"), mnuNewGolfer_Click);
    Commands::set(QStringLiteral("mnuDeleteGolfer"), mnuDeleteGolfer_Click);
}
