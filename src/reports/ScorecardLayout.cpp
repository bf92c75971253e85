/*
 * Turns a course's stored tee figures and hole rows into the texts of a printed scorecard, and
 * finds which courses and tees have hole rows. Fill formats each rating as "rating / slope" and
 * copies the nine and total pars from the stored totals. It adds up the yardages of holes 1–9 and
 * 10–18 itself. Stored NULLs become blank texts rather than "0".
 */
#include "reports/ScorecardLayout.h"

#include "data/StoredValue.h"
#include "data/basDatabase.h"

namespace ScorecardLayout {

namespace {

const QString kFailure = QStringLiteral("Unable to read the course data.");

// A NULL stays blank on the card instead of printing as 0 or as text.
QString stored(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// A yardage sum is printed only when above 0.
QString positive(int sum)
{
    return sum > 0 ? QString::number(sum) : QString();
}

} // namespace

QString RatingSlope(const QVariant& rating, const QVariant& slope)
{
    const QString r = CourseStore::PlainNumber(rating);
    // Empty when the rating has no plain text or is below 0; the slope is not checked.
    if (r.isEmpty() || rating.toDouble() < 0)
        return {};
    return r + QStringLiteral(" / ") + CourseStore::PlainNumber(slope);
}

Content Fill(const QString& course, const QString& tees, const CourseStore::TeesFigures& figures,
             const QVector<CourseStore::HoleFigures>& holes)
{
    Content c;
    c.course = course;
    c.tees = tees;
    c.frontRating = RatingSlope(figures.FrontRating, figures.FrontSlope);
    c.backRating = RatingSlope(figures.BackRating, figures.BackSlope);
    c.overallRating = RatingSlope(figures.OverallRating, figures.OverallSlope);
    // The pars of the nines are the stored totals, not sums of the holes.
    c.outPar = CourseStore::PlainNumber(figures.ParOut);
    c.inPar = CourseStore::PlainNumber(figures.ParIn);
    c.totalPar = CourseStore::PlainNumber(figures.TotalPar);

    int out = 0;
    int in = 0;
    for (const CourseStore::HoleFigures& h : holes) {
        // Hole numbers outside 1..18 are skipped, which keeps k inside the arrays; hole 1 goes to
        // index 0 and hole 18 to index 17.
        if (h.hole < 1 || h.hole > kHoles)
            continue;
        const auto k = static_cast<size_t>(h.hole - 1);
        c.distance[k] = stored(h.yards);
        // A NULL yardage adds nothing. Holes 1–9 add to out and 10–18 add to in; for example, nine
        // holes of 400 yards give out = 3600.
        if (!h.yards.isNull())
            (h.hole <= 9 ? out : in) += h.yards.toInt();
        c.par[k] = stored(h.par);
        // Only par-3 holes get "N/A" in the fairway column; the other cells stay blank.
        if (!h.par.isNull() && h.par.toInt() == 3)
            c.fairway[k] = QStringLiteral("N/A");
        c.handicap[k] = stored(h.handicap);
    }
    c.outDistance = positive(out);
    c.inDistance = positive(in);
    // The total is the sum of both nines, so it is blank only when both sums are 0.
    c.totalDistance = positive(out + in);
    return c;
}

QStringList CoursesWithHoles(const basDatabase::Connection& cn)
{
    // Each name as stored, so that it finds its holes again (CourseStore::CourseNames).
    return basDatabase::FirstColumnExactly(
        cn,
        QStringLiteral("SELECT %1 FROM CourseDetails GROUP BY CourseName ORDER BY CourseName")
            .arg(StoredValue::sqlBytes(QStringLiteral("CourseName"))),
        {}, kFailure);
}

bool HasHoles(const basDatabase::Connection& cn, const QString& course, const QString& tees)
{
    auto rs =
        basDatabase::Rows(cn, QStringLiteral("SELECT 1 FROM CourseDetails WHERE CourseName = ? AND Tees = ? LIMIT 1"),
                          {course, tees}, kFailure);
    // LIMIT 1 is enough, since only whether any row exists matters.
    return !rs->eof();
}

} // namespace ScorecardLayout
