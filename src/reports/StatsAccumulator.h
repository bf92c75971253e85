#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

// The golfer statistics gathered over a set of rounds and their hole rows in
// one pass. Every counter is 32 bits wide; a value that was not recorded
// (a stored NULL, or -1 for a round statistic) is left out of the figures that
// need it, together with its share of their divisors.
namespace StatsAccumulator {

// A ScoreLog row as the statistics read it.
struct Round {
    qint64 scoreIndex = 0;
    QDate date;
    QString holes; // as stored, read by RoundCodes; a text that is no holes code counts in no round count
    std::optional<int> score;
    // Round statistics; nothing or a negative value: not recorded.
    std::optional<int> penalties;
    std::optional<int> lostBalls;
    std::optional<int> bunkers;
    std::optional<int> sandSaves;
    std::optional<int> attemptedSaves;
    bool details = false;
};

// A ScoreDetails row.
struct Hole {
    qint64 scoreIndex = 0;
    int hole = 0; // 1-18; any other number is skipped
    std::optional<int> score;
    std::optional<int> putts; // 0 is a chip-in
    std::optional<int> par;   // 0 or less: not recorded
    int fairway = -1;         // 1 hit, 0 missed, anything else no fairway
    std::optional<bool> green;
};

// The scores of one nine: 9-hole rounds of that nine and, from detailed
// 18-hole rounds, that nine when every one of its holes has a score.
struct NineScores {
    qint32 count = 0;
    qint32 total = 0;
    qint32 under40 = 0;
    std::optional<qint32> best;
    std::optional<qint32> worst;
};

// Penalties, lost balls or bunker shots of the rounds that recorded them.
struct RoundStat {
    qint32 total = 0; // every round that recorded it
    qint32 rounds9 = 0;
    qint32 sum9 = 0;
    qint32 rounds18 = 0;
    qint32 sum18 = 0;
};

// Most holes under, at or over par in one round; the date is invalid while no
// round has set the record. Only a strictly higher count replaces it.
struct Record {
    qint32 count = 0;
    QDate date;
};

// The best share of one round (greens or fairways): part of whole; the date is
// invalid while no round has set it.
struct BestShare {
    qint32 part = 0;
    qint32 whole = 0;
    QDate date;
};

// The holes of one par.
struct ParType {
    qint32 holes = 0; // holes with a score
    qint32 strokes = 0;
    qint32 overPar = 0; // strokes over (negative: under) par
    qint32 birdies = 0;
    qint32 pars = 0;
    qint32 bogeys = 0;
    qint32 puttHoles = 0; // holes with putts recorded
    qint32 putts = 0;
};

// The putts of whole nines: a nine counts when all its nine holes have putts.
struct NinePutts {
    qint32 nines = 0;
    qint32 putts = 0;
    std::optional<qint32> low; // fewest, of one putt or more
};

struct Totals {
    bool hasDetails = false; // at least one round has Details set

    // Every round by its Holes code.
    qint32 rounds18 = 0;
    qint32 front9Rounds = 0;
    qint32 back9Rounds = 0;

    // 18-hole rounds with a score.
    qint32 scored18Rounds = 0;
    qint32 total18Score = 0;
    std::optional<qint32> best18Score;
    std::optional<qint32> worst18Score;
    qint32 under100 = 0;
    qint32 under90 = 0;
    qint32 under80 = 0;
    qint32 under70 = 0;

    NineScores front;
    NineScores back;

    RoundStat penalties;
    RoundStat lostBalls;
    RoundStat bunkers;
    // Holes of the rounds that recorded attempted sand saves (9 or 18 a round).
    qint32 attemptedSaveHoles = 0;
    // Sand saves: attempts of the rounds that recorded them, and the saves of
    // those rounds (no more saves counted in a round than its attempts).
    qint32 sandSaveAttempts = 0;
    qint32 sandSavesMade = 0;
    // Attempted saves against bunker shots, from rounds that recorded both
    // (no more attempts counted in a round than its bunker shots).
    qint32 bunkersWithAttempts = 0;
    qint32 attemptsWithBunkers = 0;

    // Hole rows of the detailed rounds, and those holding each figure's values.
    qint32 detailHoles = 0; // hole rows read (holes 1-18)
    qint32 scoredHoles = 0; // with a score and a par
    qint32 puttHoles = 0;   // with putts
    qint32 greenHoles = 0;  // with the green recorded

    // Detailed rounds by the exact set of their holes.
    qint32 detail18Rounds = 0;
    qint32 detailFront9Rounds = 0;
    qint32 detailBack9Rounds = 0;

    qint32 fairwaysHit = 0;
    qint32 fairwaysAttempted = 0;

    qint32 greensInReg = 0;
    qint32 missedGreens = 0;
    qint32 scrambles = 0;    // missed greens played in par or better
    qint32 girBirdies = 0;   // birdies on greens in regulation
    qint32 girPuttHoles = 0; // greens in regulation with putts recorded
    qint32 puttsGIR = 0;

    qint32 chipIns = 0;
    qint32 onePutts = 0;
    qint32 twoPutts = 0;
    qint32 threePutts = 0; // three or more

    // Runs over the holes of the detailed rounds in date order, across rounds.
    qint32 puttStreak = 0; // holes without three putts or more
    qint32 maxPuttStreak = 0;
    qint32 strokeStreak = 0; // holes without a double bogey or worse
    qint32 maxStrokeStreak = 0;

    qint32 eagles = 0;
    qint32 birdies = 0;
    qint32 pars = 0;
    qint32 bogeys = 0;
    qint32 doubleBogeys = 0;
    qint32 tripleBogeys = 0;
    qint32 others = 0;
    qint32 parBreakers = 0; // holes under par
    qint32 bounceBacks = 0; // under par right after a hole over par, in one round

    // Birdies, pars and bogeys of detailed nines and of detailed whole rounds.
    qint32 birdies9 = 0;
    qint32 birdies18 = 0;
    qint32 pars9 = 0;
    qint32 pars18 = 0;
    qint32 bogeys9 = 0;
    qint32 bogeys18 = 0;

    ParType par3;
    ParType par4;
    ParType par5;

    NinePutts frontPutts;
    NinePutts backPutts;
    // Detailed whole rounds with putts on all 18 holes.
    qint32 putts18Rounds = 0;
    qint32 putts18 = 0;
    std::optional<qint32> lowPutts18; // fewest, of one putt or more

    // Single-round records: "9" of detailed nines, "18" of every other detailed round.
    Record mostSubPars9;
    Record mostPars9;
    Record mostOverPars9;
    Record mostSubPars18;
    Record mostPars18;
    Record mostOverPars18;

    BestShare bestGreens;   // greens in regulation over holes with the green recorded
    BestShare bestFairways; // fairways hit over fairways attempted
};

// Gathers the statistics of `rounds`, taken in the order given (date order:
// among equal records the earlier round keeps it). `holes` holds the hole rows
// of the rounds with details, each round's rows together and in hole order;
// rows of rounds that are not listed or have no Details mark are not used.
Totals Accumulate(const QVector<Round>& rounds, const QVector<Hole>& holes);

} // namespace StatsAccumulator
