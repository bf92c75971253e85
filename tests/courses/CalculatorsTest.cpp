/*
 * Checks the Calculators functions against tables of cases: half-even rounding, course handicap,
 * the yardage gap between rated and unrated tees, the estimated rating and slope, and the band
 * lookup. Only the band test needs the database, so only it runs in a DbTest fixture. Each loop
 * names its case in the failure message or a SCOPED_TRACE.
 */
#include "courses/Calculators.h"

#include "data/basLogGlobals.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Calculators;

TEST(CalculatorsTest, RoundHalfEven)
{
    const struct {
        double in;
        double out;
    } cases[] = {{2.5, 2},     {3.5, 4},    {-2.5, -2},  {-3.5, -4},  {401.5, 402},
                 {402.5, 402}, {2.4999, 2}, {2.5001, 3}, {-1.06, -1}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}

// Each case is index x slope / 113 before rounding: 12.3 at 130 is 14.15 and gives 14. 11.3 at 135
// is exactly 13.5 and goes to the even 14.
TEST(CalculatorsTest, CourseHandicapRoundsHalvesToEven)
{
    const struct {
        double index;
        double slope;
        int handicap;
    } cases[] = {
        {2.5, 113, 2},
        {3.5, 113, 4},
        {12.3, 113, 12},
        {12.3, 130, 14},
        {-1.2, 120, -1},
        {12.3, 160, 17},
        {0.0, 155, 0},
        {36.4, 155, 50},
        // Exact halves that a single-precision index would push over: 33.9 x 55 / 113 = 16.5.
        {33.9, 55, 16},
        {11.3, 135, 14},
        {-11.3, 135, -14},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CourseHandicap(c.index, c.slope), c.handicap) << c.index << " at " << c.slope;
    // A slope of 1e6 would give a handicap near 357522; the test expects CalculationError instead.
    EXPECT_THROW(CourseHandicap(40.4, 1e6), CalculationError);
}

// add is true only when the unrated tees are longer. A gap past the edge is halved half-even: 803
// gives 401.5 and 402, and 805 gives 402.5 and also 402. The edges lie between 802 and 803 for Men
// and between 1250 and 1251 for Women.
TEST(CalculatorsTest, YardageGapDirectionAndHalving)
{
    const struct {
        const char* gender;
        double rated;
        double unrated;
        int distance;
        bool add;
        bool halved;
    } cases[] = {
        {"Men", 6500, 6500, 0, false, false},    {"Men", 6500, 6900, 400, true, false},
        {"Men", 6500, 6225, 275, false, false},  {"Men", 7302, 6500, 802, false, false},
        {"Men", 7303, 6500, 402, false, true},   {"Men", 7305, 6500, 402, false, true},
        {"Men", 6500, 7303, 402, true, true},    {"Women", 6750, 5500, 1250, false, false},
        {"Women", 6751, 5500, 626, false, true}, {"Women", 6753, 5500, 626, false, true},
        {"Women", 5500, 6751, 626, true, true},  {"Women", 6300, 5500, 800, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gender) + " " + std::to_string(c.rated) + " / " + std::to_string(c.unrated));
        const YardageGap gap = GapBetween(QString::fromLatin1(c.gender), c.rated, c.unrated);
        EXPECT_EQ(gap.distance, c.distance);
        EXPECT_EQ(gap.add, c.add);
        EXPECT_EQ(gap.halved, c.halved);
    }
    EXPECT_THROW(GapBetween(QStringLiteral("Men"), 99999, 1), CalculationError);
}

// Changes are subtracted for shorter tees, added for longer ones and doubled when halved: 72.0 -
// 1.3 = 70.7, and 72.0 + 2.6 = 74.6.
TEST(CalculatorsTest, EstimateDoublesHalvedChangesAndRoundsTheSlopeAfterwards)
{
    const Band band{1.3, 3};
    Estimate e = EstimateTees(72.0, 113, {275, false, false}, band);
    EXPECT_DOUBLE_EQ(e.rating, 70.7);
    EXPECT_EQ(e.slope, 110);
    e = EstimateTees(72.0, 113, {275, true, true}, band);
    EXPECT_DOUBLE_EQ(e.rating, 74.6);
    EXPECT_EQ(e.slope, 119);
    // A half slope change is rounded after doubling, not before.
    e = EstimateTees(70.0, 120, {10, false, false}, Band{0.1, 2.5});
    EXPECT_EQ(e.slope, 118);
    e = EstimateTees(70.0, 120, {10, false, true}, Band{0.1, 2.5});
    // Doubling first gives 120 - 5 = 115; rounding 2.5 to 2 first would give 116.
    EXPECT_EQ(e.slope, 115);
    EXPECT_THROW(EstimateTees(70.0, 32767, {10, true, false}, Band{0.1, 3}), CalculationError);
}

class CalculatorBandsTest : public TestSupport::DbTest {};

// No band is found past 802 for Men or past 1250 for Women, the same edges at which GapBetween
// starts halving.
TEST_F(CalculatorBandsTest, BandsOfTheShippedTableAndTheirEdges)
{
    const struct {
        const char* gender;
        int distance;
        bool found;
        double rating;
        double slope;
    } cases[] = {
        {"Men", 0, true, 0.0, 0},       {"Men", 275, true, 1.3, 3},   {"Men", 402, true, 1.8, 4},
        {"Men", 802, true, 3.6, 7},     {"Men", 803, false, 0, 0},    {"Women", 626, true, 3.5, 7},
        {"Women", 1250, true, 6.9, 15}, {"Women", 1251, false, 0, 0}, {"Women", 8, true, 0.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gender) + " " + std::to_string(c.distance));
        const auto band = FindBand(basLogGlobals::db(), QString::fromLatin1(c.gender), c.distance);
        ASSERT_EQ(band.has_value(), c.found);
        if (c.found) {
            EXPECT_DOUBLE_EQ(band->ratingChange, c.rating);
            EXPECT_DOUBLE_EQ(band->slopeChange, c.slope);
        }
    }
    // A table that cannot be read is a failure, not "no band".
    basLogGlobals::gcnDatabase.reset();
    EXPECT_THROW(FindBand(basLogGlobals::db(), QStringLiteral("Men"), 10), basDatabase::DbError);
}
