/*
 * Turns one round's stored rows into the texts and tallies of the score details. fillRound copies
 * the ScoreLog row's values. Compute then lays the course data onto the 18-hole card and walks the
 * hole rows, summing each nine and counting putts, scores against par, greens and fairways.
 * StatisticTexts and RecordedTexts pair the results with the names of the value labels that show
 * them. A value not recorded comes out as an empty text, not a zero.
 */
#include "scores/RoundStats.h"

#include "common/Format.h"
#include "data/RoundCodes.h"

namespace RoundStats {

namespace {

bool onCard(int hole)
{
    return hole >= 1 && hole <= kHoles;
}

QString numberText(const std::optional<int>& v)
{
    return v ? QString::number(*v) : QString();
}

// A number shown only when it is there and not 0.
QString givenText(const std::optional<int>& v)
{
    // A stored 0 counts as not given, so grossScore or adjustedScore stays empty for it.
    return v && *v != 0 ? QString::number(*v) : QString();
}

// A recorded statistic; -1 marks one that was not recorded.
QString recordedText(const std::optional<int>& v)
{
    // Zero is a real recorded count here; only -1 or NULL stays empty.
    return v && *v != -1 ? QString::number(*v) : QString();
}

QString typeText(const QString& code)
{
    switch (RoundCodes::typeOf(code)) {
    case RoundCodes::Type::Away: return QStringLiteral("Away");
    case RoundCodes::Type::Home: return QStringLiteral("Home");
    case RoundCodes::Type::Tournament: return QStringLiteral("Tournament");
    case RoundCodes::Type::None: break;
    }
    return {};
}

QString toolTipOf(const CourseHole& c)
{
    QStringList parts;
    if (c.par)
        parts << QStringLiteral("Par %1").arg(*c.par);
    if (c.yards)
        parts << QStringLiteral("%1 yards").arg(*c.yards);
    if (c.handicap)
        parts << QStringLiteral("Handicap %1").arg(*c.handicap);
    return parts.join(QStringLiteral(", "));
}

// Only par, birdie and eagle are highlighted; a score worse than par or better than eagle (-3 and
// below) gets None.
Highlight highlightOf(int scoreToPar)
{
    switch (scoreToPar) {
    case 0: return Highlight::Par;
    case -1: return Highlight::Birdie;
    case -2: return Highlight::Eagle;
    default: return Highlight::None;
    }
}

// With no hole of that par the text is 0.0, not N/A. For example, 13 strokes over 3 par-3 holes
// gives 4.333, shown to one decimal.
QString average(int strokes, int holes)
{
    return Format::oneDecimalWithZero(holes > 0 ? static_cast<double>(strokes) / holes : 0.0);
}

// Unlike average, an empty denominator gives N/A. For example, 7 greens in 18 holes gives 7/18 =
// 0.389, passed on as a fraction to be shown as a percentage.
QString percentage(int count, int holes)
{
    return holes > 0 ? Format::percent(static_cast<double>(count) / holes) : QStringLiteral("N/A");
}

void fillRound(Figures& f, const RoundRow& r)
{
    f.roundFound = true;
    f.type = typeText(r.type);
    f.excluded = RoundCodes::isExcluded(r.used) ? QStringLiteral("Yes") : QStringLiteral("No");
    f.holes = r.holes;
    f.grossScore = givenText(r.score);
    f.adjustedScore = givenText(r.adjustedScore);
    f.penalties = recordedText(r.penalties);
    f.lostBalls = recordedText(r.lostBalls);
    f.totalBunkers = recordedText(r.bunkers);
    f.sandSaves = recordedText(r.sandSaves);
    f.attemptedSaves = recordedText(r.attemptedSaves);
}

void countPutts(Figures& f, int putts)
{
    // Three or more putts, and any negative count, fall into threePlusPutts.
    switch (putts) {
    case 0: ++f.chipIns; break;
    case 1: ++f.onePutts; break;
    case 2: ++f.twoPutts; break;
    default: ++f.threePlusPutts; break;
    }
}

void countToPar(Figures& f, int toPar)
{
    // Anything better than eagle or worse than triple bogey counts as others.
    switch (toPar) {
    case -2: ++f.eagles; break;
    case -1: ++f.birdies; break;
    case 0: ++f.pars; break;
    case 1: ++f.bogeys; break;
    case 2: ++f.doubleBogeys; break;
    case 3: ++f.tripleBogeys; break;
    default: ++f.others; break;
    }
}

} // namespace

Figures Compute(const std::optional<RoundRow>& round, const QVector<HoleRow>& holes, const QVector<CourseHole>& course)
{
    Figures f;
    if (round)
        fillRound(f, *round);

    // The statistics take their pars from the tees as now described, not from the par stored with
    // the round; the stored par only drives the cell highlight.
    std::array<std::optional<int>, kHoles> coursePar{};
    for (const CourseHole& c : course) {
        if (!onCard(c.hole))
            continue;
        const auto i = static_cast<size_t>(c.hole - 1);
        coursePar[i] = c.par;
        // An empty course par also compares unequal to 3, so a hole without par data keeps its
        // fairway shown.
        f.hole[i].fairwayShown = c.par != 3;
        f.hole[i].toolTip = toolTipOf(c);
    }

    // The arrays are indexed by par minus 3; the 3-to-5 check before they are used keeps that
    // index in range.
    int parHoles[3] = {0, 0, 0}; // par 3, 4, 5
    int parStrokes[3] = {0, 0, 0};
    int greens = 0;
    int fairwaysHit = 0;
    for (const HoleRow& h : holes) {
        if (!onCard(h.hole))
            continue;
        f.hasHoles = true;
        const auto i = static_cast<size_t>(h.hole - 1);
        HoleFigures& cell = f.hole[i];
        const bool front = h.hole <= 9;
        cell.score = numberText(h.score);
        cell.putts = numberText(h.putts);
        cell.fairwayHit = h.fairway == 1;
        // The totals and the played flags need a score. Putts are summed separately, so a hole
        // with putts but no score still adds to outPutts or inPutts.
        if (h.score) {
            (front ? f.out : f.in) += *h.score;
            (front ? f.frontPlayed : f.backPlayed) = true;
            if (h.par)
                cell.highlight = highlightOf(*h.score - *h.par);
        }
        if (h.putts)
            (front ? f.outPutts : f.inPutts) += *h.putts;

        // The statistics count the holes with a score.
        if (!h.score)
            continue;
        const int s = *h.score;
        if (h.putts)
            countPutts(f, *h.putts);
        const std::optional<int> par = coursePar[i];
        if (!par)
            continue;
        countToPar(f, s - *par);
        if (*par < 3 || *par > 5)
            continue;
        // Only holes that count in a percentage's denominator count above its
        // line, so neither percentage can pass 100%.
        ++parHoles[*par - 3];
        parStrokes[*par - 3] += s;
        // A green in regulation means reaching the green in par minus 2 strokes or fewer. For
        // example, a par 4 scored 5 with 3 putts took 2 strokes to the green, and 2 <= 2, so it
        // counts.
        if (h.putts && s - *h.putts <= *par - 2)
            ++greens;
        // Par-3 holes are left out of both the fairways numerator and its denominator.
        if (*par >= 4 && cell.fairwayHit)
            ++fairwaysHit;
    }

    // Without hole rows the percentage and average texts stay empty, rather than N/A or 0.0.
    if (f.hasHoles) {
        f.greens = percentage(greens, parHoles[0] + parHoles[1] + parHoles[2]);
        f.fairways = percentage(fairwaysHit, parHoles[1] + parHoles[2]);
        f.avgPar3 = average(parStrokes[0], parHoles[0]);
        f.avgPar4 = average(parStrokes[1], parHoles[1]);
        f.avgPar5 = average(parStrokes[2], parHoles[2]);
    }
    return f;
}

QVector<Value> StatisticTexts(const Figures& f)
{
    // Counts are blanked when there are no hole rows, so a round without details shows empty
    // labels, not zeros.
    const auto count = [&f](int n) { return f.hasHoles ? QString::number(n) : QString(); };
    return {
        {"lblOnePutts", count(f.onePutts)},
        {"lblTwoPutts", count(f.twoPutts)},
        {"lblThreePlusPutts", count(f.threePlusPutts)},
        {"lblChipIns", count(f.chipIns)},
        {"lblFairways", f.fairways},
        {"lblGreens", f.greens},
        {"lblAvgPar3", f.avgPar3},
        {"lblAvgPar4", f.avgPar4},
        {"lblAvgPar5", f.avgPar5},
        {"lblEagles", count(f.eagles)},
        {"lblBirdies", count(f.birdies)},
        {"lblPars", count(f.pars)},
        {"lblBogeys", count(f.bogeys)},
        {"lblDoubleBogeys", count(f.doubleBogeys)},
        {"lblTripleBogeys", count(f.tripleBogeys)},
        {"lblOthers", count(f.others)},
    };
}

QVector<Value> RecordedTexts(const Figures& f)
{
    return {
        {"lblPenalties", f.penalties}, {"lblLostBalls", f.lostBalls},           {"lblTotalBunkers", f.totalBunkers},
        {"lblSandSaves", f.sandSaves}, {"lblAttemptedSaves", f.attemptedSaves},
    };
}

} // namespace RoundStats
