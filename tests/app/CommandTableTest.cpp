// Every command of the main window, run from each place that offers it (menu
// bar, toolbar, score-log popup) on a small golfer's records: the window,
// dialog, message or printout it must produce, and the menus and toolbar of
// the window in front afterwards.
#include "../scores/PrintTestSupport.h"
#include "../scores/ScoreDetailsTestData.h"
#include "app/Refresh.h"
#include "app/Views.h"
#include "support/ShownBox.h"
#include "ui/Commands.h"
#include "ui/Help.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <map>
#include <string>
#include <vector>

using namespace ScoreDetailsTestData;
using namespace ScoreTestData;
using TestSupport::Boxes;
using TestSupport::flushDeletes;

namespace {

// The window in front when the command is given.
enum class Start {
    EmptyLog,   // the score log of a golfer without rounds
    Log,        // the score log showing rounds
    CourseInfo, // course information
    Stats,      // statistics
    Graphs,     // graphs
    Record,     // scoring record
    Ultimate,   // Ultimate Scorecard
    Details,    // score details of the newest round
    ScoreEntry, // the score entry window
};

enum class Place { Menu, Toolbar, Popup };

// What the command must produce besides the window in front afterwards.
enum class Product {
    Nothing, // only the window in front
    Modal,   // a modal dialog of this name (closed again as Cancel would)
    Dialog,  // a dialog of this name that stays open beside the main window
    Pdf,     // a printout holding this text
    Box,     // a message starting with this text
    Checked, // this menu item checked
    Help,    // the help window
    Exit,    // the main window closed and the database released
};

struct Case {
    const char* name;
    Start start;
    Place place;
    const char* item; // menu item, popup item or toolbar key
    Product product;
    const char* what;
    const char* inFront; // the child window in front afterwards
    int rounds = 5;      // the golfer's rounds afterwards
    MsgBox::Answer answer = MsgBox::Answer::OK;
};

// A failing case is named by its name, not by its bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// The main window's state for each kind of window in front: 1 on, 0 off,
// x whatever it was before (an item the window leaves alone).
const QStringList kItems{"mnuFileNew",
                         "mnuFilePrint",
                         "mnuPrintScoreDetails",
                         "mnuPrintStatistics",
                         "mnuPrintGraph",
                         "mnuPrintUltimateScorecard",
                         "mnuEdit",
                         "mnuEditScore",
                         "mnuDeleteScore",
                         "mnuViewAll",
                         "mnuView",
                         "mnuTools"};
const QStringList kButtons{"New Score", "Edit Course", "Edit Score", "Statistics",
                           "Graphs",    "Course Info", "Score Log",  "Help"};

struct State {
    const char* column;
    const char* items;   // in kItems order
    const char* buttons; // in kButtons order
};

// Ann has five rounds, three with hole details; the empty log is another golfer's.
const State kStates[] = {
    {"A0", "10xxxx100011", "11000x11"}, // score log, no rounds (no rounds with details either)
    {"A1", "111000111111", "11111111"}, // score log with rounds
    {"B0", "100000100011", "110x0x11"}, // course information over an empty log
    {"B1", "110000100011", "110x1x11"}, // course information over a log with rounds
    {"C-frmGolferStats", "110100000011", "100x1x11"},
    {"C-frmGraphs", "110010000011", "100x1x11"},
    {"C-frmScoringRecord", "110000000011", "100x1x11"},
    {"D", "110001100011", "110x1x11"}, // Ultimate Scorecard
    {"E", "111000111011", "x11x1x11"}, // score details
    {"F", "00xxxx0xxx00", "00000001"}, // score or course entry
};

QString columnOf(const QString& window)
{
    const bool rows = Views::ScoreLog().rowCount() > 0;
    if (window == QLatin1String("frmScoreLog"))
        return rows ? QStringLiteral("A1") : QStringLiteral("A0");
    if (window == QLatin1String("frmCourseInfo"))
        return rows ? QStringLiteral("B1") : QStringLiteral("B0");
    if (window == QLatin1String("frmGolferStats") || window == QLatin1String("frmGraphs") ||
        window == QLatin1String("frmScoringRecord"))
        return QStringLiteral("C-") + window;
    if (window == QLatin1String("frmUltimateScore"))
        return QStringLiteral("D");
    if (window == QLatin1String("frmViewScoreDetails"))
        return QStringLiteral("E");
    return QStringLiteral("F");
}

// Closes each modal dialog as soon as it is up, as its Cancel would, and
// keeps its name (or its title when it has none).
class ModalCanceller : public QObject {
public:
    ModalCanceller() { qApp->installEventFilter(this); }
    ~ModalCanceller() override { qApp->removeEventFilter(this); }
    QStringList shown;
    QStringList openBehind; // the program's windows open while it was up

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isModal()) {
            shown << (dialog->objectName().isEmpty() ? dialog->windowTitle() : dialog->objectName());
            for (const QWidget* w : Windows::open()) {
                if (w != dialog)
                    openBehind << w->objectName();
            }
            QTimer::singleShot(0, dialog, &QDialog::reject);
        }
        return false;
    }
};

