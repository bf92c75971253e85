#include "scores/RoundChangeUi.h"

#include "app/Views.h"
#include "data/basLogGlobals.h"
#include "handicap/HandicapUi.h"
#include "ui/BusyCursor.h"
#include "ui/MsgBox.h"

void RecomputeAfterRoundChange()
{
    try {
        const BusyCursor busy;
        basLogGlobals::UpdateHandicap(); // re-reads the score log as well
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        basLogGlobals::ReloadGolfer();
        Views::RequeryScoreLog();
    }
}
