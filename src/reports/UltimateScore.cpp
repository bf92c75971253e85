#include "reports/UltimateScore.h"

#include "data/GolferRows.h"
#include "data/KeptRows.h"
#include "data/SqliteRows.h"
#include "data/StoredValue.h"
#include "data/basDatabase.h"

#include <QSet>

#include <algorithm>

using namespace basDatabase;

namespace UltimateScore {

namespace {

const QString kFailure = QStringLiteral("Unable to read the score details.");

std::unique_ptr<Resultset> rows(const Connection& cn, const QString& sql, const QVariantList& params)
{
    return Rows(cn, sql, params, kFailure);
}

std::optional<int> wholeOrNone(const QVariant& v)
{
    return StoredValue::figure(v);
}

QString wholeText(const QVariant& v)
{
    const auto n = StoredValue::figure(v);
    return n ? QString::number(*n) : QString();
}

} // namespace

Played ReadPlayed(const Connection& cn, const QString& last, const QString& first)
{
    // The golfer's rounds are found through ScoreLog (a few thousand rows at
    // most) and kept when they have a hole row (one with their ScoreIndex and
    // golfer: a look into the golfer's index of the hole rows alone), rather
    // than by sorting a lifetime of hole rows.
    QVariantList params;
    const QString golfer = GolferIs(last, first, params, QStringLiteral("s"));
    auto rs = rows(cn,
                   QStringLiteral("SELECT %1, %2 FROM ScoreLog s WHERE %3 AND EXISTS (SELECT 1 FROM ScoreDetails d "
                                  "WHERE %4 AND d.ScoreIndex = s.ScoreIndex) "
                                  "GROUP BY s.CourseName, s.Tees ORDER BY s.CourseName, s.Tees")
                       .arg(StoredValue::sqlBytes(QStringLiteral("s.CourseName")),
                            StoredValue::sqlBytes(QStringLiteral("s.Tees")), golfer,
                            SameGolfer(last, first, QStringLiteral("d"), QStringLiteral("s"))),
                   params);
    // Each name as stored, so that it finds its rounds and its course again.
    Played played;
    for (; !rs->eof(); rs->moveNext())
        played.tees.push_back({StoredValue::exactText(rs->value(0)), StoredValue::exactText(rs->value(1))});
    return played;
}

namespace {

KeptRows<Played>& keptPlayed()
{
    static KeptRows<Played> kept;
    return kept;
}

} // namespace

Played KeptPlayed(const Connection& cn, const QString& last, const QString& first)
{
    return keptPlayed().get(cn, {last, first}, [&] { return ReadPlayed(cn, last, first); });
}

int KeptPlayedReads()
{
    return keptPlayed().reads;
}

QStringList Played::courses() const
{
    QStringList out;
    for (const Tees& t : tees) {
        if (out.isEmpty() || !CourseStore::SameName(out.last(), t.course))
            out << t.course;
    }
    return out;
}

QStringList Played::teesOf(const QString& course) const
{
    QStringList out;
    for (const Tees& t : tees) {
        if (CourseStore::SameName(t.course, course))
            out << t.tees;
    }
    return out;
}

bool Played::has(const QString& course, const QString& teesName) const
{
    return std::any_of(tees.cbegin(), tees.cend(), [&](const Tees& t) {
        return CourseStore::SameName(t.course, course) && CourseStore::SameName(t.tees, teesName);
    });
}

namespace {

// The hole rows of the golfer's rounds at the tees (a hole row belongs to the
// round with its ScoreIndex and golfer, so only rounds still stored count),
// reached through those rounds (a tenth of the golfer's rounds, say) rather
// than by sifting every hole row of the golfer. Only scores that are figures
// count. Its parameters follow those already in `params`.
QString teesHoleRows(const QString& last, const QString& first, const QString& course, const QString& tees,
                     QVariantList& params)
{
    const QString golfer = GolferIs(last, first, params, QStringLiteral("s"));
    params << course << tees;
    return QStringLiteral("FROM ScoreLog AS s CROSS JOIN ScoreDetails AS d ON %1 AND d.ScoreIndex = s.ScoreIndex "
                          "WHERE %2 AND s.CourseName = ? AND s.Tees = ? AND d.Hole BETWEEN 1 AND 18 AND ")
               .arg(SameGolfer(last, first, QStringLiteral("d"), QStringLiteral("s")), golfer) +
           StoredValue::sqlIsFigure(QStringLiteral("d.Score"));
}

// The best scores by SQL's own MIN and COUNT(DISTINCT), for scores stored
// otherwise than as whole numbers (which only a hand-edited file holds).
// `holeRows`: teesHoleRows() after the start of the year, with `params`.
BestScores groupedBestScores(const Connection& cn, const QString& holeRows, const QVariantList& params)
{
    auto rs =
        rows(cn,
             QStringLiteral("WITH d AS (SELECT d.Hole, d.Score, d.ScoreIndex, s.Date >= ? AS ThisYear ") + holeRows +
                 QStringLiteral(") SELECT Hole, MIN(Score), MIN(CASE WHEN ThisYear THEN Score END) FROM d "
                                "GROUP BY Hole UNION ALL SELECT 0, COUNT(DISTINCT ScoreIndex), "
                                "COUNT(DISTINCT CASE WHEN ThisYear THEN ScoreIndex END) FROM d"),
             params);
    BestScores out;
    for (; !rs->eof(); rs->moveNext()) {
        const int hole = wholeOrNone(rs->value(0)).value_or(-1);
        if (hole == 0) {
            out.all.rounds = rs->value(1).toInt();
            out.thisYear.rounds = rs->value(2).toInt();
        } else if (hole >= 1 && hole <= kHoles) {
            const auto k = static_cast<size_t>(hole - 1);
            out.all.best[k] = wholeOrNone(rs->value(1));
            out.thisYear.best[k] = wholeOrNone(rs->value(2));
        }
    }
    return out;
}

// The lowest whole number of a hole so far, and the rounds seen.
struct Lowest {
    std::array<std::optional<qint64>, kHoles> best{};
    QSet<qint64> rounds;
    std::optional<qint64> lastRound; // a round's rows come together: it is counted once
    void add(size_t k, qint64 score, qint64 round)
    {
        if (!best[k] || score < *best[k])
            best[k] = score;
        if (round != lastRound) {
            lastRound = round;
            rounds.insert(round);
        }
    }
    HoleScores scores() const
    {
        HoleScores out;
        for (size_t k = 0; k < kHoles; ++k) {
            if (best[k])
                out.best[k] = wholeOrNone(QVariant(static_cast<qlonglong>(*best[k])));
        }
        out.rounds = static_cast<int>(rounds.size());
        return out;
    }
};

} // namespace

BestScores ReadBestScores(const Connection& cn, const QString& last, const QString& first, const QString& course,
                          const QString& tees, const QDate& yearStart)
{
    // Per hole the best of all rounds and of this year's, and the distinct
    // rounds of each set, from the rows read once.
    // The round's date is compared with the start of the year first.
    QVariantList params{DateText(yearStart)};
    const QString holeRows = teesHoleRows(last, first, course, tees, params);
    Lowest all;
    Lowest thisYear;
    SqliteRows q(cn, QStringLiteral("SELECT d.Hole, d.Score, d.ScoreIndex, s.Date >= ? ") + holeRows, params, kFailure);
    while (q.next()) {
        const auto hole = q.storedWhole(0);
        const auto score = q.storedWhole(1);
        const auto round = q.storedWhole(2);
        if (!hole || !score || !round)
            return groupedBestScores(cn, holeRows, params);
        const auto k = static_cast<size_t>(*hole - 1);
        all.add(k, *score, *round);
        if (q.storedWhole(3).value_or(0) != 0)
            thisYear.add(k, *score, *round);
    }
    return {all.scores(), thisYear.scores()};
}

namespace {

KeptRows<BestScores>& keptBest()
{
    static KeptRows<BestScores> kept;
    return kept;
}

} // namespace

BestScores KeptBestScores(const Connection& cn, const QString& last, const QString& first, const QString& course,
                          const QString& tees, const QDate& yearStart)
{
    return keptBest().get(cn, {last, first, course, tees, DateText(yearStart)},
                          [&] { return ReadBestScores(cn, last, first, course, tees, yearStart); });
}

int KeptBestScoresReads()
{
    return keptBest().reads;
}

ScoreColour ColourFor(int best, const std::optional<int>& par)
{
    if (!par)
        return ScoreColour::Normal;
    switch (best - *par) {
    case 0: return ScoreColour::Par;
    case -1: return ScoreColour::Birdie;
    case -2: return ScoreColour::Eagle;
    default: return ScoreColour::Normal;
    }
}

QString RoundsText(int rounds)
{
    if (rounds <= 0)
        return {};
    return rounds == 1 ? QStringLiteral("1 Round Played") : QStringLiteral("%1 Rounds Played").arg(rounds);
}

Card Compute(const CourseStore::TeesFigures& tees, const QVector<CourseStore::HoleFigures>& holes,
             const HoleScores& scores)
{
    Card card;
    std::array<std::optional<int>, kHoles> par{};
    for (const CourseStore::HoleFigures& h : holes) {
        if (h.hole < 1 || h.hole > kHoles)
            continue;
        const auto k = static_cast<size_t>(h.hole - 1);
        par[k] = wholeOrNone(h.par);
        card.par[k] = wholeText(h.par);
        card.hdcp[k] = wholeText(h.handicap);
        card.yardsTip[k] = wholeText(h.yards) + QStringLiteral(" yards");
    }
    card.parOut = CourseStore::PlainNumber(tees.ParOut);
    card.parIn = CourseStore::PlainNumber(tees.ParIn);
    card.totalPar = CourseStore::PlainNumber(tees.TotalPar);

    int sums[2] = {0, 0};
    bool played[2] = {false, false};
    for (size_t k = 0; k < kHoles; ++k) {
        if (!scores.best[k])
            continue;
        const int best = *scores.best[k];
        const int nine = k < 9 ? 0 : 1;
        sums[nine] += best;
        played[nine] = true;
        card.score[k] = QString::number(best);
        card.colour[k] = ColourFor(best, par[k]);
    }
    card.hasScores = played[0] || played[1];
    if (!card.hasScores) {
        Card blank;
        blank.yardsTip = card.yardsTip;
        return blank;
    }

    card.out = QString::number(sums[0]);
    card.in = QString::number(sums[1]);
    card.total = QString::number(sums[0] + sums[1]);
    card.rounds = RoundsText(scores.rounds);
    // One nine only: the other nine, the Total and the 18-hole par stay blank.
    for (int nine = 0; nine < 2; ++nine) {
        if (played[nine])
            continue;
        for (size_t k = nine == 0 ? 0 : 9, end = k + 9; k < end; ++k) {
            card.par[k].clear();
            card.hdcp[k].clear();
            card.score[k].clear();
            card.colour[k] = ScoreColour::Normal;
        }
        (nine == 0 ? card.out : card.in).clear();
        (nine == 0 ? card.parOut : card.parIn).clear();
        card.total.clear();
        card.totalPar.clear();
    }
    return card;
}

} // namespace UltimateScore
