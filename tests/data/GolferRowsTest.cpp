// A golfer an older file stored without a first name (NULL, not empty text)
// is the golfer the lists show with an empty first name: every read, change
// and deletion of her rows finds them, and never another golfer's.
#include "data/GolferRows.h"

#include "courses/CourseFixtures.h"
#include "data/SqliteRows.h"
#include "data/basLogGlobals.h"
#include "graphs/GraphBuilders.h"
#include "handicap/HandicapStore.h"
#include "reports/StatsRows.h"
#include "reports/UltimateScore.h"
#include "scores/HandicapUpdate.h"
#include "scores/RoundChange.h"
#include "scores/RoundFixtures.h"
#include "scores/ScoreDetailsQuery.h"
#include "scores/ScoreForm.h"
#include "scores/ScoreLogQuery.h"
#include "support/Rounds.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using basDatabase::Execute;
using TestSupport::cn;

namespace {

// One last name shared by her, Ann and Bea, so only the first name can tell their rows apart.
const QString kLast = QStringLiteral("Older");
const QString kAnn = QStringLiteral("Ann"); // her twin: the same rounds under a first name
const QString kBea = QStringLiteral("Bea"); // a golfer of that last name without rounds
const QString kCourse = QStringLiteral("Pine Hollow");
const QString kTees = QStringLiteral("Blue");
// Rounds are dated May 1 to 7, so from this date only rounds 3 to 6 count as this year's.
const QDate kYearStart(2024, 5, 4);

QVariant noValue()
{
    // A null QVariant of string type, which binds as SQL NULL rather than as empty text.
    return QVariant(QMetaType::fromType<QString>());
}

int number(const QString& sql, const QVariantList& params)
{
    return basDatabase::Scalar(cn(), sql, params).toInt();
}

// Her rows and Ann's alike: six 18-hole rounds with hole rows and a 9-hole
// round, each with its scoring-record row. Her first name is NULL everywhere.
class GolferRowsTest : public TestSupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Both golfers are stored in one transaction, hers first, so her rows never see Ann's
        // already there.
        RoundFixtures::store({});
        basLogGlobals::gintCourseCount = 1;
        basDatabase::Transaction tx(cn());
        store(noValue());
        store(kAnn);
        tx.commit();
    }

    // One HandicapLog row with a handicap of -1000, then seven rounds, each with its hole rows and
    // a ScoringRecord row keyed by the round's id.
    void store(const QVariant& first)
    {
        Execute(cn(),
                QStringLiteral("INSERT INTO HandicapLog (LastName, FirstName, Gender, Handicap) "
                               "VALUES (?, ?, 'F', -1000)"),
                {kLast, first});
        // A NULL first name turns into an empty QString here, so her ids sit under the same key
        // that QString() later looks up.
        QVector<qint64>& ids = m_ids[first.toString()];
        for (int i = 0; i < 7; ++i) {
            // Rounds 0 to 5 are 18-hole rounds and round 6 is the 9-hole one.
            const bool nine = i == 6;
            TestSupport::SavedRound r;
            r.last = kLast;
            r.first = first;
            r.date = QDate(2024, 5, 1 + i);
            r.holes = nine ? QStringLiteral("9-holes (front)") : QStringLiteral("18-holes");
            r.details = 1;
            r.penalties = i;
            int score = 0;
            for (int h = 1; h <= (nine ? 9 : 18); ++h) {
                const int par = CourseCard::kPar[static_cast<size_t>(h - 1)];
                // Each hole is par to two over, shifting with the round: hole 1 of round 0 is par
                // + 1, and of round 2 is par.
                const int strokes = par + (h + i) % 3;
                score += strokes;
                r.holeRows << TestSupport::StoredHole{
                    h, strokes, 2, par, par == 3 ? -1 : (h + i) % 2, strokes - 2 <= par - 2 ? 1 : 0};
            }
            r.score = r.adjusted = score;
            r.rating = nine ? 35.6 : 71.2;
            // The differential in tenths: a score of 90 on 71.2 gives 18.8 * 113 / 130 = 16.34,
            // stored as 16.3.
            r.differential = qRound((score - r.rating.toDouble()) * 113 / 130 * 10) / 10.0;
            const qint64 id = TestSupport::AddRound(cn(), r);
            ids << id;
            Execute(
                cn(),
                QStringLiteral("INSERT INTO ScoringRecord (LastName, FirstName, CourseName, Date, ScoreIndex, "
                               "Score, Rating, Slope, Differential, Used, Details) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, 130, ?, 'N', '')"),
                {kLast, first, kCourse, basDatabase::DateText(r.date.toDate()), id, score, r.rating, r.differential});
        }
    }

    RoundKey key(const QString& first, int round) const
    {
        // A round that was never stored gets key 0.
        return {kCourse, kTees, QDate(2024, 5, 1 + round), static_cast<qint32>(m_ids.value(first).value(round, 0))};
    }

    // What the program reads of a golfer, as text without the rounds' keys.
    struct Read {
        std::string what;
        std::function<QString(const QString& first)> read;
    };

    // Keys are left out because Ann's rounds carry other ids, so text holding them could never
    // match hers.
    QVector<Read> reads() const
    {
        QVector<Read> out{
            {"score log",
             [](const QString& first) {
                 const auto rows = ScoreLogQuery::ReadAll(cn(), kLast, first, {});
                 QStringList s;
                 for (int r = 0; r < rows->size(); ++r) {
                     for (int f : {ScoreLogRows::Date, ScoreLogRows::Score, ScoreLogRows::Holes})
                         s << rows->value(r, f).toString();
                 }
                 return s.join(QLatin1Char(' '));
             }},
            {"rounds of the index",
             [](const QString& first) {
                 QStringList s;
                 for (const HandicapEngine::Round& r : HandicapUpdate::ReadRounds(cn(), kLast, first))
                     s << QString::number(r.differentialTenths.value_or(-1));
                 return s.join(QLatin1Char(' '));
             }},
            {"scoring record",
             [](const QString& first) {
                 QStringList s{HandicapStore::HasScoringRecord(cn(), kLast, first) ? QStringLiteral("has")
                                                                                   : QStringLiteral("none")};
                 auto rs = HandicapStore::ReadScoringRecord(cn(), kLast, first, QStringLiteral("ORDER BY Date"));
                 for (; !rs->eof(); rs->moveNext())
                     s << rs->text(QStringLiteral("Differential"));
                 return s.join(QLatin1Char(' '));
             }},
            {"rounds with details",
             [](const QString& first) {
                 return QString::number(ScoreDetailsQuery::CountRoundsWithDetails(cn(), kLast, first, 100));
             }},
            {"score details",
             [this](const QString& first) {
                 basLogGlobals::SetCurrentGolfer(kLast, first);
                 // ReadRound is given only a key, so the golfer is made current first and the
                 // round's score and hole scores are read.
                 const ScoreDetailsQuery::RoundData d = ScoreDetailsQuery::ReadRound(cn(), key(first, 2));
                 QStringList s{d.round ? QString::number(d.round->score.value_or(-1)) : QStringLiteral("none")};
                 for (const RoundStats::HoleRow& h : d.holes)
                     s << QString::number(h.score.value_or(-1));
                 return s.join(QLatin1Char(' '));
             }},
            {"round to edit",
             [this](const QString& first) {
                 const auto form = ScoreForm::LoadForEdit(cn(), kLast, first, key(first, 3));
                 return form ? form->totalScore + QLatin1Char(' ') +
                                   QStringList(form->score.begin(), form->score.end()).join(QLatin1Char(' '))
                             : QStringLiteral("none");
             }},
            {"statistics",
             [](const QString& first) {
                 QStringList s;
                 // A null date reads every round; the second pass reads only this year's rounds.
                 for (const QDate& from : {QDate(), kYearStart}) {
                     const StatsRows::Rows rows = StatsRows::Read(cn(), kLast, first, from);
                     for (const StatsAccumulator::Round& r : rows.rounds)
                         s << QString::number(r.score.value_or(-1));
                     for (const StatsAccumulator::Hole& h : rows.holes)
                         s << QString::number(h.score.value_or(-1));
                 }
                 return s.join(QLatin1Char(' '));
             }},
            {"Ultimate Scorecard",
             [](const QString& first) {
                 QStringList s;
                 for (const UltimateScore::Played::Tees& t : UltimateScore::ReadPlayed(cn(), kLast, first).tees)
                     s << t.course + QLatin1Char('/') + t.tees;
                 const UltimateScore::BestScores best =
                     UltimateScore::ReadBestScores(cn(), kLast, first, kCourse, kTees, kYearStart);
                 // Best hole scores both over all rounds and over this year's, each with the count
                 // of rounds behind it.
                 for (const UltimateScore::HoleScores* scores : {&best.all, &best.thisYear}) {
                     s << QString::number(scores->rounds);
                     for (const auto& b : scores->best)
                         s << QString::number(b.value_or(-1));
                 }
                 return s.join(QLatin1Char(' '));
             }},
        };
        // Each graph is a read of its own, traced by its caption, and compared by its points and
        // slice data.
        for (const Graphs::GraphInfo& g : Graphs::AllGraphs()) {
            out.push_back({g.caption, [id = g.id](const QString& first) {
                               const ChartDescription chart = Graphs::MakeGraph(id, cn(), kLast, first);
                               QStringList s;
                               for (double p : chart.points)
                                   s << QString::number(p);
                               for (const ChartDescription::Slice& slice : chart.slices)
                                   s << slice.data;
                               return s.join(QLatin1Char(' '));
                           }});
        }
        return out;
    }

    // Filled by store(): seven ids per golfer, in the order the rounds were stored.
    QHash<QString, QVector<qint64>> m_ids; // by the first name as the program has it
};

} // namespace

