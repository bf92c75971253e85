#pragma once

#include "graphs/ChartDescription.h"
#include "graphs/GraphCatalogue.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <optional>

namespace basDatabase {
class Connection;
}

// The chart builders: the golfer's rows in, a chart description out.
namespace Graphs {

// A round as a chart reads it; columns a chart does not read stay empty.
// An empty number was not recorded.
struct GraphRound {
    qint64 scoreIndex = 0;
    QDate date;
    QString holes; // as stored: "18-holes", "9-holes (front)", "9-holes (back)", read by RoundCodes
    std::optional<int> score;
    std::optional<int> penalties;
};

// Whether a stored hole number is one of the card's holes. A file another
// program wrote can hold hole rows numbered NULL, 0, below 0 or above 18; the
// charts read holes 1 to 18 alone, as the statistics and the Ultimate
// Scorecard count them, so such a row moves no chart.
constexpr bool OnCard(std::optional<int> hole)
{
    return hole && *hole >= 1 && *hole <= 18;
}

// A hole row of a round.
struct GraphHole {
    qint64 scoreIndex = 0;
    int hole = 0; // 1 to 18: rows of no hole of the card are not read (OnCard())
    std::optional<int> score;
    std::optional<int> putts;
    std::optional<int> par;
    std::optional<int> fairway; // 1 hit, 0 missed, -1 none recorded
    bool green = false;         // green in regulation
    // How many alike hole rows this one stands for: the breakdowns read their
    // rows counted, the trends one by one.
    int rows = 1;
};

// What one chart reads. Trends: the latest rounds of their kind, newest first.
// Breakdowns of hole rows: whether the golfer has any round of the kind (a
// round when so) and every hole row of those rounds.
struct GraphRows {
    QVector<GraphRound> rounds;
    QVector<GraphHole> holes;
};

// The number of most recent rounds a trend shows.
inline constexpr int TrendRoundCount = 36;

// The statements a trend reads with: the golfer's latest rounds of the trend's
// kind, and, when the trend needs them, every hole row of those rounds at once,
// each with its parameters. Empty for a breakdown: the breakdowns are computed
// from the rows GraphCache reads.
struct GraphStatements {
    QString rounds;
    QString holes;
    QVariantList roundParams;
    QVariantList holeParams;
};
GraphStatements Statements(GraphId id, const QString& lastName, const QString& firstName);

// Reads a chart's rows for a golfer in at most two queries (the rounds, then
// the hole rows of all of them at once); for a breakdown, the rows its
// statements would give, counted from the golfer's rows. Throws basDatabase::DbError.
GraphRows ReadGraphRows(GraphId id, const basDatabase::Connection& cn, const QString& lastName,
                        const QString& firstName);

// The chart of these rows.
ChartDescription BuildGraph(GraphId id, const GraphRows& rows);
// Reads and builds. Throws basDatabase::DbError.
ChartDescription MakeGraph(GraphId id, const basDatabase::Connection& cn, const QString& lastName,
                           const QString& firstName);

// The trends.
ChartDescription Graph18HolePenaltyTrend(const GraphRows& rows);
ChartDescription GraphGreensInRegulationTrend(const GraphRows& rows);
ChartDescription GraphFairwaysInRegulationTrend(const GraphRows& rows);
ChartDescription GraphFront9PuttingTrend(const GraphRows& rows);
ChartDescription GraphBack9PuttingTrend(const GraphRows& rows);
ChartDescription Graph18HolePuttingTrend(const GraphRows& rows);
ChartDescription GraphFront9ScoringTrend(const GraphRows& rows);
ChartDescription GraphBack9ScoringTrend(const GraphRows& rows);
ChartDescription Graph18HoleScoringTrend(const GraphRows& rows);

// The breakdowns.
ChartDescription GraphPuttingBreakdown(const GraphRows& rows);
ChartDescription GraphFront9ScoringBreakdown(const GraphRows& rows);
ChartDescription GraphBack9ScoringBreakdown(const GraphRows& rows);
ChartDescription Graph18HoleScoringBreakdownByRound(const GraphRows& rows);
ChartDescription GraphScoringBreakdownByHole(const GraphRows& rows);
ChartDescription GraphPar3ScoringBreakdown(const GraphRows& rows);
ChartDescription GraphPar4ScoringBreakdown(const GraphRows& rows);
ChartDescription GraphPar5ScoringBreakdown(const GraphRows& rows);

} // namespace Graphs
