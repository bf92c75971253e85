#include "graphs/GraphBuilders.h"

#include "data/RoundCodes.h"
#include "data/StoredValue.h"
#include "data/basDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace Graphs {

namespace {

using basDatabase::Connection;
using basDatabase::DbError;

// Rounds on one date keep a fixed order: the round's key decides last.
const QString kTrendOrder = QStringLiteral(" ORDER BY Date DESC, CourseName, AdjustedScore, Differential, ScoreIndex");
const QString kNineTrendOrder = QStringLiteral(" ORDER BY Date DESC, Score, ScoreIndex");
const QString kGolfer = QStringLiteral("LastName = ? AND FirstName = ?");
const QString kFront = RoundCodes::sqlIs(QStringLiteral("Holes"), RoundCodes::Holes::Front);
const QString kBack = RoundCodes::sqlIs(QStringLiteral("Holes"), RoundCodes::Holes::Back);
const QString kEighteen = RoundCodes::sqlIs(QStringLiteral("Holes"), RoundCodes::Holes::Eighteen);
const QString kDetails = QStringLiteral("Details <> 0");
const QString kDetailed18 = kEighteen + QStringLiteral(" AND ") + kDetails;

// The rounds of a nine: its 9-hole rounds with or without details, and the
// 18-hole rounds with details.
QString nineOrDetailed18(const QString& nine)
{
    return nine + QStringLiteral(" OR (") + kDetailed18 + QLatin1Char(')');
}

QString trendRounds(const QString& columns, const QString& condition, const QString& order)
{
    return QStringLiteral("SELECT ScoreIndex, Date, CourseName, Tees, %1 FROM ScoreLog WHERE %2 AND (%3)%4 LIMIT %5")
        .arg(columns, kGolfer, condition, order)
        .arg(TrendRoundCount);
}

// The hole rows of the rounds a statement selects, matched on the round's whole key.
QString holesOf(const QString& rounds, const QString& select, const QString& condition = QString(),
                const QString& groupBy = QString())
{
    return QStringLiteral("SELECT %1 FROM (%2) AS r CROSS JOIN ScoreDetails AS d "
                          "ON d.ScoreIndex = r.ScoreIndex AND d.Date = r.Date AND d.CourseName = r.CourseName "
                          "AND d.Tees = r.Tees WHERE d.LastName = ? AND d.FirstName = ?%3%4")
        .arg(select, rounds, condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition,
             groupBy.isEmpty() ? QString() : QStringLiteral(" GROUP BY ") + groupBy);
}

// Each hole row of those rounds with some columns of its own.
QString eachHoleOf(const QString& rounds, const QString& columns, const QString& condition = QString())
{
    return holesOf(rounds, QStringLiteral("d.ScoreIndex, d.Hole, ") + columns, condition);
}

// Hole rows alike in some columns, counted: a lifetime of rows comes back as a
// few, for the breakdowns that need no round of their own.
QString countedHolesOf(const QString& rounds, const QString& columns, const QString& condition = QString())
{
    return holesOf(rounds, QStringLiteral("0 AS ScoreIndex, 0 AS Hole, %1, COUNT(*) AS Rows").arg(columns), condition,
                   columns);
}

// Each round's hole rows of a nine as one row: their first hole and the sum of
// their scores (empty when a score among them was not recorded or is no figure).
QString nineSumsOf(const QString& rounds, const QString& condition)
{
    return holesOf(rounds,
                   QStringLiteral("d.ScoreIndex, MIN(d.Hole) AS Hole, "
                                  "CASE WHEN SUM(%1) = COUNT(*) THEN SUM(d.Score) END AS Score")
                       .arg(StoredValue::sqlIsFigure(QStringLiteral("d.Score"))),
                   condition, QStringLiteral("d.ScoreIndex"));
}

// Every round of the golfer that meets a condition, for the breakdowns.
QString allRounds(const QString& columns, const QString& condition)
{
    return QStringLiteral("SELECT ScoreIndex, Date, CourseName, Tees, %1 FROM ScoreLog WHERE %2 AND (%3)")
        .arg(columns, kGolfer, condition);
}

// Whether the golfer has a round with hole details; the hole rows come with the second statement.
QString anyRoundWithDetails()
{
    return QStringLiteral("SELECT ScoreIndex, Date FROM ScoreLog WHERE %1 AND %2 LIMIT 1").arg(kGolfer, kDetails);
}

} // namespace

