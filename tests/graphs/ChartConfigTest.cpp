#include "graphs/ChartConfig.h"

#include <gtest/gtest.h>

#include <initializer_list>

using ChartConfig::PieBin;

namespace {

TEST(ChartConfigTest, IsPrime)
{
    const std::initializer_list<int> primes{3, 5, 7, 11, 13, 17, 19, 23, 29, 31};
    for (int n = 3; n <= 36; ++n)
        EXPECT_EQ(ChartConfig::IsPrime(n), std::find(primes.begin(), primes.end(), n) != primes.end()) << n;
}

TEST(ChartConfigTest, TrendAxesTable)
{
    struct Case {
        int min, max, maximum, divisions;
    };
    const Case cases[] = {
        {78, 92, 92, 14},   // up to 18: one unit a division
        {70, 88, 88, 18},   //
        {70, 89, 90, 10},   // 19, prime: grown by one, two units a division
        {70, 93, 94, 12},   // 23
        {70, 101, 102, 16}, // 31
        {70, 90, 90, 10},   // 20, even: two units a division
        {70, 106, 106, 18}, // 36
        {70, 91, 91, 7},    // 21: step 3
        {70, 95, 95, 5},    // 25: step 5
        {70, 97, 97, 9},    // 27: step 3
        {70, 105, 105, 7},  // 35: step 5
        {70, 107, 109, 13}, // 37: step 3 over 39
        {70, 108, 109, 13}, // 38
        {70, 109, 109, 13}, // 39
        {0, 41, 42, 14},    // step 3 over 42
        {0, 57, 60, 15},    // step 4 over 60
        {0, 100, 100, 10},  // the percentage trends
        {0, 113, 117, 13},  // step 9 over 117
        {0, 176, 180, 18},  // step 10 over 180
        {0, 180, 180, 18},  //
    };
    for (const Case& c : cases) {
        const auto s = ChartConfig::SetTrendAxes(c.min, c.max);
        EXPECT_EQ(s.minimum, c.min) << c.max - c.min;
        EXPECT_EQ(s.maximum, c.maximum) << c.max - c.min;
        EXPECT_EQ(s.majorDivisions, c.divisions) << c.max - c.min;
    }
}

TEST(ChartConfigTest, TrendAxesWithoutARuleStillGetWholeDivisions)
{
    // One value only: a range of one unit. Ranges no step of 3 to 10 fits
    // (121, above 180): whole steps, at most ten divisions, whatever came before.
    const auto one = ChartConfig::SetTrendAxes(85, 85);
    EXPECT_EQ(one.maximum, 86);
    EXPECT_EQ(one.majorDivisions, 1);
    for (const int r : {121, 145, 163, 175, 181, 250, 1000}) {
        const auto s = ChartConfig::SetTrendAxes(10, 10 + r);
        EXPECT_GE(s.maximum, 10 + r) << r;
        EXPECT_GE(s.majorDivisions, 1) << r;
        EXPECT_LE(s.majorDivisions, 10) << r;
        EXPECT_EQ((s.maximum - s.minimum) % s.majorDivisions, 0) << r;
    }
    EXPECT_EQ(ChartConfig::SetTrendAxes(0, 121).maximum, 130);
}

TEST(ChartConfigTest, NumbersThinOutWhenTheirLinesAreTooClose)
{
    struct Case {
        int divisions;
        double length, room;
        int stride;
    };
    const Case cases[] = {
        {18, 760, 22, 1}, // a tall chart: every line numbered (19 numbers of 40 px)
        {18, 418, 22, 1}, // 19 numbers of 22 px exactly
        {18, 417, 22, 2}, // a pixel short: every second line (10 numbers)
        {18, 230, 22, 2}, // 10 numbers of 23 px
        {18, 200, 22, 3}, // 7 numbers of 28.5 px
        {13, 250, 22, 2}, // 7 numbers (0, 2, ... 12 of 13 divisions)
        {13, 90, 22, 4},  // 4 numbers (0, 4, 8, 12)
        {13, 30, 22, 13}, // no room even for two: the lowest and the highest line
        {10, 150, 22, 2}, // the percentage trends on a small chart: every 20 %
        {1, 10, 22, 1},   // one division: both ends
        {0, 100, 22, 1},  //
        {18, 300, 0, 1},  // no measure: every line
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChartConfig::LabelStride(c.divisions, c.length, c.room), c.stride) << c.divisions << " " << c.length;
}

struct PieCase {
    std::initializer_list<int> counts;
    std::initializer_list<const char*> data;
    bool twoSmall;
};

QVector<ChartDescription::Slice> fill(std::initializer_list<int> counts)
{
    QVector<PieBin> bins;
    int total = 0;
    for (const int c : counts) {
        bins.push_back({QStringLiteral("Bin %1").arg(bins.size() + 1), c});
        total += c;
    }
    return ChartConfig::FillPie(bins, total);
}

TEST(ChartConfigTest, PieFilling)
{
    const PieCase cases[] = {
        {{1, 5, 3, 1}, {"10.0", "50.0", "30.0", "10.0"}, false},      // no slice under 10
        {{0, 1, 1, 1}, {"0", "33.3", "33.3", "33.4"}, false},         // the last takes the remainder
        {{1, 1, 1, 0}, {"33.3", "33.3", "33.3", "0"}, false},         // an empty last gets none
        {{1, 10, 8, 1}, {"5.0", "50.0", "40.0", "5.0"}, true},        // two small slices
        {{2, 10, 8, 0}, {"10.0", "50.0", "40.0", "0"}, false},        //
        {{1, 12, 7, 0}, {"5.0", "60.0", "35.0", "0"}, false},         // one small slice only
        {{1, 15}, {"6.3", "93.7"}, false},                            // halves away from zero
        {{1, 1, 0, 0, 1}, {"33.3", "33.3", "0", "0", "33.4"}, false}, //
        {{1, 1, 18, 0, 0}, {"5.0", "5.0", "90.0", "0", "0"}, true},   //
        {{0, 0, 0, 0}, {"0", "0", "0", "0"}, false},                  // nothing counted
        // Shares that all round up leave less than nothing for the last: it shows 0.0.
        {{167, 167, 167, 167, 167, 167, 1}, {"16.7", "16.7", "16.7", "16.7", "16.7", "16.7", "0.0"}, false},
    };
    for (const PieCase& c : cases) {
        const auto slices = fill(c.counts);
        ASSERT_EQ(slices.size(), static_cast<int>(c.data.size()));
        int i = 0;
        for (const char* d : c.data) {
            EXPECT_EQ(slices[i].data, QString::fromLatin1(d)) << i;
            EXPECT_GE(slices[i].value, 0.0);
            ++i;
        }
        EXPECT_EQ(ChartConfig::TwoSmallSlices(slices), c.twoSmall) << c.data.begin()[0];
    }
}

TEST(ChartConfigTest, SmallSlicesMoveIntoTheLegendOnlyWithTwoOfThem)
{
    QVector<PieBin> bins{{QStringLiteral("Birdies"), 1},
                         {QStringLiteral("Pars"), 10},
                         {QStringLiteral("Bogeys"), 8},
                         {QStringLiteral("Others   "), 1}};
    auto slices = ChartConfig::FillPie(bins, 20);
    EXPECT_EQ(slices[0].legend, QStringLiteral("Birdies (5.0%)  "));
    EXPECT_FALSE(slices[0].labelShown);
    EXPECT_EQ(slices[1].legend, QStringLiteral("Pars"));
    EXPECT_TRUE(slices[1].labelShown);
    EXPECT_EQ(slices[1].label, QStringLiteral("50.0%"));
    EXPECT_EQ(slices[3].legend, QStringLiteral("Others (5.0%)  "));

    // One small slice keeps its label and its legend text, trailing blanks included.
    bins[3].count = 0;
    bins[2].count = 7;
    bins[1].count = 12;
    slices = ChartConfig::FillPie(bins, 20);
    EXPECT_EQ(slices[0].legend, QStringLiteral("Birdies"));
    EXPECT_TRUE(slices[0].labelShown);
    EXPECT_EQ(slices[0].label, QStringLiteral("5.0%"));
    EXPECT_EQ(slices[3].legend, QStringLiteral("Others   "));
    // An empty slice has no room for a label.
    EXPECT_FALSE(slices[3].labelShown);

    // A slice of exactly 10 is not small.
    QVector<ChartDescription::Slice> ten =
        ChartConfig::FillPie({{QStringLiteral("A"), 1}, {QStringLiteral("B"), 1}, {QStringLiteral("C"), 8}}, 10);
    ChartConfig::SetPieLabels(ten, true);
    EXPECT_TRUE(ten[0].labelShown);
    EXPECT_EQ(ten[0].legend, QStringLiteral("A"));
}

} // namespace
