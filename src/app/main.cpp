#include "app/MDIForm1.h"
#include "handicap/basLogGlobals.h"

#include <QApplication>

// Sets the application name and basLogGlobals' program folder before the main window is built,
// then runs the event loop.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvale for Golf"));
    basLogGlobals::gstrAppFolder = QCoreApplication::applicationDirPath();
    MDIForm1 window;
    window.show();
    return QApplication::exec();
}
