/*
 * Reads a golfer's rounds and hole rows for one chart and hands them to that chart's builder.
 * MakeGraph calls ReadGraphRows and then BuildGraph. ReadGraphRows sends the breakdowns to
 * GraphCache. For the trends it runs the statements that Statements builds: first the rounds,
 * newest first and capped at TrendRoundCount, then, for the trends that need them, the hole rows
 * of those same rounds. The hole statement embeds the rounds statement as a subquery, so both see
 * the same rounds. The golfer's values are bound as parameters, and their order must follow the
 * placeholders in each statement.
 */
#include "graphs/GraphBuilders.h"

#include "data/GolferRows.h"
#include "data/RoundCodes.h"
#include "data/SqliteRows.h"
#include "data/basDatabase.h"
#include "graphs/GraphCache.h"

namespace Graphs {

namespace {

using basDatabase::Connection;

// The message SqliteRows is given for a failed read; both statements of a chart share it.
const QString kFailure = QStringLiteral("Unable to read the rounds of the chart.");

// Rounds on one date keep a fixed order: the round's key decides last.
const QString kTrendOrder = QStringLiteral(" ORDER BY Date DESC, CourseName, AdjustedScore, Differential, ScoreIndex");
// Every trend lists the newest rounds first, so LIMIT keeps the latest rounds, and the builders
// walk the list backwards to draw the oldest at the left.
const QString kNineTrendOrder = QStringLiteral(" ORDER BY Date DESC, Score, ScoreIndex");
const QString kFront = RoundCodes::sqlIs(QStringLiteral("Holes"), RoundCodes::Holes::Front);
const QString kBack = RoundCodes::sqlIs(QStringLiteral("Holes"), RoundCodes::Holes::Back);
const QString kEighteen = RoundCodes::sqlIs(QStringLiteral("Holes"), RoundCodes::Holes::Eighteen);
// Selects rounds that have hole rows recorded.
const QString kDetails = QStringLiteral("Details <> 0");
const QString kDetailed18 = kEighteen + QStringLiteral(" AND ") + kDetails;

// The rounds of a nine: its 9-hole rounds with or without details, and the
// 18-hole rounds with details.
QString nineOrDetailed18(const QString& nine)
{
    // For example, the front nine gives "<front test> OR (<18-hole test> AND Details <> 0)".
    // trendRounds wraps the condition in parentheses, so the OR cannot get past the golfer test.
    return nine + QStringLiteral(" OR (") + kDetailed18 + QLatin1Char(')');
}

// The golfer's test in the statements of a trend: of the rounds (ScoreLog) and
// of their hole rows (ScoreDetails AS d).
struct Golfer {
    // The golfer test on ScoreLog, unqualified.
    QString rounds;
    // The same test on the hole rows, qualified with the alias d.
    QString holes;
};

// ScoreIndex and Date must stay the first two columns, because ReadGraphRows reads them by
// position. CourseName and Tees are selected so that eachHoleOf can match the hole rows on the
// whole key. The order string brings its own leading space.
QString trendRounds(const Golfer& golfer, const QString& columns, const QString& condition, const QString& order)
{
    return QStringLiteral("SELECT ScoreIndex, Date, CourseName, Tees, %1 FROM ScoreLog WHERE %2 AND (%3)%4 LIMIT %5")
        .arg(columns, golfer.rounds, condition, order)
        .arg(TrendRoundCount);
}

// Each hole row of the rounds a statement selects, matched on the round's whole
// key, with some columns of its own.
QString eachHoleOf(const Golfer& golfer, const QString& rounds, const QString& columns,
                   const QString& condition = QString())
{
    // The hole rows come in as column 0 (the round's key) and column 1 (the hole number), which
    // ReadGraphRows reads by position. In SQLite a CROSS JOIN keeps r, the limited rounds, as the
    // outer loop. An extra condition is joined with AND only when one is given.
    return QStringLiteral("SELECT d.ScoreIndex, d.Hole, %1 FROM (%2) AS r CROSS JOIN ScoreDetails AS d "
                          "ON d.ScoreIndex = r.ScoreIndex AND d.Date = r.Date AND d.CourseName = r.CourseName "
                          "AND d.Tees = r.Tees WHERE %3%4")
        .arg(columns, rounds, golfer.holes, condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition);
}

// The statements of a trend: its rounds, and their hole rows when it reads them.
std::pair<QString, QString> trendStatements(GraphId id, const Golfer& g)
{
    // The nine scoring trends need Holes to tell a 9-hole round from an 18-hole one, and Score to
    // count such a round by its own score.
    const QString roundHoles = QStringLiteral("Holes, Score");
    switch (id) {
    case GraphId::PenaltyTrend18:
        // Plain 18-hole rounds whose penalties are not -1; the trend reads no hole rows.
        return {trendRounds(g, QStringLiteral("Penalties"), QStringLiteral("Penalties <> -1 AND ") + kEighteen,
                            kTrendOrder),
                {}};
    case GraphId::ScoringTrend18: return {trendRounds(g, QStringLiteral("Score"), kEighteen, kTrendOrder), {}};
    case GraphId::GreensInRegulationTrend: {
        // Detailed rounds of any length. Holes is read so that the builder can divide by 9 or 18.
        const QString r = trendRounds(g, QStringLiteral("Holes"), kDetails, kTrendOrder);
        return {r, eachHoleOf(g, r, QStringLiteral("d.GreenInRegulation"))};
    }
    case GraphId::FairwaysInRegulationTrend: {
        const QString r = trendRounds(g, QStringLiteral("Holes"), kDetails, kTrendOrder);
        return {r, eachHoleOf(g, r, QStringLiteral("d.Fairway"))};
    }
    case GraphId::PuttingTrend18: {
        const QString r = trendRounds(g, QStringLiteral("Holes"), kDetailed18, kTrendOrder);
        return {r, eachHoleOf(g, r, QStringLiteral("d.Putts"))};
    }
    case GraphId::Front9PuttingTrend: {
        // Detailed rounds that are not back-nine rounds; only holes 1 to 9 of them are read.
        const QString r =
            trendRounds(g, QStringLiteral("Holes"), kDetails + QStringLiteral(" AND NOT ") + kBack, kTrendOrder);
        return {r, eachHoleOf(g, r, QStringLiteral("d.Putts"), QStringLiteral("d.Hole BETWEEN 1 AND 9"))};
    }
    case GraphId::Back9PuttingTrend: {
        const QString r =
            trendRounds(g, QStringLiteral("Holes"), kDetails + QStringLiteral(" AND NOT ") + kFront, kTrendOrder);
        return {r, eachHoleOf(g, r, QStringLiteral("d.Putts"), QStringLiteral("d.Hole BETWEEN 10 AND 18"))};
    }
    case GraphId::Front9ScoringTrend: {
        // 9-hole front rounds count even without details, while 18-hole rounds count only with
        // details. The hole rows give the front-nine sum of the 18-hole rounds.
        const QString r = trendRounds(g, roundHoles, nineOrDetailed18(kFront), kNineTrendOrder);
        return {r, eachHoleOf(g, r, QStringLiteral("d.Score"), QStringLiteral("d.Hole BETWEEN 1 AND 9"))};
    }
    case GraphId::Back9ScoringTrend: {
        const QString r = trendRounds(g, roundHoles, nineOrDetailed18(kBack), kNineTrendOrder);
        return {r, eachHoleOf(g, r, QStringLiteral("d.Score"), QStringLiteral("d.Hole BETWEEN 10 AND 18"))};
    }
    // The breakdowns are computed from the golfer's rows as GraphCache reads them.
    case GraphId::PuttingBreakdown:
    case GraphId::ScoringBreakdownByHole:
    case GraphId::Par3ScoringBreakdown:
    case GraphId::Par4ScoringBreakdown:
    case GraphId::Par5ScoringBreakdown:
    case GraphId::Front9ScoringBreakdown:
    case GraphId::Back9ScoringBreakdown:
    case GraphId::ScoringBreakdownByRound18: break;
    }
    // The breakdowns get two empty statements here.
    return {};
}

} // namespace

// Builds both statements of a trend and the values they bind; for a breakdown everything stays
// empty.
GraphStatements Statements(GraphId id, const QString& lastName, const QString& firstName)
{
    GraphStatements s;
    Golfer golfer;
    golfer.rounds = basDatabase::GolferIs(lastName, firstName, s.roundParams);
    QVariantList holeGolfer;
    // A separate list, because the hole statement binds the round values first (in its subquery)
    // and this one after them.
    golfer.holes = basDatabase::GolferIs(lastName, firstName, holeGolfer, QStringLiteral("d"));
    std::tie(s.rounds, s.holes) = trendStatements(id, golfer);
    // A breakdown has no statement, so it keeps no values.
    if (s.rounds.isEmpty())
        s.roundParams.clear();
    if (!s.holes.isEmpty())
        s.holeParams = s.roundParams + holeGolfer;
    return s;
}

GraphRows ReadGraphRows(GraphId id, const Connection& cn, const QString& lastName, const QString& firstName)
{
    // A new cache each call reads the golfer's rows, and their holes only when the chart needs
    // them.
    if (GraphCache::Kept(id)) {
        GraphCache rows;
        rows.Refresh(cn, lastName, firstName, GraphCache::NeedsHoles(id));
        return rows.RowsFor(id);
    }
    const GraphStatements s = Statements(id, lastName, firstName);
    GraphRows rows;
    {
        basDatabase::SqliteRows q(cn, s.rounds, s.roundParams, kFailure);
        // A column the statement does not select gives a negative index; the field of the round
        // then keeps its default.
        const int holes = q.columnIndex(QStringLiteral("Holes"));
        const int score = q.columnIndex(QStringLiteral("Score"));
        const int penalties = q.columnIndex(QStringLiteral("Penalties"));
        while (q.next()) {
            GraphRound r;
            // A key that cannot be read becomes 0.
            r.scoreIndex = q.storedWhole(0).value_or(0);
            r.date = q.date(1);
            if (holes >= 0)
                r.holes = q.text(holes);
            if (score >= 0)
                r.score = q.figure(score);
            if (penalties >= 0)
                r.penalties = q.figure(penalties);
            rows.rounds.push_back(std::move(r));
        }
    }
    // No round of the kind: nothing more to read.
    if (s.holes.isEmpty() || rows.rounds.isEmpty())
        return rows;
    // The subquery has the same order and LIMIT as the rounds statement, so these hole rows belong
    // to the rounds just read.
    basDatabase::SqliteRows q(cn, s.holes, s.holeParams, kFailure);
    const int score = q.columnIndex(QStringLiteral("Score"));
    const int putts = q.columnIndex(QStringLiteral("Putts"));
    const int fairway = q.columnIndex(QStringLiteral("Fairway"));
    const int green = q.columnIndex(QStringLiteral("GreenInRegulation"));
    while (q.next()) {
        const std::optional<int> hole = q.figure(1);
        // A row whose hole number OnCard rejects is skipped.
        if (!OnCard(hole))
            continue;
        GraphHole h;
        h.scoreIndex = q.storedWhole(0).value_or(0);
        h.hole = *hole;
        if (score >= 0)
            h.score = q.figure(score);
        if (putts >= 0)
            h.putts = q.figure(putts);
        if (fairway >= 0)
            h.fairway = q.figure(fairway);
        // A missing or zero value counts as a missed green.
        if (green >= 0)
            h.green = q.figure(green).value_or(0) != 0;
        rows.holes.push_back(std::move(h));
    }
    return rows;
}

// Hands the rows to the builder of the chart.
ChartDescription BuildGraph(GraphId id, const GraphRows& rows)
{
    switch (id) {
    case GraphId::PenaltyTrend18: return Graph18HolePenaltyTrend(rows);
    case GraphId::GreensInRegulationTrend: return GraphGreensInRegulationTrend(rows);
    case GraphId::FairwaysInRegulationTrend: return GraphFairwaysInRegulationTrend(rows);
    case GraphId::Front9PuttingTrend: return GraphFront9PuttingTrend(rows);
    case GraphId::Back9PuttingTrend: return GraphBack9PuttingTrend(rows);
    case GraphId::PuttingTrend18: return Graph18HolePuttingTrend(rows);
    case GraphId::PuttingBreakdown: return GraphPuttingBreakdown(rows);
    case GraphId::Front9ScoringTrend: return GraphFront9ScoringTrend(rows);
    case GraphId::Back9ScoringTrend: return GraphBack9ScoringTrend(rows);
    case GraphId::ScoringTrend18: return Graph18HoleScoringTrend(rows);
    case GraphId::Front9ScoringBreakdown: return GraphFront9ScoringBreakdown(rows);
    case GraphId::Back9ScoringBreakdown: return GraphBack9ScoringBreakdown(rows);
    case GraphId::ScoringBreakdownByRound18: return Graph18HoleScoringBreakdownByRound(rows);
    case GraphId::ScoringBreakdownByHole: return GraphScoringBreakdownByHole(rows);
    case GraphId::Par3ScoringBreakdown: return GraphPar3ScoringBreakdown(rows);
    case GraphId::Par4ScoringBreakdown: return GraphPar4ScoringBreakdown(rows);
    case GraphId::Par5ScoringBreakdown: return GraphPar5ScoringBreakdown(rows);
    }
    // Reached only for a value outside the enum; it gives an empty description.
    return {};
}

// Reads the golfer's rows and builds the chart in one call.
ChartDescription MakeGraph(GraphId id, const Connection& cn, const QString& lastName, const QString& firstName)
{
    return BuildGraph(id, ReadGraphRows(id, cn, lastName, firstName));
}

} // namespace Graphs
