/*
 * Checks how SetMenuState enables and disables the main window's menu items and toolbar buttons
 * for a given child window name. Each test stores rounds and hole rows for the global golfer, then
 * sets every item and button to one state with setAll. It calls SetMenuState and compares the
 * enabled states with the expected ones, so items the call leaves alone still show the starting
 * state. addRounds must run before SetMenuState, because it requeries the score log, and the log's
 * row count and the stored hole details decide several items.
 */
#include "app/MenuState.h"
#include "app/MDIForm1.h"
#include "app/Views.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "scores/ScoreLogQuery.h"
#include "support/MainWindowFixture.h"
#include "support/Rounds.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QLabel>

#include <memory>

using namespace basLogGlobals;

namespace {

// Every item SetMenuState may set, and the ones it must leave alone.
const QStringList kSetItems{"mnuFileNew",
                            "mnuNewScore",
                            "mnuFilePrint",
                            "mnuPrintScorecard",
                            "mnuPrintScoreLog",
                            "mnuPrintScoreDetails",
                            "mnuPrintStatistics",
                            "mnuPrintGraph",
                            "mnuPrintUltimateScorecard",
                            "mnuEdit",
                            "mnuEditCourse",
                            "mnuEditScore",
                            "mnuView",
                            "mnuViewGolferStatistics",
                            "mnuViewGraphs",
                            "mnuViewUltimateScorecard",
                            "mnuViewCourseInfo",
                            "mnuViewAll",
                            "mnuViewUsed",
                            "mnuViewCurrent",
                            "mnuTools",
                            "mnuToolsRSCalculator",
                            "mnuToolsDatabase",
                            "mnuToolsDelete",
                            "mnuDeleteCourse",
                            "mnuDeleteGolfer",
                            "mnuDeleteScore"};
// setAll covers these together with kSetItems, so any change to one of them shows up as a
// departure from the state the test started from.
const QStringList kUntouched{"mnuNewCourse",
                             "mnuNewGolfer",
                             "mnuViewScoreLog",
                             "mnuViewScoringRecord",
                             "mnuPrintScoringRecord",
                             "mnuToolsCourseHdcpCalculator",
                             "mnuFilePrintSetup",
                             "mnuCourseExit",
                             "mnuDatabaseBackup",
                             "mnuDatabaseRestore",
                             "mnuHelp",
                             "mnuHelpContents",
                             "mnuHelpAbout",
                             "mnuSLViewScoreDetails",
                             "mnuSLPrintScoreLog",
                             "mnuSLDeleteScore"};
// The list includes "frmAbout" and the lowercase "frmscorelog", which the tests treat as names
// outside SetMenuState's table, so loops over it also cover the fallback case.
const QStringList kWindows{"frmScoreLog", "frmCourseInfo",    "frmScoringRecord",    "frmGolferStats",
                           "frmGraphs",   "frmUltimateScore", "frmViewScoreDetails", "frmNewCourse",
                           "frmScore",    "frmAbout",         "frmscorelog"};

// SetUp leaves every test with one course, no rounds and a score log that has been read once.
class MenuStateTest : public TestSupport::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The apostrophe puts a quote character into the golfer's name, and the first test checks
        // that the near name "OBrien" is not matched.
        gstrLastName = QStringLiteral("O'Brien");
        gstrFirstName = QStringLiteral("Pat");
        // With one course, the items that need a course start enabled; EmptyScoreLogWithoutCourses
        // changes this to 0 and then to 2.
        gintCourseCount = 1;
        // Adding zero rounds still requeries the score log and asserts that it has no rows, so
        // every test starts with the log loaded and empty.
        addRounds(0);
    }

    QAction* item(const QString& name) const { return menuItem(name); }
    bool on(const QString& name) const { return item(name)->isEnabled(); }
    // Keys are the toolbar captions, such as "New Score" or "Help".
    bool button(const QString& key) const { return m_main->toolButton(key)->isEnabled(); }

    // Every item and button at one state, so that "unchanged" shows.
    void setAll(bool enabled)
    {
        // The two lists are joined, so the untouched items also start in the given state.
        for (const QString& n : kSetItems + kUntouched)
            item(n)->setEnabled(enabled);
        // This includes the Help button, which EntryWindowsTurnOffTheMenusAndEveryButtonButHelp
        // expects to stay on.
        for (const QString& k : MDIForm1::toolbarKeys())
            m_main->toolButton(k)->setEnabled(enabled);
    }

    // Records more rounds of the golfer; the score log shows them all.
    void addRounds(int count)
    {
        for (int i = 0; i < count; ++i) {
            // The counter is raised before use, so it is also the day of May: the rounds fall on
            // May 1, 2 and so on, and a total above 31 would give an invalid QDate.
            ++m_rounds;
            TestSupport::AddRound(TestSupport::cn(), {.last = gstrLastName,
                                                      .first = gstrFirstName,
                                                      .course = QStringLiteral("Oak Hill"),
                                                      .tees = QStringLiteral("Blue"),
                                                      .date = QDate(2024, 5, m_rounds)});
        }
        // The log is read again after the inserts, so its row count has to equal every round added
        // so far.
        ASSERT_NO_THROW(Views::GetScoreLogData());
        ASSERT_EQ(m_main->scoreLogRows().rowCount(), m_rounds);
    }

    // A round of a golfer recorded with its 18 hole rows.
    void addDetailedRound(const QString& last, const QString& first, int scoreIndex)
    {
        // Every hole is stored with a score of 4; these tests check only whether a round has hole
        // rows, not what the scores are.
        QVector<TestSupport::StoredHole> holes;
        for (int hole = 1; hole <= 18; ++hole)
            holes.push_back({.hole = hole, .score = 4});
        // The June date differs from the May dates of the rounds, yet such rows are counted, so
        // scoreIndex is what ties them to a round; the tests pass the indexes 1, 2 and so on of
        // rounds added through addRounds.
        TestSupport::AddHoles(TestSupport::cn(),
                              {.last = last,
                               .first = first,
                               .course = QStringLiteral("Oak Hill"),
                               .tees = QStringLiteral("Blue"),
                               .date = QDate(2024, 6, 1)},
                              scoreIndex, holes);
    }

    // "item=1" for each item, to compare states in one message.
    QStringList states(const QStringList& items) const
    {
        // Comparing two of these lists with EXPECT_EQ prints every item's state at once when any
        // of them differs.
        QStringList out;
        for (const QString& n : items)
            out << n + (on(n) ? QStringLiteral("=1") : QStringLiteral("=0"));
        return out;
    }
    // Builds the same "name=1" or "name=0" strings as states, with one state for every item.
    QStringList expect(const QStringList& items, bool enabled) const
    {
        QStringList out;
        for (const QString& n : items)
            out << n + (enabled ? QStringLiteral("=1") : QStringLiteral("=0"));
        return out;
    }

    // Counts the rounds added so far; it is both the log's expected row count and the day of the
    // latest round.
    int m_rounds = 0;
};

