#include "handicap/HandicapEngine.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace HandicapEngine;

namespace {

const QString k18 = QStringLiteral("18-holes");
const QString kFront = QStringLiteral("9-holes (front)");
const QString kBack = QStringLiteral("9-holes (back)");

const QDate kDay0(2003, 1, 1);

QDate day(int n)
{
    return kDay0.addDays(n);
}

Round eighteen(qint64 scoreIndex, QDate date, int differentialTenths,
               const QString& course = QStringLiteral("Oak Hill"))
{
    Round r;
    r.scoreIndex = scoreIndex;
    r.courseName = course;
    r.date = date;
    r.holes = k18;
    r.type = QStringLiteral("A");
    r.adjustedScore = 90;
    r.ratingTenths = 720;
    r.slope = 125;
    r.differentialTenths = differentialTenths;
    r.used = QStringLiteral("N");
    r.combinedIndex = 1;
    return r;
}

Round nine(qint64 scoreIndex, QDate date, const QString& type, const QString& holes = kFront,
           int differentialTenths = 50)
{
    Round r = eighteen(scoreIndex, date, differentialTenths, QStringLiteral("Pine Flats"));
    r.holes = holes;
    r.type = type;
    r.adjustedScore = 45;
    r.ratingTenths = 360;
    r.slope = 120;
    return r;
}

// 18-hole rounds on consecutive days with the given differentials, oldest first.
QVector<Round> eighteens(const QVector<int>& differentials, qint64 firstIndex = 1)
{
    QVector<Round> rounds;
    for (int i = 0; i < differentials.size(); ++i)
        rounds.push_back(eighteen(firstIndex + i, day(i), differentials[i]));
    return rounds;
}

const RoundMark* markOf(const Result& r, qint64 scoreIndex)
{
    for (const RoundMark& m : r.marks) {
        if (m.scoreIndex == scoreIndex)
            return &m;
    }
    return nullptr;
}

QSet<qint64> recordRounds(const QVector<RecordEntry>& record)
{
    QSet<qint64> held;
    for (const RecordEntry& e : record) {
        held.insert(e.scoreIndex);
        if (e.combinedIndex)
            held.insert(*e.combinedIndex);
    }
    return held;
}

} // namespace

TEST(HandicapEngineTest, DifferentialsUsedFollowsTheTableAtEveryBoundary)
{
    const QVector<std::pair<int, int>> table{{0, 0},  {1, 0},  {4, 0},  {5, 1},  {6, 1},   {7, 2},   {8, 2},
                                             {9, 3},  {10, 3}, {11, 4}, {12, 4}, {13, 5},  {14, 5},  {15, 6},
                                             {16, 6}, {17, 7}, {18, 8}, {19, 9}, {20, 10}, {21, 10}, {40, 10}};
    for (const auto& [n, k] : table)
        EXPECT_EQ(DifferentialsUsed(n), k) << n << " entries";
}

