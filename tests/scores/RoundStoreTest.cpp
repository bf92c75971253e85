/*
 * Tests how rounds are planned and stored. PlanRound turns an Entered round and a Context (golfer,
 * tees and, for an edit, the stored round) into a Plan that holds either a Round or a refusal
 * text; the RoundPlan tests call it directly on values built by context() and entered(). The
 * fixture tests seed a golfer and the Pine Hollow Blue tees, then go from ReadContext through
 * PlanRound to RoundChange::Save or Delete against the database. Triggers from RoundFixtures fail
 * chosen writes, so the tests can check that a failed save or deletion leaves the file unchanged.
 * They also check that ChangeNotice announces only changes that were committed.
 */
#include "scores/RoundStore.h"
#include "scores/ChangeNotice.h"
#include "scores/RoundChange.h"

#include "scores/RoundFixtures.h"
#include "support/TestSupport.h"

#include <functional>

using namespace RoundStore;
using RoundFixtures::count;
using TestSupport::cn;

namespace {

// Tees with 18 hole rows (the scorecard's pars), every pair rated.
Context context()
{
    // Ratings and the index are held in tenths, so 721 is a rating of 72.1 and 124 an index of
    // 12.4. These values differ from the 71.2 rating that the database fixture stores.
    Context c;
    c.golferFound = true;
    c.indexTenths = 124;
    c.gender = QStringLiteral("M");
    c.courseFound = true;
    c.overallRating = 721;
    c.overallSlope = 130;
    c.frontRating = 356;
    c.frontSlope = 128;
    c.backRating = 358;
    c.backSlope = 132;
    // Every hole gets the scorecard's par; the "hole without par" case clears one of them to reach
    // its refusal.
    for (size_t i = 0; i < kHoles; ++i)
        c.pars[i] = CourseCard::kPar[i];
    return c;
}

// An 18-hole away round with a total of 92 and no hole details, so PlanRound uses the total as
// entered.
Entered entered()
{
    Entered e;
    e.lastName = QStringLiteral("Palmer");
    e.firstName = QStringLiteral("Ann");
    e.courseName = QStringLiteral("Pine Hollow");
    e.tees = QStringLiteral("Blue");
    e.date = QDate(2026, 5, 1);
    e.holes = QStringLiteral("18-holes");
    e.totalScore = 92;
    e.type = QStringLiteral("A");
    // -1 is copied into the hole rows unchanged, as holeRows[2] shows.
    e.fairway.fill(-1);
    return e;
}

// Par on every hole but an 8 on hole 1 (par 4) and a 9 on hole 4 (par 5).
void withHoles(Entered& e, int first = 0, int last = 18)
{
    // Hole rows are planned only when details is set.
    e.details = true;
    // first and last are zero-based and half-open, so (9, 18) fills holes 10 to 18.
    for (int i = first; i < last; ++i) {
        const auto k = static_cast<size_t>(i);
        e.score[k] = CourseCard::kPar[k];
        e.putts[k] = 2;
    }
    // The two high scores are set only when the range starts at hole 1, so a back nine stays at
    // par throughout.
    if (first == 0) {
        e.score[0] = 8;
        e.score[3] = 9;
    }
}

} // namespace

TEST(RoundPlan, AdjustedScoreDifferentialAndHoleRows)
{
    // Index 12.4 on slope 130: course handicap 14, at most 7 on a hole.
    Entered e = entered();
    withHoles(e);
    e.totalScore = 95;
    e.fairway[0] = 1;
    e.fairway[1] = 0;
    // Stroke control caps both high holes at 7: the 8 gives up 1 stroke and the 9 gives up 2.
    const Plan plan = PlanRound(e, context());
    ASSERT_TRUE(plan.round) << plan.refusal.toStdString();
    const Round& r = *plan.round;
    EXPECT_EQ(r.adjustedScore, 92); // 95 - (1 + 2)
    // (92 - 72.1) × 113 / 130 ≈ 17.30, held in tenths as 173.
    EXPECT_EQ(r.differentialTenths, 173);
    EXPECT_EQ(r.ratingTenths, 721);
    EXPECT_EQ(r.slope, 130);
    EXPECT_EQ(r.used, QStringLiteral("N"));
    ASSERT_EQ(r.holeRows.size(), 18);
    EXPECT_EQ(r.holeRows[0].fairway, 1);
    EXPECT_EQ(r.holeRows[1].fairway, 0);
    EXPECT_EQ(r.holeRows[2].fairway, -1);
    // Green in regulation: score - putts <= par - 2.
    EXPECT_TRUE(r.holeRows[1].greenInRegulation);  // 4 in 2 putts on a par 4
    EXPECT_FALSE(r.holeRows[0].greenInRegulation); // 8 in 2 putts on a par 4

    // Without details the total stands as the adjusted score, however high.
    Entered plain = entered();
    plain.totalScore = 130;
    // With no hole details there is nothing to cap, so 130 stands.
    EXPECT_EQ(PlanRound(plain, context()).round->adjustedScore, 130);
    EXPECT_TRUE(PlanRound(plain, context()).round->holeRows.isEmpty());
}

