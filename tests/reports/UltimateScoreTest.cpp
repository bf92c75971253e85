#include "reports/UltimateScore.h"

#include "reports/ReportFixtures.h"

using namespace UltimateScore;
using ReportFixtures::addDetailedRound;

namespace {

const QString kCourse = QStringLiteral("Harbour Town");
const QString kTees = QStringLiteral("Blue");

class UltimateScoreData : public TestSupport::DbTest {
protected:
    BestScores read(const QString& tees = kTees)
    {
        return ReadBestScores(TestSupport::cn(), QStringLiteral("Palmer"), QStringLiteral("Ann"), kCourse, tees,
                              QDate(2024, 1, 1));
    }
};

std::optional<int> best(const HoleScores& s, int hole)
{
    return s.best[static_cast<size_t>(hole - 1)];
}

} // namespace

TEST(UltimateScoreColours, ComparesTheBestScoreWithThePar)
{
    struct Case {
        int best;
        std::optional<int> par;
        ScoreColour colour;
    } cases[] = {
        {4, 4, ScoreColour::Par},
        {3, 4, ScoreColour::Birdie},
        {3, 5, ScoreColour::Eagle},
        {2, 5, ScoreColour::Normal},
        {5, 4, ScoreColour::Normal},
        {1, 3, ScoreColour::Eagle},
        {4, std::nullopt, ScoreColour::Normal},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColourFor(c.best, c.par), c.colour) << c.best << " on " << c.par.value_or(0);
}

TEST(UltimateScoreCard, ShowsTheNinesPlayedOnly)
{
    CourseStore::TeesFigures tees;
    tees.ParOut = 36;
    tees.ParIn = 36;
    tees.TotalPar = 72;
    QVector<CourseStore::HoleFigures> holes;
    for (int h = 1; h <= 18; ++h)
        holes.push_back({h, CourseCard::kPar[static_cast<size_t>(h - 1)], h == 2 ? QVariant() : QVariant(300 + h), h});

    HoleScores front;
    for (int h = 1; h <= 9; ++h)
        front.best[static_cast<size_t>(h - 1)] = 4;
    front.rounds = 3;
    const Card f = Compute(tees, holes, front);
    EXPECT_TRUE(f.hasScores);
    EXPECT_EQ(f.out, QStringLiteral("36"));
    EXPECT_EQ(f.parOut, QStringLiteral("36"));
    EXPECT_EQ(f.score[3], QStringLiteral("4"));
    EXPECT_EQ(f.colour[0], ScoreColour::Par);    // 4 on a par 4
    EXPECT_EQ(f.colour[3], ScoreColour::Birdie); // 4 on a par 5
    EXPECT_EQ(f.colour[2], ScoreColour::Normal); // 4 on a par 3
    EXPECT_EQ(f.yardsTip[0], QStringLiteral("301 yards"));
    EXPECT_EQ(f.yardsTip[1], QStringLiteral(" yards"));
    EXPECT_EQ(f.rounds, QStringLiteral("3 Rounds Played"));
    // The back nine, the Total and the 18-hole par stay blank.
    for (const QString* blank : {&f.in, &f.parIn, &f.total, &f.totalPar, &f.par[9], &f.hdcp[17], &f.score[9]})
        EXPECT_TRUE(blank->isEmpty());

    HoleScores back;
    back.best[9] = 3;
    back.best[17] = 5;
    back.rounds = 1;
    const Card b = Compute(tees, holes, back);
    EXPECT_EQ(b.in, QStringLiteral("8"));
    EXPECT_EQ(b.parIn, QStringLiteral("36"));
    EXPECT_EQ(b.par[10], QStringLiteral("5")); // the holes of a played nine keep their pars
    EXPECT_EQ(b.rounds, QStringLiteral("1 Round Played"));
    for (const QString* blank : {&b.out, &b.parOut, &b.total, &b.totalPar, &b.par[0], &b.hdcp[8]})
        EXPECT_TRUE(blank->isEmpty());

    HoleScores both = front;
    both.best[9] = 3;
    const Card all = Compute(tees, holes, both);
    EXPECT_EQ(all.total, QStringLiteral("39"));
    EXPECT_EQ(all.totalPar, QStringLiteral("72"));

    const Card none = Compute(tees, holes, HoleScores{});
    EXPECT_FALSE(none.hasScores);
    EXPECT_TRUE(none.par[0].isEmpty());
    EXPECT_TRUE(none.parOut.isEmpty());
    EXPECT_TRUE(none.out.isEmpty());
}

