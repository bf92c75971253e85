#include "app/Views.h"

#include "app/MenuState.h"
#include "app/Session.h"
#include "common/Clock.h"
#include "courses/ui/frmCourseInfo.h"
#include "data/basLogGlobals.h"
#include "graphs/ui/frmGraphs.h"
#include "reports/ui/frmUltimateScore.h"
#include "scores/GridModel.h"
#include "scores/ScoreLogRows.h"
#include "scores/ui/frmScoreLog.h"
#include "scores/ui/frmScoringRecord.h"
#include "scores/ui/frmViewScoreDetails.h"
#include "ui/BusyCursor.h"
#include "ui/Commands.h"
#include "ui/Guard.h"
#include "ui/MsgBox.h"
#include "ui/Printing.h"
#include "ui/Windows.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace Views {

namespace {

QPointer<Session> g_session;

MainWindow* window()
{
    return windowOf(g_session);
}

QAction* item(const QString& name)
{
    MainWindow* main = window();
    return main ? main->menuItem(name) : nullptr;
}

void setChecked(const QString& name, bool on)
{
    if (QAction* a = item(name))
        a->setChecked(on);
}

QString windowOfView(const QString& viewItem)
{
    static const QHash<QString, QString> windows{
        {QStringLiteral("mnuViewScoreLog"), QString::fromLatin1(kScoreLog)},
        {QStringLiteral("mnuViewScoringRecord"), QString::fromLatin1(kScoringRecord)},
        {QStringLiteral("mnuViewGolferStatistics"), QString::fromLatin1(kGolferStats)},
        {QStringLiteral("mnuViewGraphs"), QString::fromLatin1(kGraphs)},
        {QStringLiteral("mnuViewUltimateScorecard"), QString::fromLatin1(kUltimateScore)},
        {QStringLiteral("mnuViewCourseInfo"), QString::fromLatin1(kCourseInfo)},
    };
    return windows.value(viewItem);
}

// The window of a view item, when it stands in the main window's area (shown
// or hidden); a window closed with its close box has left the area before it
// leaves the registry.
bool inArea(const QString& name)
{
    const QMdiSubWindow* sub = Windows::subWindowOf(Windows::find(name));
    return sub && Windows::mdiArea() && Windows::mdiArea()->subWindowList().contains(sub);
}

// The view item of a window: the score details stand for the score log they open over.
QString viewOfWindow(const QString& name)
{
    if (name == QLatin1String(kScoreDetails))
        return QStringLiteral("mnuViewScoreLog");
    for (const QString& item : ViewItems()) {
        if (windowOfView(item) == name)
            return item;
    }
    return {};
}

// The view in front: the active child's, else the topmost shown view's; empty when none.
QString viewInFront()
{
    QMdiArea* area = Windows::mdiArea();
    if (!area)
        return {};
    if (const QString active = viewOfWindow(Windows::activeChildName()); !active.isEmpty())
        return active;
    const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        const QWidget* w = Windows::windowIn(*it);
        if (const QString view = w && (*it)->isVisible() ? viewOfWindow(w->objectName()) : QString(); !view.isEmpty())
            return view;
    }
    return {};
}

void closeWindows(const QStringList& names)
{
    for (const QString& name : names) {
        // Closing a window that is not open does nothing.
        while (Windows::isOpen(name)) {
            if (!Windows::close(name))
                break;
        }
    }
}

frmScoreLog* openScoreLog()
{
    return Windows::findAs<frmScoreLog>(kScoreLog);
}

// The course and tees a view shows; both empty for a view that shows none.
CourseAndTees shownBy(const QWidget* window)
{
    const auto* view = dynamic_cast<const Windows::ShowsCourse*>(window);
    return view ? CourseAndTees{view->shownCourse(), view->shownTees()} : CourseAndTees{};
}

// Whether there is a printer; when there is none, says so in the words given.
bool printerOrSay(const QString& message)
{
    if (Printing::printer())
        return true;
    MsgBox::show(message, MsgBox::Buttons::OK, MsgBox::Icon::Critical, MsgBox::programTitle());
    return false;
}

} // namespace

void Connect(Session& session)
{
    g_session = &session;
}

const QStringList& ViewItems()
{
    static const QStringList items{
        QStringLiteral("mnuViewScoreLog"),          QStringLiteral("mnuViewScoringRecord"),
        QStringLiteral("mnuViewGolferStatistics"),  QStringLiteral("mnuViewGraphs"),
        QStringLiteral("mnuViewUltimateScorecard"), QStringLiteral("mnuViewCourseInfo"),
    };
    return items;
}

void CheckView(const QString& viewItem)
{
    if (MainWindow* main = window())
        main->setCurrentView(viewItem);
}

