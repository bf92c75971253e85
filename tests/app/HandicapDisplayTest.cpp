/*
 * Tests that the status bar's handicap panel and the course handicap calculator menu item follow
 * the handicap index, both through Refresh::ShowHandicap and through Refresh::UpdateHandicap,
 * which recomputes the index from the fixture database. Each test adds a golfer row and 18-hole
 * rounds with the HandicapTestData helpers and runs a refresh. It then checks the panel text, the
 * calculator's enabled state, the Handicap and Used marks stored in HandicapLog and ScoreLog, and
 * the rows the score log view holds. SetUp names the current golfer Pat Smith before each test,
 * and the golfer rows the tests add carry that same name.
 */
#include "app/Refresh.h"

#include "app/MDIForm1.h"
#include "app/Views.h"
#include "handicap/HandicapTestData.h"
#include "scores/RoundChange.h"
#include "scores/ScoreLogRows.h"
#include "support/MainWindowFixture.h"
#include "support/ShownBox.h"

#include <QAction>
#include <QLabel>

using namespace HandicapTestData;
using basDatabase::Execute;
using basDatabase::Scalar;

class HandicapDisplayTest : public TestSupport::MainWindowFixture {
protected:
    // The base fixture's SetUp runs first, so the main window and database exist before the
    // golfer's name is set.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        basLogGlobals::gstrLastName = QStringLiteral("Smith");
        basLogGlobals::gstrFirstName = QStringLiteral("Pat");
    }

    // Reads the label keyed "Handicap" on the fixture's main window, which is where both refresh
    // calls write.
    QString panelText() const { return m_main->panel(QStringLiteral("Handicap"))->text(); }
    // Most checks read this item's state together with the panel, since the index being calculated
    // or not decides whether it is enabled.
    bool calculatorEnabled() const { return menuItem(QStringLiteral("mnuToolsCourseHdcpCalculator"))->isEnabled(); }

    // Every round these tests add is an 18-hole round dated 1 July 2015 with the given
    // differential, so the only thing that varies between rounds is the differential.
    void addRounds(int n, double differential) { addEighteens(n, QDate(2015, 7, 1), differential); }
};

TEST_F(HandicapDisplayTest, ShowHandicapWritesThePanelAndFollowsWithTheCalculator)
{
    // One row per index value: the value passed in, the panel text it should give and whether the
    // calculator item ends enabled.
    struct Case {
        double index;
        QString text;
        bool calculator;
    };
    // -1000 stands for no index, giving "(not calculated)" and a disabled calculator. Values below
    // one drop the leading zero, so 0.4 shows ".4" and 0 shows ".0". Negative and large values
    // keep one decimal place.
    const QVector<Case> cases{
        {-1000, QStringLiteral("Handicap: (not calculated)"), false},
        {9.6, QStringLiteral("Handicap: 9.6"), true},
        {0.4, QStringLiteral("Handicap: .4"), true},
        {0, QStringLiteral("Handicap: .0"), true},
        {-1.2, QStringLiteral("Handicap: -1.2"), true},
        {36.4, QStringLiteral("Handicap: 36.4"), true},
    };
    for (const Case& c : cases) {
        Refresh::ShowHandicap(c.index);
        EXPECT_EQ(panelText(), c.text);
        EXPECT_EQ(calculatorEnabled(), c.calculator) << c.index;
    }

    // Without an index value given, the golfer's stored one is shown.
    addGolfer(QStringLiteral("Smith"), QStringLiteral("Pat"), QStringLiteral("M"), 12.3);
    // The row just added is read into the globals first, because the no-argument call shows the
    // handicap those globals hold.
    basLogGlobals::ReloadGolfer();
    Refresh::ShowHandicap();
    EXPECT_EQ(panelText(), "Handicap: 12.3");
}

// Four rounds are too few for an index. A fifth round makes UpdateHandicap compute 9.6, store it
// on the golfer row, read that row back into grsGolfer and mark exactly one round as used.
TEST_F(HandicapDisplayTest, UpdateHandicapStoresAndShowsTheIndex)
{
    addGolfer(QStringLiteral("Smith"), QStringLiteral("Pat"));
    addRounds(4, 10.0);
    Refresh::UpdateHandicap();
    EXPECT_EQ(panelText(), "Handicap: (not calculated)");
    EXPECT_FALSE(calculatorEnabled());

    addRounds(1, 12.0);
    Refresh::UpdateHandicap();
    EXPECT_EQ(panelText(), "Handicap: 9.6");
    EXPECT_TRUE(calculatorEnabled());
    EXPECT_DOUBLE_EQ(basLogGlobals::grsGolfer.Handicap, 9.6) << "the golfer row is read again";
    EXPECT_EQ(
        Scalar(*basLogGlobals::gcnDatabase, QStringLiteral("SELECT COUNT(*) FROM ScoreLog WHERE Used = 'Y'")).toInt(),
        1);

    // Down to 4 rounds again: no index, nothing used.
    Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM ScoreLog WHERE ScoreIndex = 1"));
    // With four rounds left, the recompute writes -1000 back to HandicapLog and clears every Used
    // mark to 'N', rather than leaving the earlier 'Y' in place.
    Refresh::UpdateHandicap();
    EXPECT_EQ(panelText(), "Handicap: (not calculated)");
    EXPECT_DOUBLE_EQ(Scalar(*basLogGlobals::gcnDatabase, QStringLiteral("SELECT Handicap FROM HandicapLog")).toDouble(),
                     -1000);
    EXPECT_EQ(
        Scalar(*basLogGlobals::gcnDatabase, QStringLiteral("SELECT COUNT(*) FROM ScoreLog WHERE Used <> 'N'")).toInt(),
        0);
}