TEST_F(MenuStateTest, RoundsWithHoleDetailsEnableUltimateScorecardAndGraphs)
{
    // Three stored rounds give hole details with indexes 1 to 3 a round to belong to.
    addRounds(3);
    // Rows of other golfers, even with a similar name, do not count.
    addDetailedRound(QStringLiteral("O'Brien"), QStringLiteral("Patrick"), 900);
    // Same first name, but the last name has no apostrophe.
    addDetailedRound(QStringLiteral("OBrien"), QStringLiteral("Pat"), 901);
    struct Case {
        int rounds;
        bool ultimate;
        bool graphs;
    };
    // With no detailed round both items are off; one detailed round turns on the Ultimate
    // Scorecard only; two or more also turn on Graphs.
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, true, true}, {3, true, true}};
    int added = 0;
    for (const Case& c : cases) {
        // The count only grows across the cases, so the case for 3 adds just the third detailed
        // round.
        while (added < c.rounds)
            addDetailedRound(gstrLastName, gstrFirstName, ++added);
        // Checking from both starting states shows the item is actually set: an item left alone
        // would pass only one of the two runs.
        for (const bool start : {false, true}) {
            setAll(start);
            SetMenuState(QStringLiteral("frmScoreLog"));
            EXPECT_EQ(on(QStringLiteral("mnuViewUltimateScorecard")), c.ultimate) << c.rounds;
            EXPECT_EQ(on(QStringLiteral("mnuViewGraphs")), c.graphs) << c.rounds;
            EXPECT_EQ(button(QStringLiteral("Graphs")), c.graphs) << c.rounds;
            // On the score log, Print Score Details follows the Ultimate Scorecard item.
            EXPECT_EQ(on(QStringLiteral("mnuPrintScoreDetails")), c.ultimate) << "score log with rounds, " << c.rounds;
        }
    }
}

