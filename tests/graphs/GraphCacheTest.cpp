#include "graphs/GraphCache.h"

#include "GraphTestData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace GraphTestData;
using Graphs::GraphId;

namespace {

class GraphCacheTest : public TestSupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        addGolfer(QStringLiteral("Palmer"), QStringLiteral("Ann"));
        addGolfer(QStringLiteral("Sørensen"), QStringLiteral("Søren"));
    }
    QStringList data(GraphId id, const QString& last = QStringLiteral("Palmer"),
                     const QString& first = QStringLiteral("Ann"))
    {
        QStringList out;
        for (const auto& s : cache.Make(id, *basLogGlobals::gcnDatabase, last, first).slices)
            out << s.data;
        return out;
    }
    Graphs::GraphCache cache;
};

// The golfer's rows are read once for every breakdown while nothing changes,
// and again after any change: a write of the program, a commit of another
// program, another golfer.
TEST_F(GraphCacheTest, TheRowsAreKeptWhileNothingChanges)
{
    addRound(round(QDate(2024, 5, 1)).withHoles(holes(1, 18, 4))); // 18 pars
    EXPECT_EQ(data(GraphId::ScoringBreakdownByHole), (QStringList{"0", "0", "100.0", "0", "0", "0", "0"}));
    EXPECT_EQ(data(GraphId::Par4ScoringBreakdown), (QStringList{"0", "100.0", "0", "0"}));
    EXPECT_EQ(data(GraphId::PuttingBreakdown), (QStringList{"0", "0", "100.0", "0"}));
    EXPECT_EQ(data(GraphId::Front9ScoringBreakdown), (QStringList{"0", "100.0"}));
    EXPECT_EQ(cache.reads(), 1);

    addRound(round(QDate(2024, 5, 2)).withHoles(holes(1, 18, 5))); // 18 bogeys
    EXPECT_EQ(data(GraphId::ScoringBreakdownByHole), (QStringList{"0", "0", "50.0", "50.0", "0", "0", "0"}));
    EXPECT_EQ(cache.reads(), 2);
    EXPECT_EQ(data(GraphId::Front9ScoringBreakdown), (QStringList{"50.0", "50.0"}));
    EXPECT_EQ(cache.reads(), 2);

    {
        auto other = basDatabase::OpenConnection(dbPath());
        ASSERT_TRUE(other);
        basDatabase::Execute(*other, QStringLiteral("UPDATE ScoreDetails SET Score = 3 WHERE Score = 5"));
    }
    EXPECT_EQ(data(GraphId::ScoringBreakdownByHole), (QStringList{"0", "50.0", "50.0", "0", "0", "0", "0"}));
    EXPECT_EQ(cache.reads(), 3);

    Round theirs = round(QDate(2024, 5, 3)).withHoles(holes(1, 18, 6));
    theirs.last = QStringLiteral("Sørensen");
    theirs.first = QStringLiteral("Søren");
    addRound(theirs);
    EXPECT_EQ(data(GraphId::ScoringBreakdownByHole, theirs.last.toString(), theirs.first.toString()),
              (QStringList{"0", "0", "0", "0", "100.0", "0", "0"}));
    EXPECT_EQ(data(GraphId::ScoringBreakdownByHole), (QStringList{"0", "50.0", "50.0", "0", "0", "0", "0"}));
    EXPECT_EQ(cache.reads(), 5);
}