QString CheckedView()
{
    const MainWindow* main = window();
    return main ? main->currentView() : QString();
}

void FollowClosedView()
{
    const QString current = CheckedView();
    if (current.isEmpty() || inArea(windowOfView(current)))
        return;
    // The score details stand for the score log they opened over.
    if (current == QLatin1String("mnuViewScoreLog") && inArea(QString::fromLatin1(kScoreDetails)))
        return;
    CheckView(viewInFront());
}

ScoreLogModel& ScoreLog()
{
    // The program's start hands the views their session before any command runs.
    return g_session->scoreLog();
}

void CheckFilter(ScoreLogQuery::Filter filter)
{
    ScoreLog().setFilter(filter);
    setChecked(QStringLiteral("mnuViewAll"), filter == ScoreLogQuery::Filter::All);
    setChecked(QStringLiteral("mnuViewUsed"), filter == ScoreLogQuery::Filter::Used);
    setChecked(QStringLiteral("mnuViewCurrent"), filter == ScoreLogQuery::Filter::CurrentYear);
}

ScoreLogQuery::Sort ScoreLogSort()
{
    const frmScoreLog* log = openScoreLog();
    return log ? log->ScoreLogSort() : ScoreLogQuery::Sort{};
}

void GetScoreLogData()
{
    using namespace basLogGlobals;
    BusyCursor busy;
    ScoreLog().load(db(), gstrLastName, gstrFirstName, ScoreLogSort(), Clock::today());
}

void ShowScoreLog()
{
    BusyCursor busy;
    showView<frmScoreLog>(kScoreLog);
}

void RequeryScoreLog()
{
    frmScoreLog* log = openScoreLog();
    try {
        GetScoreLogData();
    } catch (const basDatabase::DbError&) {
        // The log shows the empty rows rather than those of before.
        if (log)
            log->bindRows();
        throw;
    }
    if (log) {
        const int row = log->currentRow();
        log->bindRows();
        log->setCurrentRow(row >= log->model()->rowCount() ? log->model()->rowCount() - 1 : row);
    }
}

void ShowScoreLogView()
{
    const QString target = QStringLiteral("mnuViewScoreLog");
    if (WasCurrentView(target)) {
        // From the score details window, back to the log underneath.
        if (Windows::activeChildName() == QLatin1String(kScoreDetails))
            Windows::close(QString::fromLatin1(kScoreDetails));
        ReshowView(target);
        return;
    }
    BusyCursor busy;
    showView<frmScoreLog>(kScoreLog);
    // The scoring record stays open behind the log.
    closeWindows({QString::fromLatin1(kCourseInfo), QString::fromLatin1(kUltimateScore),
                  QString::fromLatin1(kGolferStats), QString::fromLatin1(kScoreDetails), QString::fromLatin1(kGraphs)});
    CheckView(target);
}

void ShowScoringRecord()
{
    const QString target = QStringLiteral("mnuViewScoringRecord");
    if (WasCurrentView(target)) {
        ReshowView(target);
        return;
    }
    BusyCursor busy;
    showView<frmScoringRecord>(kScoringRecord);
    closeWindows({QString::fromLatin1(kCourseInfo), QString::fromLatin1(kUltimateScore),
                  QString::fromLatin1(kGolferStats), QString::fromLatin1(kScoreDetails), QString::fromLatin1(kGraphs),
                  QString::fromLatin1(kScoreLog)});
    CheckView(target);
}

void ShowSelectedCourseInfo()
{
    BusyCursor busy;
    const QString target = QStringLiteral("mnuViewCourseInfo");
    if (WasCurrentView(target)) {
        ReshowView(target);
        return;
    }
    const bool fromDetails = Windows::activeChildName() == QLatin1String(kScoreDetails);
    const CourseAndTees selected = SelectedCourseAndTees(CourseCommand::CourseInformation);
    QPointer<frmCourseInfo> info = Windows::get<frmCourseInfo>(QString::fromLatin1(kCourseInfo));
    info->ShowCourseInfo(selected.course, selected.tees, fromDetails);
    // From the score details both stay open, so that the status bar's panel can lead back.
    if (!fromDetails)
        closeWindows({QString::fromLatin1(kScoreDetails), QString::fromLatin1(kScoreLog)});
    closeWindows({QString::fromLatin1(kUltimateScore), QString::fromLatin1(kGolferStats), QString::fromLatin1(kGraphs),
                  QString::fromLatin1(kScoringRecord)});
    CheckView(target);
    // With no course to show the view has closed itself, and no view is current.
    FollowClosedView();
}