TEST_F(MenuStateTest, HoleRowsOfARoundNoLongerStoredCountForNothing)
{
    addRounds(1);
    // The one stored round and its details.
    addDetailedRound(gstrLastName, gstrFirstName, 1);
    // Left behind by an older program: the hole rows of rounds deleted since.
    addDetailedRound(gstrLastName, gstrFirstName, 500);
    // If these orphan rows counted, the total would be 3 and Graphs would come on; it stays off.
    addDetailedRound(gstrLastName, gstrFirstName, 501);
    SetMenuState(QStringLiteral("frmScoreLog"));
    EXPECT_TRUE(on(QStringLiteral("mnuViewUltimateScorecard")));
    EXPECT_FALSE(on(QStringLiteral("mnuViewGraphs"))) << "one stored round with details only";
    // With every round deleted, all three sets of hole rows are orphans, and the requery makes the
    // log show zero rows before SetMenuState runs.
    basDatabase::Execute(*gcnDatabase, QStringLiteral("DELETE FROM ScoreLog"));
    ASSERT_NO_THROW(Views::GetScoreLogData());
    SetMenuState(QStringLiteral("frmScoreLog"));
    EXPECT_FALSE(on(QStringLiteral("mnuViewUltimateScorecard")));
}

TEST_F(MenuStateTest, EmptyScoreLogWithoutCourses)
{
    gintCourseCount = 0;
    setAll(true);
    SetMenuState(QStringLiteral("frmScoreLog"));
    // Without courses and without rows, every item that needs a round or a course goes off.
    EXPECT_EQ(states({"mnuFilePrint", "mnuEditScore", "mnuDeleteScore", "mnuViewAll", "mnuViewUsed", "mnuViewCurrent",
                      "mnuNewScore", "mnuEditCourse", "mnuEdit", "mnuDeleteCourse", "mnuViewGolferStatistics",
                      "mnuViewCourseInfo"}),
              expect({"mnuFilePrint", "mnuEditScore", "mnuDeleteScore", "mnuViewAll", "mnuViewUsed", "mnuViewCurrent",
                      "mnuNewScore", "mnuEditCourse", "mnuEdit", "mnuDeleteCourse", "mnuViewGolferStatistics",
                      "mnuViewCourseInfo"},
                     false));
    // These stay on even with nothing stored.
    EXPECT_EQ(states({"mnuFileNew", "mnuView", "mnuTools", "mnuToolsDatabase", "mnuToolsDelete", "mnuDeleteGolfer",
                      "mnuToolsRSCalculator"}),
              expect({"mnuFileNew", "mnuView", "mnuTools", "mnuToolsDatabase", "mnuToolsDelete", "mnuDeleteGolfer",
                      "mnuToolsRSCalculator"},
                     true));
    EXPECT_FALSE(button(QStringLiteral("New Score")));
    EXPECT_FALSE(button(QStringLiteral("Edit Course")));
    EXPECT_FALSE(button(QStringLiteral("Edit Score")));
    // New Course stays available, so a first course can still be added.
    EXPECT_TRUE(button(QStringLiteral("New Course")));
    EXPECT_TRUE(button(QStringLiteral("Score Log")));

    // With a course, Edit follows Edit > Course although no round is shown.
    gintCourseCount = 2;
    // Starting from all off proves the course-dependent items are switched on rather than left on.
    setAll(false);
    SetMenuState(QStringLiteral("frmScoreLog"));
    EXPECT_TRUE(on(QStringLiteral("mnuNewScore")));
    EXPECT_TRUE(on(QStringLiteral("mnuEditCourse")));
    EXPECT_TRUE(on(QStringLiteral("mnuEdit")));
    EXPECT_FALSE(on(QStringLiteral("mnuEditScore")));
    EXPECT_TRUE(button(QStringLiteral("Edit Course")));
    EXPECT_FALSE(button(QStringLiteral("Edit Score")));
    // No rounds and no score log rows at all (before a golfer is chosen) count the same.
    m_main->scoreLogRows().clear();
    setAll(true);
    SetMenuState(QStringLiteral("frmScoreLog"));
    EXPECT_FALSE(on(QStringLiteral("mnuFilePrint")));
    // With no rows the score log switches off File > Print but leaves Print Score Log as it was,
    // although that item is in kSetItems.
    EXPECT_TRUE(on(QStringLiteral("mnuPrintScoreLog"))) << "left as it was";
}

