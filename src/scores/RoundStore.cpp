/*
 * Prepares, writes and deletes a golfer's round. ReadContext gathers what a save needs: the
 * golfer's gender and index, the tees' ratings and slopes, each hole's par and, for an edit, the
 * stored round and its hole rows. PlanRound checks that context against the entered round and
 * either refuses with a message or builds the Round to store, with its hole rows, adjusted score
 * and differential. WriteRound stores that Round and WriteDeletion removes one. ReadRound and
 * ReadHoleRows read a stored round back. Every condition helper appends its values to the
 * parameter list in the order of its placeholders.
 */
#include "scores/RoundStore.h"

#include "common/Format.h"
#include "common/NoIndex.h"
#include "data/GolferRows.h"
#include "data/HoleRows.h"
#include "data/RoundCodes.h"
#include "data/StoredValue.h"
#include "scores/Esc.h"

using namespace basDatabase;

namespace RoundStore {

namespace {

// Every read in this file reports a failure with the same message.
std::unique_ptr<Resultset> rows(const Connection& cn, const QString& sql, const QVariantList& params)
{
    return Rows(cn, sql, params, QStringLiteral("Unable to read the data of the round."));
}

// "ScoreIndex = ? AND LastName = ? AND FirstName = ?": the round of that key
// when it is the golfer's.
QString golferRound(qint32 scoreIndex, const QString& lastName, const QString& firstName, QVariantList& params)
{
    // The index is appended first because its placeholder leads the condition; GolferIs then
    // appends the name values after it.
    params << scoreIndex;
    return QStringLiteral("ScoreIndex = ? AND ") + GolferIs(lastName, firstName, params);
}

std::optional<int> tenths(const QVariant& v)
{
    return StoredValue::tenths(v);
}

std::optional<int> whole(const QVariant& v)
{
    return StoredValue::figure(v);
}

QString nineName(const QString& holes)
{
    switch (RoundCodes::holesOf(holes)) {
    case RoundCodes::Holes::Front: return QStringLiteral("front nine");
    case RoundCodes::Holes::Back: return QStringLiteral("back nine");
    default: return QStringLiteral("18 holes");
    }
}

// The verb follows the name. For example, "the back nine of these tees has no slope rating", but
// "the 18 holes of these tees have no course rating".
QString noFigure(const QString& holes, const char* figure)
{
    const QString what = nineName(holes);
    // "the front nine has", "the 18 holes have".
    const QLatin1String verb = what.endsWith(QLatin1String("nine")) ? QLatin1String("has") : QLatin1String("have");
    return QStringLiteral("Unable to save this round: the %1 of these tees %2 no %3.  Please enter it with Edit > "
                          "Course first.")
        .arg(what, verb, QLatin1String(figure));
}

// The pair stored for the holes played: overall, front or back.
std::pair<std::optional<int>, std::optional<int>> pairFor(const QString& holes, const Context& c)
{
    // Anything that is neither front nor back, including an unrecognised holes text, takes the
    // overall pair.
    switch (RoundCodes::holesOf(holes)) {
    case RoundCodes::Holes::Front: return {c.frontRating, c.frontSlope};
    case RoundCodes::Holes::Back: return {c.backRating, c.backSlope};
    default: return {c.overallRating, c.overallSlope};
    }
}

// The hole rows of the holes scored, or the refusal of a hole without a par.
QString holeRowsOf(const Entered& e, const Context& c, QVector<HoleRow>& out)
{
    // Only holes with a score get a row. The first scored hole without a positive par stops the
    // whole save and names that hole, so array slot 6 is reported as hole 7.
    for (int i = 0; i < kHoles; ++i) {
        const auto k = static_cast<size_t>(i);
        if (!e.score[k])
            continue;
        const std::optional<int> par = c.pars[k];
        if (!par || *par <= 0) {
            return QStringLiteral("Unable to save the score details: hole %1 of these tees has no par.  Please enter "
                                  "it with Edit > Course first.")
                .arg(i + 1);
        }
        HoleRow h;
        h.hole = i + 1;
        h.score = *e.score[k];
        h.putts = e.putts[k];
        h.par = *par;
        h.fairway = e.fairway[k];
        // The green in regulation is derived rather than entered: score minus putts must be at
        // most par minus 2.
        h.greenInRegulation = h.score - h.putts <= h.par - 2;
        out << h;
    }
    return {};
}

// The stored hole rows that an edit keeps (on a nine it does not rewrite) and
// that lie on the holes the round played: they are the round's holes for
// stroke control as much as the rewritten ones. A row without a par has no
// maximum to adjust by.
QVector<Esc::HoleScore> keptScores(const Round& r, const Context& c)
{
    QVector<Esc::HoleScore> out;
    // A new round has no stored rows to keep.
    if (!r.edit)
        return out;
    const RoundCodes::Holes played = RoundCodes::holesOf(r.holes);
    for (const HoleRow& h : c.storedHoles) {
        const bool front = h.hole <= 9;
        // Rows on a nine being rewritten are skipped here because their new versions come from
        // holeRowsOf.
        if (front ? r.rewriteFront : r.rewriteBack)
            continue;
        // A front-nine round drops stored back-nine rows and the reverse; an 18-hole round keeps
        // rows on both nines.
        if ((played == RoundCodes::Holes::Front && !front) || (played == RoundCodes::Holes::Back && front))
            continue;
        if (h.par > 0)
            out << Esc::HoleScore{h.score, h.par};
    }
    return out;
}

} // namespace

// Shared by PlanRound's refusal and WriteRound's failed update, so both report a missing round
// with the same text.
QString RoundMissingText()
{
    return QStringLiteral("Error retrieving score.");
}

// Each part is read whether or not the others are found; PlanRound decides what a missing golfer,
// course or round means.
Context ReadContext(const Connection& cn, const Entered& e)
{
    Context c;
    QVariantList golferParams;
    const QString golferIs = GolferIs(e.lastName, e.firstName, golferParams);
    auto golfer = rows(cn, QStringLiteral("SELECT Gender, Handicap FROM HandicapLog WHERE ") + golferIs, golferParams);
    if (!golfer->eof()) {
        c.golferFound = true;
        c.gender = golfer->text(QStringLiteral("Gender"));
        const auto index = tenths(golfer->value(QStringLiteral("Handicap")));
        // A stored index equal to kNoIndexTenths is treated as no index, so indexTenths stays
        // empty.
        if (index && *index != kNoIndexTenths)
            c.indexTenths = index;
    }
    auto course =
        rows(cn,
             QStringLiteral("SELECT OverallRating, OverallSlope, FrontRating, FrontSlope, BackRating, BackSlope "
                            "FROM CourseLog WHERE CourseName = ? AND Tees = ?"),
             {e.courseName, e.tees});
    if (!course->eof()) {
        c.courseFound = true;
        c.overallRating = tenths(course->value(0));
        c.overallSlope = whole(course->value(1));
        c.frontRating = tenths(course->value(2));
        c.frontSlope = whole(course->value(3));
        c.backRating = tenths(course->value(4));
        c.backSlope = whole(course->value(5));
    }
    auto pars = rows(cn, QStringLiteral("SELECT Hole, PAR FROM CourseDetails WHERE CourseName = ? AND Tees = ?"),
                     {e.courseName, e.tees});
    // Holes outside 1-18 are ignored so they cannot index past the array; a later row for the same
    // hole overwrites an earlier one.
    for (pars->moveFirst(); !pars->eof(); pars->moveNext()) {
        const int hole = pars->integer(QStringLiteral("Hole"));
        if (hole >= 1 && hole <= kHoles)
            c.pars[static_cast<size_t>(hole - 1)] = whole(pars->value(1));
    }
    // An edited round must match on course, tees and date as well as on its key. A key that now
    // belongs to another round finds nothing, and PlanRound then refuses the edit.
    if (e.edit) {
        QVariantList params;
        const QString roundIs = golferRound(e.scoreIndex, e.lastName, e.firstName, params);
        params << e.courseName << e.tees << DateText(e.date);
        auto round = rows(cn,
                          QStringLiteral("SELECT Rating, Slope, Details FROM ScoreLog WHERE ") + roundIs +
                              QStringLiteral(" AND CourseName = ? AND Tees = ? AND Date = ?"),
                          params);
        if (!round->eof()) {
            c.roundFound = true;
            c.storedRating = tenths(round->value(0));
            c.storedSlope = whole(round->value(1));
            c.storedDetails = round->integer(QStringLiteral("Details")) != 0;
            const RoundKey key{e.courseName, e.tees, e.date, e.scoreIndex};
            c.storedHoles = ReadHoleRows(cn, e.lastName, e.firstName, key);
            // A hole the tees no longer describe keeps the par stored with the round.
            for (const HoleRow& h : std::as_const(c.storedHoles)) {
                // ReadHoleRows already drops holes outside 1-18, so this index stays in range.
                auto& par = c.pars[static_cast<size_t>(h.hole - 1)];
                if (!par && h.par > 0)
                    par = h.par;
            }
        }
    }
    return c;
}

// Refusals are checked in order: golfer, course, stored round, rating, slope. The first that fails
// is the only message returned, and no round is filled in then.
Plan PlanRound(const Entered& e, const Context& c)
{
    Plan plan;
    if (!c.golferFound) {
        plan.refusal = QStringLiteral("Unable to save this round: the golfer's record is missing from the database.");
        return plan;
    }
    if (!c.courseFound) {
        plan.refusal = QStringLiteral("Unable to retrieve rating and slope data for this course.");
        return plan;
    }
    if (e.edit && !c.roundFound) {
        plan.refusal = RoundMissingText();
        return plan;
    }
    // An edited round keeps the pair it was first saved with; stroke control
    // always uses the tees' slope as stored now.
    const auto [courseRating, courseSlope] = pairFor(e.holes, c);
    // For example, editing a round first saved at rating 71.2 keeps 712 tenths even when the tees
    // now store 72.0.
    const std::optional<int> rating = e.edit ? c.storedRating : courseRating;
    const std::optional<int> slope = e.edit ? c.storedSlope : courseSlope;
    if (!rating || *rating <= 0) {
        plan.refusal = noFigure(e.holes, "course rating");
        return plan;
    }
    // The tees' current slope must be positive even for an edit, because the course handicap for
    // stroke control is worked out from the tees' present slopes, not from the stored one.
    if (!slope || *slope <= 0 || !courseSlope || *courseSlope <= 0) {
        plan.refusal = noFigure(e.holes, "slope rating");
        return plan;
    }

    Round r;
    r.edit = e.edit;
    r.scoreIndex = e.scoreIndex;
    r.lastName = e.lastName;
    r.firstName = e.firstName;
    r.courseName = e.courseName;
    r.tees = e.tees;
    r.date = e.date;
    r.holes = e.holes;
    r.score = e.totalScore;
    r.ratingTenths = *rating;
    r.slope = *slope;
    // A saved round starts as excluded or not used, taken only from the entered exclude choice.
    r.used = RoundCodes::text(e.exclude ? RoundCodes::Used::Excluded : RoundCodes::Used::NotUsed);
    // An edit rewrites the holes of the nines the window showed; a round whose
    // holes it could show on neither nine keeps its details as stored.
    r.rewriteFront = !e.edit || e.frontShown;
    r.rewriteBack = !e.edit || e.backShown;
    // When neither nine is rewritten, Details keeps its stored value rather than the entered one.
    r.details = r.rewriteFront || r.rewriteBack ? e.details : c.storedDetails;
    r.type = e.type;
    // A missing statistic is stored as -1, the value RoundStats reads as not recorded.
    r.penalties = e.penalties.value_or(-1);
    r.lostBalls = e.lostBalls.value_or(-1);
    r.bunkers = e.bunkers.value_or(-1);
    r.sandSaves = e.sandSaves.value_or(-1);
    r.attemptedSaves = e.attemptedSaves.value_or(-1);
    // Choosing Home makes this course the golfer's home course when the round is written.
    r.setHomeCourse = RoundCodes::typeOf(e.type) == RoundCodes::Type::Home;

    if (e.details) {
        plan.refusal = holeRowsOf(e, c, r.holeRows);
        if (!plan.refusal.isEmpty())
            return plan;
    }
    // Stroke control sees the stored holes that are kept together with the new ones, so an edit of
    // one nine still adjusts over all of the round's holes.
    QVector<Esc::HoleScore> escHoles = keptScores(r, c);
    for (const HoleRow& h : std::as_const(r.holeRows))
        escHoles << Esc::HoleScore{h.score, h.par};
    const int courseHandicap = Esc::CourseHandicapForHoles(c.indexTenths, c.gender, e.holes, c.overallSlope.value_or(0),
                                                           c.frontSlope.value_or(0), c.backSlope.value_or(0));
    r.adjustedScore = Esc::CalcAdjustedScore(e.totalScore, escHoles, courseHandicap);
    // A differential that cannot be computed is stored as 0.
    r.differentialTenths = Esc::DifferentialTenths(r.adjustedScore, r.ratingTenths, r.slope).value_or(0);
    plan.round = r;
    return plan;
}

// Looks the round up by key, golfer, course, tees and date; a round matching on fewer of these
// gives nullopt.
std::optional<StoredRound> ReadRound(const Connection& cn, const QString& lastName, const QString& firstName,
                                     const RoundKey& key)
{
    QVariantList params;
    const QString roundIs = golferRound(key.scoreIndex, lastName, firstName, params);
    params << key.courseName << key.tees << DateText(key.date);
    auto rs = rows(cn,
                   QStringLiteral("SELECT Holes, Score, Type, Used, Details, Penalties, LostBalls, Bunkers, SandSaves, "
                                  "AttemptedSaves FROM ScoreLog WHERE ") +
                       roundIs + QStringLiteral(" AND CourseName = ? AND Tees = ? AND Date = ?"),
                   params);
    if (rs->eof())
        return std::nullopt;
    StoredRound r;
    r.holes = rs->text(QStringLiteral("Holes"));
    r.score = StoredValue::figureOrNull(rs->value(QStringLiteral("Score")));
    r.type = rs->text(QStringLiteral("Type"));
    r.used = rs->text(QStringLiteral("Used"));
    r.details = rs->integer(QStringLiteral("Details")) != 0;
    // The five statistics are columns 5 to 9 of the select, Penalties through AttemptedSaves, in
    // the array's order.
    for (int i = 0; i < 5; ++i)
        r.statistics[static_cast<size_t>(i)] = StoredValue::figureOrNull(rs->value(5 + i));
    return r;
}

QVector<HoleRow> ReadHoleRows(const Connection& cn, const QString& lastName, const QString& firstName,
                              const RoundKey& key)
{
    QVariantList params;
    const QString roundIs = golferRound(key.scoreIndex, lastName, firstName, params);
    // Here the date comes before the course and tees, matching this query's placeholder order,
    // unlike ReadContext and ReadRound.
    params << DateText(key.date) << key.courseName << key.tees;
    auto rs =
        rows(cn,
             QStringLiteral("SELECT Hole, Score, Putts, PAR, Fairway, GreenInRegulation FROM ScoreDetails WHERE ") +
                 roundIs + QStringLiteral(" AND Date = ? AND CourseName = ? AND Tees = ? AND ") +
                 HoleRows::OfStoredRound(lastName, firstName) + QStringLiteral(" ORDER BY Hole"),
             params);
    QVector<HoleRow> out;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        HoleRow h;
        h.hole = rs->integer(QStringLiteral("Hole"));
        // Rows off the card are passed over, which keeps every returned hole a valid index into an
        // 18-slot array.
        if (h.hole < 1 || h.hole > kHoles)
            continue;
        h.score = rs->integer(QStringLiteral("Score"));
        h.putts = rs->integer(QStringLiteral("Putts"));
        h.par = rs->integer(QStringLiteral("PAR"));
        // The -1 fallback makes a missing Fairway read as none recorded rather than as 0, which
        // would mean missed.
        h.fairway = rs->integer(QStringLiteral("Fairway"), -1);
        h.greenInRegulation = rs->integer(QStringLiteral("GreenInRegulation")) != 0;
        out << h;
    }
    return out;
}

