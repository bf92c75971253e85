/*
 * Whole-number arithmetic for Equitable Stroke Control and handicap differentials, with indexes
 * and ratings in tenths. The course handicap is index × slope rounded down, done as floorDiv over
 * 1130 (113 × 10 for tenths). The adjusted score subtracts what each hole scores above
 * MaximumOnHole. The differential is computed exactly in tenths and rounded by roundHalfAway, so
 * no float rounding enters.
 */
#include "scores/Esc.h"

#include "data/RoundCodes.h"

#include <cstdint>

namespace Esc {

namespace {

// Quotient rounded toward minus infinity (C++ division truncates toward zero).
std::int64_t floorDiv(std::int64_t num, std::int64_t den)
{
    // -7 / 2 truncates to -3 with remainder -1; the signs differ, so q becomes -4.
    std::int64_t q = num / den;
    // An exact quotient, or one with both signs alike, is already the floor.
    if ((num % den != 0) && ((num < 0) != (den < 0)))
        --q;
    return q;
}

// Quotient of a positive denominator rounded to the nearest whole, halves away from zero.
std::int64_t roundHalfAway(std::int64_t num, std::int64_t den)
{
    // Rounds the magnitude, adding half of den before dividing: 6554 / 116 is 56.5, (13108 + 116)
    // / 232 = 57. The sign is put back afterwards, so halves go away from zero either way.
    const std::int64_t magnitude = (2 * (num < 0 ? -num : num) + den) / (2 * den);
    return num < 0 ? -magnitude : magnitude;
}

} // namespace

int IndexWithoutHandicapTenths(const QString& gender)
{
    // Only the exact text "F" gets 40.4; any other text, empty included, gets 36.4.
    return gender == QLatin1String("F") ? 404 : 364;
}

int CourseHandicap(std::optional<int> indexTenths, const QString& gender, int slope)
{
    const int index = indexTenths.value_or(IndexWithoutHandicapTenths(gender));
    // Index 12.3 (123 tenths) at slope 125: 15375 / 1130 is 13.6, giving 13. The 64-bit product
    // cannot overflow for int inputs.
    return static_cast<int>(floorDiv(static_cast<std::int64_t>(index) * slope, 1130));
}

int MaximumOnHole(int courseHandicap, int par)
{
    // The bands go by upper bound: 9 or less, 10 to 19, 20 to 29, 30 to 39, then 40 and up.
    if (courseHandicap <= 9)
        return par + 2;
    if (courseHandicap <= 19)
        return 7;
    if (courseHandicap <= 29)
        return 8;
    if (courseHandicap <= 39)
        return 9;
    return 10;
}

int CalcAdjustedScore(int totalScore, const QVector<HoleScore>& holes, int courseHandicap)
{
    int over = 0;
    for (const HoleScore& h : holes) {
        const int maximum = MaximumOnHole(courseHandicap, h.par);
        // Only scores above the maximum count; a hole under its maximum adds nothing back.
        if (h.score > maximum)
            over += h.score - maximum;
    }
    return totalScore - over;
}

std::optional<int> SlopeForHoles(const QString& holes, int overallSlope, int frontSlope, int backSlope)
{
    switch (RoundCodes::holesOf(holes)) {
    case RoundCodes::Holes::Eighteen: return overallSlope;
    case RoundCodes::Holes::Front: return frontSlope;
    case RoundCodes::Holes::Back: return backSlope;
    case RoundCodes::Holes::None: break;
    }
    return std::nullopt;
}

int CourseHandicapForHoles(std::optional<int> indexTenths, const QString& gender, const QString& holes,
                           int overallSlope, int frontSlope, int backSlope)
{
    const auto slope = SlopeForHoles(holes, overallSlope, frontSlope, backSlope);
    // Unknown holes text gives 0, which MaximumOnHole treats as the par + 2 band.
    return slope ? CourseHandicap(indexTenths, gender, *slope) : 0;
}

std::optional<int> DifferentialTenths(int adjustedScore, int ratingTenths, int slope)
{
    if (slope <= 0)
        return std::nullopt;
    // In tenths: (adjusted × 10 - rating) × 113 ÷ slope, exactly.
    const std::int64_t num = (static_cast<std::int64_t>(adjustedScore) * 10 - ratingTenths) * 113;
    // 73 at 67.2/116: (730 - 672) × 113 = 6554, and 6554 over 116 rounds to 57 tenths, that is
    // 5.7.
    return static_cast<int>(roundHalfAway(num, slope));
}

} // namespace Esc
