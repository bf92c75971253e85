/*
 * Turns the course entry window's texts into CourseLog and CourseDetails rows and reads those rows
 * back as QVariants. Lookups depend on the characters in a name. All-ASCII names are matched by
 * SQL equality. Any other name is matched by reading the stored pairs exactly and comparing them
 * in Qt with SameName. Each of the three writes opens a Transaction, makes its changes, reads
 * CountTees inside it and commits last, so an exception from any step never reaches the commit.
 * The figures come from ratingsAndSlopes and totals: emptyAsZero false leaves what was not entered
 * null in a new row, and true writes 0 for it in an edited row.
 */
#include "courses/CourseStore.h"

#include "common/Format.h"
#include "data/StoredValue.h"
#include "data/basDatabase.h"

#include <cmath>

using namespace basDatabase;
using CourseValidation::CourseEntry;
using CourseValidation::Nine;

namespace CourseStore {

namespace {

const QString kReadFailure = QStringLiteral("Unable to read the course data.");

// Every SELECT of this file goes through here, so each failed read reports the same kReadFailure
// message.
std::unique_ptr<Resultset> rows(const Connection& cn, const QString& sql, const QVariantList& params = {})
{
    return Rows(cn, sql, params, kReadFailure);
}

// True when every UTF-16 unit is 0x7f or below; an empty string counts as ASCII. Callers take the
// plain SQL query only for such names.
bool isAscii(const QString& s)
{
    for (const QChar c : s) {
        if (c.unicode() > 0x7f)
            return false;
    }
    return true;
}

// Whether the (course, tees) pairs of a table, read exactly, hold the pair,
// letter case ignored in every alphabet.
bool holdsPair(const Connection& cn, const QString& table, const QString& course, const QString& tees)
{
    // Reads every distinct pair of the table, so the work grows with the table; only names holding
    // non-ASCII characters reach this scan.
    auto rs = rows(cn, QStringLiteral("SELECT DISTINCT %1, %2 FROM %3")
                           .arg(StoredValue::sqlBytes(QStringLiteral("CourseName")),
                                StoredValue::sqlBytes(QStringLiteral("Tees")), table));
    for (; !rs->eof(); rs->moveNext()) {
        if (SameName(StoredValue::exactText(rs->value(0)), course) &&
            SameName(StoredValue::exactText(rs->value(1)), tees))
            return true;
    }
    return false;
}

// "CourseName = ? AND Tees = ?" with the names bound, as NameIs reads them,
// each column taken in `form` ("%1" as it is).
QString namesAre(const QString& form, const QString& course, const QString& tees, QVariantList& params)
{
    // NameIs appends its bound values to params, so the course test must be built before the tees
    // test to keep the placeholders in step. A separate statement fixes that order, which the two
    // calls joined by + in one expression would not.
    const QString courseTest = NameIs(form.arg(QStringLiteral("CourseName")), course, params);
    return courseTest + QStringLiteral(" AND ") + NameIs(form.arg(QStringLiteral("Tees")), tees, params);
}

// The columns are compared as they are, so the column's own comparison applies; the reads use this
// test.
QString teesAre(const QString& course, const QString& tees, QVariantList& params)
{
    return namesAre(QStringLiteral("%1"), course, tees, params);
}

// The rows of a course and tees by the bytes of their names, whether they are
// stored as text or, by another program, as a BLOB: a name read exactly
// (StoredValue) stands for those bytes either way. The one test by which a
// deletion takes the rows of tees and finds the rounds that keep them.
QString teesBytesAre(const QString& course, const QString& tees, QVariantList& params)
{
    return namesAre(QStringLiteral("CAST(%1 AS TEXT)"), course, tees, params);
}

// A null QVariant typed as int, bound as SQL NULL for a column that gets no value.
QVariant noValue()
{
    return QVariant(QMetaType::fromType<int>());
}

// Rounds through tenths: "71.46" gives 715 tenths, so 71.5 is bound.
QVariant ratingValue(const QString& text)
{
    return CourseValidation::RatingTenths(text) / 10.0;
}

// An empty box binds NULL, and any other text binds its truncated numeric prefix, so "4x" binds 4.
QVariant wholeValue(const QString& text)
{
    return text.isEmpty() ? noValue() : QVariant(CourseValidation::WholeNumber(text));
}

// A figure of the CourseLog row: a new course leaves out what was not entered,
// an edited one writes 0 for it.
QVariant figure(const QVariant& value, bool emptyAsZero)
{
    if (value.isNull())
        return emptyAsZero ? QVariant(0) : noValue();
    return value;
}

// The six ratings and slopes in column order: overall, front, back.
QVariantList ratingsAndSlopes(const CourseEntry& e, bool emptyAsZero)
{
    QVariantList out;
    const std::pair<const QString*, const QString*> pairs[] = {
        {&e.overallRating, &e.overallSlope}, {&e.frontRating, &e.frontSlope}, {&e.backRating, &e.backSlope}};
    for (const auto& [rating, slope] : pairs) {
        // HasRating treats 0 or below as no rating. With emptyAsZero such a pair writes 0.0 and
        // still reads its slope. Without emptyAsZero both columns go null, even when a slope was
        // typed.
        const bool rated = CourseValidation::HasRating(*rating);
        if (emptyAsZero) {
            out << (rated ? ratingValue(*rating) : QVariant(0.0));
            out << (slope->isEmpty() ? QVariant(0) : QVariant(CourseValidation::WholeNumber(*slope)));
        } else if (!rated) {
            // A pair without its rating is not written at all.
            out << noValue() << noValue();
        } else {
            out << ratingValue(*rating) << wholeValue(*slope);
        }
    }
    return out;
}

// ParOut, ParIn, TotalPar, YardsOut, YardsIn, TotalYards, as the window's sum labels show them.
QVariantList totals(const CourseEntry& e, bool emptyAsZero)
{
    QVariantList out;
    for (const auto* boxes : {&e.par, &e.yards}) {
        const int front = CourseValidation::NineSum(*boxes, Nine::Front);
        const int back = CourseValidation::NineSum(*boxes, Nine::Back);
        // A nine whose sum is below 1 counts as not entered. For example, front 36 and back 0 give
        // ParOut 36, a null ParIn (0 when editing) and TotalPar 36.
        const int total = (front >= 1 ? front : 0) + (back >= 1 ? back : 0);
        out << figure(front >= 1 ? QVariant(front) : QVariant(), emptyAsZero);
        out << figure(back >= 1 ? QVariant(back) : QVariant(), emptyAsZero);
        out << figure(total > 0 ? QVariant(total) : QVariant(), emptyAsZero);
    }
    return out;
}

// PAR, Yards, Handicap of one hole.
QVariantList holeValues(const CourseEntry& e, int index)
{
    // index must lie in 0-17; the arrays are read unchecked.
    const auto k = static_cast<size_t>(index);
    return {wholeValue(e.par[k]), wholeValue(e.yards[k]), wholeValue(e.hdcp[k])};
}

const QString kRatingColumns =
    QStringLiteral("OverallRating, OverallSlope, FrontRating, FrontSlope, BackRating, BackSlope");
const QString kTotalColumns = QStringLiteral("ParOut, ParIn, TotalPar, YardsOut, YardsIn, TotalYards");

// n question marks joined by commas; n of 0 gives an empty string.
QString placeholders(int n)
{
    QStringList marks;
    for (int i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

void insertCourseRow(const Connection& cn, const QString& course, const QString& tees, const QVariantList& figures,
                     bool withTotals)
{
    // Without totals only the six rating columns are named, so figures must then hold exactly six
    // values. The placeholder count is taken from figures, plus the two names.
    const QString columns = withTotals ? kRatingColumns + QStringLiteral(", ") + kTotalColumns : kRatingColumns;
    Execute(cn,
            QStringLiteral("INSERT INTO CourseLog (CourseName, Tees, %1) VALUES (%2)")
                .arg(columns, placeholders(2 + static_cast<int>(figures.size()))),
            QVariantList{course, tees} + figures);
}

} // namespace

bool SameName(const QString& a, const QString& b)
{
    // Qt's case-insensitive comparison folds letters beyond ASCII as well.
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A linear scan that returns the first match, so a list holding two spellings of one name yields
// the earlier one.
int IndexOfName(const QStringList& names, const QString& name)
{
    for (int i = 0; i < names.size(); ++i) {
        if (SameName(names[i], name))
            return i;
    }
    return -1;
}

QStringList CourseNames(const Connection& cn)
{
    // One entry per name as the database tells names apart, each read as
    // stored, so that it finds its own rows again.
    return FirstColumnExactly(cn,
                              QStringLiteral("SELECT %1 FROM CourseLog GROUP BY CourseName ORDER BY CourseName")
                                  .arg(StoredValue::sqlBytes(QStringLiteral("CourseName"))),
                              {}, kReadFailure);
}

QStringList TeesOf(const Connection& cn, const QString& course)
{
    QVariantList params;
    const QString where = NameIs(QStringLiteral("CourseName"), course, params);
    return FirstColumnExactly(cn,
                              QStringLiteral("SELECT %1 FROM CourseLog WHERE %2 GROUP BY Tees")
                                  .arg(StoredValue::sqlBytes(QStringLiteral("Tees")), where),
                              params, kReadFailure);
}

QString StoredCourseName(const Connection& cn, const QString& course)
{
    // An ASCII name is matched by the column's own comparison, and LIMIT 1 takes whichever stored
    // spelling comes first. Any other name falls back to scanning all course names with SameName.
    if (isAscii(course)) {
        auto rs = rows(cn, QStringLiteral("SELECT CourseName FROM CourseLog WHERE CourseName = ? LIMIT 1"), {course});
        // A name not found comes back as passed, so a new course keeps its own spelling.
        return rs->eof() ? course : rs->value(0).toString();
    }
    const QStringList names = CourseNames(cn);
    const int i = IndexOfName(names, course);
    return i < 0 ? course : names[i];
}

bool TeesStored(const Connection& cn, const QString& course, const QString& tees)
{
    // Both names must be ASCII for the plain count; a single non-ASCII name sends the pair to
    // holdsPair.
    if (isAscii(course) && isAscii(tees)) {
        return Scalar(cn, QStringLiteral("SELECT COUNT(*) FROM CourseLog WHERE CourseName = ? AND Tees = ?"),
                      {course, tees})
                   .toInt() > 0;
    }
    return holdsPair(cn, QStringLiteral("CourseLog"), course, tees);
}

int CountTees(const Connection& cn)
{
    return Scalar(cn, QStringLiteral("SELECT COUNT(*) FROM CourseLog")).toInt();
}

int CountCourses(const Connection& cn)
{
    return Scalar(cn, QStringLiteral("SELECT COUNT(DISTINCT CourseName) FROM CourseLog")).toInt();
}

TeesFigures ReadTees(const Connection& cn, const QString& course, const QString& tees)
{
    QVariantList params;
    const QString where = teesAre(course, tees, params);
    // Columns are read by name. When several rows match, only the first one is read.
    auto rs = rows(cn, QStringLiteral("SELECT * FROM CourseLog WHERE ") + where, params);
    TeesFigures f;
    // When nothing matches, found stays false and every figure stays a null QVariant.
    if (rs->eof())
        return f;
    f.found = true;
    const auto rating = [&rs](const char* column) { return StoredValue::realOrNull(rs->value(QLatin1String(column))); };
    const auto figure = [&rs](const char* column) {
        return StoredValue::figureOrNull(rs->value(QLatin1String(column)));
    };
    f.OverallRating = rating("OverallRating");
    f.OverallSlope = figure("OverallSlope");
    f.FrontRating = rating("FrontRating");
    f.FrontSlope = figure("FrontSlope");
    f.BackRating = rating("BackRating");
    f.BackSlope = figure("BackSlope");
    f.ParOut = figure("ParOut");
    f.ParIn = figure("ParIn");
    f.TotalPar = figure("TotalPar");
    f.YardsOut = figure("YardsOut");
    f.YardsIn = figure("YardsIn");
    f.TotalYards = figure("TotalYards");
    return f;
}

QVector<HoleFigures> ReadHoles(const Connection& cn, const QString& course, const QString& tees)
{
    QVariantList params;
    const QString where = teesAre(course, tees, params);
    auto rs = rows(cn, QStringLiteral("SELECT Hole, PAR, Yards, Handicap FROM CourseDetails WHERE ") + where, params);
    QVector<HoleFigures> holes;
    for (; !rs->eof(); rs->moveNext()) {
        // A Hole that is no number reads as 0 and is skipped, along with holes outside 1-18.
        const int hole = StoredValue::figure(rs->value(0)).value_or(0);
        if (hole < 1 || hole > CourseValidation::kHoles)
            continue;
        holes.push_back({hole, StoredValue::figureOrNull(rs->value(1)), StoredValue::figureOrNull(rs->value(2)),
                         StoredValue::figureOrNull(rs->value(3))});
    }
    return holes;
}

bool IsGiven(const QVariant& stored)
{
    // An unavailable value and a stored 0 both count as not given.
    const auto v = StoredValue::real(stored);
    return v && *v != 0.0;
}

QString PlainNumber(const QVariant& stored)
{
    if (!IsGiven(stored))
        return {};
    const double v = *StoredValue::real(stored);
    // A value within 1e-6 of a whole number prints without decimals, so 72.0000001 gives "72".
    if (std::abs(v - std::round(v)) < 1e-6)
        return QString::number(static_cast<qlonglong>(std::llround(v)));
    // Ratings are kept to one decimal; a value read back from a REAL column is
    // shown to the tenth it was written from.
    const int tenths = Format::toTenths(v);
    // Tenths that end in 0 print as a whole number; otherwise one decimal is shown, as in 715
    // tenths giving "71.5".
    return tenths % 10 == 0 ? QString::number(tenths / 10) : QString::number(tenths / 10.0, 'f', 1);
}

QString RatingText(const QVariant& stored)
{
    return IsGiven(stored) ? Format::oneDecimal(*StoredValue::real(stored)) : QString();
}

// Hole details no scorecard has are never written, whatever put them in the boxes.
static void refuseImpossibleHoles(const CourseEntry& e, bool withDetails)
{
    // Without details the hole boxes are not written, so they are not checked either.
    if (!withDetails)
        return;
    const QString fault = CourseValidation::HoleFiguresFault(e);
    // Thrown before any Transaction opens, so nothing of the entry is written.
    if (!fault.isEmpty())
        throw DbError(kInvalidValue, fault);
}

int InsertCourse(const Connection& cn, const CourseEntry& e, bool withDetails)
{
    refuseImpossibleHoles(e, withDetails);
    // A known course takes its stored spelling. The tees keep the entry's own form, trimmed when
    // the entry is new.
    const QString course = StoredCourseName(cn, CourseValidation::CourseName(e));
    const QString tees = CourseValidation::TeesName(e);
    QVariantList figures = ratingsAndSlopes(e, false);
    // Without details the six total columns are bound as nulls, because insertCourseRow names all
    // twelve columns here.
    figures += withDetails ? totals(e, false) : QVariantList(6, noValue());
    Transaction tx(cn);
    insertCourseRow(cn, course, tees, figures, true);
    if (withDetails) {
        for (int i = 0; i < CourseValidation::kHoles; ++i) {
            // A hole whose par box is empty gets no row, even if its yards or handicap boxes hold
            // text.
            if (e.par[static_cast<size_t>(i)].isEmpty())
                continue;
            Execute(cn,
                    QStringLiteral("INSERT INTO CourseDetails (CourseName, Tees, Hole, PAR, Yards, Handicap) "
                                   "VALUES (?, ?, ?, ?, ?, ?)"),
                    QVariantList{course, tees, i + 1} + holeValues(e, i));
        }
    }
    // Counted before the commit, so the number includes the row just written.
    const int count = CountTees(cn);
    tx.commit();
    return count;
}

int UpdateCourse(const Connection& cn, const QString& storedCourse, const CourseEntry& e, bool withDetails)
{
    refuseImpossibleHoles(e, withDetails);
    QVariantList figures = ratingsAndSlopes(e, true);
    QString sets = QStringLiteral("OverallRating = ?, OverallSlope = ?, FrontRating = ?, FrontSlope = ?, "
                                  "BackRating = ?, BackSlope = ?");
    if (withDetails) {
        figures += totals(e, true);
        sets += QStringLiteral(", ParOut = ?, ParIn = ?, TotalPar = ?, YardsOut = ?, YardsIn = ?, TotalYards = ?");
    }
    Transaction tx(cn);
    // The row is found by storedCourse and e.tees as given, not through TeesName, and by plain SQL
    // equality.
    const int changed =
        Execute(cn, QStringLiteral("UPDATE CourseLog SET %1 WHERE CourseName = ? AND Tees = ?").arg(sets),
                figures + QVariantList{storedCourse, e.tees});
    // The inserted row names only the columns figures holds, so without details no totals are
    // bound from here.
    if (changed == 0) {
        // The row went away while the window was open: it is written anew.
        insertCourseRow(cn, storedCourse, e.tees, figures, withDetails);
    }
    if (withDetails) {
        for (int i = 0; i < CourseValidation::kHoles; ++i) {
            const QVariantList key{storedCourse, e.tees, i + 1};
            // A hole cleared in the window loses its row; deleting a hole that has no row changes
            // nothing.
            if (e.par[static_cast<size_t>(i)].isEmpty()) {
                Execute(cn, QStringLiteral("DELETE FROM CourseDetails WHERE CourseName = ? AND Tees = ? AND Hole = ?"),
                        key);
                continue;
            }
            const QVariantList values = holeValues(e, i);
            // Update first and insert only when no row matched, so a hole first filled in during
            // this edit gets its row.
            const int holeRows = Execute(cn,
                                         QStringLiteral("UPDATE CourseDetails SET PAR = ?, Yards = ?, Handicap = ? "
                                                        "WHERE CourseName = ? AND Tees = ? AND Hole = ?"),
                                         values + key);
            if (holeRows == 0) {
                Execute(cn,
                        QStringLiteral("INSERT INTO CourseDetails (CourseName, Tees, Hole, PAR, Yards, Handicap) "
                                       "VALUES (?, ?, ?, ?, ?, ?)"),
                        key + values);
            }
        }
    }
    const int count = CountTees(cn);
    tx.commit();
    return count;
}

bool HasRounds(const Connection& cn, const QString& course, const QString& tees)
{
    QVariantList params;
    const QString where = teesBytesAre(course, tees, params);
    // The byte test runs first. The full ScoreLog scan of holdsPair runs only when no round
    // matched and a name holds non-ASCII characters.
    if (!rows(cn, QStringLiteral("SELECT 1 FROM ScoreLog WHERE ") + where + QStringLiteral(" LIMIT 1"), params)->eof())
        return true;
    // Letters other than ASCII ones in another case are the same name too.
    return !(isAscii(course) && isAscii(tees)) && holdsPair(cn, QStringLiteral("ScoreLog"), course, tees);
}

int DeleteTees(const Connection& cn, const QString& course, const QString& tees)
{
    QVariantList params;
    const QString where = teesBytesAre(course, tees, params);
    Transaction tx(cn);
    // Hole rows go first. If the CourseLog delete then matches nothing, the throw comes before the
    // commit, so the hole deletion is not committed.
    Execute(cn, QStringLiteral("DELETE FROM CourseDetails WHERE ") + where, params);
    // Without its CourseLog row the name found nothing, and nothing is taken.
    if (Execute(cn, QStringLiteral("DELETE FROM CourseLog WHERE ") + where, params) == 0) {
        throw DbError(ReportedError::kNoNumber,
                      QStringLiteral("The %1 tees at %2 were not found; nothing was deleted.").arg(tees, course));
    }
    const int count = CountTees(cn);
    tx.commit();
    return count;
}

// Any other number, including other constraint failures, gives false.
bool IsDuplicateKey(int errorNumber)
{
    // SQLite's extended codes for a unique index and a primary key.
    return errorNumber == 2067 || errorNumber == 1555;
}

} // namespace CourseStore
