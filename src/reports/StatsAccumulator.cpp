/*
 * Gathers a golfer's statistics in one pass over the rounds, plus the hole rows of the rounds that
 * have details. Accumulate first maps each ScoreIndex to its run of hole rows. For every round,
 * addRoundFigures adds round-level figures: score bands, nine scores, penalties, lost balls,
 * bunkers and sand saves. For a detailed round whose holes form a known set, addHole counts each
 * hole into a RoundTally, and closeRound folds that tally into Totals at the round's end. The putt
 * and stroke streaks live in Totals, so they run across rounds in the order given. Bounce backs
 * restart with each round.
 */
#include "reports/StatsAccumulator.h"

#include "data/RoundCodes.h"

#include <QHash>

#include <utility>

namespace StatsAccumulator {

namespace {

// None covers a holes code that RoundCodes does not recognise, and a detailed round whose hole set
// is neither one nine nor all eighteen.
enum class Length { None, Front9, Back9, Whole18 };

Length lengthOf(const QString& holes)
{
    switch (RoundCodes::holesOf(holes)) {
    case RoundCodes::Holes::Eighteen: return Length::Whole18;
    case RoundCodes::Holes::Front: return Length::Front9;
    case RoundCodes::Holes::Back: return Length::Back9;
    case RoundCodes::Holes::None: break;
    }
    return Length::None;
}

// A missing value and a negative value both count as not recorded; 0 is a recorded value.
std::optional<int> recorded(const std::optional<int>& value)
{
    if (value && *value >= 0)
        return value;
    return std::nullopt;
}

// The first value always sets best; after that only a strictly lower value replaces it.
void lowest(std::optional<qint32>& best, qint32 value)
{
    if (!best || value < *best)
        best = value;
}

void highest(std::optional<qint32>& worst, qint32 value)
{
    if (!worst || value > *worst)
        worst = value;
}

void addNineScore(NineScores& nine, qint32 score)
{
    // under40 is strictly below 40, so 39 counts and 40 does not.
    ++nine.count;
    nine.total += score;
    if (score < 40)
        ++nine.under40;
    lowest(nine.best, score);
    highest(nine.worst, score);
}

void addRoundStat(RoundStat& stat, const std::optional<int>& value, Length length)
{
    if (!value)
        return;
    // The total takes rounds of every length, None included; only 9- and 18-hole rounds also go
    // into their own sum and count.
    stat.total += *value;
    if (length == Length::Front9 || length == Length::Back9) {
        ++stat.rounds9;
        stat.sum9 += *value;
    } else if (length == Length::Whole18) {
        ++stat.rounds18;
        stat.sum18 += *value;
    }
}

// What the round pass takes from every ScoreLog row.
void addRoundFigures(Totals& t, const Round& r)
{
    const Length length = lengthOf(r.holes);
    switch (length) {
    case Length::Whole18:
        ++t.rounds18;
        // An 18-hole round without a score still counts in rounds18, but not in the score figures.
        if (r.score) {
            const qint32 s = *r.score;
            ++t.scored18Rounds;
            t.total18Score += s;
            lowest(t.best18Score, s);
            highest(t.worst18Score, s);
            // One score counts in every band above it; for example, 78 adds to under100, under90
            // and under80.
            t.under100 += s < 100;
            t.under90 += s < 90;
            t.under80 += s < 80;
            t.under70 += s < 70;
        }
        break;
    case Length::Front9:
        ++t.front9Rounds;
        if (r.score)
            addNineScore(t.front, *r.score);
        break;
    case Length::Back9:
        ++t.back9Rounds;
        if (r.score)
            addNineScore(t.back, *r.score);
        break;
    case Length::None: break;
    }

    addRoundStat(t.penalties, recorded(r.penalties), length);
    addRoundStat(t.lostBalls, recorded(r.lostBalls), length);
    const auto bunkers = recorded(r.bunkers);
    addRoundStat(t.bunkers, bunkers, length);

    // Sand figures count only when attempts are recorded. Holes are added as 9 or 18 by length,
    // and a round of length None adds attempts but no holes.
    const auto attempts = recorded(r.attemptedSaves);
    if (attempts) {
        if (length == Length::Front9 || length == Length::Back9)
            t.attemptedSaveHoles += 9;
        else if (length == Length::Whole18)
            t.attemptedSaveHoles += 18;
        t.sandSaveAttempts += *attempts;
        if (const auto saves = recorded(r.sandSaves))
            t.sandSavesMade += std::min(*saves, *attempts);
        if (bunkers) {
            t.bunkersWithAttempts += *bunkers;
            // Attempts are capped by the bunkers recorded for the same round.
            t.attemptsWithBunkers += std::min(*attempts, *bunkers);
        }
    }
    if (r.details)
        t.hasDetails = true;
}

void raiseRecord(Record& record, qint32 count, const QDate& date)
{
    // Strictly greater, so a tie keeps the date that came first in the order given.
    if (count > record.count) {
        record.count = count;
        record.date = date;
    }
}

// part / whole strictly above the best share so far (a share of 0 never sets it).
void raiseShare(BestShare& best, qint32 part, qint32 whole, const QDate& date)
{
    if (part <= 0 || whole <= 0)
        return;
    // The fractions are cross-multiplied in 64 bits so they compare exactly. For example, 8/12
    // against a best of 11/16 gives 128 > 132, which is false, so the best stays.
    if (best.whole == 0 || qint64(part) * best.whole > qint64(best.part) * whole) {
        best.part = part;
        best.whole = whole;
        best.date = date;
    }
}

void extend(qint32& streak, qint32& longest)
{
    ++streak;
    if (streak > longest)
        longest = streak;
}

ParType* parTypeOf(Totals& t, int par)
{
    // Only pars 3, 4 and 5 have par-type figures; any other par gives null, and those figures are
    // skipped.
    switch (par) {
    case 3: return &t.par3;
    case 4: return &t.par4;
    case 5: return &t.par5;
    default: return nullptr;
    }
}

// One nine of a round as its holes were read.
struct Nine {
    int holes = 0;
    int scores = 0;
    qint32 score = 0;
    int puttHoles = 0;
    qint32 putts = 0;
    bool complete() const { return holes == 9; }
};

void addNinePutts(NinePutts& total, const Nine& nine)
{
    // Only a nine with all 9 holes and 9 putt counts adds; a 0-putt total never becomes the low.
    if (!nine.complete() || nine.puttHoles != 9)
        return;
    ++total.nines;
    total.putts += nine.putts;
    if (nine.putts >= 1)
        lowest(total.low, nine.putts);
}

// The kind of a detailed round is the exact set of its holes; nothing when it
// has no hole numbered 1 to 18.
std::optional<Length> kindOf(const Hole* begin, const Hole* end)
{
    quint32 played = 0;
    for (const Hole* h = begin; h != end; ++h) {
        // Bit n−1 stands for hole n, so duplicate rows of a hole make no difference and the kind
        // depends only on which holes appear.
        if (h->hole >= 1 && h->hole <= 18)
            played |= 1u << (h->hole - 1);
    }
    if (played == 0)
        return std::nullopt;
    // 0x1FF sets bits 0–8, which are holes 1–9; shifted by 9 it covers holes 10–18. A set such as
    // holes 1–8 is neither, so it gives None.
    constexpr quint32 kFront = 0x1FFu;
    constexpr quint32 kBack = kFront << 9;
    return played == (kFront | kBack) ? Length::Whole18
           : played == kFront         ? Length::Front9
           : played == kBack          ? Length::Back9
                                      : Length::None;
}

// What one detailed round gathers for its own figures while its holes are counted.
struct RoundTally {
    Nine nines[2];
    qint32 subPar = 0, atPar = 0, overPar = 0;
    qint32 birdies = 0, pars = 0, bogeys = 0;
    qint32 greens = 0, greenHoles = 0, fairwaysHit = 0, fairwaysTried = 0;
    bool previousOver = false; // a bounce back needs the hole before it in the same round
};

void addPutts(Totals& t, Nine& n, ParType* type, int putts)
{
    ++t.puttHoles;
    ++n.puttHoles;
    n.putts += putts;
    // 0 putts is a chip-in, 1 a one-putt and 2 a two-putt; each of these extends the putt streak,
    // and 3 or more resets it.
    if (putts <= 2) {
        (putts == 0 ? t.chipIns : putts == 1 ? t.onePutts : t.twoPutts)++;
        extend(t.puttStreak, t.maxPuttStreak);
    } else {
        ++t.threePutts;
        t.puttStreak = 0;
    }
    if (type) {
        ++type->puttHoles;
        type->putts += putts;
    }
}

// `diff` is the score against par when `scored`.
void addGreen(Totals& t, RoundTally& round, const Hole& h, bool scored, int diff)
{
    ++t.greenHoles;
    ++round.greenHoles;
    // This is called only when the green has a value. A hit green adds its putts to the GIR
    // figures and counts a birdie at d = −1; a missed green that still scores par or better counts
    // as a scramble.
    if (*h.green) {
        ++t.greensInReg;
        ++round.greens;
        if (h.putts && *h.putts >= 0) {
            ++t.girPuttHoles;
            t.puttsGIR += *h.putts;
        }
        if (scored && diff == -1)
            ++t.girBirdies;
    } else {
        ++t.missedGreens;
        if (scored && diff <= 0)
            ++t.scrambles;
    }
}

// A scored hole by its score against par: the results, the runs and the par types.
void addResult(Totals& t, RoundTally& round, ParType* type, int score, int d)
{
    ++t.scoredHoles;
    // A bounce back is an under-par hole straight after an over-par hole with a score in the same
    // round.
    if (round.previousOver && d < 0)
        ++t.bounceBacks;
    round.previousOver = d > 0;

    // Under par, par and bogey extend the stroke streak; double bogey or worse resets it. d = −2
    // is an eagle, −1 a birdie, and d ≤ −3 or d ≥ 4 go to others.
    if (d < 0) {
        ++round.subPar;
        ++t.parBreakers;
        extend(t.strokeStreak, t.maxStrokeStreak);
        if (d == -2)
            ++t.eagles;
        else if (d == -1)
            ++t.birdies, ++round.birdies;
        else
            ++t.others;
    } else if (d == 0) {
        ++round.atPar;
        ++t.pars, ++round.pars;
        extend(t.strokeStreak, t.maxStrokeStreak);
    } else {
        ++round.overPar;
        if (d == 1) {
            ++t.bogeys, ++round.bogeys;
            extend(t.strokeStreak, t.maxStrokeStreak);
        } else {
            (d == 2 ? t.doubleBogeys : d == 3 ? t.tripleBogeys : t.others)++;
            t.strokeStreak = 0;
        }
    }

    if (type) {
        ++type->holes;
        type->strokes += score;
        type->overPar += d;
        type->birdies += d == -1;
        type->pars += d == 0;
        type->bogeys += d == 1;
    }
}

// What the hole pass takes from one hole row (numbered 1 to 18) of a detailed round.
void addHole(Totals& t, RoundTally& round, const Hole& h)
{
    ++t.detailHoles;
    Nine& n = round.nines[h.hole > 9 ? 1 : 0];
    ++n.holes;
    // A par of 0 or below counts as unknown. A hole is scored only with both a score and a known
    // par; for example, score 5 on par 4 gives diff 1.
    const std::optional<int> par = h.par && *h.par > 0 ? h.par : std::nullopt;
    const bool scored = h.score && par;
    const int diff = scored ? *h.score - *par : 0;
    ParType* type = par ? parTypeOf(t, *par) : nullptr;

    // The nine's score adds up every score read, including holes without a known par.
    if (h.score) {
        ++n.scores;
        n.score += *h.score;
    }
    // Fairway 1 is a hit and 0 a miss; any other value is not an attempt.
    if (h.fairway == 1) {
        ++t.fairwaysHit;
        ++round.fairwaysHit;
    }
    if (h.fairway == 1 || h.fairway == 0) {
        ++t.fairwaysAttempted;
        ++round.fairwaysTried;
    }
    if (h.putts && *h.putts >= 0)
        addPutts(t, n, type, *h.putts);
    if (h.green)
        addGreen(t, round, h, scored, diff);
    if (scored)
        addResult(t, round, type, *h.score, diff);
    else
        round.previousOver = false;
}

// What the end of a detailed round adds: its kind, the splits by kind, the
// single-round records and the whole nines.
void closeRound(Totals& t, const RoundTally& round, Length kind, const QDate& date)
{
    // Kinds other than a nine, None included, raise the 18-hole records below.
    const bool nine = kind == Length::Front9 || kind == Length::Back9;
    switch (kind) {
    case Length::Whole18: ++t.detail18Rounds; break;
    case Length::Front9: ++t.detailFront9Rounds; break;
    case Length::Back9: ++t.detailBack9Rounds; break;
    case Length::None: break;
    }
    // A round of no kind is in neither split.
    if (nine) {
        t.birdies9 += round.birdies;
        t.pars9 += round.pars;
        t.bogeys9 += round.bogeys;
    } else if (kind == Length::Whole18) {
        t.birdies18 += round.birdies;
        t.pars18 += round.pars;
        t.bogeys18 += round.bogeys;
    }

    raiseShare(t.bestGreens, round.greens, round.greenHoles, date);
    raiseShare(t.bestFairways, round.fairwaysHit, round.fairwaysTried, date);

    const Nine& front = round.nines[0];
    const Nine& back = round.nines[1];
    // Nine scores from a detailed 18-hole round count only when all 9 holes have scores. They go
    // into the same front and back figures as the 9-hole rounds.
    if (kind == Length::Whole18) {
        if (front.scores == 9)
            addNineScore(t.front, front.score);
        if (back.scores == 9)
            addNineScore(t.back, back.score);
    }

    raiseRecord(nine ? t.mostSubPars9 : t.mostSubPars18, round.subPar, date);
    raiseRecord(nine ? t.mostPars9 : t.mostPars18, round.atPar, date);
    raiseRecord(nine ? t.mostOverPars9 : t.mostOverPars18, round.overPar, date);

    addNinePutts(t.frontPutts, front);
    addNinePutts(t.backPutts, back);
    // The 18-hole putt figures need 9 putt holes on each nine; a total of 0 never becomes the low.
    if (kind == Length::Whole18 && front.puttHoles == 9 && back.puttHoles == 9) {
        const qint32 total = front.putts + back.putts;
        ++t.putts18Rounds;
        t.putts18 += total;
        if (total >= 1)
            lowest(t.lowPutts18, total);
    }
}

// What the hole pass takes from the hole rows of one detailed round.
void addHoles(Totals& t, const Round& r, const Hole* begin, const Hole* end)
{
    const std::optional<Length> kind = kindOf(begin, end);
    // A round with no hole numbered 1 to 18 adds nothing from its holes.
    if (!kind)
        return;
    RoundTally round;
    for (const Hole* h = begin; h != end; ++h) {
        if (h->hole >= 1 && h->hole <= 18)
            addHole(t, round, *h);
    }
    closeRound(t, round, *kind, r.date);
}

} // namespace

Totals Accumulate(const QVector<Round>& rounds, const QVector<Hole>& holes)
{
    // Where each round's hole rows stand.
    QHash<qint64, std::pair<qsizetype, qsizetype>> rowsOf;
    // Each run of adjacent rows with one ScoreIndex is stored as the half-open range [i, j). A
    // later run with the same ScoreIndex replaces an earlier one in the map.
    for (qsizetype i = 0; i < holes.size();) {
        qsizetype j = i + 1;
        while (j < holes.size() && holes[j].scoreIndex == holes[i].scoreIndex)
            ++j;
        rowsOf.insert(holes[i].scoreIndex, {i, j});
        i = j;
    }

    Totals t;
    for (const Round& r : rounds) {
        addRoundFigures(t, r);
        // Only rounds with details look up hole rows; a detailed round with no rows in the map
        // adds only its round figures.
        if (!r.details)
            continue;
        const auto it = rowsOf.constFind(r.scoreIndex);
        if (it != rowsOf.constEnd())
            addHoles(t, r, holes.constData() + it->first, holes.constData() + it->second);
    }
    return t;
}

} // namespace StatsAccumulator
