#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

namespace basDatabase {
class Connection;
}

// The arithmetic of the two calculators of the Tools menu: the rating and
// slope estimate for unrated tees, and the course handicap of an index.
namespace Calculators {

// A result that does not fit the whole numbers the calculators work in
// (signed 16 bits), or a value that is not a number.
class CalculationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double value);

// The golfer's course handicap on tees of the given slope: index x slope / 113,
// halves to even. The index is taken in whole tenths, so a result that is an
// exact half in decimals is an exact half here too.
int CourseHandicap(double index, double slope);

// Whether the rated tees' rating box holds a number to start from: a text
// without a digit (".", "-", blanks) is as empty as an empty box. Any number
// is one, 0 and below included, as the estimate keeps to no range.
bool RatingGiven(const QString& text);

// The yardage difference looked up in UnratedTees.
struct YardageGap {
    int distance = 0;    // the (possibly halved) difference, never negative
    bool add = false;    // the unrated tees are longer: the changes are added
    bool halved = false; // the difference was halved: the changes are doubled
};

// d = rated minus unrated yards, whole, halves to even; a negative d means the
// unrated tees are longer. Beyond 802 yards (men) or 1250 yards (women) the
// bands end, so half the difference is looked up and the change doubled.
// gender is "Men" or "Women".
YardageGap GapBetween(const QString& gender, double ratedYards, double unratedYards);

// One UnratedTees band's changes, as stored.
struct Band {
    double ratingChange = 0;
    double slopeChange = 0;
};

// The first UnratedTees band of the gender that holds the distance, or nothing
// when none does. Throws basDatabase::DbError when the table cannot be read.
std::optional<Band> FindBand(const basDatabase::Connection* cn, const QString& gender, int distance);

struct Estimate {
    double rating = 0; // shown as "###.0"
    int slope = 0;
};

// The estimate for the unrated tees from the rated tees' rating and slope.
Estimate EstimateTees(double rating, double slope, const YardageGap& gap, const Band& band);

} // namespace Calculators