class CommandFixture : public RoundTest {
protected:
    void SetUp() override
    {
        RoundTest::SetUp();
        Boxes::reset();
        // Five rounds, the three newest with hole details; the index is computed
        // so the scoring record has its rows.
        for (int day = 1; day <= 5; ++day) {
            Round r;
            r.course = kCourse;
            r.tees = kTees;
            r.date = QDate(2024, 5, day);
            r.score = 84 + day;
            r.adjusted = 84 + day;
            const qint64 index = addRound(r);
            if (day >= 3)
                addHoles(index, r, parRound());
        }
        addGolfer(QStringLiteral("Palmer"), QStringLiteral("Bob"));
        Refresh::UpdateHandicap();
        Views::RequeryScoreLog();
        basLogGlobals::gstrHelpFile = QStringLiteral(QV_SOURCE_DIR "/help/index.html");
    }
    void TearDown() override
    {
        if (QTextBrowser* b = Help::browser())
            delete b->window();
        basLogGlobals::gstrHelpFile.clear();
        RoundTest::TearDown();
    }

    static int annsRounds()
    {
        return basDatabase::Scalar(*basLogGlobals::gcnDatabase,
                                   QStringLiteral("SELECT COUNT(*) FROM ScoreLog WHERE LastName = 'Palmer' AND "
                                                  "FirstName = 'Ann'"))
            .toInt();
    }

    void run(const char* item) { ASSERT_TRUE(Commands::run(QString::fromLatin1(item))) << item; }

    void open(Start start)
    {
        if (start == Start::EmptyLog) {
            basLogGlobals::gstrFirstName = QStringLiteral("Bob");
            Views::RequeryScoreLog();
        }
        // As in the program, the score log comes first (after the golfer is chosen).
        Views::ShowScoreLog();
        const std::map<Start, const char*> commands{
            {Start::CourseInfo, "mnuViewCourseInfo"},
            {Start::Stats, "mnuViewGolferStatistics"},
            {Start::Graphs, "mnuViewGraphs"},
            {Start::Record, "mnuViewScoringRecord"},
            {Start::Ultimate, "mnuViewUltimateScorecard"},
            {Start::Details, "mnuSLViewScoreDetails"},
            {Start::ScoreEntry, "mnuNewScore"},
        };
        if (const auto it = commands.find(start); it != commands.end())
            run(it->second);
        flushDeletes();
    }