// Runs inside the caller's transaction. It updates or inserts the ScoreLog row, then writes the
// hole rows, then the home course, and returns the round's ScoreIndex.
qint32 WriteRound(const Connection& cn, const Round& r)
{
    const QString date = DateText(r.date);
    // Tenths become the stored decimal; for example, 152 tenths is stored as 15.2.
    const QVariant differential = r.differentialTenths / 10.0;
    qint32 scoreIndex = r.scoreIndex;
    if (r.edit) {
        // An empty type binds a typed NULL, so COALESCE keeps the stored Type and an edit with no
        // type chosen leaves it as it was.
        const QVariant type = r.type.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(r.type);
        QVariantList params{r.score,   r.details ? 1 : 0, r.penalties,      r.lostBalls,
                            r.bunkers, r.sandSaves,       r.attemptedSaves, type,
                            r.used,    r.adjustedScore,   differential};
        // The key condition is appended after the SET values, matching the placeholders at the end
        // of the WHERE.
        const QString roundIs = golferRound(r.scoreIndex, r.lastName, r.firstName, params);
        const int changed = Execute(
            cn,
            QStringLiteral("UPDATE ScoreLog SET Score = ?, Details = ?, Penalties = ?, LostBalls = ?, Bunkers = ?, "
                           "SandSaves = ?, AttemptedSaves = ?, Type = COALESCE(?, Type), Used = ?, AdjustedScore = ?, "
                           "Differential = ? WHERE ") +
                roundIs,
            params);
        // No row changed means no round of that key belongs to the golfer. The throw happens
        // before any hole row is touched, and the caller's transaction then writes nothing.
        if (changed != 1)
            throw DbError(-1, RoundMissingText());
        // The old rows of the nines rewritten give way to the new ones: holes
        // emptied, a nine cleared or details given up go with them. The rows
        // the window did not show stay as they are: those on a nine it did not
        // show, and those on no hole of the card (another program's).
        if (r.rewriteFront || r.rewriteBack) {
            QVariantList holeParams;
            const QString holesOf = golferRound(r.scoreIndex, r.lastName, r.firstName, holeParams);
            // The bounds of the range deleted are 1-18 for both nines, 1-9 for the front only and
            // 10-18 for the back only.
            holeParams << (r.rewriteFront ? 1 : 10) << (r.rewriteBack ? kHoles : 9);
            Execute(cn,
                    QStringLiteral("DELETE FROM ScoreDetails WHERE ") + holesOf +
                        QStringLiteral(" AND Hole BETWEEN ? AND ?"),
                    holeParams);
        }
    } else {
        // Insert's result, narrowed to qint32, becomes the ScoreIndex that the new round's hole
        // rows are written with.
        scoreIndex = static_cast<qint32>(
            Insert(cn,
                   QStringLiteral(
                       "INSERT INTO ScoreLog (LastName, FirstName, CourseName, Tees, Date, Holes, Score, "
                       "AdjustedScore, Rating, Slope, Differential, Used, Details, Type, Penalties, LostBalls, "
                       "Bunkers, SandSaves, AttemptedSaves) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?)"),
                   {StoredName(r.lastName), StoredName(r.firstName), r.courseName, r.tees, date, r.holes, r.score,
                    r.adjustedScore, r.ratingTenths / 10.0, r.slope, differential, r.used, r.details ? 1 : 0, r.type,
                    r.penalties, r.lostBalls, r.bunkers, r.sandSaves, r.attemptedSaves}));
    }
    // A new round's hole rows take the index Insert returned; an edit's rows take the round's own
    // index.
    for (const HoleRow& h : r.holeRows) {
        Execute(cn,
                QStringLiteral("INSERT INTO ScoreDetails (LastName, FirstName, CourseName, Tees, Date, ScoreIndex, "
                               "Hole, Score, Putts, PAR, Fairway, GreenInRegulation) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                               "?, ?, ?, ?)"),
                {StoredName(r.lastName), StoredName(r.firstName), r.courseName, r.tees, date, scoreIndex, h.hole,
                 h.score, h.putts, h.par, h.fairway, h.greenInRegulation ? 1 : 0});
    }
    if (r.setHomeCourse) {
        QVariantList params{r.courseName};
        const QString golferIs = GolferIs(r.lastName, r.firstName, params);
        Execute(cn, QStringLiteral("UPDATE HandicapLog SET HomeCourseName = ? WHERE ") + golferIs, params);
    }
    return scoreIndex;
}