TEST_F(GolferRowsTest, EveryReadFindsTheRowsOfAGolferStoredWithoutAFirstName)
{
    for (const Read& r : reads()) {
        SCOPED_TRACE(r.what);
        const std::string twin = r.read(kAnn).toStdString();
        // Bea has no rounds, so if Ann's text matched hers the read would show nothing and the
        // next check would prove nothing.
        EXPECT_NE(twin, r.read(kBea).toStdString()); // Ann's rounds show in it
        // QString() is how the program names her, the golfer whose first name is NULL.
        EXPECT_EQ(r.read(QString()).toStdString(), twin);
    }
}

TEST_F(GolferRowsTest, HerRoundsAreChosenEditedAddedAndDeletedAsAnyGolfersAre)
{
    const auto stored = [](const char* column) {
        // Her row is matched with IS, since = never matches a NULL first name.
        return basDatabase::Scalar(
            cn(), QStringLiteral("SELECT %1 FROM HandicapLog WHERE FirstName IS ?").arg(QLatin1String(column)),
            {noValue()});
    };
    const auto count = [](const char* table, qint64 scoreIndex) {
        return number(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ScoreIndex = ?").arg(QLatin1String(table)),
                      {scoreIndex});
    };
    // Chosen: the score log shows her seven rounds and the index is hers.
    const HandicapUpdate::Update twin = HandicapUpdate::UpdateHandicap(cn(), kLast, kAnn, {}, {});
    // Ann's index is worked out first, to compare with hers.
    ASSERT_TRUE(twin.outcome.result.indexTenths);
    basLogGlobals::SetCurrentGolfer(kLast, QString());
    basLogGlobals::ReloadGolfer();
    // valid shows that reloading the current golfer found her row despite the NULL first name.
    ASSERT_TRUE(basLogGlobals::grsGolfer.valid);
    const HandicapUpdate::Update chosen = HandicapUpdate::UpdateHandicap(cn(), kLast, QString(), {}, {});
    EXPECT_EQ(chosen.rows->size(), 7);
    EXPECT_EQ(chosen.outcome.result.indexTenths, twin.outcome.result.indexTenths);
    // The handicap written to her own row is the index worked out from her rounds.
    EXPECT_DOUBLE_EQ(stored("Handicap").toDouble(), twin.outcome.result.storedIndex());

    // Edited as a home round with bogeys on every hole: her old hole rows give
    // way to the new ones, which the score details then show.
    const QVector<qint64> ids = m_ids.value(QString());
    RoundStore::Entered e;
    e.edit = true;
    // The id of her first round, May 1, so this save replaces it rather than adding one.
    e.scoreIndex = static_cast<qint32>(ids[0]);
    e.lastName = kLast;
    e.courseName = kCourse;
    e.tees = kTees;
    e.date = QDate(2024, 5, 1);
    e.holes = QStringLiteral("18-holes");
    e.type = QStringLiteral("H");
    e.details = true;
    for (size_t k = 0; k < RoundStore::kHoles; ++k) {
        e.score[k] = CourseCard::kPar[k] + 1;
        e.putts[k] = 2;
        e.fairway[k] = -1;
        // One over par on every hole makes a total of 90, as the checks below expect: par 72 plus
        // 18.
        e.totalScore += CourseCard::kPar[k] + 1;
    }
    const RoundStore::Plan plan = RoundStore::PlanRound(e, RoundStore::ReadContext(cn(), e));
    // The refusal text is printed if the round could not be planned.
    ASSERT_TRUE(plan.round) << plan.refusal.toStdString();
    RoundChange::Save(cn(), *plan.round, {});
    EXPECT_EQ(number(QStringLiteral("SELECT Score FROM ScoreLog WHERE ScoreIndex = ?"), {ids[0]}), 90);
    EXPECT_EQ(count("ScoreDetails", ids[0]), 18);
    // Exactly 18 hole rows summing to 90 means the old hole rows were removed, not kept alongside.
    EXPECT_EQ(number(QStringLiteral("SELECT SUM(Score) FROM ScoreDetails WHERE ScoreIndex = ?"), {ids[0]}), 90);
    const ScoreDetailsQuery::RoundData shown = ScoreDetailsQuery::ReadRound(cn(), key(QString(), 0));
    ASSERT_TRUE(shown.round);
    EXPECT_EQ(shown.round->score, 90);
    EXPECT_EQ(shown.holes.size(), 18);
    // Saving a home round sets her home course.
    EXPECT_EQ(stored("HomeCourseName").toString(), kCourse);

    // A new round is stored under the name the program has, and is hers too.
    RoundStore::Entered added = e;
    added.edit = false;
    // A zero key with edit false makes this a new round with a key of its own.
    added.scoreIndex = 0;
    added.date = QDate(2024, 6, 1);
    const RoundChange::Done saved =
        RoundChange::Save(cn(), *RoundStore::PlanRound(added, RoundStore::ReadContext(cn(), added)).round, {});
    // Her seven rounds plus the new one.
    EXPECT_EQ(saved.rows->size(), 8);
    for (const auto& [table, rows] : {std::pair{"ScoreLog", 1}, {"ScoreDetails", 18}, {"ScoringRecord", 1}}) {
        // The new rows hold empty text, not NULL, as the first name the program has.
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ScoreIndex = ? AND FirstName IS ''")
                             .arg(QLatin1String(table)),
                         {saved.scoreIndex}),
                  rows)
            << table;
    }

    // Deleted: the round, its hole rows and its scoring-record row go, and the
    // index comes from the rounds left.
    const RoundChange::Done deleted = RoundChange::Delete(cn(), kLast, QString(), key(QString(), 1), {});
    // Eight less the deleted round of May 2.
    EXPECT_EQ(deleted.rows->size(), 7);
    for (const char* table : {"ScoreLog", "ScoreDetails", "ScoringRecord"})
        EXPECT_EQ(count(table, ids[1]), 0) << table;
    // The handicap in her row follows the index worked out after the deletion.
    EXPECT_DOUBLE_EQ(stored("Handicap").toDouble(), deleted.outcome.result.storedIndex());

    // Ann's rows were none of hers.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM ScoreLog WHERE FirstName = ?"), {kAnn}), 7);
    // Ann's six 18-hole rounds and one 9-hole round: 6 * 18 + 9 = 117 hole rows, untouched.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM ScoreDetails WHERE FirstName = ?"), {kAnn}), 6 * 18 + 9);
    // Only her row gained a home course, from the edited home round.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM HandicapLog WHERE HomeCourseName IS NOT NULL"), {}), 1);
}