    // Offered: the item and every menu above it are enabled (the popup's
    // items hang from the score log's grid, not from the menu bar).
    bool offered(const QAction* a) const
    {
        if (!a->isEnabled())
            return false;
        for (QObject* o : a->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(o))
                return menu == main->scoreLogMenu() || offered(menu->menuAction());
        }
        return true;
    }

    // The menus and toolbar against the row of the window in front.
    void expectStateOf(const QString& window) const
    {
        const QString column = columnOf(window);
        const State* state = nullptr;
        for (const State& s : kStates) {
            if (column == QLatin1String(s.column))
                state = &s;
        }
        ASSERT_NE(state, nullptr);
        const auto expectRow = [&column](const QStringList& names, const char* row, auto enabled) {
            for (int i = 0; i < names.size(); ++i) {
                if (row[i] != 'x') {
                    EXPECT_EQ(enabled(names[i]), row[i] == '1')
                        << column.toStdString() << " " << names[i].toStdString();
                }
            }
        };
        expectRow(kItems, state->items, [this](const QString& n) { return main->menuItem(n)->isEnabled(); });
        expectRow(kButtons, state->buttons, [this](const QString& n) { return main->toolButton(n)->isEnabled(); });
        // Nothing ever greys the popup's items.
        for (QAction* a : main->scoreLogMenu()->actions())
            EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    }

    void give(Place place, const QString& item)
    {
        switch (place) {
        case Place::Menu: {
            QAction* a = main->menuItem(item);
            ASSERT_NE(a, nullptr);
            ASSERT_TRUE(offered(a)) << "not offered here";
            a->trigger();
            break;
        }
        case Place::Toolbar: {
            auto* button = qobject_cast<QToolButton*>(main->toolbar()->widgetForAction(main->toolButton(item)));
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(button->isEnabled()) << "not offered here";
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        }
        case Place::Popup:
            // The popup opens from the score log's grid.
            ASSERT_EQ(Windows::activeChildName(), QStringLiteral("frmScoreLog"));
            ASSERT_TRUE(offered(main->menuItem(item)));
            main->menuItem(item)->trigger();
            break;
        }
    }
};

class CommandTableTest : public CommandFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(CommandTableTest, RunsItsOperationAndLeavesTheMenusOfTheWindowInFront)
{
    const Case& c = GetParam();
    open(c.start);
    const QString before = Windows::activeChildName();
    ASSERT_FALSE(before.isEmpty());
    {
        SCOPED_TRACE("before");
        expectStateOf(before);
    }

    const QString pdf =
        c.product == Product::Pdf ? PrintTestSupport::printToPdf(m_dir, QStringLiteral("out.pdf")) : QString();
    if (c.product == Product::Box)
        Boxes::answer(c.answer);
    if (QLatin1String(c.item) == QLatin1String("mnuDatabaseBackup"))
        TestSupport::FileDialogs::answer(QDir(folder()).filePath(QStringLiteral("Backup.qvr")));
    if (QLatin1String(c.item) == QLatin1String("mnuDatabaseRestore"))
        TestSupport::FileDialogs::answer(dbPath());
    ModalCanceller modals;
    give(c.place, QString::fromLatin1(c.item));
    flushDeletes();

