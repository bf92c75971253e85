#include "app/Commands.h"
#include "app/Views.h"
#include "golfers/frmDeleteGolfer.h"
#include "golfers/frmNewGolfer.h"
#include "ui/BusyCursor.h"
#include "ui/Windows.h"

namespace {

void mnuNewGolfer_Click()
{
    {
        BusyCursor busy;
        // The views and entry windows of the golfer being left close first; a
        // window that refuses to close stays open and the command goes on.
        try {
            Windows::closeAllExcept({QStringLiteral("MDIForm1"), QStringLiteral("frmNewGolfer")});
        } catch (...) {
        }
    }
    Windows::get<frmNewGolfer>(QStringLiteral("frmNewGolfer"))->GetNewGolfer();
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