TEST(HandicapEngineTest, IndexIsTheMeanTimesPoint96CutAfterTheFirstDecimalInExactTenths)
{
    struct Case {
        QVector<int> differentials;
        int expectedTenths;
    };
    const QVector<Case> cases{
        {{100}, 96},       // 10.0 -> 9.6
        {{225}, 216},      // 22.5 x 0.96 is exactly 21.6 (a float product gives 21.5999...)
        {{129, 129}, 123}, // mean 12.9 -> 12.384 -> 12.3, not 12.4
        {{-3}, -2},        // -0.288 is cut toward zero: -0.2
        {{154, 155}, 148}, // mean 15.45 (not cut to 15.4 first) -> 14.832 -> 14.8
        {{0, 0, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IndexFromDifferentials(c.differentials), c.expectedTenths);
    EXPECT_FALSE(IndexFromDifferentials({}).has_value()) << "no differentials, no division";
}

TEST(HandicapEngineTest, TwentyRoundsGiveTheIndexOfTheTenLowest)
{
    // Oldest first. The ten lowest sum to 154.8: mean 15.48, x 0.96 = 14.8608 -> 14.8.
    const QVector<int> diffs{174, 153, 190, 199, 135, 116, 100, 180, 181, 194,
                             186, 204, 204, 172, 163, 184, 174, 199, 204, 194};
    const Result r = Compute(eighteens(diffs), QStringLiteral("M"));
    ASSERT_EQ(r.record.size(), 20);
    EXPECT_EQ(r.indexTenths, 148);
    EXPECT_DOUBLE_EQ(r.storedIndex(), 14.8);
    int used = 0;
    for (const RecordEntry& e : r.record)
        used += e.used ? 1 : 0;
    EXPECT_EQ(used, 10);
    // 18.1 (round 9) is the tenth lowest and counts; 18.4 (round 16) does not.
    EXPECT_EQ(markOf(r, 9)->used, "Y");
    EXPECT_EQ(markOf(r, 16)->used, "N");
}

TEST(HandicapEngineTest, FiveRoundsUseTheirSingleLowestDifferential)
{
    const Result a = Compute(eighteens({300, 225, 310, 400, 290}), QStringLiteral("M"));
    EXPECT_EQ(a.indexTenths, 216);
    EXPECT_EQ(markOf(a, 2)->used, "Y");
    const Result b = Compute(eighteens({120, 100, 150, 110, 140}), QStringLiteral("M"));
    EXPECT_EQ(b.indexTenths, 96);
}

TEST(HandicapEngineTest, FewerThanFiveEntriesGiveNoIndexAndMarkNothing)
{
    for (int n : {0, 1, 4}) {
        int asked = 0;
        const Result r = Compute(eighteens(QVector<int>(n, 100)), QString(), [&] {
            ++asked;
            return QStringLiteral("F");
        });
        EXPECT_EQ(r.record.size(), n);
        EXPECT_FALSE(r.indexTenths.has_value());
        EXPECT_DOUBLE_EQ(r.storedIndex(), -1000);
        EXPECT_EQ(asked, 0) << "the gender is asked only when an index is computed";
        for (const RecordEntry& e : r.record)
            EXPECT_FALSE(e.used);
        for (const RoundMark& m : r.marks) {
            EXPECT_EQ(m.used, "N");
            EXPECT_EQ(m.combinedIndex, 1);
        }
    }
}

TEST(HandicapEngineTest, EqualDifferentialsMarkTheNewestEntry)
{
    // 11 entries, 4 used: 8.0, 9.0, 10.0 and one of the two 11.0s, the newer one.
    const Result r = Compute(eighteens({110, 80, 150, 90, 160, 100, 170, 110, 180, 190, 200}), QStringLiteral("M"));
    EXPECT_EQ(markOf(r, 1)->used, "N");
    EXPECT_EQ(markOf(r, 8)->used, "Y");
    EXPECT_EQ(r.indexTenths, (80 + 90 + 100 + 110) * 96 / 400);

    // Same differential on the same day: the round entered last counts.
    QVector<Round> sameDay = eighteens({300, 300, 300, 300});
    sameDay.push_back(eighteen(7, day(9), 120));
    sameDay.push_back(eighteen(6, day(9), 120));
    const Result s = Compute(sameDay, QStringLiteral("M"));
    EXPECT_EQ(markOf(s, 7)->used, "Y");
    EXPECT_EQ(markOf(s, 6)->used, "N");
}

TEST(HandicapEngineTest, CapsDependOnGender)
{
    struct Case {
        int lowest; // the one used differential of five rounds
        QString gender;
        int expected;
    };
    const QVector<Case> cases{
        {422, QStringLiteral("F"), 404}, // cut 40.5 -> 40.4
        {421, QStringLiteral("F"), 404}, // exactly 40.4 stays
        {396, QStringLiteral("F"), 380}, // 38.0 is under the women's cap
        {386, QStringLiteral("M"), 364}, // 37.0 -> 36.4
        {396, QStringLiteral("X"), 364}, // anything but "F" is capped as a man
        {396, QStringLiteral("f"), 364}, // only "F" exactly
        {379, QStringLiteral("M"), 363}, // 36.384 -> 36.3, under the cap
    };
    for (const Case& c : cases) {
        const Result r = Compute(eighteens({c.lowest, 500, 500, 500, 500}), c.gender);
        EXPECT_EQ(r.indexTenths, c.expected) << c.lowest << " " << c.gender.toStdString();
    }
}

TEST(HandicapEngineTest, GenderIsAskedOnlyWhenUnknownAndAnIndexIsComputed)
{
    int asked = 0;
    const auto ask = [&] {
        ++asked;
        return QStringLiteral("F");
    };
    const Result r = Compute(eighteens({422, 500, 500, 500, 500}), QString(), ask);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(r.genderAsked);
    EXPECT_EQ(r.gender, "F");
    EXPECT_EQ(r.indexTenths, 404) << "the answer decides the cap";

    const Result known = Compute(eighteens({422, 500, 500, 500, 500}), QStringLiteral("M"), ask);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(known.genderAsked);

    // Without a way to ask (no window), the golfer counts as a man and nothing is stored.
    const Result silent = Compute(eighteens({422, 500, 500, 500, 500}), QString());
    EXPECT_FALSE(silent.genderAsked);
    EXPECT_EQ(silent.indexTenths, 364);
}

TEST(HandicapEngineTest, TwoNinesCombineIntoOneEntry)
{
    Round a = nine(11, QDate(2003, 6, 15), QStringLiteral("H"), kFront);
    a.adjustedScore = 40;
    a.ratingTenths = 351;
    a.slope = 113;
    a.differentialTenths = 52;
    Round b = nine(12, QDate(2003, 6, 22), QStringLiteral("H"), kBack);
    b.adjustedScore = 42;
    b.ratingTenths = 360;
    b.slope = 120;
    b.differentialTenths = 61;
    const QVector<RecordEntry> record = BuildScoringRecord({b, a});
    ASSERT_EQ(record.size(), 1);
    const RecordEntry& e = record[0];
    EXPECT_TRUE(e.isPair());
    EXPECT_EQ(e.courseName, "Combined");
    EXPECT_EQ(e.score, 82);
    EXPECT_EQ(e.ratingTenths, 711);
    EXPECT_EQ(e.slope, 116);
    EXPECT_EQ(e.differentialTenths, 113);
    EXPECT_EQ(e.date, QDate(2003, 6, 22));
    EXPECT_EQ(e.scoreIndex, 12);
    EXPECT_EQ(e.combinedIndex, 11);
    EXPECT_EQ(e.details, "Combined 9-hole rounds from 6/15/2003 and 6/22/2003");
    EXPECT_FALSE(e.used);
}

// A round without an adjusted score (NULL in an older file) takes part as any
// other, by its stored differential: only the score of its entry is none (a
// pair's when either half has none), where it used to be 0.
TEST(HandicapEngineTest, ARoundWithoutAnAdjustedScoreTakesPartAsBeforeWithNoScore)
{
    QVector<Round> rounds = eighteens({150, 100, 150, 150, 150});
    rounds[1].adjustedScore = std::nullopt;
    Round a = nine(11, day(6), QStringLiteral("H"), kFront, 52);
    a.adjustedScore = std::nullopt;
    Round b = nine(12, day(7), QStringLiteral("H"), kBack, 61);
    Round c = nine(13, day(8), QStringLiteral("A"), kFront, 40);
    Round d = nine(14, day(9), QStringLiteral("A"), kBack, 41);
    rounds << a << b << c << d;
    const Result none = Compute(rounds, QStringLiteral("M"));

    // The same rounds read as 0, as the recomputation read them before.
    QVector<Round> zeros = rounds;
    for (Round& r : zeros) {
        if (!r.adjustedScore)
            r.adjustedScore = 0;
    }
    const Result zero = Compute(zeros, QStringLiteral("M"));

    ASSERT_EQ(none.record.size(), 7);
    ASSERT_EQ(none.record.size(), zero.record.size());
    for (qsizetype i = 0; i < none.record.size(); ++i) {
        const RecordEntry& n = none.record[i];
        const RecordEntry& z = zero.record[i];
        EXPECT_EQ(n.scoreIndex, z.scoreIndex);
        EXPECT_EQ(n.combinedIndex, z.combinedIndex);
        EXPECT_EQ(n.date, z.date);
        EXPECT_EQ(n.ratingTenths, z.ratingTenths);
        EXPECT_EQ(n.slope, z.slope);
        EXPECT_EQ(n.differentialTenths, z.differentialTenths);
        EXPECT_EQ(n.used, z.used);
        EXPECT_EQ(n.details, z.details);
    }
    EXPECT_EQ(none.indexTenths, zero.indexTenths);
    ASSERT_EQ(none.marks.size(), zero.marks.size());
    for (qsizetype i = 0; i < none.marks.size(); ++i) {
        EXPECT_EQ(none.marks[i].scoreIndex, zero.marks[i].scoreIndex);
        EXPECT_EQ(none.marks[i].used, zero.marks[i].used);
        EXPECT_EQ(none.marks[i].combinedIndex, zero.marks[i].combinedIndex);
    }
    // 7 entries: the 2 lowest differentials, 8.1 (the pair of 13 and 14) and 10.0 (round 2).
    EXPECT_EQ(none.indexTenths, 86); // 9.05 x 0.96 = 8.688

    const auto entryOf = [&none](qint64 scoreIndex) {
        for (const RecordEntry& e : none.record) {
            if (e.scoreIndex == scoreIndex)
                return e;
        }
        return RecordEntry{};
    };
    EXPECT_EQ(entryOf(2).score, std::nullopt);
    EXPECT_TRUE(entryOf(2).used);
    EXPECT_EQ(entryOf(1).score, 90);
    EXPECT_EQ(entryOf(12).score, std::nullopt) << "a pair with a half without a score has no sum";
    EXPECT_EQ(entryOf(12).combinedIndex, 11);
    EXPECT_EQ(entryOf(14).score, 90);
    EXPECT_EQ(zero.record[1].score, 0);
}

// A round or an entry built without an adjusted score carries none, never a
// 0 that would read as a score; so does the record entry made from it.
TEST(HandicapEngineTest, ARoundBuiltWithoutAnAdjustedScoreCarriesNone)
{
    EXPECT_EQ(Round{}.adjustedScore, std::nullopt);
    EXPECT_EQ(RecordEntry{}.score, std::nullopt);

    // What the record needs of a round, and nothing more.
    const auto built = [](qint64 scoreIndex, const QDate& date, const QString& holes) {
        Round r;
        r.scoreIndex = scoreIndex;
        r.date = date;
        r.holes = holes;
        r.type = QStringLiteral("A");
        r.differentialTenths = 50;
        return r;
    };
    const QVector<RecordEntry> record =
        BuildScoringRecord({built(1, day(1), k18), built(2, day(2), kFront), built(3, day(3), kBack)});
    ASSERT_EQ(record.size(), 2);
    for (const RecordEntry& e : record)
        EXPECT_EQ(e.score, std::nullopt) << e.scoreIndex;
}

TEST(HandicapEngineTest, NinesPairByTypeInDateOrder)
{
    // Home and Away do not pair; three Tournament nines pair the two oldest; two front nines pair.
    const QVector<Round> rounds{
        nine(1, day(1), QStringLiteral("H")),         nine(2, day(2), QStringLiteral("A"), kBack),
        nine(3, day(3), QStringLiteral("T")),         nine(4, day(4), QStringLiteral("T"), kBack),
        nine(5, day(5), QStringLiteral("T")),         nine(6, day(6), QStringLiteral("A"), kFront),
        nine(7, day(7), QStringLiteral("h"), kFront),
    };
    const QVector<RecordEntry> record = BuildScoringRecord(rounds);
    QVector<std::pair<qint64, qint64>> pairs;
    for (const RecordEntry& e : record)
        pairs.push_back({*e.combinedIndex, e.scoreIndex});
    // Home 1 with home 7 (type compared as the database does, without letter case),
    // Away 2 (back) with Away 6 (front), Tournament 3 with 4; 5 waits alone.
    const QVector<std::pair<qint64, qint64>> expected{{3, 4}, {2, 6}, {1, 7}};
    EXPECT_EQ(pairs, expected);
    EXPECT_FALSE(recordRounds(record).contains(5));
}

TEST(HandicapEngineTest, ExcludedRoundsAreNeverTouched)
{
    QVector<Round> rounds{nine(1, day(15), QStringLiteral("H")), nine(2, day(16), QStringLiteral("H")),
                          nine(3, day(17), QStringLiteral("H"))};
    rounds[0].used = QStringLiteral("E");
    rounds[0].combinedIndex = 77;
    for (int i = 0; i < 5; ++i)
        rounds.push_back(eighteen(10 + i, day(10 + i), 100 + i));
    rounds.push_back(eighteen(20, day(20), 10));
    rounds.back().used = QStringLiteral("e");

    const Result r = Compute(rounds, QStringLiteral("M"));
    // The excluded nine is no partner: 2 pairs with 3. The excluded 18 with the lowest differential is no entry.
    EXPECT_FALSE(recordRounds(r.record).contains(1));
    EXPECT_FALSE(recordRounds(r.record).contains(20));
    EXPECT_TRUE(recordRounds(r.record).contains(2));
    EXPECT_EQ(markOf(r, 1), nullptr);
    EXPECT_EQ(markOf(r, 20), nullptr);
    EXPECT_EQ(r.marks.size(), rounds.size() - 2);
    for (const RoundMark& m : ChangedMarks(rounds, r))
        EXPECT_TRUE(m.scoreIndex != 1 && m.scoreIndex != 20);
    EXPECT_EQ(r.indexTenths, 96);

    // A golfer with only excluded rounds has an empty record and nothing to mark.
    QVector<Round> allExcluded = eighteens({100, 100, 100, 100, 100});
    for (Round& round : allExcluded)
        round.used = QStringLiteral("E");
    const Result none = Compute(allExcluded, QStringLiteral("M"));
    EXPECT_TRUE(none.record.isEmpty());
    EXPECT_TRUE(none.marks.isEmpty());
    EXPECT_FALSE(none.indexTenths.has_value());
}

TEST(HandicapEngineTest, UsedPairMarksBothHalvesWithEachOther)
{
    QVector<Round> rounds{nine(30, day(1), QStringLiteral("H"), kFront, 20),
                          nine(31, day(2), QStringLiteral("H"), kBack, 25)};
    for (int i = 0; i < 4; ++i)
        rounds.push_back(eighteen(40 + i, day(-10 + i), 150));
    const Result r = Compute(rounds, QStringLiteral("M"));
    ASSERT_EQ(r.record.size(), 5);
    ASSERT_TRUE(r.record.back().isPair());
    EXPECT_TRUE(r.record.back().used);
    EXPECT_EQ(markOf(r, 30)->used, "C");
    EXPECT_EQ(markOf(r, 30)->combinedIndex, 31);
    EXPECT_EQ(markOf(r, 31)->used, "C");
    EXPECT_EQ(markOf(r, 31)->combinedIndex, 30);
    EXPECT_EQ(markOf(r, 40)->used, "N");
    EXPECT_EQ(r.indexTenths, 45 * 96 / 100);
}

TEST(HandicapEngineTest, ACourseNamedCombinedIsAnOrdinaryRound)
{
    QVector<Round> rounds = eighteens({150, 150, 150, 150});
    rounds.push_back(eighteen(9, day(9), 80, QStringLiteral("Combined")));
    const Result r = Compute(rounds, QStringLiteral("M"));
    const RoundMark* m = markOf(r, 9);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->used, "Y");
    EXPECT_EQ(m->combinedIndex, 1);
    for (const RecordEntry& e : r.record)
        EXPECT_FALSE(e.isPair());
}

TEST(HandicapEngineTest, TheWindowKeepsTheTwentyLatestAndCutsOffOlderNines)
{
    // 25 eligible 18-hole rounds on distinct days, with 9-hole rounds before and after the 20th latest.
    QVector<Round> rounds;
    for (int i = 0; i < 25; ++i)
        rounds.push_back(eighteen(100 + i, day(10 * i), 100 + i));
    rounds.push_back(nine(1, day(41), QStringLiteral("A"))); // before the cut-off (day 50)
    rounds.push_back(nine(2, day(42), QStringLiteral("A")));
    const Result r = Compute(rounds, QStringLiteral("M"));
    ASSERT_EQ(r.record.size(), 20);
    EXPECT_EQ(r.record.front().scoreIndex, 105);
    EXPECT_EQ(r.record.back().scoreIndex, 124);
    EXPECT_FALSE(recordRounds(r.record).contains(1));
    // Every round outside the record is reset too.
    EXPECT_EQ(markOf(r, 100)->used, "N");
    EXPECT_EQ(markOf(r, 1)->used, "N");
    EXPECT_EQ(r.indexTenths, (105 + 106 + 107 + 108 + 109 + 110 + 111 + 112 + 113 + 114) * 96 / 1000);

    // Two rounds sharing the cut-off day both qualify; the window still holds 20 and
    // drops the one entered first.
    QVector<Round> tied = eighteens(QVector<int>(19, 150), 200);
    tied.push_back(eighteen(300, day(-1), 100));
    tied.push_back(eighteen(301, day(-1), 100));
    const Result t = Compute(tied, QStringLiteral("M"));
    ASSERT_EQ(t.record.size(), 20);
    EXPECT_FALSE(recordRounds(t.record).contains(300));
    EXPECT_TRUE(recordRounds(t.record).contains(301));
}

TEST(HandicapEngineTest, NinesWithoutEnough18HoleRoundsOrWithNone)
{
    // 3 18-hole rounds and 10 older nines: the nines are before the cut-off.
    QVector<Round> rounds;
    for (int i = 0; i < 10; ++i)
        rounds.push_back(nine(1 + i, day(i), QStringLiteral("H")));
    for (int i = 0; i < 3; ++i)
        rounds.push_back(eighteen(50 + i, day(20 + i), 100));
    EXPECT_EQ(BuildScoringRecord(rounds).size(), 3);

    // No 18-hole round: every nine is considered.
    rounds.resize(10);
    EXPECT_EQ(BuildScoringRecord(rounds).size(), 5);
}

TEST(HandicapEngineTest, APairLeavingTheWindowFreesItsHalvesForLaterNines)
{
    // Home 1+2 pair first; then 20 Away pairs fill the window and push the Home pair out;
    // the next Home nine then takes the oldest freed half as its partner.
    QVector<Round> rounds{nine(1, day(1), QStringLiteral("H")), nine(2, day(2), QStringLiteral("H"), kBack)};
    for (int i = 0; i < 40; ++i)
        rounds.push_back(nine(100 + i, day(3 + i), QStringLiteral("A")));
    rounds.push_back(nine(3, day(50), QStringLiteral("H")));
    const QVector<RecordEntry> record = BuildScoringRecord(rounds);
    ASSERT_EQ(record.size(), 20);
    const RecordEntry& first = record.front();
    EXPECT_EQ(first.combinedIndex, 3);
    EXPECT_EQ(first.scoreIndex, 1) << "the freed half is the partner, and its date is the entry's";
    EXPECT_EQ(first.date, day(1));
    const QSet<qint64> held = recordRounds(record);
    EXPECT_FALSE(held.contains(2));
    EXPECT_FALSE(held.contains(100)) << "the oldest Away pair left to make room";
    EXPECT_FALSE(held.contains(101));
    EXPECT_TRUE(held.contains(102));
    // No round is held twice.
    int halves = 0;
    for (const RecordEntry& e : record)
        halves += e.isPair() ? 2 : 1;
    EXPECT_EQ(halves, held.size());
}

TEST(HandicapEngineTest, RoundsWithoutDateOrDifferentialAreLeftOutButReset)
{
    QVector<Round> rounds = eighteens({100, 110, 120, 130, 140});
    rounds[0].differentialTenths.reset();
    rounds[1].date = QDate();
    rounds[1].used = QStringLiteral("Y");
    const Result r = Compute(rounds, QStringLiteral("M"));
    EXPECT_EQ(r.record.size(), 3);
    EXPECT_FALSE(r.indexTenths.has_value());
    EXPECT_EQ(markOf(r, 2)->used, "N");
}

TEST(HandicapEngineTest, ChangedMarksListOnlyWhatDiffers)
{
    QVector<Round> rounds = eighteens({100, 200, 200, 200, 200});
    rounds[1].combinedIndex.reset(); // a new round has no CombinedIndex yet
    rounds[2].used = QStringLiteral("Y");
    const Result r = Compute(rounds, QStringLiteral("M"));
    QVector<qint64> changed;
    for (const RoundMark& m : ChangedMarks(rounds, r))
        changed.push_back(m.scoreIndex);
    EXPECT_EQ(changed, (QVector<qint64>{1, 2, 3}));

    // Applying the marks leaves nothing to change the next time.
    for (Round& round : rounds) {
        const RoundMark* m = markOf(r, round.scoreIndex);
        round.used = m->used;
        round.combinedIndex = m->combinedIndex;
    }
    EXPECT_TRUE(ChangedMarks(rounds, Compute(rounds, QStringLiteral("M"))).isEmpty());
}