TEST_F(MenuStateTest, ScoreLogWithRoundsAndTheFiveRoundsOfUsedScores)
{
    // Four rounds, one below the count at which View > Used comes on.
    addRounds(4);
    // The items that should be on are checked from an all-off start, and the ones that should be
    // off from an all-on start, so each direction is shown to be set.
    setAll(false);
    SetMenuState(QStringLiteral("frmScoreLog"));
    const QStringList onItems{"mnuFileNew",        "mnuNewScore",     "mnuFilePrint",     "mnuPrintScorecard",
                              "mnuPrintScoreLog",  "mnuEdit",         "mnuEditCourse",    "mnuEditScore",
                              "mnuView",           "mnuViewAll",      "mnuViewCurrent",   "mnuViewGolferStatistics",
                              "mnuViewCourseInfo", "mnuTools",        "mnuToolsDatabase", "mnuToolsDelete",
                              "mnuDeleteCourse",   "mnuDeleteGolfer", "mnuDeleteScore"};
    EXPECT_EQ(states(onItems), expect(onItems, true));
    const QStringList offItems{"mnuViewUsed", "mnuPrintScoreDetails", "mnuPrintStatistics", "mnuPrintGraph",
                               "mnuPrintUltimateScorecard"};
    setAll(true);
    SetMenuState(QStringLiteral("frmScoreLog"));
    EXPECT_EQ(states(offItems), expect(offItems, false));

    // At five rounds View > Used turns on; at four it was off.
    addRounds(1); // five now
    SetMenuState(QStringLiteral("frmScoreLog"));
    EXPECT_TRUE(on(QStringLiteral("mnuViewUsed")));
}

TEST_F(MenuStateTest, ScoreDetailsView)
{
    addRounds(2);
    for (const bool start : {false, true}) {
        setAll(start);
        SetMenuState(QStringLiteral("frmViewScoreDetails"));
        // The details window enables everything that acts on the one round it shows.
        EXPECT_TRUE(on(QStringLiteral("mnuPrintScoreDetails")));
        EXPECT_TRUE(on(QStringLiteral("mnuEditScore")));
        EXPECT_TRUE(on(QStringLiteral("mnuDeleteScore")));
        EXPECT_TRUE(on(QStringLiteral("mnuEdit")));
        EXPECT_TRUE(on(QStringLiteral("mnuFilePrint")));
        for (const char* off : {"mnuPrintStatistics", "mnuPrintGraph", "mnuPrintUltimateScorecard", "mnuViewAll",
                                "mnuViewUsed", "mnuViewCurrent"})
            EXPECT_FALSE(on(QString::fromLatin1(off))) << off;
        // mnuPrintScoringRecord is in kUntouched; the others are items this window does not set.
        for (const char* kept : {"mnuPrintScorecard", "mnuPrintScoreLog", "mnuPrintScoringRecord", "mnuNewScore",
                                 "mnuViewGolferStatistics", "mnuViewCourseInfo"})
            EXPECT_EQ(on(QString::fromLatin1(kept)), start) << kept;
    }
}

TEST_F(MenuStateTest, EntryWindowsTurnOffTheMenusAndEveryButtonButHelp)
{
    // Rounds and hole details are stored, so the menus going off comes from the window name alone
    // and not from missing data.
    addRounds(6);
    addDetailedRound(gstrLastName, gstrFirstName, 1);
    addDetailedRound(gstrLastName, gstrFirstName, 2);
    for (const QString& name : {QStringLiteral("frmScore"), QStringLiteral("frmNewCourse")}) {
        setAll(true);
        SetMenuState(name);
        for (const char* off : {"mnuFileNew", "mnuFilePrint", "mnuEdit", "mnuView", "mnuTools"})
            EXPECT_FALSE(on(QString::fromLatin1(off))) << name.toStdString() << " " << off;
        for (const QString& key : MDIForm1::toolbarKeys())
            EXPECT_EQ(button(key), key == QLatin1String("Help")) << name.toStdString() << " " << key.toStdString();
        // The items inside the menus keep their state for when the menus come back.
        EXPECT_TRUE(on(QStringLiteral("mnuEditScore")));
        EXPECT_TRUE(on(QStringLiteral("mnuDeleteScore")));
    }
}