GraphStatements Statements(GraphId id)
{
    const QString roundHoles = QStringLiteral("Holes, Score");
    switch (id) {
    case GraphId::PenaltyTrend18:
        return {
            trendRounds(QStringLiteral("Penalties"), QStringLiteral("Penalties <> -1 AND ") + kEighteen, kTrendOrder),
            {}};
    case GraphId::ScoringTrend18: return {trendRounds(QStringLiteral("Score"), kEighteen, kTrendOrder), {}};
    case GraphId::GreensInRegulationTrend: {
        const QString r = trendRounds(QStringLiteral("Holes"), kDetails, kTrendOrder);
        return {r, eachHoleOf(r, QStringLiteral("d.GreenInRegulation"))};
    }
    case GraphId::FairwaysInRegulationTrend: {
        const QString r = trendRounds(QStringLiteral("Holes"), kDetails, kTrendOrder);
        return {r, eachHoleOf(r, QStringLiteral("d.Fairway"))};
    }
    case GraphId::PuttingTrend18: {
        const QString r = trendRounds(QStringLiteral("Holes"), kDetailed18, kTrendOrder);
        return {r, eachHoleOf(r, QStringLiteral("d.Putts"))};
    }
    case GraphId::Front9PuttingTrend: {
        const QString r =
            trendRounds(QStringLiteral("Holes"), kDetails + QStringLiteral(" AND NOT ") + kBack, kTrendOrder);
        return {r, eachHoleOf(r, QStringLiteral("d.Putts"), QStringLiteral("d.Hole BETWEEN 1 AND 9"))};
    }
    case GraphId::Back9PuttingTrend: {
        const QString r =
            trendRounds(QStringLiteral("Holes"), kDetails + QStringLiteral(" AND NOT ") + kFront, kTrendOrder);
        return {r, eachHoleOf(r, QStringLiteral("d.Putts"), QStringLiteral("d.Hole BETWEEN 10 AND 18"))};
    }
    case GraphId::Front9ScoringTrend: {
        const QString r = trendRounds(roundHoles, nineOrDetailed18(kFront), kNineTrendOrder);
        return {r, eachHoleOf(r, QStringLiteral("d.Score"), QStringLiteral("d.Hole BETWEEN 1 AND 9"))};
    }
    case GraphId::Back9ScoringTrend: {
        const QString r = trendRounds(roundHoles, nineOrDetailed18(kBack), kNineTrendOrder);
        return {r, eachHoleOf(r, QStringLiteral("d.Score"), QStringLiteral("d.Hole BETWEEN 10 AND 18"))};
    }
    case GraphId::PuttingBreakdown:
        return {anyRoundWithDetails(),
                countedHolesOf(allRounds(QStringLiteral("Holes"), kDetails), QStringLiteral("d.Putts"))};
    case GraphId::ScoringBreakdownByHole:
        return {anyRoundWithDetails(),
                countedHolesOf(allRounds(QStringLiteral("Holes"), kDetails), QStringLiteral("d.Score, d.PAR"))};
    case GraphId::Par3ScoringBreakdown:
    case GraphId::Par4ScoringBreakdown:
    case GraphId::Par5ScoringBreakdown: {
        const int par = id == GraphId::Par3ScoringBreakdown ? 3 : id == GraphId::Par4ScoringBreakdown ? 4 : 5;
        return {anyRoundWithDetails(),
                countedHolesOf(allRounds(QStringLiteral("Holes"), kDetails), QStringLiteral("d.Score, d.PAR"),
                               QStringLiteral("d.PAR = %1").arg(par))};
    }
    case GraphId::Front9ScoringBreakdown:
        return {allRounds(roundHoles, nineOrDetailed18(kFront)),
                nineSumsOf(allRounds(roundHoles, kDetailed18), QStringLiteral("d.Hole BETWEEN 1 AND 9"))};
    case GraphId::Back9ScoringBreakdown:
        return {allRounds(roundHoles, nineOrDetailed18(kBack)),
                nineSumsOf(allRounds(roundHoles, kDetailed18), QStringLiteral("d.Hole BETWEEN 10 AND 18"))};
    case GraphId::ScoringBreakdownByRound18: return {allRounds(QStringLiteral("Score"), kEighteen), {}};
    }
    return {};
}