    const QString what = QString::fromLatin1(c.what);
    switch (c.product) {
    case Product::Nothing: break;
    case Product::Modal:
        EXPECT_EQ(modals.shown, QStringList{what});
        // The golfer dialog comes up alone: the last golfer's windows are closed.
        if (what == QLatin1String("frmNewGolfer")) {
            EXPECT_TRUE(modals.openBehind.isEmpty()) << modals.openBehind.join(QLatin1Char(',')).toStdString();
        }
        break;
    case Product::Dialog: {
        QWidget* dialog = Windows::find(what);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        Windows::close(dialog);
        flushDeletes();
        break;
    }
    case Product::Pdf: EXPECT_TRUE(PrintTestSupport::pdfText(pdf).contains(what)); break;
    case Product::Box:
        ASSERT_FALSE(Boxes::shown().isEmpty());
        EXPECT_TRUE(Boxes::shown().first().text.startsWith(what)) << Boxes::shown().first().text.toStdString();
        break;
    case Product::Checked: EXPECT_TRUE(main->menuItem(what)->isChecked()); break;
    case Product::Help:
        ASSERT_NE(Help::browser(), nullptr);
        EXPECT_TRUE(Help::browser()->window()->isVisible());
        break;
    case Product::Exit:
        EXPECT_FALSE(main->isVisible());
        EXPECT_FALSE(basLogGlobals::gcnDatabase);
        return;
    }
    if (c.product != Product::Box) {
        EXPECT_TRUE(Boxes::shown().isEmpty()) << Boxes::texts().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(Boxes::pending(), 0);
    EXPECT_TRUE(modals.shown.isEmpty() || c.product == Product::Modal)
        << modals.shown.join(QLatin1Char(',')).toStdString();

    EXPECT_EQ(annsRounds(), c.rounds);
    const QString inFront = QString::fromLatin1(c.inFront);
    ASSERT_EQ(Windows::activeChildName(), inFront);
    SCOPED_TRACE("after");
    expectStateOf(inFront);
}

// clang-format off
const Case kCases[] = {
    // File > New
    {"NewCourseMenu", Start::Log, Place::Menu, "mnuNewCourse", Product::Nothing, "", "frmNewCourse"},
    {"NewCourseButtonOverAnEmptyLog", Start::EmptyLog, Place::Toolbar, "New Course", Product::Nothing, "", "frmNewCourse"},
    {"NewGolferMenu", Start::Log, Place::Menu, "mnuNewGolfer", Product::Modal, "frmNewGolfer", "frmScoreLog"},
    {"NewGolferButtonBringsTheStatisticsBack", Start::Stats, Place::Toolbar, "New Golfer", Product::Modal, "frmNewGolfer", "frmGolferStats"},
    {"NewGolferBringsTheGraphsBack", Start::Graphs, Place::Menu, "mnuNewGolfer", Product::Modal, "frmNewGolfer", "frmGraphs"},
    {"NewGolferBringsTheScoringRecordBack", Start::Record, Place::Menu, "mnuNewGolfer", Product::Modal, "frmNewGolfer", "frmScoringRecord"},
    {"NewScoreMenu", Start::Log, Place::Menu, "mnuNewScore", Product::Nothing, "", "frmScore"},
    {"NewScoreButton", Start::Ultimate, Place::Toolbar, "New Score", Product::Nothing, "", "frmScore"},
    // Edit
    {"EditCourseMenu", Start::Log, Place::Menu, "mnuEditCourse", Product::Nothing, "", "frmNewCourse"},
    {"EditCourseButton", Start::CourseInfo, Place::Toolbar, "Edit Course", Product::Nothing, "", "frmNewCourse"},
    {"EditScoreMenu", Start::Log, Place::Menu, "mnuEditScore", Product::Nothing, "", "frmScore"},
    {"EditScoreButton", Start::Details, Place::Toolbar, "Edit Score", Product::Nothing, "", "frmScore"},
    // File > Print
    {"PrintScorecardMenu", Start::Log, Place::Menu, "mnuPrintScorecard", Product::Dialog, "frmPrintScorecard", "frmScoreLog"},
    {"PrintScorecardPopup", Start::Log, Place::Popup, "mnuSLPrintScorecard", Product::Dialog, "frmPrintScorecard", "frmScoreLog"},
    {"PrintScoreLogMenu", Start::Log, Place::Menu, "mnuPrintScoreLog", Product::Pdf, "Pine Hollow", "frmScoreLog"},
    {"PrintScoreLogPopup", Start::Log, Place::Popup, "mnuSLPrintScoreLog", Product::Pdf, "Pine Hollow", "frmScoreLog"},
    {"PrintScoreDetailsMenu", Start::Log, Place::Menu, "mnuPrintScoreDetails", Product::Pdf, "Pine Hollow", "frmScoreLog"},
    {"PrintScoreDetailsFromTheDetails", Start::Details, Place::Menu, "mnuPrintScoreDetails", Product::Pdf, "Pine Hollow", "frmViewScoreDetails"},
    {"PrintScoreDetailsPopup", Start::Log, Place::Popup, "mnuSLPrintScoreDetails", Product::Pdf, "Pine Hollow", "frmScoreLog"},
    {"PrintScoringRecordMenu", Start::Record, Place::Menu, "mnuPrintScoringRecord", Product::Pdf, "Golfer: Ann Palmer", "frmScoringRecord"},
    {"PrintScoringRecordPopup", Start::Log, Place::Popup, "mnuSLPrintScoringRecord", Product::Pdf, "Golfer: Ann Palmer", "frmScoreLog"},
    {"PrintStatisticsMenu", Start::Stats, Place::Menu, "mnuPrintStatistics", Product::Pdf, "Palmer", "frmGolferStats"},
    {"PrintGraphMenu", Start::Graphs, Place::Menu, "mnuPrintGraph", Product::Pdf, "Description: Charts", "frmGraphs"},
    {"PrintUltimateScorecardMenu", Start::Ultimate, Place::Menu, "mnuPrintUltimateScorecard", Product::Pdf, "Pine Hollow", "frmUltimateScore"},
    {"PrintSetupMenu", Start::Log, Place::Menu, "mnuFilePrintSetup", Product::Modal, "Print Setup", "frmScoreLog"},
    {"ExitMenu", Start::Log, Place::Menu, "mnuCourseExit", Product::Exit, "", ""},
    // View
    {"ScoreLogMenu", Start::Stats, Place::Menu, "mnuViewScoreLog", Product::Checked, "mnuViewScoreLog", "frmScoreLog"},
    {"ScoreLogButton", Start::Record, Place::Toolbar, "Score Log", Product::Checked, "mnuViewScoreLog", "frmScoreLog"},
    {"ScoreLogButtonFromTheDetails", Start::Details, Place::Toolbar, "Score Log", Product::Checked, "mnuViewScoreLog", "frmScoreLog"},
    {"ScoringRecordMenu", Start::Log, Place::Menu, "mnuViewScoringRecord", Product::Checked, "mnuViewScoringRecord", "frmScoringRecord"},
    {"ScoringRecordPopup", Start::Log, Place::Popup, "mnuSLViewScoringRecord", Product::Checked, "mnuViewScoringRecord", "frmScoringRecord"},
    {"StatisticsMenu", Start::Log, Place::Menu, "mnuViewGolferStatistics", Product::Checked, "mnuViewGolferStatistics", "frmGolferStats"},
    {"StatisticsButton", Start::Graphs, Place::Toolbar, "Statistics", Product::Checked, "mnuViewGolferStatistics", "frmGolferStats"},
    {"GraphsMenu", Start::Log, Place::Menu, "mnuViewGraphs", Product::Checked, "mnuViewGraphs", "frmGraphs"},
    {"GraphsButton", Start::Stats, Place::Toolbar, "Graphs", Product::Checked, "mnuViewGraphs", "frmGraphs"},
    {"UltimateScorecardMenu", Start::Log, Place::Menu, "mnuViewUltimateScorecard", Product::Checked, "mnuViewUltimateScorecard", "frmUltimateScore"},
    {"UltimateScorecardPopup", Start::Log, Place::Popup, "mnuSLViewUltimateScorecard", Product::Checked, "mnuViewUltimateScorecard", "frmUltimateScore"},
    {"CourseInformationMenu", Start::Log, Place::Menu, "mnuViewCourseInfo", Product::Checked, "mnuViewCourseInfo", "frmCourseInfo"},
    {"CourseInformationMenuOverAnEmptyLog", Start::EmptyLog, Place::Menu, "mnuViewCourseInfo", Product::Checked, "mnuViewCourseInfo", "frmCourseInfo"},
    {"CourseInformationButton", Start::Ultimate, Place::Toolbar, "Course Info", Product::Checked, "mnuViewCourseInfo", "frmCourseInfo"},
    {"CourseInformationPopup", Start::Log, Place::Popup, "mnuSLViewCourseInfo", Product::Checked, "mnuViewCourseInfo", "frmCourseInfo"},
    {"ScoreDetailsPopup", Start::Log, Place::Popup, "mnuSLViewScoreDetails", Product::Checked, "mnuViewScoreLog", "frmViewScoreDetails"},
    {"UsedScoresMenu", Start::Log, Place::Menu, "mnuViewUsed", Product::Checked, "mnuViewUsed", "frmScoreLog"},
    {"CurrentYearScoresMenu", Start::Log, Place::Menu, "mnuViewCurrent", Product::Checked, "mnuViewCurrent", "frmScoreLog"},
    {"AllScoresMenu", Start::Log, Place::Menu, "mnuViewAll", Product::Checked, "mnuViewAll", "frmScoreLog"},
    // Tools
    {"CourseHandicapCalculatorMenu", Start::Log, Place::Menu, "mnuToolsCourseHdcpCalculator", Product::Modal, "frmHdcpCalculator", "frmScoreLog"},
    {"RatingSlopeCalculatorMenu", Start::CourseInfo, Place::Menu, "mnuToolsRSCalculator", Product::Modal, "frmRSCalculator", "frmCourseInfo"},
    {"BackupMenu", Start::Log, Place::Menu, "mnuDatabaseBackup", Product::Box, "Database backup complete!", "frmScoreLog"},
    {"RestoreMenu", Start::Log, Place::Menu, "mnuDatabaseRestore", Product::Box, "Invalid database!", "frmScoreLog"},
    {"DeleteCourseMenu", Start::Log, Place::Menu, "mnuDeleteCourse", Product::Modal, "frmDeleteCourse", "frmScoreLog"},
    {"DeleteCourseFromTheStatistics", Start::Stats, Place::Menu, "mnuDeleteCourse", Product::Modal, "frmDeleteCourse", "frmGolferStats"},
    {"DeleteGolferMenu", Start::Ultimate, Place::Menu, "mnuDeleteGolfer", Product::Modal, "frmDeleteGolfer", "frmUltimateScore"},
    {"DeleteScoreMenu", Start::Log, Place::Menu, "mnuDeleteScore", Product::Box, "Are you sure you want to delete the selected score?", "frmScoreLog", 4, MsgBox::Answer::Yes},
    {"DeleteScoreMenuAnsweredNo", Start::Log, Place::Menu, "mnuDeleteScore", Product::Box, "Are you sure you want to delete the selected score?", "frmScoreLog", 5, MsgBox::Answer::No},
    {"DeleteScoreFromTheDetails", Start::Details, Place::Menu, "mnuDeleteScore", Product::Box, "Are you sure you want to delete this score?", "frmScoreLog", 4, MsgBox::Answer::Yes},
    {"DeleteScorePopup", Start::Log, Place::Popup, "mnuSLDeleteScore", Product::Box, "Are you sure you want to delete the selected score?", "frmScoreLog", 4, MsgBox::Answer::Yes},
    // Help
    {"HelpContentsMenu", Start::Log, Place::Menu, "mnuHelpContents", Product::Help, "", "frmScoreLog"},
    {"HelpButtonWhileAScoreIsEntered", Start::ScoreEntry, Place::Toolbar, "Help", Product::Help, "", "frmScore"},
    {"AboutMenu", Start::Details, Place::Menu, "mnuHelpAbout", Product::Modal, "frmAbout", "frmViewScoreDetails"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Commands, CommandTableTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// An entry window opened from any view, by its menu item or its toolbar
// button, is the window in front: the active child, named in the main
// window's title, with the focus and the menus of an entry window, also once
// the view behind it has done what it does when it is shown again.
class EntryInFrontTest : public CommandFixture {};

TEST_F(EntryInFrontTest, AnEntryWindowOpensInFrontOfEveryView)
{
    struct Entry {
        const char* item;
        const char* button;
        const char* window;
        const char* title;
    };
    const Entry newScore{"mnuNewScore", "New Score", "frmScore", "New Score"};
    const Entry editScore{"mnuEditScore", "Edit Score", "frmScore", "Edit Score"};
    const Entry newCourse{"mnuNewCourse", "New Course", "frmNewCourse", "New Course"};
    const Entry editCourse{"mnuEditCourse", "Edit Course", "frmNewCourse", "Edit Course"};
    const struct {
        const char* name;
        Start start;
        std::vector<Entry> entries; // what the view offers
    } views[] = {
        {"ScoreLog", Start::Log, {newScore, editScore, newCourse, editCourse}},
        {"ScoreDetails", Start::Details, {newScore, editScore, newCourse, editCourse}},
        {"ScoringRecord", Start::Record, {newScore, newCourse}},
        {"Statistics", Start::Stats, {newScore, newCourse}},
        {"Graphs", Start::Graphs, {newScore, newCourse}},
        {"UltimateScorecard", Start::Ultimate, {newScore, newCourse, editCourse}},
        {"CourseInformation", Start::CourseInfo, {newScore, newCourse, editCourse}},
    };
    for (const auto& v : views) {
        for (const Entry& e : v.entries) {
            for (const Place place : {Place::Menu, Place::Toolbar}) {
                SCOPED_TRACE(std::string(v.name) + " " + (place == Place::Menu ? e.item : e.button));
                Windows::closeAllExcept({});
                flushDeletes();
                open(v.start);
                ASSERT_NE(Windows::activeChildName(), QString::fromLatin1(e.window));
                give(place, QString::fromLatin1(place == Place::Menu ? e.item : e.button));
                flushDeletes();
                // What a view does once it is shown again runs after the command.
                QTest::qWait(20);

                QWidget* entry = Windows::find(QString::fromLatin1(e.window));
                ASSERT_NE(entry, nullptr);
                EXPECT_EQ(Windows::activeChildName(), QString::fromLatin1(e.window));
                EXPECT_EQ(main->windowTitle(), QStringLiteral("Quorvale for Golf - [%1]").arg(QLatin1String(e.title)));
                EXPECT_TRUE(entry->isAncestorOf(QApplication::focusWidget()));
                expectStateOf(QString::fromLatin1(e.window));
                Windows::close(entry);
                flushDeletes();
            }
        }
    }
}

// Without any printer, each print command says why it prints nothing (the
// score log and scoring record with their own words); the scorecard dialog,
// which chooses what to print first, still opens.
class NoPrinterTest : public CommandFixture {};

TEST_F(NoPrinterTest, EachPrintCommandChecksForAPrinterFirst)
{
    Printing::reset();
    if (Printing::printer())
        GTEST_SKIP() << "this machine has a default printer";
    struct NoPrinter {
        Start start;
        Place place;
        const char* item;
        bool secondMessage;
    };
    const NoPrinter cases[] = {
        {Start::Log, Place::Menu, "mnuPrintScoreLog", true},
        {Start::Log, Place::Popup, "mnuSLPrintScoreLog", true},
        {Start::Record, Place::Menu, "mnuPrintScoringRecord", true},
        {Start::Log, Place::Popup, "mnuSLPrintScoringRecord", true},
        {Start::Details, Place::Menu, "mnuPrintScoreDetails", false},
        {Start::Log, Place::Popup, "mnuSLPrintScoreDetails", false},
        {Start::Stats, Place::Menu, "mnuPrintStatistics", false},
        {Start::Graphs, Place::Menu, "mnuPrintGraph", false},
        {Start::Ultimate, Place::Menu, "mnuPrintUltimateScorecard", false},
    };
    for (const NoPrinter& c : cases) {
        SCOPED_TRACE(c.item);
        open(c.start);
        Boxes::reset();
        Boxes::answer(MsgBox::Answer::OK);
        give(c.place, QString::fromLatin1(c.item));
        ASSERT_TRUE(
            TestSupport::ShowedOneBox({.text = c.secondMessage ? Views::noPrinterText() : Views::noDefaultPrinterText(),
                                       .icon = MsgBox::Icon::Critical,
                                       .title = QStringLiteral("Quorvale for Golf")}));
    }
    for (const char* item : {"mnuPrintScorecard", "mnuSLPrintScorecard"}) {
        open(Start::Log);
        Boxes::reset();
        give(item[3] == 'S' ? Place::Popup : Place::Menu, QString::fromLatin1(item));
        EXPECT_TRUE(Boxes::shown().isEmpty()) << item;
        ASSERT_TRUE(Windows::isOpen(QStringLiteral("frmPrintScorecard"))) << item;
        Windows::close(QStringLiteral("frmPrintScorecard"));
        flushDeletes();
    }
}

} // namespace
