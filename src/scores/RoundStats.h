#pragma once

#include <QString>
#include <QVector>

#include <array>
#include <optional>

// Everything the score details view and the printed round details show of one
// round, worked out in one place from the stored rows, so that the screen and
// the paper can never disagree.
namespace RoundStats {

constexpr int kHoles = 18;

// One ScoreDetails row of the round; a value not recorded (NULL) is empty.
struct HoleRow {
    int hole = 0;
    std::optional<int> score;
    std::optional<int> putts;
    std::optional<int> par;     // the par stored with the round
    std::optional<int> fairway; // 1 hit, 0 missed, -1 none recorded
};

// One CourseDetails row of the course and tees the round was played on.
struct CourseHole {
    int hole = 0;
    std::optional<int> par;
    std::optional<int> yards;
    std::optional<int> handicap; // the hole's stroke index
};

// The round's ScoreLog row.
struct RoundRow {
    QString holes;
    QString type;
    QString used;
    std::optional<int> score;
    std::optional<int> adjustedScore;
    std::optional<int> penalties;
    std::optional<int> lostBalls;
    std::optional<int> bunkers;
    std::optional<int> sandSaves;
    std::optional<int> attemptedSaves;
};

// The highlight of a score cell by the score against the par stored with the round.
enum class Highlight { None, Par, Birdie, Eagle };

struct HoleFigures {
    QString score; // empty when not recorded
    QString putts;
    bool fairwayHit = false;
    bool fairwayShown = true; // no fairway on a par 3
    Highlight highlight = Highlight::None;
    QString toolTip; // "Par 4, 385 yards, Handicap 7"; empty without course data
};

struct Figures {
    bool roundFound = false; // the ScoreLog row was there
    bool hasHoles = false;   // the round has hole rows (then the sums and statistics apply)

    QString type;          // "Away", "Home", "Tournament"; empty for anything else
    QString excluded;      // "Yes" / "No"; empty without the round's row
    QString holes;         // "18-holes", ...
    QString adjustedScore; // the stored adjusted score when not 0
    QString grossScore;    // the stored Score when not 0
    // The round statistics recorded with the round; empty when not recorded (-1 or NULL).
    QString penalties, lostBalls, totalBunkers, sandSaves, attemptedSaves;

    std::array<HoleFigures, kHoles> hole;
    bool frontPlayed = false; // some hole of the nine has a score
    bool backPlayed = false;
    int out = 0, in = 0, outPutts = 0, inPutts = 0;

    // The statistics of the holes with a score.
    int onePutts = 0, twoPutts = 0, threePlusPutts = 0, chipIns = 0;
    int eagles = 0, birdies = 0, pars = 0, bogeys = 0, doubleBogeys = 0, tripleBogeys = 0, others = 0;
    QString greens;                    // "38.9%", "N/A" without a hole of par 3 to 5
    QString fairways;                  // "N/A" without a hole of par 4 or 5
    QString avgPar3, avgPar4, avgPar5; // "##0.0"; "0.0" when no such hole was played

    int total() const { return out + in; }
    int totalPutts() const { return outPutts + inPutts; }
};

// A value label's name and its text.
struct Value {
    const char* name;
    QString text;
};
// The statistics of the holes, by the names of their value labels (lblOnePutts,
// lblGreens, ... lblOthers), in the order they are shown; empty texts when the
// round has no hole rows.
QVector<Value> StatisticTexts(const Figures& f);
// The round statistics recorded with the round (lblPenalties ... lblAttemptedSaves).
QVector<Value> RecordedTexts(const Figures& f);

// The figures of a round: its ScoreLog row (none when it is missing), its hole
// rows and the hole data of its course and tees. Rows whose Hole lies outside
// 1-18 are passed over. The statistics take each hole's par from the course
// data; a hole without it still counts its putts, but no par-dependent figure.
Figures Compute(const std::optional<RoundRow>& round, const QVector<HoleRow>& holes, const QVector<CourseHole>& course);

} // namespace RoundStats