// A golfer with both names keeps the plain equality tests the golfer's
// indexes serve; only a part without a name is tested for NULL as well.
TEST(GolferIs, OnlyAPartWithoutANameIsTestedForNull)
{
    struct Case {
        QString last, first, table;
        const char* golferIs;
        QVariantList bound;
        // Null where the case names no table, so SameGolfer is not checked.
        const char* sameGolfer; // the rows of d joined to those of `table`
    };
    const Case cases[] = {
        {kLast, kAnn, QString(), "LastName = ? AND FirstName = ?", {kLast, kAnn}, nullptr},
        {kLast,
         kAnn,
         QStringLiteral("s"),
         "s.LastName = ? AND s.FirstName = ?",
         {kLast, kAnn},
         "d.LastName = s.LastName AND d.FirstName = s.FirstName"},
        {kLast,
         QString(),
         QStringLiteral("s"),
         "s.LastName = ? AND IFNULL(s.FirstName, '') = ''",
         {kLast},
         "d.LastName = s.LastName AND IFNULL(d.FirstName, '') = ''"},
        {QString(), kAnn, QString(), "IFNULL(LastName, '') = '' AND FirstName = ?", {kAnn}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golferIs);
        // params starts with a value already bound, to show GolferIs appends its values after it
        // instead of replacing them.
        QVariantList params{1};
        EXPECT_EQ(basDatabase::GolferIs(c.last, c.first, params, c.table).toStdString(), c.golferIs);
        // A name part tested for emptiness binds nothing; only a given name is bound.
        EXPECT_EQ(params, QVariantList{1} + c.bound);
        if (c.sameGolfer) {
            EXPECT_EQ(basDatabase::SameGolfer(c.last, c.first, QStringLiteral("d"), c.table).toStdString(),
                      c.sameGolfer);
        }
    }
}

