#pragma once

#include "courses/CourseFixtures.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "support/Rounds.h"

#include <QDate>
#include <QVariant>

#include <map>

// Rounds with hole rows for the report tests, on the course card of CourseFixtures.
namespace ReportFixtures {

// A round of the golfer Ann Palmer with one hole row per entry (hole -> score;
// a null score is a hole played without a recorded score).
inline qint64 addDetailedRound(const QString& course, const QString& tees, const QDate& date,
                               const std::map<int, QVariant>& scores, const QString& last = QStringLiteral("Palmer"))
{
    TestSupport::StoredRound r{.last = last,
                               .first = QStringLiteral("Ann"),
                               .course = course,
                               .tees = tees,
                               .date = date,
                               .holes = QStringLiteral("18-holes"),
                               .score = 90,
                               .details = 1,
                               .type = QStringLiteral("A")};
    for (const auto& [hole, score] : scores) {
        const QVariant par =
            hole >= 1 && hole <= 18 ? QVariant(CourseCard::kPar[static_cast<size_t>(hole - 1)]) : QVariant(4);
        r.holeRows.push_back({hole, score, 2, par, -1, 0});
    }
    return TestSupport::AddRound(TestSupport::cn(), r);
}

// Every hole of a nine (front: 1-9, back: 10-18, both) played in par plus `over`.
inline std::map<int, QVariant> parPlus(int over, int first = 1, int last = 18)
{
    std::map<int, QVariant> scores;
    for (int h = first; h <= last; ++h)
        scores[h] = CourseCard::kPar[static_cast<size_t>(h - 1)] + over;
    return scores;
}

} // namespace ReportFixtures
