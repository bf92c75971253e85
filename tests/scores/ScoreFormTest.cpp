/*
 * Tests ScoreForm's two conversions between stored rounds and the score entry window. LoadForEdit
 * turns a stored round and its tees' hole rows into the strings, pars and usable nines that the
 * window shows. ToEntered turns the window's entries back into a round to save. The fixture adds
 * one golfer to a test database, and each test stores tees through RoundFixtures and a round
 * through RoundChange::Save, so the load reads rows written by the save path. The store helper
 * puts par on a given range of holes; a call without a range leaves the round with only its
 * totals.
 */
#include "scores/ScoreForm.h"

#include "scores/RoundChange.h"
#include "scores/RoundFixtures.h"
#include "support/TestSupport.h"

using namespace ScoreForm;

namespace {

const QString kPalmer = QStringLiteral("Palmer");
const QString kAnn = QStringLiteral("Ann");

const basDatabase::Connection& cn()
{
    return *basLogGlobals::gcnDatabase;
}

// A stored round of Ann Palmer's on Pine Hollow's Blue tees, with par on the
// given holes (1-18) as its hole rows.
RoundKey store(const QString& holes, int score, int firstHole = 0, int lastHole = 0)
{
    RoundStore::Round r;
    r.lastName = kPalmer;
    r.firstName = kAnn;
    r.courseName = QStringLiteral("Pine Hollow");
    r.tees = QStringLiteral("Blue");
    r.date = QDate(2026, 5, 1);
    r.holes = holes;
    r.score = score;
    r.adjustedScore = score;
    r.ratingTenths = 712;
    r.slope = 130;
    r.used = QStringLiteral("E");
    r.type = QStringLiteral("H");
    r.penalties = 2;
    // details is set only when a hole range is given; with firstHole 0 holeRows stays empty and
    // only the totals are stored.
    r.details = firstHole > 0;
    // The firstHole > 0 test skips the loop when no range is given, and hole numbers are 1-based,
    // so kPar is read at hole - 1.
    for (int hole = firstHole; firstHole > 0 && hole <= lastHole; ++hole) {
        RoundStore::HoleRow h;
        h.hole = hole;
        h.score = CourseCard::kPar[static_cast<size_t>(hole - 1)];
        h.putts = 2;
        h.par = h.score;
        // Only hole 1 has its fairway hit, so a load can tell fairwayHit[0] apart from
        // fairwayHit[1].
        h.fairway = hole == 1 ? 1 : 0;
        r.holeRows << h;
    }
    // The ScoreIndex that Save returns goes into the key, and LoadForEdit finds the round by that
    // key.
    const qint32 id = RoundChange::Save(cn(), r, {}).scoreIndex;
    return RoundKey{r.courseName, r.tees, r.date, id};
}

} // namespace

class ScoreFormTest : public TestSupport::DbTest {
protected:
    void SetUp() override
    {
        TestSupport::DbTest::SetUp();
        // Every round stored in these tests belongs to this golfer, whose names each LoadForEdit
        // call is given.
        addGolfer(kPalmer, kAnn);
    }
};

TEST_F(ScoreFormTest, ARoundLoadsForEditAsTheWindowShowsIt)
{
    RoundFixtures::store({});
    const EditForm f = *LoadForEdit(cn(), kPalmer, kAnn, store(QStringLiteral("18-holes"), 72, 1, 18));
    EXPECT_EQ(f.holes, QStringLiteral("18-holes"));
    // The stored type 'H' loads as Home, and the used mark 'E' loads as exclude.
    EXPECT_EQ(f.type, ScoreValidation::Home);
    EXPECT_TRUE(f.exclude);
    // Only penalties (2) was stored, so the other four statistics load as empty strings.
    EXPECT_EQ(f.statistics, (std::array<QString, 5>{QStringLiteral("2"), {}, {}, {}, {}}));
    EXPECT_EQ(f.holeRows, 18);
    // pars is 0-based: index 2 is hole 3, which is expected to be a par 3.
    EXPECT_EQ(f.pars[2], 3);
    EXPECT_TRUE(f.usable.front && f.usable.back);
    EXPECT_EQ(f.score[0], QStringLiteral("4"));
    EXPECT_EQ(f.putts[8], QStringLiteral("2"));
    EXPECT_TRUE(f.fairwayHit[0]);
    EXPECT_FALSE(f.fairwayHit[1]);
    EXPECT_EQ(f.score[17], QStringLiteral("4"));
    // The holes give the totals.
    EXPECT_EQ(f.out, QString());
    EXPECT_EQ(f.in, QString());
    EXPECT_EQ(f.total, QString());
    EXPECT_EQ(f.totalScore, QString());

    // A ScoreIndex with no stored round makes LoadForEdit return an empty optional instead of a
    // form.
    EXPECT_FALSE(LoadForEdit(cn(), kPalmer, kAnn, RoundKey{{}, {}, QDate(2026, 5, 1), 999}).has_value());
}

TEST_F(ScoreFormTest, AnEighteenHoleRoundWithDetailsOnOneNineShowsTheOtherNinesTotal)
{
    RoundFixtures::store({});
    // Details on the front nine (par 36), the back nine kept as a total of 44.
    EditForm f = *LoadForEdit(cn(), kPalmer, kAnn, store(QStringLiteral("18-holes"), 80, 1, 9));
    EXPECT_EQ(f.score[8], QStringLiteral("4"));
    EXPECT_EQ(f.score[9], QString());
    // The stored 80 less the front nine's 36 leaves 44 for In.
    EXPECT_EQ(f.in, QStringLiteral("44"));
    EXPECT_EQ(f.out, QString()) << "the holes give it";
    EXPECT_EQ(f.totalScore, QString()) << "the holes and In give it";

    // A half round stored before (the score of its one nine only) shows no
    // back nine: the save asks for it.
    f = *LoadForEdit(cn(), kPalmer, kAnn, store(QStringLiteral("18-holes"), 36, 10, 18));
    EXPECT_EQ(f.out, QString());
    EXPECT_EQ(f.in, QString());
}

