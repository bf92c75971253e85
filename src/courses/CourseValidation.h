#pragma once

#include <QString>

#include <array>

// What the course entry window holds when Save is pressed, and the checks made
// on it. Everything here works on the texts of the boxes, read the way entry
// boxes are read: the numeric prefix of the text, an empty box counting 0.
namespace CourseValidation {

constexpr int kHoles = 18;

struct CourseEntry {
    QString course;
    QString tees;
    bool editMode = false;
    // New mode only: CourseLog already holds this course and these tees.
    bool alreadyStored = false;
    // Hole boxes by index: 0 is hole 1, 17 is hole 18.
    std::array<QString, kHoles> par;
    std::array<QString, kHoles> yards;
    std::array<QString, kHoles> hdcp;
    QString overallRating;
    QString overallSlope;
    QString frontRating;
    QString frontSlope;
    QString backRating;
    QString backSlope;
};

// The result codes of ValidateCourse.
enum Code : int {
    Valid = 0,          // at least one nine has details: save with details
    ValidNoDetails = 1, // neither nine has details: save without details
    CourseEmpty = -1,
    TeesEmpty = -2,
    OverallRatingMissing = -3,
    OverallSlopeMissing = -4,
    FrontNinePartial = -5,
    OverallSlopeRange = -6,
    HoleHandicaps = -7,
    FrontRatingMissing = -8,
    FrontSlopeMissing = -9,
    BackRatingMissing = -10,
    BackSlopeMissing = -11,
    FrontSlopeRange = -12,
    BackSlopeRange = -13,
    BackNinePartial = -14,
    NoRating = -15,
    NoSlope = -16,
    AlreadyStored = -17,
};

enum class Nine { Front, Back };
enum class NineState { Empty, Complete, Partial };

// A nine has details when all 27 of its boxes hold text, none when all are empty.
NineState StateOf(const CourseEntry& entry, Nine nine);

// The course and tees names the checks and the save take. A new course's names
// lose the blanks at either end, which no list shows, so that they cannot make
// a look-alike of a stored course (a name of blanks only is empty); an edited
// course keeps its names exactly as stored, so that they find their own rows.
QString CourseName(const CourseEntry& entry);
QString TeesName(const CourseEntry& entry);

// Whether a rating box holds a rating: a value above 0 in the tenths a rating
// is kept in. Anything else is as empty as an empty box: a text without a
// digit ("." alone), and a rating of 0 or below (".04" is kept as 0), which
// the stored course would read as not rated and which no round could use.
bool HasRating(const QString& text);

// Checks the entry in the order that decides which single message the user
// sees. withoutDetails: the user has agreed to save without hole details after
// being told a nine is partly filled; the hole checks are then skipped and the
// remaining checks still run, so a valid entry gives ValidNoDetails.
int ValidateCourse(const CourseEntry& entry, bool withoutDetails = false);

// A box read as a whole number (the numeric prefix, truncated), kept within a
// range no sum of 18 boxes can overflow.
int WholeNumber(const QString& text);
// A rating box read as whole tenths, rounded half away from zero.
int RatingTenths(const QString& text);

// The sum of a nine's boxes (holes 1-9 or 10-18 of the array), and the text its
// Out or In label shows: empty when the sum is below 1.
int NineSum(const std::array<QString, kHoles>& boxes, Nine nine);
QString SumText(int sum);

// The hole figures a scorecard can have: a par of 3 to 6 (what the par box's
// filter lets through), 1 to 999 yards (the yards box's three digits; the
// longest holes played measure a little over 900) and a stroke index of 1 to 18.
constexpr int kMinPar = 3;
constexpr int kMaxPar = 6;
constexpr int kMinYards = 1;
constexpr int kMaxYards = 999;

// Empty when every hole figure the entry holds is one a scorecard can have;
// else a sentence naming the first hole and figure that is not. The course
// store refuses to write hole details that fail here, whatever put them in
// the boxes.
QString HoleFiguresFault(const CourseEntry& entry);

// The slope range the handicap system allows.
constexpr int kMinSlope = 55;
constexpr int kMaxSlope = 155;

} // namespace CourseValidation
