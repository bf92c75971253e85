// Start-up and shutdown of the main window: the program brought up (window
// chrome, update check, database, course count, golfer choice) and the shared
// resources released at the end.
#include "app/MDIForm1.h"

#include "app/DatabaseCommands.h"
#include "courses/CourseStore.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "golfers/ui/frmNewGolfer.h"
#include "ui/BusyCursor.h"
#include "ui/MsgBox.h"
#include "ui/Typing.h"
#include "ui/Windows.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QThread>

namespace {

MDIForm1::GolferChoice& golferChoice()
{
    static MDIForm1::GolferChoice choice;
    return choice;
}

} // namespace

void MDIForm1::setGolferChoice(GolferChoice choice)
{
    golferChoice() = std::move(choice);
}

void MDIForm1::letWindowPaint()
{
    static bool inside = false;
    if (inside)
        return;
    inside = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    inside = false;
}

void MDIForm1::applyWindowChrome()
{
    // No maximize box: the title bar offers minimize and close only.
    const Qt::WindowFlags wanted = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    // Changing the flags of a shown window hides it, so a restart after a
    // restore leaves them alone when they are right already.
    if (windowFlags() != wanted) {
        const bool wasVisible = isVisible();
        setWindowFlags(wanted);
        if (wasVisible)
            show();
    }
}

void MDIForm1::MDIForm_Load()
{
    using namespace basLogGlobals;
    m_ended = false;
    try {
        {
            BusyCursor busy;
            applyWindowChrome();
            gstrHelpFile = AppFile(QStringLiteral("help/index.html"));
            CheckForDatabaseUpdate();
        }

        // No golfer yet: the golfer dialog chooses one. A restart after a
        // restore keeps nothing of the golfer before it, whatever it finds.
        ForgetCurrentGolfer();
        scoreLogRows().clear();
        setPanelText(QStringLiteral("GolferName"), QStringLiteral("Golfer:"));
        setPanelText(QStringLiteral("Handicap"), QStringLiteral("Handicap:  (not calculated)"));

        const QString database = AppFile(QStringLiteral("Quorvale.qvr"));
        if (!QFileInfo(database).isFile()) {
            ShowDatabaseMissing();
            show();
            return;
        }

        bool opened = false;
        {
            BusyCursor busy;
            opened = OpenDatabase(database);
        }
        if (!opened) {
            MsgBox::show(QStringLiteral("Unable to open the Quorvale database."), MsgBox::Buttons::OK,
                         MsgBox::Icon::Critical, MsgBox::programTitle());
            endProgram();
            return;
        }

        // Only zero versus non-zero matters: no course, no new score.
        SetCourseCount(CourseStore::CountCourses(*gcnDatabase));

        show();
        letWindowPaint();
        chooseGolfer();
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        show();
    } catch (const std::exception& e) {
        MsgBox::errorReport(0, QString::fromLocal8Bit(e.what()));
        show();
    }
}

void MDIForm1::chooseGolfer()
{
    frmNewGolfer* dialog = Windows::get<frmNewGolfer>(QStringLiteral("frmNewGolfer"));
    if (golferChoice())
        golferChoice()(*dialog);
    else
        dialog->GetNewGolfer();
}

void MDIForm1::ShowDatabaseMissing()
{
    basLogGlobals::CloseDatabase();
    MsgBox::show(QStringLiteral("Unable to locate the Quorvale database.  You must restore your backup "
                                "database or re-install Quorvale for Golf."),
                 MsgBox::Buttons::OK, MsgBox::Icon::Critical, QStringLiteral("Quorvale for Golf -- Missing Component"));

    // Locked down: only a restore leads on. Print Setup, Exit, the course
    // handicap calculator and Help keep their state.
    struct Lock {
        const char* item;
        bool enabled;
    };
    const Lock items[] = {
        {"mnuFileNew", false},        {"mnuFilePrint", false},         {"mnuEdit", false},
        {"mnuView", false},           {"mnuToolsRSCalculator", false}, {"mnuToolsDatabase", true},
        {"mnuDatabaseBackup", false}, {"mnuDatabaseRestore", true},    {"mnuToolsDelete", false},
    };
    for (const Lock& l : items)
        menuItem(QString::fromLatin1(l.item))->setEnabled(l.enabled);
    for (const QString& key : toolbarKeys()) {
        if (key != QLatin1String("Help"))
            toolButton(key)->setEnabled(false);
    }
}

void MDIForm1::endProgram()
{
    m_ended = true;
    hide();
    MDIForm_Unload();
    // Start-up runs inside the event loop (main() queues it), so leaving the
    // loop ends the program; with no loop running there is nothing to leave.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void MDIForm1::MDIForm_Unload()
{
    scoreLogRows().clear();
    basLogGlobals::CloseDatabase();
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    // Typing in an entry window is not thrown away unasked; otherwise the
    // child windows close first, as a main window's children do.
    if (!Typing::mayDiscard(Typing::Closing::Program)) {
        event->ignore();
        return;
    }
    Windows::closeAllExcept({});
    m_area->closeAllSubWindows();
    MDIForm_Unload();
    event->accept();
}