namespace {

std::optional<int> number(const QVariant& v)
{
    return StoredValue::figure(v);
}

// Runs a statement forward only and hands each row to the reader that
// readerFor makes from the statement's columns.
template <class ReaderFor>
void forEachRow(const Connection& cn, const QString& sql, const QVariantList& params, ReaderFor readerFor)
{
    QSqlQuery q(cn.db());
    q.setForwardOnly(true);
    auto fail = [&q] {
        const QSqlError e = q.lastError();
        bool ok = false;
        const int n = e.nativeErrorCode().toInt(&ok);
        throw DbError(ok ? n : 0, e.databaseText().isEmpty() ? e.text() : e.databaseText());
    };
    if (!q.prepare(sql))
        fail();
    for (const QVariant& p : params)
        q.addBindValue(p);
    if (!q.exec())
        fail();
    auto read = readerFor(q.record());
    while (q.next())
        read(q);
    if (q.lastError().isValid())
        fail();
}

} // namespace

GraphRows ReadGraphRows(GraphId id, const Connection& cn, const QString& lastName, const QString& firstName)
{
    const GraphStatements s = Statements(id);
    GraphRows rows;
    forEachRow(cn, s.rounds, {lastName, firstName}, [&rows](const QSqlRecord& rec) {
        const int holes = rec.indexOf(QStringLiteral("Holes"));
        const int score = rec.indexOf(QStringLiteral("Score"));
        const int penalties = rec.indexOf(QStringLiteral("Penalties"));
        return [&rows, holes, score, penalties](const QSqlQuery& q) {
            GraphRound r;
            r.scoreIndex = q.value(0).toLongLong();
            r.date = basDatabase::DateValue(q.value(1));
            if (holes >= 0)
                r.holes = q.value(holes).toString();
            if (score >= 0)
                r.score = number(q.value(score));
            if (penalties >= 0)
                r.penalties = number(q.value(penalties));
            rows.rounds.push_back(std::move(r));
        };
    });
    // No round of the kind: nothing more to read.
    if (s.holes.isEmpty() || rows.rounds.isEmpty())
        return rows;
    forEachRow(cn, s.holes, {lastName, firstName, lastName, firstName}, [&rows](const QSqlRecord& rec) {
        const int score = rec.indexOf(QStringLiteral("Score"));
        const int putts = rec.indexOf(QStringLiteral("Putts"));
        const int par = rec.indexOf(QStringLiteral("PAR"));
        const int fairway = rec.indexOf(QStringLiteral("Fairway"));
        const int green = rec.indexOf(QStringLiteral("GreenInRegulation"));
        const int count = rec.indexOf(QStringLiteral("Rows"));
        return [&rows, score, putts, par, fairway, green, count](const QSqlQuery& q) {
            GraphHole h;
            h.scoreIndex = q.value(0).toLongLong();
            h.hole = number(q.value(1)).value_or(0);
            if (score >= 0)
                h.score = number(q.value(score));
            if (putts >= 0)
                h.putts = number(q.value(putts));
            if (par >= 0)
                h.par = number(q.value(par));
            if (fairway >= 0)
                h.fairway = number(q.value(fairway));
            if (green >= 0) {
                h.green = number(q.value(green)).value_or(0) != 0;
            }
            if (count >= 0)
                h.rows = q.value(count).toInt();
            rows.holes.push_back(std::move(h));
        };
    });
    return rows;
}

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
    return {};
}

ChartDescription MakeGraph(GraphId id, const Connection& cn, const QString& lastName, const QString& firstName)
{
    return BuildGraph(id, ReadGraphRows(id, cn, lastName, firstName));
}

} // namespace Graphs