void ShowPlainView(const QString& viewItem, const std::function<void()>& show)
{
    if (WasCurrentView(viewItem)) {
        ReshowView(viewItem);
        return;
    }
    BusyCursor busy;
    show();
    QStringList others;
    for (const QString& item : ViewItems()) {
        if (item != viewItem)
            others << windowOfView(item);
    }
    others << QString::fromLatin1(kScoreDetails);
    closeWindows(others);
    CheckView(viewItem);
}

void ApplyFilter(ScoreLogQuery::Filter filter)
{
    using ScoreLogQuery::Filter;
    frmScoreLog* log = openScoreLog();
    CheckFilter(filter);
    try {
        GetScoreLogData();
    } catch (const basDatabase::DbError&) {
        // A failed query leaves the log usable: shown as an empty grid.
        if (log) {
            log->bindRows();
            log->showGrid();
        }
        throw;
    }
    if (!log)
        return;
    log->bindRows();
    // The new rows stand on their first row, as after any load of the log: the
    // commands that take the log's current round need one.
    log->setCurrentRow(log->model()->rowCount() > 0 ? 0 : -1);
    const bool empty = ScoreLog().isEmpty();
    if (filter == Filter::All || !empty) {
        log->showGrid();
        return;
    }
    log->showMessage(filter == Filter::Used ? frmScoreLog::noUsedScoresText()
                                            : frmScoreLog::noCurrentYearScoresText(Clock::today().year()));
}

void ShowCurrentView()
{
    const QString current = CheckedView();
    if (current == QLatin1String("mnuViewScoreLog")) {
        if (frmViewScoreDetails* details = frmViewScoreDetails::find()) {
            // The log hidden around the dialog comes back under the details
            // (maximised, as views are), so that closing them shows it: left
            // hidden, its mark would stand over an empty main window. The
            // details step aside while it comes, so that it takes the main
            // window's own title, not theirs, as the title to go back to.
            frmScoreLog* log = openScoreLog();
            if (const QMdiSubWindow* sub = Windows::subWindowOf(log); sub && sub->isHidden()) {
                Windows::hide(details);
                Windows::showChild(log, true);
            }
            details->Reshow();
            return;
        }
        BusyCursor busy;
        showView<frmScoreLog>(kScoreLog);
        return;
    }
    if (current == QLatin1String("mnuViewCourseInfo")) {
        frmCourseInfo* info = Windows::get<frmCourseInfo>(QString::fromLatin1(kCourseInfo));
        info->RefreshCourses();
        Windows::showChild(info, true);
        return;
    }
    // The Ultimate Scorecard is rebuilt from the data a dialog may have changed.
    if (current == QLatin1String("mnuViewUltimateScorecard")) {
        Windows::get<frmUltimateScore>(QString::fromLatin1(kUltimateScore))->UpdateScorecard();
        return;
    }
    // A hidden view comes back as it was; one that was closed meanwhile (New
    // Golfer closes every window) is opened again by its own command, so the
    // checked item never stands over an empty main window. An open scoring
    // record was never hidden and needs nothing. The graphs are drawn again
    // from the data a dialog may have changed, as at any activation: the main
    // window reports none when the same child comes back.
    if (current.isEmpty())
        return;
    if (QWidget* w = Windows::find(windowOfView(current))) {
        if (current == QLatin1String("mnuViewGraphs"))
            showView<frmGraphs>(kGraphs);
        else if (current != QLatin1String("mnuViewScoringRecord"))
            Windows::showChild(w, true);
    } else {
        Commands::run(current);
    }
}

void HideCurrentView()
{
    // The scoring record is never hidden; nor are the score details.
    const QString current = CheckedView();
    if (!current.isEmpty() && current != QLatin1String("mnuViewScoringRecord"))
        Windows::hide(Windows::find(windowOfView(current)));
}

CourseAndTees SelectedCourseAndTees(CourseCommand command)
{
    QWidget* active = Windows::activeChild();
    const QString name = active ? active->objectName() : QString();
    if (name == QLatin1String(kScoreLog)) {
        const auto* log = qobject_cast<frmScoreLog*>(active);
        const auto round = log ? log->currentRound() : std::nullopt;
        return round ? CourseAndTees{round->courseName, round->tees} : CourseAndTees{};
    }
    if (name == QLatin1String(kScoreDetails)) {
        // The round's own names: its labels show them as plain text.
        const auto* details = qobject_cast<frmViewScoreDetails*>(active);
        const auto round = details ? details->shownRound() : std::nullopt;
        return round ? CourseAndTees{round->courseName, round->tees} : CourseAndTees{};
    }
    if (name == QLatin1String(kCourseInfo)) {
        if (command == CourseCommand::EditCourse || command == CourseCommand::PrintScorecard)
            return shownBy(active);
        return {};
    }
    if (name == QLatin1String(kUltimateScore)) {
        const CourseAndTees shown = shownBy(active);
        if (command == CourseCommand::EditCourse)
            return shown;
        if (command == CourseCommand::PrintScorecard || command == CourseCommand::CourseInformation)
            return shown.course.isEmpty() || shown.tees.isEmpty() ? CourseAndTees{} : shown;
        return {};
    }
    return {};
}