TEST_F(MenuStateTest, PrintItemsOfTheViews)
{
    // Five rounds, so nothing here is off for lack of rounds.
    addRounds(5);
    struct Case {
        const char* window;
        bool statistics;
        bool graph;
        bool ultimate;
    };
    // Each view enables only its own print item; only the Ultimate Scorecard also enables Edit and
    // the Edit Course button.
    const Case cases[] = {
        {"frmGraphs", false, true, false},
        {"frmGolferStats", true, false, false},
        {"frmScoringRecord", false, false, false},
        {"frmUltimateScore", false, false, true},
    };
    for (const Case& c : cases) {
        for (const bool start : {false, true}) {
            setAll(start);
            SetMenuState(QString::fromLatin1(c.window));
            EXPECT_TRUE(on(QStringLiteral("mnuFilePrint"))) << c.window;
            EXPECT_EQ(on(QStringLiteral("mnuPrintStatistics")), c.statistics) << c.window;
            EXPECT_EQ(on(QStringLiteral("mnuPrintGraph")), c.graph) << c.window;
            EXPECT_EQ(on(QStringLiteral("mnuPrintUltimateScorecard")), c.ultimate) << c.window;
            EXPECT_FALSE(on(QStringLiteral("mnuPrintScoreDetails"))) << c.window;
            EXPECT_FALSE(on(QStringLiteral("mnuEditScore"))) << c.window;
            EXPECT_FALSE(on(QStringLiteral("mnuDeleteScore"))) << c.window;
            // Edit: off for statistics, graphs and the scoring record; on for the Ultimate Scorecard.
            EXPECT_EQ(on(QStringLiteral("mnuEdit")), c.ultimate) << c.window;
            EXPECT_EQ(button(QStringLiteral("Edit Course")), c.ultimate) << c.window;
            // Print Scorecard is not set by these views, so it keeps whatever setAll gave it.
            EXPECT_EQ(on(QStringLiteral("mnuPrintScorecard")), start) << c.window << " leaves Scorecard alone";
        }
    }
}

TEST_F(MenuStateTest, CourseInformationDependsOnTheScoreLogRowsAndKeepsThePanel)
{
    // With no rounds, File > Print goes off here, while the course items stay on because there is
    // one course.
    setAll(false);
    SetMenuState(QStringLiteral("frmCourseInfo"));
    EXPECT_FALSE(on(QStringLiteral("mnuFilePrint")));
    EXPECT_TRUE(on(QStringLiteral("mnuEditCourse")));
    EXPECT_TRUE(on(QStringLiteral("mnuDeleteCourse")));

    addRounds(1);
    setAll(true);
    SetMenuState(QStringLiteral("frmCourseInfo"));
    // Once the log has a row, File > Print comes on for the course information view, even though
    // it started from all on.
    EXPECT_TRUE(on(QStringLiteral("mnuFilePrint")));
    for (const char* off : {"mnuPrintScoreDetails", "mnuPrintStatistics", "mnuPrintGraph", "mnuPrintUltimateScorecard",
                            "mnuEditScore", "mnuDeleteScore", "mnuViewAll"})
        EXPECT_FALSE(on(QString::fromLatin1(off))) << off;

    // The Score Details panel: the course information view keeps it, every other window clears it.
    for (const QString& name : kWindows) {
        // The panel is set again before each name, so each window is judged from the same filled
        // panel.
        m_main->setPanel(QStringLiteral("ScoreDetails"), QStringLiteral("Score Details"),
                         QStringLiteral("Returns to the Score Details screen"), MDIForm1::PanelBevel::Raised);
        SetMenuState(name);
        const QLabel* panel = m_main->panel(QStringLiteral("ScoreDetails"));
        const bool kept = name == QLatin1String("frmCourseInfo");
        // A cleared panel has empty text, no tooltip and no bevel.
        EXPECT_EQ(panel->text(), kept ? QStringLiteral("Score Details") : QString()) << name.toStdString();
        EXPECT_EQ(panel->toolTip().isEmpty(), !kept) << name.toStdString();
        EXPECT_EQ(m_main->panelBevel(QStringLiteral("ScoreDetails")),
                  kept ? MDIForm1::PanelBevel::Raised : MDIForm1::PanelBevel::None)
            << name.toStdString();
    }
}

