#include "scores/Esc.h"

#include <gtest/gtest.h>

using namespace Esc;

TEST(EscTest, CourseHandicapIsTheFloorOfIndexTimesSlopeOver113)
{
    struct Case {
        std::optional<int> indexTenths;
        QString gender;
        int slope;
        int expected;
    };
    const QVector<Case> cases{
        {std::nullopt, QStringLiteral("M"), 113, 36}, // no index: 36.4 for a man
        {std::nullopt, QStringLiteral("M"), 125, 40}, // 40.27
        {std::nullopt, QString(), 113, 36},           // unknown gender counts as a man
        {std::nullopt, QStringLiteral("F"), 113, 40}, // 40.4 for a woman
        {std::nullopt, QStringLiteral("F"), 98, 35},  // 35.04
        {89, QStringLiteral("M"), 126, 9},            // 9.92
        {90, QStringLiteral("M"), 126, 10},           // 10.04
        {124, QStringLiteral("M"), 130, 14},          // 14.27
        {113, QStringLiteral("M"), 100, 10},          // exactly 10: no float may make it 9.999
        {-20, QStringLiteral("M"), 120, -3},          // floor of -2.12
        {0, QStringLiteral("F"), 113, 0},             // an index of 0 is an index, not "none"
    };
    for (const Case& c : cases)
        EXPECT_EQ(CourseHandicap(c.indexTenths, c.gender, c.slope), c.expected)
            << c.indexTenths.value_or(-1) << " at " << c.slope;
}

TEST(EscTest, OneMaximumTableServesNineAndEighteenHoles)
{
    struct Case {
        int courseHandicap;
        int par;
        int expected;
    };
    const QVector<Case> cases{{-3, 3, 5}, {0, 4, 6},  {9, 5, 7},  {10, 3, 7},  {19, 5, 7}, {20, 3, 8},
                              {29, 4, 8}, {30, 4, 9}, {39, 4, 9}, {40, 3, 10}, {54, 5, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(MaximumOnHole(c.courseHandicap, c.par), c.expected) << c.courseHandicap << " par " << c.par;

    // The nine's own slope with the full index: front 113 and back 126 at 9.0 fall in different bands.
    EXPECT_EQ(CourseHandicapForHoles(90, QStringLiteral("M"), QStringLiteral("9-holes (front)"), 140, 113, 126), 9);
    EXPECT_EQ(CourseHandicapForHoles(90, QStringLiteral("M"), QStringLiteral("9-holes (back)"), 140, 113, 126), 10);
    EXPECT_EQ(CourseHandicapForHoles(90, QStringLiteral("M"), QStringLiteral("18-holes"), 140, 113, 126), 11);
    EXPECT_EQ(CourseHandicapForHoles(300, QStringLiteral("M"), QStringLiteral("27-holes"), 140, 113, 126), 0);
}

TEST(EscTest, AdjustedScoreCapsOnlyTheHolesWithRows)
{
    // Index 12.4 at slope 130: course handicap 14, at most 7 a hole; an 8 and a 9 give 95 - 3.
    const int ch = CourseHandicap(124, QStringLiteral("M"), 130);
    const QVector<HoleScore> holes{{4, 4}, {8, 5}, {9, 4}, {7, 3}, {5, 5}};
    EXPECT_EQ(CalcAdjustedScore(95, holes, ch), 92);

    // At 9 or less the limit is par + 2: a 6 on a par 3 gives back 1, a 7 on a par 5 nothing.
    EXPECT_EQ(CalcAdjustedScore(80, {{6, 3}, {7, 5}, {9, 4}}, 9), 80 - 1 - 3);
    EXPECT_EQ(CalcAdjustedScore(80, {{6, 3}}, -3), 79);

    // Without hole rows the entered total stands, however high.
    EXPECT_EQ(CalcAdjustedScore(151, {}, 14), 151);
}

TEST(EscTest, DifferentialRoundsTheExactValueHalfAwayFromZero)
{
    struct Case {
        int adjusted;
        int ratingTenths;
        int slope;
        int expectedTenths;
    };
    const QVector<Case> cases{
        {92, 721, 130, 173},  // 17.2977
        {102, 720, 120, 283}, // exactly 28.25
        {73, 672, 116, 57},   // exactly 5.65 (a float holds 5.6499...)
        {61, 668, 116, -57},  // exactly -5.65
        {70, 712, 118, -11},  // -1.149
        {36, 358, 113, 2},    // .2
        {72, 720, 130, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DifferentialTenths(c.adjusted, c.ratingTenths, c.slope), c.expectedTenths)
            << c.adjusted << " at " << c.ratingTenths << "/" << c.slope;
}

TEST(EscTest, ASlopeOfZeroIsRefused)
{
    EXPECT_FALSE(DifferentialTenths(90, 720, 0).has_value());
    EXPECT_FALSE(DifferentialTenths(90, 720, -113).has_value());
}
