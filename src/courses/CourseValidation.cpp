#include "courses/CourseValidation.h"

#include "common/Format.h"

#include <algorithm>
#include <bitset>

namespace CourseValidation {

namespace {

// Pasted text bypasses the key filters and may hold any number; a bound this
// far above any real figure keeps sums and conversions in range.
constexpr double kLargest = 99999999.0;

int firstIndex(Nine nine)
{
    return nine == Nine::Front ? 0 : 9;
}

bool slopeInRange(const QString& text)
{
    const int slope = WholeNumber(text);
    return slope >= kMinSlope && slope <= kMaxSlope;
}

// The hole handicaps of the holes with details must be distinct values from 1
// to the number of those holes: 1-18 over both nines, 1-9 over a single nine.
bool handicapsAreDistinct(const CourseEntry& entry, bool front, bool back)
{
    if (!front && !back)
        return true;
    const int holes = (front && back) ? 18 : 9;
    std::bitset<19> seen;
    for (int i = 0; i < kHoles; ++i) {
        const bool inFront = i < 9;
        if ((inFront && !front) || (!inFront && !back))
            continue;
        const int h = WholeNumber(entry.hdcp[static_cast<size_t>(i)]);
        if (h < 1 || h > holes || seen.test(static_cast<size_t>(h)))
            return false;
        seen.set(static_cast<size_t>(h));
    }
    return true;
}

// The name of a new course or tees as typed, or of an edited one as stored.
QString nameTaken(const CourseEntry& entry, const QString& name)
{
    return entry.editMode ? name : name.trimmed();
}

// A nine's rating and slope pair, tested when either box holds a value.
int checkPair(const QString& rating, const QString& slope, int ratingMissing, int slopeMissing, int slopeRange)
{
    if (!HasRating(rating) && slope.isEmpty())
        return Valid;
    if (!HasRating(rating))
        return ratingMissing;
    if (slope.isEmpty())
        return slopeMissing;
    if (!slopeInRange(slope))
        return slopeRange;
    return Valid;
}

} // namespace

QString CourseName(const CourseEntry& entry)
{
    return nameTaken(entry, entry.course);
}

QString TeesName(const CourseEntry& entry)
{
    return nameTaken(entry, entry.tees);
}

bool HasRating(const QString& text)
{
    return RatingTenths(text) > 0;
}

int WholeNumber(const QString& text)
{
    const double v = std::clamp(Format::numericPrefix(text), -kLargest, kLargest);
    return static_cast<int>(v);
}

int RatingTenths(const QString& text)
{
    return Format::roundToTenths(std::clamp(Format::numericPrefix(text), -kLargest / 10, kLargest / 10));
}

QString HoleFiguresFault(const CourseEntry& entry)
{
    struct Figure {
        const std::array<QString, kHoles>* boxes;
        const char* name;
        int low;
        int high;
    };
    const Figure figures[] = {{&entry.par, "par", kMinPar, kMaxPar},
                              {&entry.yards, "yards", kMinYards, kMaxYards},
                              {&entry.hdcp, "handicap", 1, kHoles}};
    for (int i = 0; i < kHoles; ++i) {
        for (const Figure& f : figures) {
            const QString& text = (*f.boxes)[static_cast<size_t>(i)];
            if (text.isEmpty())
                continue;
            // The whole text must be the number: "4350" is no par, nor is "4x".
            bool whole = false;
            const int value = text.toInt(&whole);
            if (!whole || value < f.low || value > f.high)
                return QStringLiteral("Hole %1: %2 %3 is not possible (%4 to %5).")
                    .arg(i + 1)
                    .arg(QLatin1String(f.name), text)
                    .arg(f.low)
                    .arg(f.high);
        }
    }
    return {};
}

NineState StateOf(const CourseEntry& entry, Nine nine)
{
    int empty = 0;
    const int first = firstIndex(nine);
    for (int i = first; i < first + 9; ++i) {
        const auto k = static_cast<size_t>(i);
        empty += entry.par[k].isEmpty() + entry.hdcp[k].isEmpty() + entry.yards[k].isEmpty();
    }
    if (empty == 0)
        return NineState::Complete;
    return empty == 27 ? NineState::Empty : NineState::Partial;
}

int ValidateCourse(const CourseEntry& e, bool withoutDetails)
{
    if (CourseName(e).isEmpty())
        return CourseEmpty;
    if (TeesName(e).isEmpty())
        return TeesEmpty;
    if (!e.editMode && e.alreadyStored)
        return AlreadyStored;

    bool frontDetails = false;
    bool backDetails = false;
    if (!withoutDetails) {
        const NineState front = StateOf(e, Nine::Front);
        if (front == NineState::Partial)
            return FrontNinePartial;
        const NineState back = StateOf(e, Nine::Back);
        if (back == NineState::Partial)
            return BackNinePartial;
        frontDetails = front == NineState::Complete;
        backDetails = back == NineState::Complete;
        if (!handicapsAreDistinct(e, frontDetails, backDetails))
            return HoleHandicaps;
    }

    if (!HasRating(e.overallRating) && !HasRating(e.frontRating) && !HasRating(e.backRating))
        return NoRating;
    if (e.overallSlope.isEmpty() && e.frontSlope.isEmpty() && e.backSlope.isEmpty())
        return NoSlope;

    if (HasRating(e.overallRating)) {
        if (e.overallSlope.isEmpty())
            return OverallSlopeMissing;
        if (!slopeInRange(e.overallSlope))
            return OverallSlopeRange;
    }
    // Every nine that is rated at all gets its pair checked, whatever the other
    // pairs hold: a nine's rating is what a 9-hole round is scored against.
    if (int code = checkPair(e.frontRating, e.frontSlope, FrontRatingMissing, FrontSlopeMissing, FrontSlopeRange))
        return code;
    if (int code = checkPair(e.backRating, e.backSlope, BackRatingMissing, BackSlopeMissing, BackSlopeRange))
        return code;

    if (!e.frontSlope.isEmpty() && !e.backSlope.isEmpty()) {
        if (e.overallSlope.isEmpty())
            return OverallSlopeMissing;
        if (!HasRating(e.overallRating))
            return OverallRatingMissing;
    }
    return (frontDetails || backDetails) ? Valid : ValidNoDetails;
}

int NineSum(const std::array<QString, kHoles>& boxes, Nine nine)
{
    int sum = 0;
    const int first = firstIndex(nine);
    for (int i = first; i < first + 9; ++i)
        sum += WholeNumber(boxes[static_cast<size_t>(i)]);
    return sum;
}

QString SumText(int sum)
{
    return sum >= 1 ? QString::number(sum) : QString();
}

} // namespace CourseValidation