// With four rounds at 10.0 and one at 8.0, the 8.0 round is the one the recompute marks as used.
TEST_F(HandicapDisplayTest, TheScoreLogShowsTheMarksJustWritten)
{
    addGolfer(QStringLiteral("Smith"), QStringLiteral("Pat"));
    addRounds(4, 10.0);
    addRounds(1, 8.0);
    Refresh::UpdateHandicap();
    ASSERT_NE(Views::ScoreLog().rows(), nullptr);
    // The later EXPECT_EQ checks compare against this value to show that the view kept what
    // UpdateHandicap left and did not build a new set of rows.
    const auto read = Views::ScoreLog().rows()->all();

    // Each row as the log holds it is the row as now stored, marks and all.
    auto stored = basDatabase::OpenResultset(
        basLogGlobals::db(),
        QStringLiteral("SELECT ScoreIndex, Used, CombinedIndex FROM ScoreLog ORDER BY Date DESC, ScoreIndex DESC"));
    // The query orders rows newest first with ties broken by ScoreIndex, matching the order the
    // log view holds them in, so row i of each side can be compared.
    ASSERT_EQ(stored->rowCount(), read->size());
    for (int i = 0; i < read->size(); ++i) {
        for (int c = 0; c < 3; ++c) {
            // fieldOf turns the column name into the view's field index, so the comparison does
            // not depend on the column order in the query.
            const int field = ScoreLogRows::fieldOf(stored->columnName(c));
            EXPECT_EQ(read->value(i, field).toString(), stored->rows()[i][c].toString()) << i << " " << c;
        }
    }
    int used = 0;
    for (int i = 0; i < read->size(); ++i)
        used += read->text(i, ScoreLogRows::Used) == QLatin1String("Y") ? 1 : 0;
    EXPECT_EQ(used, 1) << "the lowest round, marked by the recomputation";

    // Showing them reads nothing again.
    Views::RequeryScoreLog();
    EXPECT_EQ(Views::ScoreLog().rows()->all(), read);
    // Switching to the Used filter narrows the visible count to the one marked round, while the
    // underlying rows stay the very ones read before.
    Views::ScoreLog().setFilter(ScoreLogQuery::Filter::Used);
    ASSERT_NO_THROW(Views::GetScoreLogData());
    EXPECT_EQ(Views::ScoreLog().rows()->all(), read);
    EXPECT_EQ(Views::ScoreLog().rowCount(), 1);
}

