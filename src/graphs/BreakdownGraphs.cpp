#include "graphs/ChartConfig.h"
#include "graphs/GraphBuilders.h"

#include "data/RoundCodes.h"

#include <QHash>

#include <initializer_list>

namespace Graphs {

namespace {

using ChartConfig::PieBin;

struct Bin {
    const char* legend;
    int shade;
};

QVector<PieBin> binsOf(std::initializer_list<Bin> list)
{
    QVector<PieBin> bins;
    for (const Bin& b : list)
        bins.push_back({QString::fromLatin1(b.legend), 0, b.shade});
    return bins;
}

// The pie of a breakdown; no round of the kind at all is the no-data state,
// while rounds without a countable item give a pie of empty slices.
ChartDescription drawPie(GraphId id, bool roundsFound, const QVector<PieBin>& bins, int total)
{
    ChartDescription d;
    d.kind = ChartDescription::Kind::Pie;
    d.title = QString::fromLatin1(Info(id).title);
    if (!roundsFound) {
        d.noData = true;
        return d;
    }
    d.slices = ChartConfig::FillPie(bins, total);
    return d;
}

// Hole scores against par. Hole rows whose score or par was not recorded
// count nowhere.
ChartDescription holeScorePie(GraphId id, const GraphRows& rows, std::optional<int> par)
{
    // Bins by score minus par, from the lowest difference a bin takes; the last bin takes every other row.
    const bool byHole = !par;
    QVector<PieBin> bins = byHole ? binsOf({{"Eagles", 0},
                                            {"Birdies", 1},
                                            {"Pars", 2},
                                            {"Bogeys", 3},
                                            {"Double Bogeys", 4},
                                            {"Triple Bogeys", 5},
                                            {"Others", -1}})
                                  : binsOf({{"Birdies", 1}, {"Pars", 2}, {"Bogeys", 3}, {"Others", -1}});
    const int lowest = byHole ? -2 : -1;
    const int others = static_cast<int>(bins.size()) - 1;
    int total = 0;
    for (const GraphHole& h : rows.holes) {
        if (!h.score || !h.par || (par && *h.par != *par))
            continue;
        const int bin = *h.score - *h.par - lowest;
        bins[bin >= 0 && bin < others ? bin : others].count += h.rows;
        total += h.rows;
    }
    return drawPie(id, !rows.rounds.isEmpty(), bins, total);
}

// The share of nine scores of 40 and above. A 9-hole round of the nine counts by
// its own score, an 18-hole round by the sum of its hole rows of the nine; a
// round without them (or with a value not recorded) counts nowhere.
ChartDescription nineScorePie(GraphId id, const GraphRows& rows, bool front)
{
    const RoundCodes::Holes nineCode = front ? RoundCodes::Holes::Front : RoundCodes::Holes::Back;
    QHash<qint64, std::optional<int>> sums;
    for (const GraphHole& h : rows.holes) {
        if (front ? (h.hole < 1 || h.hole > 9) : (h.hole < 10 || h.hole > 18))
            continue;
        auto it = sums.find(h.scoreIndex);
        if (it == sums.end())
            it = sums.insert(h.scoreIndex, 0);
        if (!h.score || !*it)
            *it = std::nullopt;
        else
            **it += *h.score;
    }
    QVector<PieBin> bins = binsOf({{"Scores 40 and above    ", 4}, {"Scores under 40", 1}});
    int total = 0;
    for (const GraphRound& r : rows.rounds) {
        const std::optional<int> nine =
            RoundCodes::holesOf(r.holes) == nineCode ? r.score : sums.value(r.scoreIndex, std::nullopt);
        if (!nine)
            continue;
        ++bins[*nine >= 40 ? 0 : 1].count;
        ++total;
    }
    return drawPie(id, !rows.rounds.isEmpty(), bins, total);
}

} // namespace

ChartDescription GraphScoringBreakdownByHole(const GraphRows& rows)
{
    return holeScorePie(GraphId::ScoringBreakdownByHole, rows, std::nullopt);
}

ChartDescription GraphPar3ScoringBreakdown(const GraphRows& rows)
{
    return holeScorePie(GraphId::Par3ScoringBreakdown, rows, 3);
}

ChartDescription GraphPar4ScoringBreakdown(const GraphRows& rows)
{
    return holeScorePie(GraphId::Par4ScoringBreakdown, rows, 4);
}

ChartDescription GraphPar5ScoringBreakdown(const GraphRows& rows)
{
    return holeScorePie(GraphId::Par5ScoringBreakdown, rows, 5);
}

ChartDescription GraphFront9ScoringBreakdown(const GraphRows& rows)
{
    return nineScorePie(GraphId::Front9ScoringBreakdown, rows, true);
}

ChartDescription GraphBack9ScoringBreakdown(const GraphRows& rows)
{
    return nineScorePie(GraphId::Back9ScoringBreakdown, rows, false);
}

ChartDescription GraphPuttingBreakdown(const GraphRows& rows)
{
    QVector<PieBin> bins = binsOf({{"Chip-ins", 0}, {"One Putts", 1}, {"Two Putts", 2}, {"Three or more Putts   ", 4}});
    int total = 0;
    for (const GraphHole& h : rows.holes) {
        // Putts not recorded count nowhere.
        if (!h.putts)
            continue;
        bins[*h.putts >= 0 && *h.putts <= 2 ? *h.putts : 3].count += h.rows;
        total += h.rows;
    }
    return drawPie(GraphId::PuttingBreakdown, !rows.rounds.isEmpty(), bins, total);
}

ChartDescription Graph18HoleScoringBreakdownByRound(const GraphRows& rows)
{
    QVector<PieBin> bins =
        binsOf({{"100 and over", 5}, {"90 to 99", 4}, {"80 to 89", 3}, {"70 to 79", 2}, {"Scores under 70   ", 1}});
    int total = 0;
    for (const GraphRound& r : rows.rounds) {
        if (!r.score)
            continue;
        const int s = *r.score;
        ++bins[s >= 100 ? 0 : s >= 90 ? 1 : s >= 80 ? 2 : s >= 70 ? 3 : 4].count;
        ++total;
    }
    return drawPie(GraphId::ScoringBreakdownByRound18, !rows.rounds.isEmpty(), bins, total);
}

} // namespace Graphs
