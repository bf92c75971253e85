/*
 * Tests the formatting helpers: tenths shown with or without a leading zero, rounding of decimal
 * values to tenths, short month/day/year dates in both directions, and reading the numeric start
 * of a string.
 */
#include "common/Format.h"

#include <gtest/gtest.h>

TEST(FormatTest, TenthsAndOneDecimal)
{
    struct Case {
        int tenths;
        const char* hash;
        const char* zero;
    };
    // The hash column drops the zero before the point, so 5 tenths gives ".5", while the zero
    // column keeps it as "0.5"; values of one unit or more look the same in both.
    const Case cases[] = {
        {5, ".5", "0.5"},      {-2, "-.2", "-0.2"},   {0, ".0", "0.0"},
        {123, "12.3", "12.3"}, {-76, "-7.6", "-7.6"}, {364, "36.4", "36.4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format::tenths(c.tenths), QString::fromLatin1(c.hash));
        EXPECT_EQ(Format::tenthsWithZero(c.tenths), QString::fromLatin1(c.zero));
    }
}

TEST(FormatTest, RoundingIsHalfAwayFromZeroOnTheDecimalValue)
{
    EXPECT_EQ(Format::roundToTenths(5.65), 57);
    EXPECT_EQ(Format::roundToTenths(28.25), 283);
    EXPECT_EQ(Format::roundToTenths(-0.25), -3);
    EXPECT_EQ(Format::roundToTenths(0.04999), 0);
    // 73 - 67.2 is 5.8, times 113 is 655.4, and divided by 116 is 5.65 in decimal, so it must
    // round to 57 just as the literal 5.65 does above.
    EXPECT_EQ(Format::roundToTenths((73 - 67.2) * 113 / 116), 57);
    EXPECT_EQ(Format::oneDecimal(0.45), QStringLiteral(".5"));
    EXPECT_EQ(Format::percent(0.125), QStringLiteral("12.5%"));
}

TEST(FormatTest, DatesAndNumericPrefix)
{
    EXPECT_EQ(Format::shortDate(QDate(2024, 3, 7)), QStringLiteral("3/7/2024"));
    EXPECT_EQ(Format::parseDate(QStringLiteral("3/7/2024")), QDate(2024, 3, 7));
    EXPECT_EQ(Format::parseDate(QStringLiteral("2024-03-07")), QDate(2024, 3, 7));
    EXPECT_FALSE(Format::parseDate(QStringLiteral("2/30/2024")).isValid());
    // A two-digit year is refused rather than expanded.
    EXPECT_FALSE(Format::parseDate(QStringLiteral("3/7/24")).isValid());
    // Reading stops at the second point, so "7.2.3" yields 7.2.
    EXPECT_DOUBLE_EQ(Format::numericPrefix(QStringLiteral("7.2.3")), 7.2);
    EXPECT_DOUBLE_EQ(Format::numericPrefix(QStringLiteral("")), 0.0);
    EXPECT_DOUBLE_EQ(Format::numericPrefix(QStringLiteral("12abc")), 12.0);
    EXPECT_DOUBLE_EQ(Format::numericPrefix(QStringLiteral(".5")), 0.5);
    EXPECT_DOUBLE_EQ(Format::numericPrefix(QStringLiteral("-.1")), -0.1);
}
