#include "graphs/GraphCache.h"

#include "data/GolferRows.h"
#include "data/RoundCodes.h"
#include "data/basDatabase.h"

#include <QHash>

#include <map>
#include <tuple>

namespace Graphs {

namespace {

using basDatabase::SqliteRows;

const QString kFailure = QStringLiteral("Unable to read the rounds of the chart.");

// The par a breakdown counts alone: the first such chart reads that par's hole
// rows only (a quarter of them), the next chart of another kind reads them all.
std::optional<int> parOf(GraphId id)
{
    switch (id) {
    case GraphId::Par3ScoringBreakdown: return 3;
    case GraphId::Par4ScoringBreakdown: return 4;
    case GraphId::Par5ScoringBreakdown: return 5;
    default: return std::nullopt;
    }
}

} // namespace

bool GraphCache::Kept(GraphId id)
{
    switch (id) {
    case GraphId::PuttingBreakdown:
    case GraphId::Front9ScoringBreakdown:
    case GraphId::Back9ScoringBreakdown:
    case GraphId::ScoringBreakdownByRound18:
    case GraphId::ScoringBreakdownByHole:
    case GraphId::Par3ScoringBreakdown:
    case GraphId::Par4ScoringBreakdown:
    case GraphId::Par5ScoringBreakdown: return true;
    default: return false;
    }
}

ChartDescription GraphCache::Make(GraphId id, const basDatabase::Connection& cn, const QString& lastName,
                                  const QString& firstName)
{
    if (!Kept(id))
        return MakeGraph(id, cn, lastName, firstName);
    Refresh(cn, lastName, firstName, NeedsHoles(id), parOf(id));
    return BuildGraph(id, RowsFor(id));
}

void GraphCache::Clear()
{
    m_stamp = {};
    m_rounds.clear();
    m_holes.clear();
    m_holesRead = false;
    m_holesPar.reset();
}

bool GraphCache::NeedsHoles(GraphId id)
{
    return Kept(id) && id != GraphId::ScoringBreakdownByRound18;
}

void GraphCache::Refresh(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName,
                         bool holes, std::optional<int> par)
{
    // The stamp comes first: a change made while the rows are read makes them
    // older than their stamp, never newer.
    const basDatabase::ChangeStamp now = basDatabase::StampOf(cn);
    if (!now.valid() || now != m_stamp || lastName != m_lastName || firstName != m_firstName) {
        Clear();
        ++m_reads;
        readRounds(cn, lastName, firstName);
        m_stamp = now;
        m_lastName = lastName;
        m_firstName = firstName;
    }
    // Nothing changed since the rounds were read: their hole rows go with them.
    // Rows of one par serve that par's chart; all of them serve every chart.
    if (holes && (!m_holesRead || (m_holesPar && m_holesPar != par))) {
        m_holesRead = false;
        readHoles(cn, lastName, firstName, par);
        m_holesRead = true;
        m_holesPar = par;
    }
}

void GraphCache::readRounds(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName)
{
    QVariantList params;
    const QString golfer = basDatabase::GolferIs(lastName, firstName, params);
    SqliteRows q(cn,
                 QStringLiteral("SELECT ScoreIndex, Holes, Score, Details <> 0 FROM ScoreLog WHERE ") + golfer +
                     QStringLiteral(" ORDER BY Date, ScoreIndex"),
                 params, kFailure);
    QString holes;
    // The code is read again only when the text changes (sharedText() hands
    // back the same string while it repeats).
    QString coded;
    RoundCodes::Holes code = RoundCodes::holesOf(coded);
    while (q.next()) {
        Round r;
        r.scoreIndex = q.storedWhole(0).value_or(0);
        r.holes = q.sharedText(1, holes);
        if (!r.holes.isSharedWith(coded) || r.holes.isEmpty()) {
            code = RoundCodes::holesOf(r.holes);
            coded = r.holes;
        }
        r.score = q.figure(2);
        r.eighteen = code == RoundCodes::Holes::Eighteen;
        r.front = code == RoundCodes::Holes::Front;
        r.back = code == RoundCodes::Holes::Back;
        r.details = q.figure(3).value_or(0) != 0;
        m_rounds.push_back(std::move(r));
    }
}

// The hole rows of the rounds with details, each finding its round by its key;
// rows of no hole of the card are left out here, so no breakdown counts them.
void GraphCache::readHoles(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName,
                           std::optional<int> par)
{
    QHash<qint64, qint32> detailed;
    for (qint32 i = 0; i < m_rounds.size(); ++i) {
        if (m_rounds[i].details)
            detailed.insert(m_rounds[i].scoreIndex, i);
    }
    // A par stored as that whole number compares equal to it: the rows read
    // hold every row the par's chart counts.
    QVariantList params;
    const QString sql = basDatabase::GolferHoleRows(QStringLiteral("ScoreIndex, Hole, Score, Putts, PAR"), lastName,
                                                    firstName, {}, params, par ? QStringLiteral("PAR = ?") : QString());
    if (par)
        params << *par;
    m_holes.clear();
    SqliteRows q(cn, sql, params, kFailure);
    m_holes.reserve(detailed.size() * 18);
    // A round's rows come together: its key is looked up once.
    std::optional<qint64> lastKey;
    qint32 lastRound = -1;
    while (q.next()) {
        const qint64 key = q.stored(0) == SqliteRows::Stored::Whole ? q.whole(0) : 0;
        if (key != lastKey) {
            lastKey = key;
            const auto round = detailed.constFind(key);
            lastRound = round == detailed.constEnd() ? -1 : *round;
        }
        const std::optional<int> hole = q.figure(1);
        if (lastRound < 0 || !OnCard(hole))
            continue;
        Hole h;
        h.round = lastRound;
        h.hole = *hole;
        const auto score = q.figure(2);
        const auto putts = q.figure(3);
        const auto par = q.figure(4);
        h.score = score.value_or(0);
        h.putts = putts.value_or(0);
        h.par = par.value_or(0);
        h.flags = (score ? 0 : Hole::NoScore) | (putts ? 0 : Hole::NoPutts) | (par ? 0 : Hole::NoPar) |
                  (q.stored(4) == SqliteRows::Stored::Whole ? Hole::ParStoredWhole : 0);
        m_holes.push_back(h);
    }
    basDatabase::InHoleOrder(
        m_holes, [](const Hole& h) { return h.round; }, [](const Hole& h) { return h.hole; });
}

GraphRows GraphCache::RowsFor(GraphId id) const
{
    switch (id) {
    case GraphId::PuttingBreakdown: return counted(true, std::nullopt);
    case GraphId::ScoringBreakdownByHole:
    case GraphId::Par3ScoringBreakdown:
    case GraphId::Par4ScoringBreakdown:
    case GraphId::Par5ScoringBreakdown: return counted(false, parOf(id));
    case GraphId::Front9ScoringBreakdown: return nineSums(true);
    case GraphId::Back9ScoringBreakdown: return nineSums(false);
    case GraphId::ScoringBreakdownByRound18: return eighteens();
    default: return {};
    }
}

// The hole rows of the rounds with details grouped by their putts, or by
// their score and par (of one par only when given), and counted; one round
// stands for "the golfer has a round with details".
GraphRows GraphCache::counted(bool putts, std::optional<int> par) const
{
    GraphRows rows;
    for (const Round& r : m_rounds) {
        if (r.details) {
            rows.rounds.push_back({r.scoreIndex, {}, {}, {}, {}});
            break;
        }
    }
    if (rows.rounds.isEmpty())
        return rows;
    // Keyed by the values with a bit for each one not recorded.
    std::map<std::tuple<int, int, int>, int> groups;
    for (const Hole& h : m_holes) {
        if (par && (!(h.flags & Hole::ParStoredWhole) || h.par != *par))
            continue;
        if (putts)
            ++groups[{h.flags & Hole::NoPutts, h.putts, 0}];
        else
            ++groups[{h.flags & (Hole::NoScore | Hole::NoPar), h.score, h.par}];
    }
    for (const auto& [key, count] : groups) {
        const auto& [nulls, first, second] = key;
        GraphHole g;
        if (putts) {
            if (!nulls)
                g.putts = first;
        } else {
            if (!(nulls & Hole::NoScore))
                g.score = first;
            if (!(nulls & Hole::NoPar))
                g.par = second;
        }
        g.rows = count;
        rows.holes.push_back(g);
    }
    return rows;
}

// The rounds of a nine: its 9-hole rounds, and the 18-hole rounds with
// details, each of these with the sum of its scores on that nine's hole rows
// (none when a score among them was not recorded).
GraphRows GraphCache::nineSums(bool front) const
{
    GraphRows rows;
    for (const Round& r : m_rounds) {
        if ((front ? r.front : r.back) || (r.eighteen && r.details))
            rows.rounds.push_back({r.scoreIndex, {}, r.holes, r.score, {}});
    }
    const int first = front ? 1 : 10;
    const int last = front ? 9 : 18;
    for (qsizetype i = 0; i < m_holes.size();) {
        const qint32 round = m_holes[i].round;
        const bool counts = m_rounds[round].eighteen && m_rounds[round].details;
        std::optional<int> lowest;
        qint64 sum = 0;
        bool complete = true;
        for (; i < m_holes.size() && m_holes[i].round == round; ++i) {
            const Hole& h = m_holes[i];
            if (!counts || h.hole < first || h.hole > last)
                continue;
            if (!lowest || h.hole < *lowest)
                lowest = h.hole;
            if (h.flags & Hole::NoScore)
                complete = false;
            sum += h.score;
        }
        if (!lowest)
            continue;
        GraphHole g;
        g.scoreIndex = m_rounds[round].scoreIndex;
        g.hole = *lowest;
        if (complete)
            g.score = static_cast<int>(sum);
        rows.holes.push_back(g);
    }
    return rows;
}

GraphRows GraphCache::eighteens() const
{
    GraphRows rows;
    rows.rounds.reserve(m_rounds.size());
    for (const Round& r : m_rounds) {
        if (r.eighteen)
            rows.rounds.push_back({r.scoreIndex, {}, {}, r.score, {}});
    }
    return rows;
}

} // namespace Graphs
