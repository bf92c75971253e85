#include "app/MenuState.h"

#include "app/MDIForm1.h"
#include "app/Session.h"
#include "data/KeptRows.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "handicap/HandicapStore.h"
#include "scores/ScoreDetailsQuery.h"
#include "scores/ScoreLogModel.h"
#include "scores/ScoreLogRows.h"

#include <QAction>
#include <QPointer>

namespace {

QPointer<Session> g_session;

} // namespace

namespace MenuState {

void Connect(Session& session)
{
    g_session = &session;
}

} // namespace MenuState

namespace basLogGlobals {

namespace {

// What a window in front does to one menu item.
enum Rule : char {
    Keep, // unchanged
    On,
    Off,
    Courses,  // on exactly when there is a course
    Details1, // on when the golfer has at least one round with hole details
    Rows5,    // on when the score log shows at least five rounds
    Rows1,    // on when the score log's rows hold a round
    EditAny,  // on when Edit > Course or Edit > Score is on (as just set)
    IfStats,  // on for the statistics view, off for the other views of its column
    IfGraphs, // on for the graphs view, off for the other views of its column
};

// The windows that set the menus, one column each.
enum Column { A0, A1, B0, B1, C, D, E, F, N, ColumnCount };

struct Row {
    const char* item;
    Rule cells[ColumnCount];
};

// A: score log (A0 no rounds shown, A1 rounds shown); B: course information
// (B0/B1 likewise by the score log's rounds); C: statistics, graphs, scoring
// record; D: Ultimate Scorecard; E: score details; F: course or score entry;
// N: no child window open, where what needs no view is on.
// Rows run in order: Edit follows its two items as just set.
// clang-format off
const Row kTable[] = {
    //                            A0       A1        B0       B1       C         D        E        F        N
    {"mnuFileNew",              {On,      On,       On,      On,      On,       On,      On,      Off,     On}},
    {"mnuNewScore",             {Courses, Courses,  Courses, Courses, Courses,  Courses, Keep,    Keep,    Courses}},
    {"mnuFilePrint",            {Off,     On,       Off,     On,      On,       On,      On,      Off,     Off}},
    {"mnuPrintScorecard",       {Keep,    On,       Keep,    Keep,    Keep,     Keep,    Keep,    Keep,    Keep}},
    {"mnuPrintScoreLog",        {Keep,    On,       Keep,    Keep,    Keep,     Keep,    Keep,    Keep,    Keep}},
    {"mnuPrintScoreDetails",    {Keep,    Details1, Keep,    Off,     Off,      Off,     On,      Keep,    Keep}},
    {"mnuPrintStatistics",      {Keep,    Off,      Keep,    Off,     IfStats,  Off,     Off,     Keep,    Keep}},
    {"mnuPrintGraph",           {Keep,    Off,      Keep,    Off,     IfGraphs, Off,     Off,     Keep,    Keep}},
    {"mnuPrintUltimateScorecard", {Keep,  Off,      Keep,    Off,     Off,      On,      Off,     Keep,    Keep}},
    {"mnuEditCourse",           {Courses, Courses,  On,      On,      Off,      On,      On,      Keep,    Courses}},
    {"mnuEditScore",            {Off,     On,       Off,     Off,     Off,      Off,     On,      Keep,    Off}},
    {"mnuEdit",                 {EditAny, EditAny,  On,      On,      Off,      On,      On,      Off,     EditAny}},
    {"mnuView",                 {On,      On,       On,      On,      On,       On,      On,      Off,     On}},
    {"mnuViewAll",              {Off,     On,       Off,     Off,     Off,      Off,     Off,     Keep,    Off}},
    {"mnuViewUsed",             {Off,     Rows5,    Off,     Off,     Off,      Off,     Off,     Keep,    Off}},
    {"mnuViewCurrent",          {Off,     On,       Off,     Off,     Off,      Off,     Off,     Keep,    Off}},
    {"mnuViewGolferStatistics", {Off,     On,       Keep,    Keep,    Keep,     Keep,    Keep,    Keep,    Rows1}},
    {"mnuViewCourseInfo",       {Courses, Courses,  Keep,    Keep,    Keep,     Keep,    Keep,    Keep,    Courses}},
    {"mnuTools",                {On,      On,       On,      On,      On,       On,      On,      Off,     On}},
    {"mnuToolsDatabase",        {On,      On,       On,      On,      On,       On,      On,      Keep,    On}},
    {"mnuToolsDelete",          {On,      On,       On,      On,      On,       On,      On,      Keep,    On}},
    {"mnuDeleteCourse",         {Courses, Courses,  On,      On,      On,       On,      On,      Keep,    Courses}},
    {"mnuDeleteGolfer",         {On,      On,       On,      On,      On,       On,      On,      Keep,    On}},
    {"mnuDeleteScore",          {Off,     On,       Off,     Off,     Off,      Off,     On,      Keep,    Off}},
};
// clang-format on

// The toolbar follows the menus: a button takes its item's state while the
// menu that holds the item is enabled, and is off while it is not. Items are
// named after their menu path; the Help button follows nothing.
QString menuHolding(const QString& item)
{
    if (item.startsWith(QLatin1String("mnuNew")))
        return QStringLiteral("mnuFileNew");
    if (item.startsWith(QLatin1String("mnuEdit")))
        return QStringLiteral("mnuEdit");
    if (item.startsWith(QLatin1String("mnuView")))
        return QStringLiteral("mnuView");
    return {};
}

int columnFor(const QString& name, bool scoreLogRows)
{
    if (name == QLatin1String(kNoView))
        return N;
    if (name == QLatin1String("frmScoreLog"))
        return scoreLogRows ? A1 : A0;
    if (name == QLatin1String("frmCourseInfo"))
        return scoreLogRows ? B1 : B0;
    if (name == QLatin1String("frmGolferStats") || name == QLatin1String("frmGraphs") ||
        name == QLatin1String("frmScoringRecord"))
        return C;
    if (name == QLatin1String("frmUltimateScore"))
        return D;
    if (name == QLatin1String("frmViewScoreDetails"))
        return E;
    if (name == QLatin1String("frmNewCourse") || name == QLatin1String("frmScore"))
        return F;
    return -1;
}

// The golfer's rounds recorded with hole details, counted up to 2: no rule
// asks for more than "at least two", so the count stops there instead of
// reading a lifetime of hole rows.
// The menus follow every change of the window in front: the count is kept
// while the database stays as it was, for the same golfer.
int roundsWithDetails()
{
    const basDatabase::Connection* cn = db();
    if (!cn)
        return 0;
    static basDatabase::KeptRows<int> kept;
    return kept.get(*cn, {gstrLastName, gstrFirstName},
                    [cn] { return ScoreDetailsQuery::CountRoundsWithDetails(*cn, gstrLastName, gstrFirstName, 2); });
}

} // namespace

void SetMenuState(const QString& windowName)
{
    Session* session = g_session;
    // Without a database the program is locked down until a restore; nothing
    // here may open a menu that leads to the missing data.
    if (!session || !db())
        return;
    MainWindow* main = &session->window();
    auto item = [main](const char* name) { return main->menuItem(QString::fromLatin1(name)); };

    // Read first: a failing query leaves every item as it was. The last
    // window closing reads nothing: the views' items keep what they showed.
    const bool noView = windowName == QLatin1String(kNoView);
    const int details = noView ? 0 : roundsWithDetails();
    const int rows = session->scoreLog().rowCount();
    const bool courses = gintCourseCount != 0;

    if (!noView) {
        item("mnuViewUltimateScorecard")->setEnabled(details >= 1);
        item("mnuViewGraphs")->setEnabled(details >= 2);
    }

    // The course information view keeps the panel that leads back to the score details.
    if (windowName != QLatin1String("frmCourseInfo"))
        main->showBackLink(false);

    item("mnuToolsRSCalculator")->setEnabled(true);

    const int column = columnFor(windowName, rows > 0);
    if (column >= 0) {
        for (const Row& row : kTable) {
            QAction* action = item(row.item);
            switch (row.cells[column]) {
            case Keep: break;
            case On: action->setEnabled(true); break;
            case Off: action->setEnabled(false); break;
            case Courses: action->setEnabled(courses); break;
            case Details1: action->setEnabled(details >= 1); break;
            case Rows5: action->setEnabled(rows >= 5); break;
            case Rows1: action->setEnabled(rows >= 1); break;
            case EditAny:
                action->setEnabled(item("mnuEditCourse")->isEnabled() || item("mnuEditScore")->isEnabled());
                break;
            case IfStats: action->setEnabled(windowName == QLatin1String("frmGolferStats")); break;
            case IfGraphs: action->setEnabled(windowName == QLatin1String("frmGraphs")); break;
            }
        }
    }

    // A score filter that hides every round must not lock the golfer in: the
    // filters stay on, so View All Scores leads back to the rounds.
    if (column == A0 && session->scoreLog().filter() != ScoreLogModel::Filter::All) {
        for (const char* filter : {"mnuViewAll", "mnuViewUsed", "mnuViewCurrent"})
            item(filter)->setEnabled(true);
    }

    for (const QString& key : MDIForm1::toolbarKeys()) {
        const QString buttonItem = MDIForm1::menuItemForToolbarKey(key);
        const QString menu = menuHolding(buttonItem);
        if (!menu.isEmpty())
            main->toolButton(key)->setEnabled(main->menuItem(menu)->isEnabled() &&
                                              main->menuItem(buttonItem)->isEnabled());
    }
}

void SetScoringRecordItems()
{
    MainWindow* main = windowOf(g_session);
    const basDatabase::Connection* cn = db();
    // A failing read leaves both items as they were and goes to the caller's report.
    const bool hasRecord = cn && HandicapStore::HasScoringRecord(*cn, gstrLastName, gstrFirstName);
    for (const char* name : {"mnuViewScoringRecord", "mnuPrintScoringRecord"}) {
        if (QAction* a = main ? main->menuItem(QString::fromLatin1(name)) : nullptr)
            a->setEnabled(hasRecord);
    }
}

} // namespace basLogGlobals
