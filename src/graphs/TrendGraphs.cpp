/*
 * Turns a golfer's rounds and hole rows into line-chart descriptions, one point per round.
 * ReadGraphRows supplies the rounds newest first. drawTrend walks them oldest first, gives each
 * round and its hole rows (grouped by the round's key) to a per-chart function, and keeps the
 * rounds that yield a value. Values are handled in tenths, so hole sums and rounded percentages
 * stay whole numbers until they are plotted. The x title gives the date range and the number of
 * points. The y scale comes from ChartConfig::SetTrendAxes, fixed at 0 to 100 for percentages.
 */
#include "graphs/ChartConfig.h"
#include "graphs/GraphBuilders.h"

#include "common/Format.h"
#include "data/RoundCodes.h"

#include <QHash>

#include <algorithm>

namespace Graphs {

namespace {

// Which holes a sum over hole rows takes.
enum class Nine { All, Front, Back };

bool inNine(int hole, Nine nine)
{
    switch (nine) {
    case Nine::All: return true;
    case Nine::Front: return hole >= 1 && hole <= 9;
    case Nine::Back: return hole >= 10 && hole <= 18;
    }
    // Reached only for a value outside the enum.
    return false;
}

bool isNineHoles(const QString& holes, Nine nine)
{
    // Called only with Front or Back.
    return RoundCodes::holesOf(holes) == (nine == Nine::Front ? RoundCodes::Holes::Front : RoundCodes::Holes::Back);
}

using HolesByRound = QHash<qint64, QVector<const GraphHole*>>;

// The pointers point into rows.holes and are valid only while rows is unchanged.
HolesByRound holesByRound(const GraphRows& rows)
{
    HolesByRound byRound;
    for (const GraphHole& h : rows.holes)
        byRound[h.scoreIndex].push_back(&h);
    return byRound;
}

// The sum of one column over a round's holes of a nine, in tenths; nothing when
// the round has no such hole or a value among them was not recorded.
std::optional<int> sumOfHoles(const QVector<const GraphHole*>& holes, Nine nine, std::optional<int> GraphHole::*column)
{
    int sum = 0;
    bool any = false;
    for (const GraphHole* h : holes) {
        if (!inNine(h->hole, nine))
            continue;
        const std::optional<int>& v = h->*column;
        // One missing value voids the round, so a partial sum never becomes a point.
        if (!v)
            return std::nullopt;
        sum += *v;
        any = true;
    }
    // For example, putts of 2, 1 and 2 on three front holes give 5, returned as 50, which is
    // plotted as 5.0.
    return any ? std::optional<int>(sum * 10) : std::nullopt;
}

// A trend: the value of each round in tenths (nothing: the round adds no point),
// counted values scaled by what was drawn, percentages from 0 to 100.
struct Trend {
    // Names the chart whose title the drawing takes.
    GraphId id;
    const char* yTitle;
    // Percentages get the fixed 0 to 100 scale rather than one fitted to the values.
    bool percent;
};

// valueOf gets a round and its hole rows and returns tenths, or nothing to skip the round.
template <class ValueOf>
ChartDescription drawTrend(const Trend& trend, const GraphRows& rows, ValueOf valueOf)
{
    ChartDescription d;
    d.kind = ChartDescription::Kind::Line;
    d.title = QString::fromLatin1(Info(trend.id).title);
    // A round with no hole rows gets an empty list from value().
    const HolesByRound holes = holesByRound(rows);
    QDate oldest;
    QDate newest;
    int low = 0;
    int high = 0;
    // From the oldest round to the newest.
    for (auto it = rows.rounds.crbegin(); it != rows.rounds.crend(); ++it) {
        const std::optional<int> tenths = valueOf(*it, holes.value(it->scoreIndex));
        if (!tenths)
            continue;
        // Truncates, so 725 tenths counts as 72 for the scale while the point is plotted at 72.5.
        const int whole = *tenths / 10;
        // The first kept round sets the oldest date and seeds the low and high values.
        if (d.points.isEmpty()) {
            oldest = it->date;
            low = high = whole;
        }
        newest = it->date;
        low = std::min(low, whole);
        high = std::max(high, whole);
        d.points.push_back(*tenths / 10.0);
    }
    // A trend of rounds that all lack the value has nothing to draw.
    if (d.points.isEmpty()) {
        // Nothing else of the description is set.
        d.noData = true;
        return d;
    }
    // For example, "From <oldest> to <newest> (12 rounds)", with dates from Format::shortDate.
    d.xTitle = QStringLiteral("From %1 to %2 (%3 rounds)")
                   .arg(Format::shortDate(oldest), Format::shortDate(newest))
                   .arg(d.points.size());
    d.yTitle = QString::fromLatin1(trend.yTitle);
    const ChartConfig::TrendScale scale =
        trend.percent ? ChartConfig::SetTrendAxes(0, 100) : ChartConfig::SetTrendAxes(low, high);
    d.yMinimum = scale.minimum;
    d.yMaximum = scale.maximum;
    d.majorDivisions = scale.majorDivisions;
    return d;
}

// Scales a whole value to tenths, so 72 becomes 720; a missing value stays missing.
std::optional<int> tenthsOf(const std::optional<int>& v)
{
    return v ? std::optional<int>(*v * 10) : std::nullopt;
}

ChartDescription puttingTrend(GraphId id, const GraphRows& rows, Nine nine)
{
    // The round itself is not used; only its hole rows in the nine count.
    return drawTrend({id, "Putts", false}, rows, [nine](const GraphRound&, const QVector<const GraphHole*>& holes) {
        return sumOfHoles(holes, nine, &GraphHole::putts);
    });
}

ChartDescription nineScoringTrend(GraphId id, const GraphRows& rows, Nine nine)
{
    return drawTrend({id, "Score", false}, rows,
                     [nine](const GraphRound& round, const QVector<const GraphHole*>& holes) {
                         // A 9-hole round of this nine counts by its own score, any
                         // other round by the hole rows of the nine.
                         if (isNineHoles(round.holes, nine))
                             return tenthsOf(round.score);
                         // For example, on the back nine a 9-hole round with a score of 40 gives
                         // 400, while an 18-hole round gives the sum of its holes 10 to 18.
                         return sumOfHoles(holes, nine, &GraphHole::score);
                     });
}

} // namespace

// The rounds statement selects only 18-hole rounds, so each round's own score is the point.
ChartDescription Graph18HoleScoringTrend(const GraphRows& rows)
{
    return drawTrend({GraphId::ScoringTrend18, "Score", false}, rows,
                     [](const GraphRound& round, const auto&) { return tenthsOf(round.score); });
}

// Rounds with penalties of -1 were left out by the statement.
ChartDescription Graph18HolePenaltyTrend(const GraphRows& rows)
{
    return drawTrend({GraphId::PenaltyTrend18, "Penalties", false}, rows,
                     [](const GraphRound& round, const auto&) { return tenthsOf(round.penalties); });
}

ChartDescription Graph18HolePuttingTrend(const GraphRows& rows)
{
    return puttingTrend(GraphId::PuttingTrend18, rows, Nine::All);
}

ChartDescription GraphFront9PuttingTrend(const GraphRows& rows)
{
    return puttingTrend(GraphId::Front9PuttingTrend, rows, Nine::Front);
}

ChartDescription GraphBack9PuttingTrend(const GraphRows& rows)
{
    return puttingTrend(GraphId::Back9PuttingTrend, rows, Nine::Back);
}

ChartDescription GraphFront9ScoringTrend(const GraphRows& rows)
{
    return nineScoringTrend(GraphId::Front9ScoringTrend, rows, Nine::Front);
}

ChartDescription GraphBack9ScoringTrend(const GraphRows& rows)
{
    return nineScoringTrend(GraphId::Back9ScoringTrend, rows, Nine::Back);
}

ChartDescription GraphGreensInRegulationTrend(const GraphRows& rows)
{
    return drawTrend({GraphId::GreensInRegulationTrend, "Percent of Greens in Regulation", true}, rows,
                     [](const GraphRound& round, const QVector<const GraphHole*>& holes) -> std::optional<int> {
                         // A round without hole rows adds no point.
                         if (holes.isEmpty())
                             return std::nullopt;
                         // Out of the holes the round is for, whatever hole rows it has.
                         const int played =
                             isNineHoles(round.holes, Nine::Front) || isNineHoles(round.holes, Nine::Back) ? 9 : 18;
                         // Counts the greens among all the hole rows the round has; a row without
                         // a recorded green counts as missed.
                         const auto greens =
                             std::count_if(holes.begin(), holes.end(), [](const GraphHole* h) { return h->green; });
                         // For example, 7 greens of 18 is 38.89 percent before rounding; drawTrend
                         // reads the result as tenths.
                         return Format::roundToTenths(static_cast<double>(greens) * 100.0 / played);
                     });
}

ChartDescription GraphFairwaysInRegulationTrend(const GraphRows& rows)
{
    return drawTrend({GraphId::FairwaysInRegulationTrend, "Percent of Fairways in Regulation", true}, rows,
                     [](const GraphRound&, const QVector<const GraphHole*>& holes) -> std::optional<int> {
                         int hit = 0;
                         int counted = 0;
                         for (const GraphHole* h : holes) {
                             // Par 3s and holes without course data record no fairway.
                             if (!h->fairway || *h->fairway == -1)
                                 continue;
                             ++counted;
                             // Any recorded value other than 1 counts as a miss.
                             if (*h->fairway == 1)
                                 ++hit;
                         }
                         // A round with no hole that records a fairway adds no point.
                         if (counted == 0)
                             return std::nullopt;
                         // For example, 7 hits of 14 counted holes give 50 percent.
                         return Format::roundToTenths(hit * 100.0 / counted);
                     });
}

} // namespace Graphs