TEST(RoundPlan, NinesTakeTheirOwnPairAndEditsKeepTheStoredOne)
{
    Entered back = entered();
    back.holes = QStringLiteral("9-holes (back)");
    back.totalScore = 40;
    withHoles(back, 9, 18);
    // A back nine takes the back pair, 35.8 and 132, and its rows start at hole 10.
    const Round r = *PlanRound(back, context()).round;
    EXPECT_EQ(r.ratingTenths, 358);
    EXPECT_EQ(r.slope, 132);
    EXPECT_EQ(r.holeRows.size(), 9);
    EXPECT_EQ(r.holeRows.front().hole, 10);

    Entered edit = entered();
    edit.edit = true;
    edit.scoreIndex = 7;
    Context c = context();
    c.roundFound = true;
    c.storedRating = 700;
    c.storedSlope = 113;
    edit.exclude = true;
    // The edit keeps the stored pair (70.0, 113) rather than the tees' 72.1 and 130: (92 - 70.0) ×
    // 113 / 113 = 22.0, so the differential is 220. exclude turns Used into "E".
    const Round edited = *PlanRound(edit, c).round;
    EXPECT_EQ(edited.ratingTenths, 700);
    EXPECT_EQ(edited.slope, 113);
    EXPECT_EQ(edited.differentialTenths, 220);
    EXPECT_EQ(edited.used, QStringLiteral("E"));
}

// A restored round may spell its holes otherwise; its edit is planned by the
// code all the same.
TEST(RoundPlan, AnEditedNineSpelledOtherwiseTakesItsNinesSlopeAndName)
{
    // The spellings differ only in letter case and in the whitespace around them.
    for (const char* spelling : {"9-holes (front)", "9-Holes (Front)", "9-HOLES (FRONT)", " 9-holes (front)\t"}) {
        Entered e = entered();
        e.edit = true;
        e.scoreIndex = 7;
        e.holes = QString::fromLatin1(spelling);
        e.totalScore = 44;
        withHoles(e, 0, 9);
        Context c = context();
        c.roundFound = true;
        c.storedRating = 356;
        c.storedSlope = 128;
        // Index 12.4 on the front's slope 128: course handicap 14, at most 7 a
        // hole, so the 8 and the 9 count 7 each (par + 2 would make them 6 and 7).
        const Plan plan = PlanRound(e, c);
        ASSERT_TRUE(plan.round.has_value()) << spelling << plan.refusal.toStdString();
        EXPECT_EQ(plan.round->adjustedScore, 41) << spelling;
        // The tees' front slope must be there for stroke control; its refusal names the nine.
        c.frontSlope.reset();
        const QString refusal = PlanRound(e, c).refusal;
        EXPECT_TRUE(refusal.contains(QStringLiteral("the front nine of these tees"))) << spelling;
        EXPECT_TRUE(refusal.contains(QStringLiteral("slope rating"))) << spelling;
    }
}

