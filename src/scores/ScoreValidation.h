#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <optional>

// The checks a round passes before it is saved, on the texts of the score
// entry window's boxes. No window here: the window reads its boxes into an
// Entry, shows the message of a failed check and moves the focus it names.
namespace ScoreValidation {

constexpr int kHoles = 18;

// Type of round: the index of the option button (none: -1).
enum Type { NoType = -1, Away = 0, Home = 1, Tournament = 2 };

// No hole with a fairway box.
constexpr std::array<int, kHoles> kNoFairways = [] {
    std::array<int, kHoles> a{};
    a.fill(-1);
    return a;
}();

// Everything the score entry window holds, read from its boxes once per save.
struct Entry {
    bool editMode = false;
    QString course;
    QString tees;
    QString dateText;
    QString holes; // "18-holes", "9-holes (front)", "9-holes (back)" or empty
    QString totalScore;
    // The nine totals: the sum of the nine's holes, or typed while it has none.
    QString out, in;
    int type = NoType;
    bool exclude = false;
    QString penalties, lostBalls, totalBunkers, attemptedSaves, sandSaves;
    std::array<QString, kHoles> score;
    std::array<QString, kHoles> putts;
    // Per hole: 1 fairway hit, 0 missed, -1 no fairway box (par 3 or no hole row).
    std::array<int, kHoles> fairway = kNoFairways;
    // Whether each nine of the grid can be used for the holes played.
    bool frontUsable = true;
    bool backUsable = true;
};

// Where the focus goes after a failed check.
enum class Focus {
    Unchanged,
    Courses,
    Tees,
    Date,
    Holes,
    TotalScore,
    Penalties,
    AttemptedSaves,
    Score,
    Putts,
    Out,
    In
};

struct Failure {
    int check = 0; // 1-15 for the save's checks; 0 for a hole check
    QString message;
    Focus focus = Focus::Unchanged;
    int hole = -1; // index 0-17 for Focus::Score and Focus::Putts
};

// A typed date of play: M/d/yyyy (or with "-"), ISO yyyy-MM-dd, or M/d/yy with
// the latest year ending in yy that is not after today's year (99 is 1999, 26
// in 2026 is 2026). Invalid when it is none of these or names no real day (2/30).
QDate ParseDate(const QString& text, const QDate& today);

// The number a box holds: its leading digits, an empty box 0.
int Number(const QString& text);

// The check made when a hole's score box (leavingPutts false) or putts box
// loses the focus; nothing when the hole is fine. hole is 0-17. A score is
// checked by its value, so "00" is a zero score too.
std::optional<Failure> CheckHole(const QString& score, const QString& putts, int hole, bool leavingPutts);

// The hole checks again, over the usable nines, when Save is pressed (a save
// by its access key never leaves the box it was typed in).
std::optional<Failure> CheckHoles(const Entry& e);

// Checks 1-15 in order; the first that fails. nullopt when all pass. Beyond
// the checks of each box: an 18-hole round with details on one nine only needs
// the other nine's total (14: the back nine's In, 15: the front nine's Out).
std::optional<Failure> Validate(const Entry& e, const QDate& today);

// A nine has details when any of its score or putts boxes holds text; only
// the usable nines count.
bool FrontHasDetails(const Entry& e);
bool BackHasDetails(const Entry& e);
// Whether hole rows are stored with the round.
bool HasDetails(const Entry& e);
// The sums of the nine's score boxes.
int FrontSum(const Entry& e);
int BackSum(const Entry& e);

// The text of a sum question: which is "front nine score", "back nine score"
// or "total score".
QString SumQuestion(const QString& which, int sum, const QString& shown);

// The boxes whose figures the save compares with the sums of the holes, in the
// order it asks about them.
enum class SumBox { Out, In, TotalScore };
struct SumAsked {
    SumBox box = SumBox::Out;
    int sum = 0;
    QString text;
};
// The question about one box, or nothing when the box agrees. A nine is asked
// about only when it has details: a nine without them keeps its typed total,
// which also counts in the total score.
std::optional<SumAsked> SumQuestionFor(const Entry& e, SumBox box);
// OK to a question: the box takes the sum, and the totals that follow it in the
// grid (Out + In into Total, Total into the total score) follow it here too.
void AcceptSum(Entry& e, const SumAsked& question);

} // namespace ScoreValidation
