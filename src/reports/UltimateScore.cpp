#include "reports/UltimateScore.h"

#include "data/basDatabase.h"
#include "reports/ReportQuery.h"

#include <algorithm>

using namespace basDatabase;

namespace UltimateScore {

namespace {

const QString kFailure = QStringLiteral("Unable to read the score details.");

std::unique_ptr<Resultset> rows(const QString& sql, const QVariantList& params)
{
    return ReportQuery::rows(sql, params, kFailure);
}

std::optional<int> wholeOrNone(const QVariant& v)
{
    bool ok = false;
    const int n = v.toInt(&ok);
    return v.isNull() || !ok ? std::nullopt : std::optional<int>(n);
}

} // namespace

Played ReadPlayed(const QString& last, const QString& first)
{
    // The golfer's rounds are found through ScoreLog (a few thousand rows at
    // most) and kept when they have a hole row, rather than by sorting a
    // lifetime of hole rows.
    auto rs = rows(QStringLiteral("SELECT DISTINCT s.CourseName, s.Tees FROM ScoreLog s "
                                  "WHERE s.LastName = ? AND s.FirstName = ? AND EXISTS (SELECT 1 FROM ScoreDetails d "
                                  "WHERE d.ScoreIndex = s.ScoreIndex AND d.LastName = s.LastName "
                                  "AND d.FirstName = s.FirstName AND d.CourseName = s.CourseName AND d.Tees = s.Tees) "
                                  "ORDER BY s.CourseName, s.Tees"),
                   {last, first});
    Played played;
    for (; !rs->eof(); rs->moveNext())
        played.tees.push_back({rs->value(0).toString(), rs->value(1).toString()});
    return played;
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

BestScores ReadBestScores(const QString& last, const QString& first, const QString& course, const QString& tees,
                          const QDate& yearStart)
{
    // Per hole the best of all rounds and of this year's; the last row (Hole 0)
    // counts the distinct rounds of each set. The hole rows are reached through
    // the golfer's rounds at those tees (a tenth of the golfer's rounds, say),
    // not by sifting every hole row of the golfer.
    auto rs =
        rows(QStringLiteral("WITH d AS (SELECT d.Hole, d.Score, d.ScoreIndex, d.Date >= ? AS ThisYear "
                            "FROM ScoreLog AS s CROSS JOIN ScoreDetails AS d ON d.ScoreIndex = s.ScoreIndex "
                            "AND +d.LastName = s.LastName AND +d.FirstName = s.FirstName "
                            "AND d.CourseName = s.CourseName AND d.Tees = s.Tees "
                            "WHERE s.LastName = ? AND s.FirstName = ? AND s.CourseName = ? AND s.Tees = ? "
                            "AND d.Hole BETWEEN 1 AND 18 AND d.Score IS NOT NULL) "
                            "SELECT Hole, MIN(Score), MIN(CASE WHEN ThisYear THEN Score END) FROM d GROUP BY Hole "
                            "UNION ALL SELECT 0, COUNT(DISTINCT ScoreIndex), "
                            "COUNT(DISTINCT CASE WHEN ThisYear THEN ScoreIndex END) FROM d"),
             {DateText(yearStart), last, first, course, tees});
    BestScores out;
    for (; !rs->eof(); rs->moveNext()) {
        const int hole = rs->value(0).toInt();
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
        card.par[k] = h.par.isNull() ? QString() : h.par.toString();
        card.hdcp[k] = h.handicap.isNull() ? QString() : h.handicap.toString();
        card.yardsTip[k] = (h.yards.isNull() ? QString() : h.yards.toString()) + QStringLiteral(" yards");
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