// Each case changes one thing in an entry that would otherwise plan. The plan must then hold no
// round and the exact refusal text.
TEST(RoundPlan, RefusesBeforeWritingWhatCannotBeSaved)
{
    struct Case {
        const char* what;
        std::function<void(Entered&, Context&)> change;
        const char* refusal;
    };
    const Case cases[] = {
        {"golfer gone", [](Entered&, Context& c) { c.golferFound = false; },
         "Unable to save this round: the golfer's record is missing from the database."},
        {"tees gone", [](Entered&, Context& c) { c.courseFound = false; },
         "Unable to retrieve rating and slope data for this course."},
        {"round gone", [](Entered& e, Context&) { e.edit = true; }, "Error retrieving score."},
        {"front slope 0",
         [](Entered& e, Context& c) {
             e.holes = QStringLiteral("9-holes (front)");
             // A slope of 0 is refused just as a missing slope is.
             c.frontSlope = 0;
         },
         "Unable to save this round: the front nine of these tees has no slope rating.  Please enter it with Edit > "
         "Course first."},
        {"back rating 0",
         [](Entered& e, Context& c) {
             e.holes = QStringLiteral("9-holes (back)");
             c.backRating = 0;
         },
         "Unable to save this round: the back nine of these tees has no course rating.  Please enter it with Edit > "
         "Course first."},
        {"no overall rating", [](Entered&, Context& c) { c.overallRating.reset(); },
         "Unable to save this round: the 18 holes of these tees have no course rating.  Please enter it with Edit > "
         "Course first."},
        {"edit: tees' slope for stroke control is 0",
         [](Entered& e, Context& c) {
             // The refusal comes even though this entry has no hole details and the stored pair is
             // present.
             e.edit = true;
             c.roundFound = true;
             c.storedRating = 700;
             c.storedSlope = 113;
             c.overallSlope = 0;
         },
         "Unable to save this round: the 18 holes of these tees have no slope rating.  Please enter it with Edit > "
         "Course first."},
        {"hole without par",
         [](Entered& e, Context& c) {
             withHoles(e);
             // Index 6 is hole 7; the refusal numbers holes from 1.
             c.pars[6].reset();
         },
         "Unable to save the score details: hole 7 of these tees has no par.  Please enter it with Edit > Course "
         "first."},
    };
    for (const Case& k : cases) {
        Entered e = entered();
        Context c = context();
        k.change(e, c);
        const Plan plan = PlanRound(e, c);
        EXPECT_FALSE(plan.round.has_value()) << k.what;
        EXPECT_EQ(plan.refusal, QString::fromLatin1(k.refusal)) << k.what;
    }
}

// Each test starts from the DbTest database holding the golfer Ann Palmer with index 12.4 and the
// default tees with 18 hole rows.
class RoundStoreTest : public TestSupport::DbTest {
protected:
    void SetUp() override
    {
        TestSupport::DbTest::SetUp();
        addGolfer(QStringLiteral("Palmer"), QStringLiteral("Ann"), QStringLiteral("M"), 12.4);
        RoundFixtures::store({});
    }
    // The context is read from the database on every call, so an edit sees the stored row. The
    // entry must be one that PlanRound accepts.
    qint32 save(const Entered& e) { return saveRound(*PlanRound(e, ReadContext(cn(), e)).round); }
    // Saved and deleted as the program does: with the index in the same transaction.
    static qint32 saveRound(const Round& round) { return RoundChange::Save(cn(), round, {}).scoreIndex; }
    static void deleteRound(const RoundKey& key)
    {
        RoundChange::Delete(cn(), QStringLiteral("Palmer"), QStringLiteral("Ann"), key, {});
    }
    // Makes the first write of `change` fail, then the second, and so on until
    // it goes through; after each failure the file is as it was before.
    // Returns how many writes failed.
    int failEachWriteInTurn(const std::function<void()>& change) const
    {
        // One snapshot is taken before any attempt, and every failed attempt is compared with it.
        const QByteArray before = RoundFixtures::fileBytes(dbPath());
        // Once n is past the last write, no trigger fires and the change runs for real. n - 1 is
        // then the number of writes it made.
        for (int n = 1;; ++n) {
            RoundFixtures::failWrite(n);
            bool failed = false;
            try {
                change();
            } catch (const basDatabase::DbError&) {
                failed = true;
            }
            // The triggers are dropped before the next attempt and before returning, so later
            // statements run without them.
            RoundFixtures::stopFailing();
            if (!failed)
                return n - 1;
            EXPECT_EQ(RoundFixtures::fileBytes(dbPath()), before) << n;
        }
    }
};