int WriteDeletion(const Connection& cn, const QString& lastName, const QString& firstName, const RoundKey& key)
{
    // By the round's key alone: a stored date text that reads as no date (or
    // as another text) must not leave the hole rows behind.
    QVariantList holeParams;
    const QString holesOf = golferRound(key.scoreIndex, lastName, firstName, holeParams);
    // Hole rows go first, matched by key and golfer only, without date, course or tees.
    Execute(cn, QStringLiteral("DELETE FROM ScoreDetails WHERE ") + holesOf, holeParams);
    QVariantList params;
    const QString golferIs = GolferIs(lastName, firstName, params);
    // The index follows the name values, so the ScoringRecord and ScoreLog deletions below share
    // one parameter list.
    params << key.scoreIndex;
    // Only the first of the golfer's scoring-record rows of the round.
    Execute(cn,
            QStringLiteral("DELETE FROM ScoringRecord WHERE rowid = (SELECT rowid FROM ScoringRecord WHERE ") +
                golferIs + QStringLiteral(" AND ScoreIndex = ? ORDER BY rowid LIMIT 1)"),
            params);
    // Returns the number of ScoreLog rows deleted; RoundChange::Delete compares it with the rows
    // it dropped from the shown ones before reusing them.
    return Execute(cn, QStringLiteral("DELETE FROM ScoreLog WHERE ") + golferIs + QStringLiteral(" AND ScoreIndex = ?"),
                   params);
}

} // namespace RoundStore
