#include "app/Program.h"

#include "app/CommandTable.h"
#include "app/DatabaseCommands.h"
#include "app/MDIForm1.h"
#include "app/MenuState.h"
#include "app/Refresh.h"
#include "app/SingleInstance.h"
#include "app/Version.h"
#include "app/Views.h"
#include "app/Wiring.h"
#include "data/basLogGlobals.h"
#include "ui/Help.h"

#include <QApplication>

void StartMainWindow(MDIForm1& window)
{
    Session& session = window.session();
    Views::Connect(session);
    MenuState::Connect(session);
    Refresh::Connect(session);
    DatabaseCommands::Connect(session);
    RegisterAllCommands(window);
    Wiring::Connect(window);
    Help::installF1();
}

int RunProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(Version::text());
    basLogGlobals::gstrAppFolder = QCoreApplication::applicationDirPath();

    // One copy at a time, checked once: the restart after a restore runs
    // start-up again in this same copy. The running copy is known by the
    // system lock it holds on the lock file alone; the process number and
    // names it writes there are for a person who looks, and nothing reads them.
    SingleInstance instance(basLogGlobals::gstrAppFolder);
    if (!instance.claim())
        return 0;

    MDIForm1 window;
    StartMainWindow(window);
    // Every window of the program, dialogs included, carries its picture.
    QApplication::setWindowIcon(window.windowIcon());
    // Start-up runs inside the event loop, so that ending the program from
    // start-up or from the golfer dialog leaves the loop like any other exit.
    QMetaObject::invokeMethod(&window, &MDIForm1::MDIForm_Load, Qt::QueuedConnection);
    return QApplication::exec();
}