void PrintCurrentScoreLog()
{
    if (!printerOrSay(noPrinterText()))
        return;
    BusyCursor busy;
    frmScoreLog::PrintLog(ScoreLog().rows().get());
}

void PrintCurrentScoringRecord()
{
    if (!printerOrSay(noPrinterText()))
        return;
    BusyCursor busy;
    frmScoringRecord::PrintScoringRecord();
}

void StatusBar1_PanelClick(const QString& key)
{
    const MainWindow* main = window();
    if (key != QLatin1String("ScoreDetails") || !main || !main->backLinkShown())
        return;
    // Back from the course information to the score details underneath it;
    // a failing step is skipped and the next one runs.
    try {
        Windows::close(QString::fromLatin1(kCourseInfo));
        // The window system may bring the log forward; the score details belong in front.
        if (frmViewScoreDetails* details = frmViewScoreDetails::find())
            details->Reshow();
    } catch (...) {
    }
    CheckView(QStringLiteral("mnuViewScoreLog"));
    try {
        basLogGlobals::SetMenuState(QString::fromLatin1(kScoreDetails));
    } catch (...) {
    }
}

void ActivatedAgain(Windows::Activatable& view, const QString& name)
{
    MainWindow* main = window();
    const int before = main ? main->menuFollows() : 0;
    view.activate();
    if (main && main->menuFollows() == before)
        main->followMenus(name, {});
}

bool WasCurrentView(const QString& viewItem)
{
    // A view whose window was closed with every other window (New Golfer) is
    // still current, and its command shows it again.
    return CheckedView() == viewItem && Windows::isOpen(windowOfView(viewItem));
}

void ReshowView(const QString& viewItem)
{
    CheckView(viewItem);
    // The golfer may have restored the view to a smaller window or put
    // another window over it; its command brings it back as views are.
    if (QWidget* w = Windows::find(windowOfView(viewItem)); w && Windows::subWindowOf(w))
        Windows::showChild(w, true);
}

void CloseViews(const QStringList& names)
{
    closeWindows(names);
}

QString noDefaultPrinterText()
{
    return QStringLiteral("Unable to print.  You must configure your system with a default printer.  ") +
           Printing::pdfAdvice();
}

bool HasDefaultPrinter()
{
    return printerOrSay(noDefaultPrinterText());
}

QString noPrinterText()
{
    return QStringLiteral("Unable to obtain printer information from the system.  Make sure the printer is set up "
                          "correctly.  ") +
           Printing::pdfAdvice();
}

} // namespace Views

void RegisterViewCommands()
{
    using ScoreLogQuery::Filter;
    Commands::set(QStringLiteral("mnuViewScoreLog"), [] { Views::ShowScoreLogView(); });
    Commands::set(QStringLiteral("mnuViewScoringRecord"), [] { Views::ShowScoringRecord(); });
    Commands::set(QStringLiteral("mnuSLViewScoringRecord"), [] { Views::ShowScoringRecord(); });
    Commands::set(QStringLiteral("mnuViewCourseInfo"), [] { Views::ShowSelectedCourseInfo(); });
    Commands::set(QStringLiteral("mnuSLViewCourseInfo"), [] { Views::ShowSelectedCourseInfo(); });
    Commands::set(QStringLiteral("mnuViewAll"), [] { Views::ApplyFilter(Filter::All); });
    Commands::set(QStringLiteral("mnuViewUsed"), [] { Views::ApplyFilter(Filter::Used); });
    Commands::set(QStringLiteral("mnuViewCurrent"), [] { Views::ApplyFilter(Filter::CurrentYear); });
    // The popup's View Score Details: the score log's own operation on its current row.
    Commands::set(QStringLiteral("mnuSLViewScoreDetails"), [] {
        if (auto* log = Windows::findAs<frmScoreLog>(Views::kScoreLog))
            log->ShowScoreDetails();
    });
    Commands::set(QStringLiteral("mnuPrintScoreLog"), [] { Views::PrintCurrentScoreLog(); });
    Commands::set(QStringLiteral("mnuSLPrintScoreLog"), [] { Views::PrintCurrentScoreLog(); });
    Commands::set(QStringLiteral("mnuPrintScoringRecord"), [] { Views::PrintCurrentScoringRecord(); });
    Commands::set(QStringLiteral("mnuSLPrintScoringRecord"), [] { Views::PrintCurrentScoringRecord(); });
}