TEST_F(ScoreFormTest, AScoreWithoutDetailsStandsInTheBoxOfTheHolesPlayed)
{
    struct Case {
        const char* holes;
        int holeRows; // of the tees
        bool front, back;
        const char* out;
        const char* in;
        const char* total;
    };
    // Each case stores a new tees name with holeRows hole rows. With 10 rows only the back nine is
    // usable; with 9 or 0 rows an 18-hole round is usable on neither nine, so the 85 appears only
    // in totalScore.
    const Case cases[] = {
        {"18-holes", 18, true, true, "", "", "85"},        {"9-holes (front)", 18, true, false, "85", "", ""},
        {"9-holes (back)", 10, false, true, "", "85", ""}, {"18-holes", 9, false, false, "", "", ""},
        {"18-holes", 0, false, false, "", "", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        RoundFixtures::Tees t;
        t.tees = QStringLiteral("Tees %1").arg(++n);
        t.holes = c.holeRows;
        RoundFixtures::store(t);
        RoundKey key = store(QString::fromLatin1(c.holes), 85);
        // store always uses Blue, so the round is moved to the case's tees. key.tees follows, so
        // LoadForEdit reads the hole rows of the new tees.
        basDatabase::Execute(cn(), QStringLiteral("UPDATE ScoreLog SET Tees = ? WHERE ScoreIndex = ?"),
                             {t.tees, key.scoreIndex});
        key.tees = t.tees;
        const EditForm f = *LoadForEdit(cn(), kPalmer, kAnn, key);
        EXPECT_EQ(f.usable.front, c.front) << c.holes << c.holeRows;
        EXPECT_EQ(f.usable.back, c.back) << c.holes << c.holeRows;
        EXPECT_EQ(f.out, QLatin1String(c.out)) << c.holes << c.holeRows;
        EXPECT_EQ(f.in, QLatin1String(c.in)) << c.holes << c.holeRows;
        EXPECT_EQ(f.total, QLatin1String(c.total)) << c.holes << c.holeRows;
        EXPECT_EQ(f.totalScore, QStringLiteral("85")) << c.holes << c.holeRows;
    }
}

TEST_F(ScoreFormTest, HolesTheTeesNoLongerDescribeKeepTheParOfTheRound)
{
    RoundFixtures::store({});
    const RoundKey key = store(QStringLiteral("18-holes"), 72, 1, 18);
    // The tees' rows for holes 10 to 18 are removed after the save, so those holes' pars and
    // usability must come from the round's own hole rows.
    basDatabase::Execute(cn(), QStringLiteral("DELETE FROM CourseDetails WHERE Hole > 9"));
    const EditForm f = *LoadForEdit(cn(), kPalmer, kAnn, key);
    EXPECT_EQ(f.holeRows, 18);
    EXPECT_EQ(f.pars[17], CourseCard::kPar[17]);
    EXPECT_TRUE(f.usable.back);
    EXPECT_EQ(f.score[17], QString::number(CourseCard::kPar[17]));
}

TEST(ScoreForm, WhatTheWindowHoldsBecomesTheRoundToSave)
{
    ScoreValidation::Entry e;
    e.editMode = true;
    e.course = QStringLiteral("Pine Hollow");
    e.tees = QStringLiteral("Blue");
    e.holes = QStringLiteral("9-holes (front)");
    e.totalScore = QStringLiteral("40");
    e.type = ScoreValidation::Tournament;
    e.exclude = true;
    e.penalties = QStringLiteral("0");
    e.score[0] = QStringLiteral("5");
    e.putts[0] = QStringLiteral("0");
    e.fairway[0] = 1;
    e.fairway[1] = 0;
    e.score[12] = QStringLiteral("7"); // on a nine the holes played leave unusable
    e.backUsable = false;
    // 42 is the ScoreIndex of the round being edited, and editMode makes in.edit true.
    const RoundStore::Entered in = ToEntered(e, 42, kPalmer, kAnn, QDate(2026, 5, 1));
    EXPECT_TRUE(in.edit);
    EXPECT_EQ(in.scoreIndex, 42);
    EXPECT_EQ(in.lastName, kPalmer);
    EXPECT_EQ(in.date, QDate(2026, 5, 1));
    EXPECT_EQ(in.totalScore, 40);
    // Tournament converts to the stored type 'T'.
    EXPECT_EQ(in.type, QStringLiteral("T"));
    EXPECT_TRUE(in.exclude);
    EXPECT_EQ(in.penalties, 0);
    // An empty statistic box becomes no value, while the typed '0' for penalties stays 0.
    EXPECT_FALSE(in.lostBalls.has_value());
    EXPECT_TRUE(in.details);
    EXPECT_EQ(in.score[0], 5);
    EXPECT_EQ(in.putts[0], 0);
    EXPECT_EQ(in.fairway[0], 1);
    EXPECT_EQ(in.fairway[1], 0);
    // A hole with no fairway entry comes back as -1.
    EXPECT_EQ(in.fairway[2], -1);
    EXPECT_FALSE(in.score[12].has_value());
    // Hole 13's '7' is dropped because backUsable is false, and hole 2 has no score typed.
    EXPECT_FALSE(in.score[1].has_value());
}