TEST_F(RoundStoreTest, NewRoundThenAnEditThatDropsTheBackNine)
{
    Entered e = entered();
    withHoles(e);
    e.totalScore = 95;
    e.type = QStringLiteral("H");
    e.penalties = 0;
    const qint32 id = save(e);
    auto rs = basDatabase::OpenResultset(&cn(), QStringLiteral("SELECT * FROM ScoreLog WHERE ScoreIndex = ?"), {id});
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->integer(QStringLiteral("AdjustedScore")), 92);
    // The stored rating is 71.2: (92 - 71.2) × 113 / 130 ≈ 18.08, so 18.1.
    EXPECT_DOUBLE_EQ(rs->real(QStringLiteral("Differential")), 18.1);
    EXPECT_DOUBLE_EQ(rs->real(QStringLiteral("Rating")), 71.2);
    EXPECT_EQ(rs->integer(QStringLiteral("Details")), 1);
    EXPECT_EQ(rs->integer(QStringLiteral("Penalties")), 0);
    // Lost balls were not entered, so -1 is stored; penalties were entered as 0.
    EXPECT_EQ(rs->integer(QStringLiteral("LostBalls")), -1);
    EXPECT_EQ(rs->text(QStringLiteral("Date")), QStringLiteral("2026-05-01"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreDetails WHERE ScoreIndex = ?"), {id}), 18);
    {
        // The round's own writes leave the pairing to the recomputation after them.
        basDatabase::Transaction tx(cn());
        // Inside this transaction, WriteRound on its own leaves CombinedIndex null. The ScoreLog
        // count of 1 at the end shows this extra round does not stay.
        const qint32 written = WriteRound(cn(), *PlanRound(e, ReadContext(cn(), e)).round);
        EXPECT_TRUE(basDatabase::Scalar(cn(), QStringLiteral("SELECT CombinedIndex FROM ScoreLog WHERE ScoreIndex = ?"),
                                        {written})
                        .isNull());
    }
    // The home round names its course in HandicapLog.
    EXPECT_EQ(basDatabase::Scalar(cn(), QStringLiteral("SELECT HomeCourseName FROM HandicapLog")).toString(),
              QStringLiteral("Pine Hollow"));

    // The course's ratings change; the edit keeps the round's own pair and
    // leaves no hole rows of the back nine it no longer has.
    basDatabase::Execute(cn(), QStringLiteral("UPDATE CourseLog SET OverallRating = 74.0, OverallSlope = 140"));
    Entered edit = entered();
    edit.edit = true;
    edit.scoreIndex = id;
    // An empty type keeps the stored "H", and penalties not entered go back to -1.
    edit.type.clear();
    withHoles(edit, 0, 9);
    edit.totalScore = 88;
    // Only holes 1 to 9 are filled, so the nine rows of the back nine are deleted.
    save(edit);
    rs = basDatabase::OpenResultset(&cn(), QStringLiteral("SELECT * FROM ScoreLog WHERE ScoreIndex = ?"), {id});
    EXPECT_DOUBLE_EQ(rs->real(QStringLiteral("Rating")), 71.2);
    EXPECT_EQ(rs->integer(QStringLiteral("Slope")), 130);
    EXPECT_EQ(rs->text(QStringLiteral("Type")), QStringLiteral("H")); // no option: kept
    EXPECT_EQ(rs->integer(QStringLiteral("Penalties")), -1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreDetails WHERE ScoreIndex = ?"), {id}), 9);
    EXPECT_EQ(count(QStringLiteral("SELECT MAX(Hole) FROM ScoreDetails WHERE ScoreIndex = ?"), {id}), 9);

    // Saved without details: every hole row goes.
    edit.details = false;
    // Turning details off removes every hole row but keeps the ScoreLog row.
    save(edit);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreDetails WHERE ScoreIndex = ?"), {id}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreLog")), 1);
}