TEST_F(MenuStateTest, AnotherWindowNameChangesOnlyTheShared)
{
    // Hole rows for index 1 are stored before the five rounds, so they belong to the first of
    // them: one detailed round, which turns on the Ultimate Scorecard and keeps Graphs off.
    addDetailedRound(gstrLastName, gstrFirstName, 1);
    addRounds(5);
    // These three are set for any window name, including unknown names and an empty one.
    const QStringList shared{"mnuViewUltimateScorecard", "mnuViewGraphs", "mnuToolsRSCalculator"};
    // Names are compared exactly: "frmscorelog" is no window of the table.
    for (const QString& name : {QStringLiteral("frmAbout"), QStringLiteral("frmscorelog"), QString()}) {
        for (const bool start : {false, true}) {
            setAll(start);
            SetMenuState(name);
            for (const QString& n : kSetItems) {
                if (!shared.contains(n)) {
                    // For a name outside the table, every other item keeps its starting state.
                    EXPECT_EQ(on(n), start) << name.toStdString() << " " << n.toStdString();
                }
            }
            EXPECT_TRUE(on(QStringLiteral("mnuViewUltimateScorecard")));
            EXPECT_FALSE(on(QStringLiteral("mnuViewGraphs")));
            EXPECT_TRUE(on(QStringLiteral("mnuToolsRSCalculator")));
            // The toolbar follows the menus as they are.
            EXPECT_EQ(button(QStringLiteral("New Course")), start);
            // The Graphs button goes off along with mnuViewGraphs, even from an all-on start.
            EXPECT_FALSE(button(QStringLiteral("Graphs")));
            EXPECT_EQ(button(QStringLiteral("Help")), start) << "Help is never touched";
        }
    }
}

TEST_F(MenuStateTest, ItemsOutsideItsTableAreNeverTouched)
{
    addDetailedRound(gstrLastName, gstrFirstName, 1);
    addRounds(5);
    for (const QString& name : kWindows) {
        for (const bool start : {false, true}) {
            setAll(start);
            // The check mark is recorded before the call, because SetMenuState must not change it.
            const bool checked = item(QStringLiteral("mnuViewScoreLog"))->isChecked();
            SetMenuState(name);
            EXPECT_EQ(states(kUntouched), expect(kUntouched, start)) << name.toStdString();
            EXPECT_EQ(item(QStringLiteral("mnuViewScoreLog"))->isChecked(), checked);
            EXPECT_TRUE(item(QStringLiteral("mnuViewAll"))->isChecked()) << "no check mark changes";
            // SetMenuState changes only whether items are enabled; none of them is hidden.
            for (const QString& n : kSetItems + kUntouched)
                EXPECT_TRUE(item(n)->isVisible()) << n.toStdString();
        }
    }
}

TEST_F(MenuStateTest, AFailingDetailsQueryReachesTheCallerAndChangesNothing)
{
    addRounds(5);
    // Without this table the hole-details query fails.
    basDatabase::Execute(*gcnDatabase, QStringLiteral("DROP TABLE ScoreDetails"));
    setAll(false);
    m_main->setPanel(QStringLiteral("ScoreDetails"), QStringLiteral("Score Details"), QString(),
                     MDIForm1::PanelBevel::Inset);
    // The database error is not caught inside SetMenuState; it reaches the caller.
    EXPECT_THROW(SetMenuState(QStringLiteral("frmScoreLog")), basDatabase::DbError);
    // No item has changed, so the failing query runs before any item is set.
    EXPECT_EQ(states(kSetItems), expect(kSetItems, false));
    // The panel keeps its text, so it is not cleared either before the query fails.
    EXPECT_EQ(m_main->panel(QStringLiteral("ScoreDetails"))->text(), QStringLiteral("Score Details"));
}

} // namespace
