// The program itself, started as the user starts it, up to its golfer dialog
// painted; see ProbeReport.h. It must run from a folder holding a database.
#include "ProbeReport.h"

#include "app/MDIForm1.h"
#include "app/Program.h"
#include "golfers/ui/frmNewGolfer.h"

int main(int argc, char** argv)
{
    MDIForm1::setGolferChoice([](frmNewGolfer& dialog) {
        new ProbeReport(&dialog);
        dialog.GetNewGolfer();
    });
    return RunProgram(argc, argv);
}