TEST_F(UltimateScoreData, TakesTheLowestRecordedScoreOfEveryHoleAndCountsRounds)
{
    CourseCard::store(kCourse, kTees, 18);
    addDetailedRound(kCourse, kTees, QDate(2023, 5, 1), {{1, 5}, {2, 4}, {3, QVariant()}, {18, 6}});
    addDetailedRound(kCourse, kTees, QDate(2024, 6, 1), {{1, 4}, {2, 4}, {3, 3}, {18, 7}, {19, 1}, {0, 1}});
    // Front nines only: they count as rounds, but hole 18 does not see them.
    for (int i = 0; i < 3; ++i)
        addDetailedRound(kCourse, kTees, QDate(2024, 7, 1 + i), {{1, 6}, {9, 5}});
    // Another golfer's and other tees' rows never count.
    addDetailedRound(kCourse, kTees, QDate(2024, 6, 1), {{1, 1}}, QStringLiteral("Other"));
    addDetailedRound(kCourse, QStringLiteral("Red"), QDate(2024, 6, 1), {{1, 1}});

    const BestScores s = read();
    EXPECT_EQ(best(s.all, 1), 4);
    EXPECT_EQ(best(s.all, 2), 4);
    EXPECT_EQ(best(s.all, 3), 3); // a hole without a score is left out, not taken as 0
    EXPECT_EQ(best(s.all, 9), 5);
    EXPECT_EQ(best(s.all, 18), 6);
    EXPECT_EQ(best(s.all, 4), std::nullopt);
    EXPECT_EQ(s.all.rounds, 5);

    EXPECT_EQ(best(s.thisYear, 1), 4);
    EXPECT_EQ(best(s.thisYear, 18), 7);
    EXPECT_EQ(s.thisYear.rounds, 4);

    const BestScores none = read(QStringLiteral("Gold"));
    EXPECT_EQ(none.all.rounds, 0);
    EXPECT_EQ(best(none.all, 1), std::nullopt);
}

// A score stored as something else than a whole number (a hand-edited file)
// is taken as SQL's MIN takes it: numbers before texts.
// A hand-edited file: a text is no score, and a fraction is taken to the
// nearest whole, as every reader of a stored figure takes it.
TEST_F(UltimateScoreData, ScoresStoredOtherwiseThanAsWholeNumbersReadAsFigures)
{
    addDetailedRound(kCourse, kTees, QDate(2024, 5, 1), {{1, 5}, {2, QStringLiteral("four")}, {3, 6}});
    addDetailedRound(kCourse, kTees, QDate(2024, 6, 1), {{1, QStringLiteral("x")}, {2, 4.6}, {3, -4294967296LL}});
    addDetailedRound(kCourse, kTees, QDate(2024, 7, 1), {{1, QStringLiteral("three")}, {2, QStringLiteral("five")}});
    const BestScores s = read();
    EXPECT_EQ(best(s.all, 1), 5);
    EXPECT_EQ(best(s.all, 2), 5);
    // A value no score can take is no score, never wrapped round to a low one.
    EXPECT_EQ(best(s.all, 3), 6);
    // The third round holds no score at all.
    EXPECT_EQ(s.all.rounds, 2);
    EXPECT_EQ(s.thisYear.rounds, 2);
}