TEST_F(RoundStoreTest, AFailedWriteLeavesTheFileAsItWas)
{
    Entered e = entered();
    withHoles(e);
    e.type = QStringLiteral("H");
    const Round round = *PlanRound(e, ReadContext(cn(), e)).round;
    // The ScoreLog row, 18 hole rows and the home course (20 writes), then the index's.
    qint32 id = 0;
    // More than 20 writes because the index writes follow those of the round.
    EXPECT_GT(failEachWriteInTurn([&] { id = saveRound(round); }), 20);
    // The helper's last pass stored the round, which gives the one ScoreLog row.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreLog")), 1);

    // Deleting: hole rows, the scoring-record row, the ScoreLog row (20 writes), then the index's.
    basDatabase::Execute(cn(),
                         QStringLiteral("INSERT INTO ScoringRecord (LastName, FirstName, ScoreIndex) VALUES "
                                        "('Palmer', 'Ann', ?), ('Palmer', 'Ann', ?)"),
                         {id, id});
    const RoundKey key{QStringLiteral("Pine Hollow"), QStringLiteral("Blue"), QDate(2026, 5, 1), id};
    {
        // The deletion's own writes take only the first of the round's
        // scoring-record rows (the recomputation then writes the record afresh).
        const QString recordRows = QStringLiteral("SELECT COUNT(*) FROM ScoringRecord WHERE ScoreIndex = ?");
        const int before = count(recordRows, {id});
        ASSERT_GE(before, 2);
        basDatabase::Transaction tx(cn());
        // 1 is the number of scoring-record rows WriteDeletion removed.
        EXPECT_EQ(WriteDeletion(cn(), QStringLiteral("Palmer"), QStringLiteral("Ann"), key), 1);
        EXPECT_EQ(count(recordRows, {id}), before - 1);
    }
    // After the last pass the round is gone, and the recomputation leaves no scoring record
    // because no rounds remain.
    EXPECT_GE(failEachWriteInTurn([&] { deleteRound(key); }), 20);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreLog")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreDetails")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoringRecord")), 0) << "no rounds, no record";
}

TEST_F(RoundStoreTest, SavingEditingAndDeletingAnnounceEachCommitOnceAndAFailureNothing)
{
    struct Heard {
        ChangeNotice::RoundChange change;
        qint64 scoreIndex;
        int roundsStored; // ScoreLog rows the listener sees: the commit is done
    };
    QVector<Heard> heard;
    const QMetaObject::Connection listening = QObject::connect(
        &ChangeNotice::instance(), &ChangeNotice::roundsChanged,
        [&heard](ChangeNotice::RoundChange change, qint64 scoreIndex) {
            // The ScoreLog count taken inside the listener shows that the commit is already done
            // when the signal arrives.
            heard.push_back({change, scoreIndex, count(QStringLiteral("SELECT COUNT(*) FROM ScoreLog"))});
        });
    using C = ChangeNotice::RoundChange;
    Entered e = entered();
    withHoles(e);
    const Round round = *PlanRound(e, ReadContext(cn(), e)).round;
    // Failing the first write makes the save throw before anything is committed.
    RoundFixtures::failWrite(1);
    EXPECT_THROW(saveRound(round), basDatabase::DbError);
    RoundFixtures::stopFailing();
    EXPECT_TRUE(heard.isEmpty()) << "nothing stored, nothing announced";

    const qint32 id = saveRound(round);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].change, C::Saved);
    EXPECT_EQ(heard[0].scoreIndex, id);
    EXPECT_EQ(heard[0].roundsStored, 1);

    // An edit of the same round is announced as Saved, with the same index.
    Entered edit = e;
    edit.edit = true;
    edit.scoreIndex = id;
    save(edit);
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[1].change, C::Saved);
    EXPECT_EQ(heard[1].scoreIndex, id);

    const RoundKey key{QStringLiteral("Pine Hollow"), QStringLiteral("Blue"), QDate(2026, 5, 1), id};
    // The deletion fails on its first write, so the round stays and no notice goes out.
    RoundFixtures::failWrite(1);
    EXPECT_THROW(deleteRound(key), basDatabase::DbError);
    RoundFixtures::stopFailing();
    EXPECT_EQ(heard.size(), 2) << "nothing deleted, nothing announced";
    deleteRound(key);
    ASSERT_EQ(heard.size(), 3);
    EXPECT_EQ(heard[2].change, C::Deleted);
    EXPECT_EQ(heard[2].scoreIndex, id);
    EXPECT_EQ(heard[2].roundsStored, 0);
    // The lambda holds heard by reference, so the connection has to end before heard goes out of
    // scope.
    QObject::disconnect(listening);
}
