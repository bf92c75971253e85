/*
 * Keeps one table of the seventeen charts, each with its id, its texts and a description, and
 * answers three lookups on it: by id, by caption, and all captions sorted. Info() reads the table
 * by the id's enum value, so the entries must stand in the order of GraphId's values. FindGraph()
 * turns a caption taken from SortedCaptions() back into its id.
 */
#include "graphs/GraphCatalogue.h"

#include <algorithm>

namespace Graphs {

const QVector<GraphInfo>& AllGraphs()
{
    // Built once, on the first call, and shared by every caller through the returned reference.
    // C++ runs this initialisation once even when first calls come at the same time.
    static const QVector<GraphInfo> graphs{
        {GraphId::PenaltyTrend18, "18 Hole Penalty Trend", "Penalties per 18-hole Round Trend",
         "Charts total number of penalties over time (last 36 rounds) for each 18-hole round."},
        {GraphId::GreensInRegulationTrend, "Greens in Regulation Trend", "Greens in Regulation Trend",
         "Charts the percentage of greens in regulation over time (last 36 rounds) for each 18-hole round."},
        {GraphId::FairwaysInRegulationTrend, "Fairways in Regulation Trend", "Fairways in Regulation Trend",
         "Charts the percentage of fairways in regulation per round over time (last 36 rounds)."},
        {GraphId::Front9PuttingTrend, "Front 9 Putting Trend", "Front 9 Putting Trend",
         "Charts the total number of putts over time for each front 9 played (last 36 rounds)."},
        {GraphId::Back9PuttingTrend, "Back 9 Putting Trend", "Back 9 Putting Trend",
         "Charts the total number of putts over time for each back 9 played (last 36 rounds)."},
        {GraphId::PuttingTrend18, "18 Hole Putting Trend", "18 Hole Putting Trend",
         "Charts the total number of putts per 18-hole round over time (last 36 rounds)."},
        {GraphId::PuttingBreakdown, "Putting Breakdown", "Putting Breakdown",
         "Charts the percentage of putts by type (see legend) for each hole played."},
        {GraphId::Front9ScoringTrend, "Front 9 Scoring Trend", "Front 9 Scoring Trend",
         "Charts front 9 scores over time (last 36 rounds)."},
        {GraphId::Back9ScoringTrend, "Back 9 Scoring Trend", "Back 9 Scoring Trend",
         "Charts back 9 scores over time (last 36 rounds)."},
        {GraphId::ScoringTrend18, "18 Hole Scoring Trend", "18 Hole Scoring Trend",
         "Charts 18-hole scores over time (last 36 rounds)."},
        {GraphId::Front9ScoringBreakdown, "Front 9 Scoring Breakdown", "Front 9 Scoring Breakdown",
         "Charts the percentage of scores in the ranges defined by the legend for all front nine scores."},
        {GraphId::Back9ScoringBreakdown, "Back 9 Scoring Breakdown", "Back 9 Scoring Breakdown",
         "Charts the percentage of scores in the ranges defined by the legend for all back nine scores."},
        {GraphId::ScoringBreakdownByRound18, "18 Hole Scoring Breakdown by Round", "18 Hole Scoring Breakdown by Round",
         "Charts the percentage of scores in the ranges defined by the legend for all 18-hole rounds played."},
        {GraphId::ScoringBreakdownByHole, "Scoring Breakdown by Hole", "Scoring Breakdown by Hole",
         "Charts the percentage of hole scores by type (see legend) for all holes played."},
        {GraphId::Par3ScoringBreakdown, "Par 3 Scoring Breakdown", "Par 3 Scoring Breakdown",
         "Charts the percentage of scores by type (see legend) for each par 3 hole played."},
        {GraphId::Par4ScoringBreakdown, "Par 4 Scoring Breakdown", "Par 4 Scoring Breakdown",
         "Charts the percentage of scores by type (see legend) for each par 4 hole played."},
        {GraphId::Par5ScoringBreakdown, "Par 5 Scoring Breakdown", "Par 5 Scoring Breakdown",
         "Charts the percentage of scores by type (see legend) for each par 5 hole played."},
    };
    return graphs;
}

const GraphInfo& Info(GraphId id)
{
    // The id's enum value is the row: GraphId::PenaltyTrend18 reads row 0 only while it is the
    // enum's first value, so a table entry out of place hands back another chart's texts.
    return AllGraphs()[static_cast<int>(id)];
}

QStringList SortedCaptions()
{
    QStringList captions;
    for (const GraphInfo& g : AllGraphs())
        captions << QString::fromLatin1(g.caption);
    // Case is ignored and digits sort before letters, so the "18 Hole ..." captions head the list
    // ahead of "Back 9 ...".
    std::sort(captions.begin(), captions.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return captions;
}

std::optional<GraphId> FindGraph(const QString& caption)
{
    for (const GraphInfo& g : AllGraphs()) {
        // An exact, case-sensitive match against the same Latin-1 caption text SortedCaptions()
        // hands out, so each of those captions finds its id.
        if (caption == QLatin1String(g.caption))
            return g.id;
    }
    // A caption that matches no chart's caption gets no id, and the caller must handle that.
    return std::nullopt;
}

} // namespace Graphs
