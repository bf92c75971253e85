/*
 * Does the arithmetic of the two calculators: a course handicap from an index and a slope, and an
 * estimated rating and slope for unrated tees from their yardage gap to the rated tees and a band
 * read from UnratedTees. Halves round to even throughout, and a whole result that does not fit a
 * signed 16-bit value throws CalculationError. An estimate runs GapBetween, then FindBand with the
 * gap's distance, then EstimateTees with both.
 */
#include "courses/Calculators.h"

#include "data/basDatabase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Calculators {

namespace {

// A gap above these yards is halved before the band lookup, and EstimateTees doubles the band's
// changes back.
constexpr int kMenHalvingAbove = 802;
constexpr int kWomenHalvingAbove = 1250;

// The whole numbers of the calculators are signed 16-bit.
int toShort(double value)
{
    if (!std::isfinite(value) || value < std::numeric_limits<short>::min() || value > std::numeric_limits<short>::max())
        throw CalculationError("number out of range");
    return static_cast<int>(value);
}

} // namespace

double roundHalfEven(double value)
{
    const double nearest = std::round(value); // halves away from zero
    // Examples: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2; 2.4 falls through to std::round and gives
    // 2.
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return nearest;
}

bool RatingGiven(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

int CourseHandicap(double index, double slope)
{
    if (!std::isfinite(index) || !std::isfinite(slope))
        throw CalculationError("not a number");
    // Whole tenths times a whole slope is exact in a double, and so is the
    // quotient when it is a half: the rounding sees the true half.
    const double tenths = std::round(index * 10.0);
    // Example: index 12.3 and slope 125 give 123 * 125 / 1130 = 13.6, which rounds to 14.
    return toShort(roundHalfEven(tenths * slope / 1130.0));
}

YardageGap GapBetween(const QString& gender, double ratedYards, double unratedYards)
{
    YardageGap gap;
    // Rated 6500 and unrated 6200 give 300 to subtract; rated 6200 and unrated 6500 give -300,
    // which becomes 300 with add set.
    int d = toShort(roundHalfEven(ratedYards - unratedYards));
    if (d < 0) {
        gap.add = true;
        d = -d;
    }
    // Any gender text other than exactly "Women" takes the men's limit.
    const int halvingAbove = gender == QLatin1String("Women") ? kWomenHalvingAbove : kMenHalvingAbove;
    if (d > halvingAbove) {
        gap.halved = true;
        // For men, 900 yards halves to 450, and 901 halves to 450.5, which rounds to 450.
        d = static_cast<int>(roundHalfEven(d / 2.0));
    }
    gap.distance = d;
    return gap;
}

std::optional<Band> FindBand(const basDatabase::Connection* cn, const QString& gender, int distance)
{
    if (!cn)
        throw basDatabase::DbError(0, QStringLiteral("The rating and slope bands cannot be read."));
    const auto rs = basDatabase::Rows(
        *cn, QStringLiteral("SELECT * FROM UnratedTees WHERE Gender = ? AND MinDistance <= ? AND MaxDistance >= ?"),
        {gender, distance, distance}, QStringLiteral("The rating and slope bands cannot be read."));
    // With no band covering the distance, the result is nullopt, so the caller can tell it apart
    // from a change of zero.
    if (rs->eof())
        return std::nullopt;
    Band band;
    band.ratingChange = rs->real(QStringLiteral("RatingChange"));
    band.slopeChange = rs->real(QStringLiteral("SlopeChange"));
    return band;
}

Estimate EstimateTees(double rating, double slope, const YardageGap& gap, const Band& band)
{
    const double factor = gap.halved ? 2.0 : 1.0;
    const double ratingChange = band.ratingChange * factor;
    // The slope change is rounded after doubling; the rating change is not rounded.
    const double slopeChange = roundHalfEven(band.slopeChange * factor);
    const double sign = gap.add ? 1.0 : -1.0;
    Estimate estimate;
    estimate.rating = rating + sign * ratingChange;
    if (!std::isfinite(estimate.rating))
        throw CalculationError("not a number");
    // Example: rating 70.1, slope 120, add and halved, with a band of 0.6 and 2.5, give rating
    // 71.3 and slope 125.
    estimate.slope = toShort(roundHalfEven(slope + sign * slopeChange));
    return estimate;
}

} // namespace Calculators
