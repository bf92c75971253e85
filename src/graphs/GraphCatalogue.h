#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The seventeen charts of the graph view.
namespace Graphs {

// In the order the view compares a chosen caption with them.
enum class GraphId {
    PenaltyTrend18,
    GreensInRegulationTrend,
    FairwaysInRegulationTrend,
    Front9PuttingTrend,
    Back9PuttingTrend,
    PuttingTrend18,
    PuttingBreakdown,
    Front9ScoringTrend,
    Back9ScoringTrend,
    ScoringTrend18,
    Front9ScoringBreakdown,
    Back9ScoringBreakdown,
    ScoringBreakdownByRound18,
    ScoringBreakdownByHole,
    Par3ScoringBreakdown,
    Par4ScoringBreakdown,
    Par5ScoringBreakdown,
};

struct GraphInfo {
    GraphId id;
    const char* caption;     // the list entry
    const char* title;       // the chart's title
    const char* description; // the line under the list that says what the chart shows
};

// Every chart, in the order above.
const QVector<GraphInfo>& AllGraphs();
const GraphInfo& Info(GraphId id);
// The captions as the list shows them: sorted alphabetically.
QStringList SortedCaptions();
// The chart whose caption is exactly this text (letter case counts); nothing when none is.
std::optional<GraphId> FindGraph(const QString& caption);

} // namespace Graphs
