#pragma once

#include <QString>
#include <QVector>

#include <optional>

// Equitable Stroke Control and the handicap differential of a round. Pure
// functions on whole numbers: ratings, indexes and differentials are in
// tenths, so nothing depends on how a binary float happens to round.
namespace Esc {

// A hole of the round as its ScoreDetails row holds it.
struct HoleScore {
    int score = 0;
    int par = 0;
};

// The index a golfer without one is treated as having: 40.4 for women ("F"),
// 36.4 for everyone else, in tenths.
int IndexWithoutHandicapTenths(const QString& gender);

// The course handicap: index × slope ÷ 113, rounded down (toward minus
// infinity, so -2.12 gives -3). indexTenths is none when the golfer has no
// index yet, and then the gender's no-index value stands in for it.
int CourseHandicap(std::optional<int> indexTenths, const QString& gender, int slope);

// The most a hole may count for. One table serves 9 and 18 holes: at 9 or less
// the hole's par + 2, then 7, 8, 9 and 10 from 10, 20, 30 and 40 up.
int MaximumOnHole(int courseHandicap, int par);

// The adjusted score: the total score less what the holes with rows score above
// their maximum. Holes without a row are not adjusted (no rows: the total stands).
int CalcAdjustedScore(int totalScore, const QVector<HoleScore>& holes, int courseHandicap);

// The slope that applies to the holes played (read as RoundCodes reads them):
// "18-holes" the overall slope, "9-holes (front)" the front's, "9-holes (back)"
// the back's; none for any other text.
std::optional<int> SlopeForHoles(const QString& holes, int overallSlope, int frontSlope, int backSlope);

// The course handicap for the holes played, with the slope SlopeForHoles picks
// from the tees as stored now; 0 (the par + 2 limit) for any other holes text.
int CourseHandicapForHoles(std::optional<int> indexTenths, const QString& gender, const QString& holes,
                           int overallSlope, int frontSlope, int backSlope);

// The differential in tenths: (adjusted - rating) × 113 ÷ slope rounded to one
// decimal, halves away from zero, on the exact value (73 at 67.2/116 is exactly
// 5.65 and gives 5.7). None for a slope of 0 or less, which cannot be divided by.
std::optional<int> DifferentialTenths(int adjustedScore, int ratingTenths, int slope);

} // namespace Esc