TEST_F(UltimateScoreData, ListsEachCourseOnceAndItsTees)
{
    addDetailedRound(kCourse, kTees, QDate(2024, 5, 1), {{1, 4}});
    addDetailedRound(kCourse, QStringLiteral("Red"), QDate(2024, 5, 2), {{1, 4}});
    addDetailedRound(QStringLiteral("Augusta Pines"), kTees, QDate(2024, 5, 3), {{1, 4}});
    addDetailedRound(QStringLiteral("Zeta"), kTees, QDate(2024, 5, 3), {{1, 4}}, QStringLiteral("Other"));

    // A round without hole rows is not listed.
    ReportFixtures::addDetailedRound(QStringLiteral("Bare"), kTees, QDate(2024, 5, 4), {});

    const Played p = ReadPlayed(TestSupport::cn(), QStringLiteral("Palmer"), QStringLiteral("Ann"));
    EXPECT_EQ(p.courses(), (QStringList{QStringLiteral("Augusta Pines"), kCourse}));
    EXPECT_EQ(p.teesOf(QStringLiteral("HARBOUR TOWN")), (QStringList{kTees, QStringLiteral("Red")}));
    EXPECT_TRUE(p.has(QStringLiteral("harbour town"), QStringLiteral("RED")));
    EXPECT_FALSE(p.has(QStringLiteral("Zeta"), kTees));
    EXPECT_FALSE(p.has(QStringLiteral("Bare"), kTees));
}

// The view reads the played courses at every opening: while nothing changed
// they are the ones read before; any change reads them again.
TEST_F(UltimateScoreData, ThePlayedCoursesAreKeptWhileNothingChanged)
{
    addDetailedRound(kCourse, kTees, QDate(2024, 5, 1), {{1, 4}});
    const QString last = QStringLiteral("Palmer");
    const QString first = QStringLiteral("Ann");
    const int before = UltimateScore::KeptPlayedReads();
    EXPECT_EQ(UltimateScore::KeptPlayed(TestSupport::cn(), last, first).courses(), QStringList{kCourse});
    EXPECT_EQ(UltimateScore::KeptPlayed(TestSupport::cn(), last, first).courses(), QStringList{kCourse});
    EXPECT_EQ(UltimateScore::KeptPlayedReads(), before + 1);

    addDetailedRound(QStringLiteral("Augusta Pines"), kTees, QDate(2024, 5, 2), {{1, 4}});
    EXPECT_EQ(UltimateScore::KeptPlayed(TestSupport::cn(), last, first).courses(),
              (QStringList{QStringLiteral("Augusta Pines"), kCourse}));
    EXPECT_EQ(UltimateScore::KeptPlayedReads(), before + 2);
    // Another golfer's are read for that golfer.
    EXPECT_TRUE(UltimateScore::KeptPlayed(TestSupport::cn(), QStringLiteral("Other"), first).courses().isEmpty());
    EXPECT_EQ(UltimateScore::KeptPlayedReads(), before + 3);
}

// The view reads the best scores at every opening: while nothing changed they
// are the ones read before for the same golfer, tees and year; any change, or
// other tees or another year, reads them again.
TEST_F(UltimateScoreData, TheBestScoresAreKeptWhileNothingChanged)
{
    addDetailedRound(kCourse, kTees, QDate(2024, 5, 1), {{1, 5}});
    const QString last = QStringLiteral("Palmer");
    const QString first = QStringLiteral("Ann");
    const QDate year(2024, 1, 1);
    const auto kept = [&](const QString& tees, const QDate& from) {
        return KeptBestScores(TestSupport::cn(), last, first, kCourse, tees, from);
    };
    const int before = KeptBestScoresReads();
    EXPECT_EQ(best(kept(kTees, year).all, 1), 5);
    EXPECT_EQ(best(kept(kTees, year).all, 1), 5);
    EXPECT_EQ(KeptBestScoresReads(), before + 1);

    addDetailedRound(kCourse, kTees, QDate(2024, 6, 1), {{1, 3}});
    const BestScores after = kept(kTees, year);
    EXPECT_EQ(best(after.all, 1), 3);
    EXPECT_EQ(after.all.rounds, 2);
    EXPECT_EQ(KeptBestScoresReads(), before + 2);

    // Other tees and another year are read for themselves.
    EXPECT_EQ(kept(QStringLiteral("Red"), year).all.rounds, 0);
    EXPECT_EQ(KeptBestScoresReads(), before + 3);
    EXPECT_EQ(kept(kTees, QDate(2024, 6, 1)).thisYear.rounds, 1);
    EXPECT_EQ(kept(kTees, year).thisYear.rounds, 2);
    EXPECT_EQ(KeptBestScoresReads(), before + 5);
}
