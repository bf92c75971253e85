#include "reports/StatsRows.h"

#include "../graphs/GraphTestData.h"
#include "reports/StatsDisplay.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace GraphTestData;

namespace {

class StatsRowsTest : public TestSupport::DbTest {
protected:
    static StatsRows::Rows read(const QDate& from = QDate())
    {
        return StatsRows::Read(*basLogGlobals::gcnDatabase, QStringLiteral("Palmer"), QStringLiteral("Ann"), from);
    }
};

// The statistics take a round's holes in hole order, whatever order its rows
// were written in: a bogey on the first hole and a birdie on the second are a
// bounce back.
TEST_F(StatsRowsTest, ARoundsHoleRowsComeInHoleOrder)
{
    std::vector<Hole> rows{{1, 5}, {2, 3}, {3, 4}};
    std::reverse(rows.begin(), rows.end());
    const qint64 index = addRound(round(QDate(2024, 5, 1)).withHoles(rows));
    for (const QDate& from : {QDate(), QDate(2024, 1, 1)}) {
        const StatsRows::Rows r = read(from);
        ASSERT_EQ(r.holes.size(), 3);
        EXPECT_EQ(r.holes[0].hole, 1);
        EXPECT_EQ(r.holes[2].hole, 3);
        EXPECT_EQ(r.holes[0].scoreIndex, index);
        EXPECT_EQ(StatsAccumulator::Accumulate(r.rounds, r.holes).bounceBacks, 1);
    }
}

// A hole row belongs to the round with its ScoreIndex and golfer; rows of a
// round gone, of another golfer, or of a round before the year asked for are
// not read with the golfer's.
TEST_F(StatsRowsTest, HoleRowsGoWithTheRoundOfTheirKey)
{
    const qint64 old = addRound(round(QDate(2023, 5, 1)).withHoles(holes(1, 18, 4)));
    const qint64 kept = addRound(round(QDate(2024, 5, 1)).withHoles(holes(1, 18, 4)));
    const qint64 gone = addRound(round(QDate(2024, 5, 2)).withHoles(holes(1, 18, 5)));
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM ScoreLog WHERE ScoreIndex = ?"),
                         {gone});
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("UPDATE ScoreDetails SET LastName = 'Other' WHERE ScoreIndex = ? AND Hole = 2"),
                         {kept});
    const StatsRows::Rows all = read();
    EXPECT_EQ(all.rounds.size(), 2);
    EXPECT_EQ(all.holes.size(), 18 + 17);
    EXPECT_EQ(all.holes.first().scoreIndex, old);
    const StatsRows::Rows year = read(QDate(2024, 1, 1));
    EXPECT_EQ(year.rounds.size(), 1);
    EXPECT_EQ(year.holes.size(), 17);
}

// A golfer stored without a first name whose hole rows a file another program
// wrote hold that name partly as NULL and partly as empty text: the golfer's
// index keeps the two spellings apart, yet each round's rows come together and
// in hole order, so the statistics of all her rounds count every hole and agree
// with those of the current year.
TEST_F(StatsRowsTest, ARoundsHoleRowsComeTogetherWhateverTheSpellingOfAMissingFirstName)
{
    const QString last = QStringLiteral("Palmer");
    addGolfer(last, QString());
    const QVector<qint64> ids = addRoundsOfBothSpellings();
    ASSERT_EQ(basDatabase::Scalar(*basLogGlobals::gcnDatabase,
                                  QStringLiteral("SELECT COUNT(*) FROM ScoreDetails WHERE FirstName IS NULL"))
                  .toInt(),
              9);

    const StatsRows::Rows all = StatsRows::Read(*basLogGlobals::gcnDatabase, last, QString(), QDate());
    const StatsRows::Rows year = StatsRows::Read(*basLogGlobals::gcnDatabase, last, QString(), QDate(2024, 1, 1));
    for (const StatsRows::Rows* rows : {&all, &year}) {
        ASSERT_EQ(rows->rounds.size(), 2);
        ASSERT_EQ(rows->holes.size(), 36);
        for (int i = 0; i < 36; ++i) {
            EXPECT_EQ(rows->holes[i].scoreIndex, ids[i / 18]) << i;
            EXPECT_EQ(rows->holes[i].hole, i % 18 + 1) << i;
        }
    }
    const StatsAccumulator::Totals allTotals = StatsAccumulator::Accumulate(all.rounds, all.holes);
    const StatsAccumulator::Totals yearTotals = StatsAccumulator::Accumulate(year.rounds, year.holes);
    for (const StatsAccumulator::Totals* t : {&allTotals, &yearTotals}) {
        EXPECT_EQ(t->bogeys, 36);
        EXPECT_EQ(t->detailHoles, 36);
        EXPECT_EQ(t->detail18Rounds, 2);
        EXPECT_EQ(t->strokeStreak, 36);
    }
    EXPECT_EQ(StatsDisplay::DisplayStats(allTotals).labels, StatsDisplay::DisplayStats(yearTotals).labels);
}

} // namespace