// A par's breakdown chosen first reads that par's hole rows alone; every chart
// after it, of that par or another kind, counts as it would from all the rows.
TEST_F(GraphCacheTest, AParsBreakdownFirstCountsAsAfterAllTheRows)
{
    addRound(round(QDate(2024, 5, 1)).withHoles(holes(1, 18, 4)));
    addRound(round(QDate(2024, 5, 2)).withHoles(holes(1, 18, 3)));
    addRound(round(QDate(2024, 5, 3)).withHoles(holes(1, 18, 6)));
    const GraphId order[] = {GraphId::Par3ScoringBreakdown, GraphId::Par3ScoringBreakdown,
                             GraphId::Par5ScoringBreakdown, GraphId::PuttingBreakdown,
                             GraphId::Par4ScoringBreakdown, GraphId::ScoringBreakdownByHole};
    Graphs::GraphCache everything;
    everything.Refresh(*basLogGlobals::gcnDatabase, QStringLiteral("Palmer"), QStringLiteral("Ann"));
    for (const GraphId id : order) {
        QStringList all;
        for (const auto& s :
             everything.Make(id, *basLogGlobals::gcnDatabase, QStringLiteral("Palmer"), QStringLiteral("Ann")).slices)
            all << s.data;
        ASSERT_FALSE(all.isEmpty());
        EXPECT_EQ(data(id), all) << static_cast<int>(id);
    }
    EXPECT_EQ(cache.reads(), 1);
}

// A hole row belongs to the round with its ScoreIndex and golfer (the key by
// which a round's rows are written, edited and deleted): rows of a deleted
// round or of another golfer count nowhere; a row whose own date text was
// changed by hand still counts with its round.
TEST_F(GraphCacheTest, HoleRowsCountWithTheRoundOfTheirKey)
{
    const qint64 kept = addRound(round(QDate(2024, 5, 1)).withHoles(holes(1, 18, 4)));
    const qint64 gone = addRound(round(QDate(2024, 5, 2)).withHoles(holes(1, 18, 5)));
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM ScoreLog WHERE ScoreIndex = ?"),
                         {gone});
    basDatabase::Execute(
        *basLogGlobals::gcnDatabase,
        QStringLiteral("UPDATE ScoreDetails SET Date = '2023-01-01' WHERE ScoreIndex = ? AND Hole = 1"), {kept});
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("UPDATE ScoreDetails SET LastName = 'Other', Score = 9 "
                                        "WHERE ScoreIndex = ? AND Hole = 2"),
                         {kept});
    // 17 pars of the round that stays (hole 2 is another golfer's row).
    EXPECT_EQ(data(GraphId::ScoringBreakdownByHole), (QStringList{"0", "0", "100.0", "0", "0", "0", "0"}));
    const auto rows = cache.RowsFor(GraphId::Front9ScoringBreakdown);
    ASSERT_EQ(rows.holes.size(), 1);
    EXPECT_EQ(rows.holes[0].hole, 1);
    EXPECT_EQ(rows.holes[0].score, 32);
}

// A golfer stored without a first name whose hole rows hold that name partly
// as NULL and partly as empty text (a file another program wrote): the
// breakdowns count every hole row, and a round's nine is one sum of all its
// holes there, as for any golfer.
TEST_F(GraphCacheTest, ARoundsHoleRowsComeTogetherWhateverTheSpellingOfAMissingFirstName)
{
    const QString last = QStringLiteral("Palmer");
    addGolfer(last, QString());
    const QVector<qint64> ids = addRoundsOfBothSpellings();

    EXPECT_EQ(data(GraphId::ScoringBreakdownByHole, last, QString()),
              (QStringList{"0", "0", "0", "100.0", "0", "0", "0"}));
    EXPECT_EQ(data(GraphId::Front9ScoringBreakdown, last, QString()), (QStringList{"100.0", "0"}));
    for (const GraphId id : {GraphId::Front9ScoringBreakdown, GraphId::Back9ScoringBreakdown}) {
        const auto rows = cache.RowsFor(id);
        ASSERT_EQ(rows.holes.size(), 2) << "one sum a round";
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(rows.holes[i].scoreIndex, ids[i]);
            EXPECT_EQ(rows.holes[i].score, 45);
        }
    }
    int counted = 0;
    for (const Graphs::GraphHole& h : cache.RowsFor(GraphId::ScoringBreakdownByHole).holes)
        counted += h.rows;
    EXPECT_EQ(counted, 36);
}

} // namespace
