/*
 * Turns the gathered Totals into the statistics view's label texts, keyed by label name. A Writer
 * wraps the label hash of the Texts being built, and one function per view page writes its labels
 * through it. DisplayStats chooses the pages from hasDetails: without details only the scoring
 * page is written, and statistics with no data read "N/A". With details all five pages are
 * written, and each statistic with no data is either left out or given a fixed fallback text.
 * average and percentage give nothing on a zero divisor, so each caller decides whether to omit
 * the label or substitute "N/A" or "0.0%".
 */
#include "reports/StatsDisplay.h"

#include "common/Format.h"

namespace StatsDisplay {

using StatsAccumulator::Totals;

// Divides in double, so integer totals keep their fraction: average(250, 3) passes 83.333… to the
// formatter. Returns nothing rather than dividing by zero.
std::optional<QString> average(qint64 dividend, qint64 divisor)
{
    if (divisor == 0)
        return std::nullopt;
    return Format::oneDecimalWithZero(static_cast<double>(dividend) / static_cast<double>(divisor));
}

// Passes the plain ratio, not a value times 100: 7 of 14 hands 0.5 to Format::percent.
std::optional<QString> percentage(qint64 part, qint64 whole)
{
    if (whole == 0)
        return std::nullopt;
    return Format::percent(static_cast<double>(part) / static_cast<double>(whole));
}

namespace {

// The two fallback texts used where a page shows a value even when its divisor is zero.
const QString kNotAvailable = QStringLiteral("N/A");
const QString kZeroPercent = QStringLiteral("0.0%");

class Writer {
public:
    // Keeps a reference to texts.labels, so the Texts must outlive the Writer; writing the same
    // label twice keeps the later text.
    explicit Writer(Texts& texts) : m_labels(texts.labels) {}
    void put(const char* label, const QString& text) { m_labels.insert(QString::fromLatin1(label), text); }
    void put(const char* label, qint64 count) { put(label, QString::number(count)); }
    // Written only when there is a value.
    void put(const char* label, const std::optional<QString>& text)
    {
        if (text)
            put(label, *text);
    }
    // A statistic with no value, such as a best score no round has set, leaves its label absent.
    void put(const char* label, const std::optional<qint32>& count)
    {
        if (count)
            put(label, QString::number(*count));
    }
    // An invalid date marks a record or best share that no round has set, so its date label stays
    // absent.
    void date(const char* label, const QDate& date)
    {
        if (date.isValid())
            put(label, Format::shortDate(date));
    }

private:
    QHash<QString, QString>& m_labels;
};

// Each percentage here drops out when its divisor is zero, for example when no fairway was
// attempted.
void accuracyPage(Writer& w, const Totals& t)
{
    w.put("lblFairwaysInRegPercentage", percentage(t.fairwaysHit, t.fairwaysAttempted));
    w.put("lblGreensInRegPercentage", percentage(t.greensInReg, t.greenHoles));

    const struct {
        const StatsAccumulator::RoundStat& stat;
        const char* total;
        const char* avg18;
        const char* avg9;
    } stats[] = {
        {t.penalties, "lblTotalPenalties", "lblAvgPenalties18", "lblAvgPenalties9"},
        {t.lostBalls, "lblTotalLostBalls", "lblAvgLostBalls18", "lblAvgLostBalls9"},
        {t.bunkers, "lblTotalBunkers", "lblAverageBunkers18", "lblAverageBunkers9"},
    };
    for (const auto& s : stats) {
        // The total is written only when a 9- or 18-hole round recorded the statistic. Each
        // average then drops out on its own zero round count.
        if (s.stat.rounds9 > 0 || s.stat.rounds18 > 0)
            w.put(s.total, s.stat.total);
        w.put(s.avg9, average(s.stat.sum9, s.stat.rounds9));
        w.put(s.avg18, average(s.stat.sum18, s.stat.rounds18));
    }

    w.put("lblAttemptedSandSavePercentage", percentage(t.attemptsWithBunkers, t.bunkersWithAttempts));
    // With rounds that recorded attempted saves but made no attempts (sandSaveAttempts 0), the
    // label reads "0.0%" rather than being left out.
    if (t.attemptedSaveHoles > 0)
        w.put("lblSandSavePercentage", percentage(t.sandSavesMade, t.sandSaveAttempts).value_or(kZeroPercent));

    // Best shares are always written, as "0.0%" while whole is still 0; their dates appear only
    // once a round has set them.
    w.put("lblBestGRPercentage", percentage(t.bestGreens.part, t.bestGreens.whole).value_or(kZeroPercent));
    w.date("lblBestGRDate", t.bestGreens.date);
    w.put("lblBestFairwaysPercentage", percentage(t.bestFairways.part, t.bestFairways.whole).value_or(kZeroPercent));
    w.date("lblBestFairwaysDate", t.bestFairways.date);
}

void puttingPage(Writer& w, const Totals& t)
{
    w.put("lblAvgFront9Putts", average(t.frontPutts.putts, t.frontPutts.nines));
    w.put("lblLowPuttsFront", t.frontPutts.low);
    w.put("lblAvgBack9Putts", average(t.backPutts.putts, t.backPutts.nines));
    w.put("lblLowPuttsBack", t.backPutts.low);
    w.put("lblAvg18HolePutts", average(t.putts18, t.putts18Rounds));
    // Computes the per-hole figure from whole 18-hole rounds, widened to 64 bits. With 2 rounds
    // and 64 putts it is 64 / 36 = 1.777….
    w.put("lblAvgPuttsPerHole", average(t.putts18, 18 * qint64(t.putts18Rounds)));
    w.put("lblLowPutts18", t.lowPutts18);
    // The putt shares and the longest streak appear only when some hole had putts recorded. The
    // streak is then written even when it is 0.
    if (t.puttHoles > 0) {
        w.put("lblOnePuttsPercentage", percentage(t.onePutts, t.puttHoles));
        w.put("lblTwoPuttsPercentage", percentage(t.twoPutts, t.puttHoles));
        w.put("lblThreePuttsPercentage", percentage(t.threePutts, t.puttHoles));
        w.put("lblChipInsPercentage", percentage(t.chipIns, t.puttHoles));
        w.put("lblConsecutivePutts", t.maxPuttStreak);
    }
    w.put("lblPar3Putts", average(t.par3.putts, t.par3.puttHoles));
    w.put("lblPar4Putts", average(t.par4.putts, t.par4.puttHoles));
    w.put("lblPar5Putts", average(t.par5.putts, t.par5.puttHoles));
    w.put("lblAvgPuttsGR", average(t.puttsGIR, t.girPuttHoles));
}

struct NineLabels {
    const char* best;
    const char* worst;
    const char* under40;
    const char* under40Percentage;
    const char* average;
};

// Writes one nine's five labels. With no scored nine they are either all "N/A" or all left out,
// depending on notAvailable; otherwise the under-40 share is taken out of the nine's count.
void nineRows(Writer& w, const StatsAccumulator::NineScores& nine, const NineLabels& l, bool notAvailable)
{
    if (nine.count == 0) {
        if (notAvailable) {
            for (const char* label : {l.best, l.worst, l.under40, l.under40Percentage, l.average})
                w.put(label, kNotAvailable);
        }
        return;
    }
    w.put(l.best, nine.best);
    w.put(l.worst, nine.worst);
    w.put(l.under40, nine.under40);
    w.put(l.under40Percentage, percentage(nine.under40, nine.count));
    w.put(l.average, average(nine.total, nine.count));
}

// Without hole details a statistic with no data reads "N/A"; with them it is left empty.
void scoringPage(Writer& w, const Totals& t, bool notAvailable)
{
    w.put("lbl18HoleRoundsPlayed", t.rounds18);
    // Adds the front and back counts in 64 bits, so the sum of two 32-bit counters cannot
    // overflow.
    w.put("lbl9HoleRoundsPlayed", qint64(t.front9Rounds) + t.back9Rounds);

    const struct {
        const char* count;
        const char* percent;
        qint32 value;
    } under[] = {
        {"lblBroke100", "lblBroke100Percentage", t.under100},
        {"lblBroke90", "lblBroke90Percentage", t.under90},
        {"lblBroke80", "lblBroke80Percentage", t.under80},
        {"lblBroke70", "lblBroke70Percentage", t.under70},
    };
    // Three cases: with scored 18-hole rounds every label gets its value; with none and no details
    // every label reads "N/A"; with none but with details only the under counts are written, and
    // their percentages and the best, worst and average labels stay absent.
    if (t.scored18Rounds > 0) {
        w.put("lblBest18HoleScore", t.best18Score);
        w.put("lblWorst18HoleScore", t.worst18Score);
        w.put("lblStrokeAvg18", average(t.total18Score, t.scored18Rounds));
        for (const auto& u : under) {
            w.put(u.count, u.value);
            w.put(u.percent, percentage(u.value, t.scored18Rounds));
        }
    } else if (notAvailable) {
        for (const char* label : {"lblBest18HoleScore", "lblWorst18HoleScore", "lblStrokeAvg18"})
            w.put(label, kNotAvailable);
        for (const auto& u : under) {
            w.put(u.count, kNotAvailable);
            w.put(u.percent, kNotAvailable);
        }
    } else {
        for (const auto& u : under)
            w.put(u.count, u.value);
    }

    nineRows(w, t.front,
             {"lblBestFrontScore", "lblWorstFrontScore", "lblBroke40Front", "lblBroke40FrontPercentage",
              "lblStrokeAvgFront"},
             notAvailable);
    nineRows(
        w, t.back,
        {"lblBestBackScore", "lblWorstBackScore", "lblBroke40Back", "lblBroke40BackPercentage", "lblStrokeAvgBack"},
        notAvailable);
}

void holeByHolePage(Writer& w, const Totals& t)
{
    // With no hole rows read, the whole Hole-by-Hole page stays empty.
    if (t.detailHoles == 0)
        return;
    const struct {
        const StatsAccumulator::Record& record;
        const char* count;
        const char* date;
    } records[] = {
        {t.mostSubPars9, "lblSubParHoles9", "lblMostSubPars9Date"},
        {t.mostPars9, "lblMostPars9", "lblMostPars9Date"},
        {t.mostOverPars9, "lblAboveParHoles9", "lblMostAbovePars9Date"},
        {t.mostSubPars18, "lblSubParHoles18", "lblMostSubPars18Date"},
        {t.mostPars18, "lblMostPars18", "lblMostPars18Date"},
        {t.mostOverPars18, "lblAboveParHoles18", "lblMostAbovePars18Date"},
    };
    for (const auto& r : records) {
        // A record's count is written even while it is 0; its date label appears only once a round
        // has set it.
        w.put(r.count, r.record.count);
        w.date(r.date, r.record.date);
    }
    w.put("lblConsecutiveStrokes", t.maxStrokeStreak);
    w.put("lblPar3StrokeAvg", average(t.par3.strokes, t.par3.holes));
    w.put("lblPar4StrokeAvg", average(t.par4.strokes, t.par4.holes));
    w.put("lblPar5StrokeAvg", average(t.par5.strokes, t.par5.holes));
    // The fallbacks differ by label: scrambling and par breakers read "N/A" on a zero divisor,
    // while birdie conversion reads "0.0%".
    w.put("lblScrambling", percentage(t.scrambles, t.missedGreens).value_or(kNotAvailable));
    w.put("lblBounceBack", t.bounceBacks);
    w.put("lblBirdieConversion", percentage(t.girBirdies, t.greensInReg).value_or(kZeroPercent));
    w.put("lblParBreakers", percentage(t.parBreakers, t.scoredHoles).value_or(kNotAvailable));
    w.put("lblPar3Performance", t.par3.overPar);
}

void overallTotalsPage(Writer& w, const Totals& t)
{
    // Hole results and their averages need at least one hole with a score and a par; otherwise all
    // of these labels stay absent.
    if (t.scoredHoles > 0) {
        const struct {
            const char* count;
            const char* percent;
            qint32 value;
        } results[] = {
            {"lblTotalTripleBogeys", "lblTripleBogeyPercentage", t.tripleBogeys},
            {"lblTotalDoubleBogeys", "lblDoubleBogeyPercentage", t.doubleBogeys},
            {"lblTotalBogeys", "lblBogeyPercentage", t.bogeys},
            {"lblTotalPars", "lblParPercentage", t.pars},
            {"lblTotalBirdies", "lblBirdiePercentage", t.birdies},
            {"lblTotalEagles", "lblEaglePercentage", t.eagles},
            {"lblTotalOthers", "lblOtherPercentage", t.others},
        };
        for (const auto& r : results) {
            w.put(r.count, r.value);
            w.put(r.percent, percentage(r.value, t.scoredHoles));
        }
        // Front and back detailed nines share one divisor for the 9-hole averages.
        const qint64 nines = qint64(t.detailFront9Rounds) + t.detailBack9Rounds;
        w.put("lblAvgBirdies9", average(t.birdies9, nines));
        w.put("lblAvgBirdies18", average(t.birdies18, t.detail18Rounds));
        w.put("lblAvgPars9", average(t.pars9, nines));
        w.put("lblAvgPars18", average(t.pars18, t.detail18Rounds));
        w.put("lblAvgBogeys9", average(t.bogeys9, nines));
        w.put("lblAvgBogeys18", average(t.bogeys18, t.detail18Rounds));
    }
    const struct {
        const StatsAccumulator::ParType& type;
        const char* bogeys;
        const char* pars;
        const char* birdies;
    } types[] = {
        {t.par3, "lblPar3BogeyPercentage", "lblPar3ParPercentage", "lblPar3BirdiePercentage"},
        {t.par4, "lblPar4BogeyPercentage", "lblPar4ParPercentage", "lblPar4BirdiePercentage"},
        {t.par5, "lblPar5BogeyPercentage", "lblPar5ParPercentage", "lblPar5BirdiePercentage"},
    };
    // Each share is taken out of the holes of that par with a score, and drops out when there are
    // none.
    for (const auto& p : types) {
        w.put(p.bogeys, percentage(p.type.bogeys, p.type.holes));
        w.put(p.pars, percentage(p.type.pars, p.type.holes));
        w.put(p.birdies, percentage(p.type.birdies, p.type.holes));
    }
}

} // namespace

// Keeps the detail-page flag alongside the labels. Without details, notAvailable is set to true,
// so scoring statistics without data read "N/A" instead of being left empty.
Texts DisplayStats(const Totals& totals)
{
    Texts texts;
    texts.detailPages = totals.hasDetails;
    Writer w(texts);
    if (!totals.hasDetails) {
        scoringPage(w, totals, true);
        return texts;
    }
    accuracyPage(w, totals);
    puttingPage(w, totals);
    scoringPage(w, totals, false);
    holeByHolePage(w, totals);
    overallTotalsPage(w, totals);
    return texts;
}

} // namespace StatsDisplay