// The notice of a saved or deleted round carries the rows the change read:
// the score log shows those, as a read gives them, and reads nothing again.
TEST_F(HandicapDisplayTest, TheScoreLogShowsTheRowsASavedOrDeletedRoundLeft)
{
    // Six rounds at 10.0 get an index before the new round is saved, so the save has existing
    // marks to change.
    addGolfer(QStringLiteral("Smith"), QStringLiteral("Pat"));
    addRounds(6, 10.0);
    Refresh::UpdateHandicap();
    const auto& cn = *basLogGlobals::gcnDatabase;
    // Reads the golfer's log fresh from the database, with no filter, to compare against what the
    // view shows.
    const auto readNow = [&cn] {
        return ScoreLogQuery::ReadAll(cn, QStringLiteral("Smith"), QStringLiteral("Pat"), {});
    };
    // Compares every field of every row by value, because the fresh read is a separate object that
    // an identity check could never match.
    const auto sameRows = [](const ScoreLogRows& a, const ScoreLogRows& b) {
        if (a.size() != b.size())
            return false;
        for (int r = 0; r < a.size(); ++r) {
            for (int f = 0; f < ScoreLogRows::FieldCount; ++f) {
                if (a.value(r, f) != b.value(r, f))
                    return false;
            }
        }
        return true;
    };

    // The round is an 18-hole round dated after all the others, with a 72.0 rating and a 7.0
    // differential, so it becomes the lowest round.
    RoundStore::Round round;
    round.lastName = QStringLiteral("Smith");
    round.firstName = QStringLiteral("Pat");
    round.courseName = QStringLiteral("Oak Hill");
    round.tees = QStringLiteral("White");
    round.date = QDate(2015, 8, 1);
    round.holes = QStringLiteral("18-holes");
    round.score = round.adjustedScore = 80;
    round.ratingTenths = 720;
    round.slope = 125;
    round.differentialTenths = 70; // the lowest: the marks of the others change
    round.used = QStringLiteral("N");
    round.type = QStringLiteral("A");
    // Save returns the rows it read after writing. The view must hold exactly those rows, and they
    // must equal a fresh read.
    const RoundChange::Done saved = RoundChange::Save(cn, round, {});
    EXPECT_EQ(Views::ScoreLog().rows()->all(), saved.rows);
    EXPECT_TRUE(sameRows(*Views::ScoreLog().rows()->all(), *readNow()));
    EXPECT_EQ(Views::ScoreLog().rowCount(), 7);

    // The key is built from the course, tees, date and the ScoreIndex the save assigned. The
    // view's current rows are passed in, and the count falls back from 7 to 6.
    const RoundChange::Done deleted = RoundChange::Delete(
        cn, round.lastName, round.firstName, RoundKey{round.courseName, round.tees, round.date, saved.scoreIndex}, {},
        {}, Views::ScoreLog().rows()->all());
    EXPECT_EQ(Views::ScoreLog().rows()->all(), deleted.rows);
    EXPECT_TRUE(sameRows(*Views::ScoreLog().rows()->all(), *readNow()));
    EXPECT_EQ(Views::ScoreLog().rowCount(), 6);
}

TEST_F(HandicapDisplayTest, AMissingGolferRowIsReportedAndTheIndexStillShown)
{
    // No golfer row is added, so the store finds no HandicapLog record. The message box's answer
    // is queued before the call that shows it.
    addRounds(5, 10.0);
    TestSupport::Boxes::answer(MsgBox::Answer::OK);
    // The five rounds still give 9.6, and that value is shown even though one box reported the
    // missing record.
    Refresh::UpdateHandicap();
    ASSERT_TRUE(TestSupport::ShowedOneBox({.text = "Database Error: Unable to locate golfer's handicap record.",
                                           .icon = MsgBox::Icon::Exclamation,
                                           .title = "Quorvale for Golf"}));
    EXPECT_EQ(panelText(), "Handicap: 9.6");
}

TEST_F(HandicapDisplayTest, AFailureReachesTheCallerAndTheStatusBarStays)
{
    // The panel is first set to 20.1, so any change made by the failing update would show in the
    // panel.
    addGolfer(QStringLiteral("Smith"), QStringLiteral("Pat"));
    addRounds(5, 10.0);
    Refresh::ShowHandicap(20.1);
    // The trigger aborts every UPDATE on HandicapLog, which makes the store step of UpdateHandicap
    // fail.
    Execute(
        *basLogGlobals::gcnDatabase,
        QStringLiteral("CREATE TRIGGER Fail BEFORE UPDATE ON HandicapLog BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    const QStringList before = handicapTables();
    // The DbError reaches the caller. The panel keeps 20.1, and the handicap tables are exactly as
    // they were before the call.
    EXPECT_THROW(Refresh::UpdateHandicap(), basDatabase::DbError);
    EXPECT_EQ(panelText(), "Handicap: 20.1");
    EXPECT_EQ(handicapTables(), before);
}

TEST_F(HandicapDisplayTest, SetHomeCourseNameNeedsTheGolfersRow)
{
    // No golfer row exists yet when the name is set, so nothing is written, and a row added
    // afterwards still has a null HomeCourseName.
    basLogGlobals::ReloadGolfer();
    basLogGlobals::SetHomeCourseName(QStringLiteral("Oak Hill"));
    addGolfer(QStringLiteral("Smith"), QStringLiteral("Pat"));
    EXPECT_TRUE(Scalar(*basLogGlobals::gcnDatabase, QStringLiteral("SELECT HomeCourseName FROM HandicapLog")).isNull());

    basLogGlobals::ReloadGolfer();
    // Once the row is loaded, the name is stored with its apostrophes intact, both in HandicapLog
    // and in the in-memory grsGolfer.
    basLogGlobals::SetHomeCourseName(QStringLiteral("O'Hara's Links"));
    EXPECT_EQ(Scalar(*basLogGlobals::gcnDatabase, QStringLiteral("SELECT HomeCourseName FROM HandicapLog")).toString(),
              "O'Hara's Links");
    EXPECT_EQ(basLogGlobals::grsGolfer.HomeCourseName, "O'Hara's Links");
}