namespace {

// The plan SQLite makes of a statement, one step a line.
QString planOf(const QString& sql, const QVariantList& params)
{
    // The last column of each plan row is its readable step.
    const auto rs = basDatabase::Rows(cn(), QStringLiteral("EXPLAIN QUERY PLAN ") + sql, params, QString());
    QStringList steps;
    for (const auto& row : rs->rows())
        steps << row.last().toString();
    return steps.join(QLatin1Char('\n'));
}

class GolferHoleRowsTest : public TestSupport::DbTest {};

} // namespace

// A golfer with both names reads her hole rows by the plain statement on the
// golfer's index, in its order; one without a first name reads hers by the
// same index, sorted round by round (the index keeps NULL and empty text
// apart, which would part a round whose rows hold both).
TEST_F(GolferHoleRowsTest, OnlyAGolferWithAPartWithoutANameHasHerRowsSorted)
{
    const QString columns = QStringLiteral("ScoreIndex, Hole");
    QVariantList params;
    QString sql = basDatabase::GolferHoleRows(columns, kLast, kAnn, {}, params);
    EXPECT_EQ(sql.toStdString(), "SELECT ScoreIndex, Hole FROM ScoreDetails WHERE LastName = ? AND FirstName = ?");
    // With both names the statement searches the golfer's index on both columns and needs no sort.
    EXPECT_EQ(planOf(sql, params).toStdString(),
              "SEARCH ScoreDetails USING INDEX ScoreDetailsGolfer (LastName=? AND FirstName=?)");
    params.clear();
    // An extra condition is joined on with AND after the golfer's test.
    sql = basDatabase::GolferHoleRows(columns, kLast, kAnn, {}, params, QStringLiteral("PAR = ?"));
    EXPECT_EQ(sql.toStdString(),
              "SELECT ScoreIndex, Hole FROM ScoreDetails WHERE LastName = ? AND FirstName = ? AND PAR = ?");

    params.clear();
    sql = basDatabase::GolferHoleRows(columns, kLast, QString(), {}, params, QStringLiteral("PAR = ?"));
    // The caller binds the extra condition's value after the golfer's own values.
    params << 4;
    EXPECT_EQ(sql.toStdString(), "SELECT ScoreIndex, Hole FROM ScoreDetails WHERE LastName = ? AND "
                                 "IFNULL(FirstName, '') = '' AND PAR = ? ORDER BY +ScoreIndex, rowid");
    EXPECT_EQ(planOf(sql, params).toStdString(),
              "SEARCH ScoreDetails USING INDEX ScoreDetailsGolfer (LastName=?)\nUSE TEMP B-TREE FOR ORDER BY");

    // Only a golfer with an empty name part can be stored both as NULL and as empty text.
    EXPECT_FALSE(basDatabase::GolferHasTwoSpellings(kLast, kAnn));
    EXPECT_TRUE(basDatabase::GolferHasTwoSpellings(kLast, QString()));
    EXPECT_TRUE(basDatabase::GolferHasTwoSpellings(QString(), kAnn));
}
