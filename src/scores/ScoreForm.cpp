#include "scores/ScoreForm.h"

#include "courses/CourseStore.h"
#include "data/RoundCodes.h"

using ScoreValidation::Number;

namespace ScoreForm {

namespace {

int typeOption(const QString& type)
{
    switch (RoundCodes::typeOf(type)) {
    case RoundCodes::Type::Away: return 0;
    case RoundCodes::Type::Home: return 1;
    case RoundCodes::Type::Tournament: return 2;
    case RoundCodes::Type::None: break;
    }
    return ScoreValidation::NoType;
}

QString plainNumber(const QVariant& v)
{
    return v.isNull() ? QString() : QString::number(v.toInt());
}

// The tees' hole rows, then the holes of the round the tees no longer describe.
void readPars(EditForm& f, const QVector<CourseStore::HoleFigures>& courseHoles,
              const QVector<RoundStore::HoleRow>& holeRows)
{
    for (const CourseStore::HoleFigures& h : courseHoles) {
        f.pars[static_cast<size_t>(h.hole - 1)] = h.par.isNull() ? 0 : h.par.toInt();
        ++f.holeRows;
    }
    for (const RoundStore::HoleRow& h : holeRows) {
        auto& par = f.pars[static_cast<size_t>(h.hole - 1)];
        if (!par) {
            par = h.par;
            ++f.holeRows;
        }
    }
}

// The hole rows on the nines the grid offers.
void placeHoles(EditForm& f, const QVector<RoundStore::HoleRow>& holeRows)
{
    for (const RoundStore::HoleRow& h : holeRows) {
        if ((h.hole <= 9 && !f.usable.front) || (h.hole > 9 && !f.usable.back))
            continue;
        const auto k = static_cast<size_t>(h.hole - 1);
        f.score[k] = QString::number(h.score);
        f.putts[k] = QString::number(h.putts);
        f.fairwayHit[k] = h.fairway == 1;
    }
}

int nineSum(const EditForm& f, int first)
{
    int sum = 0;
    for (int i = first; i < first + 9; ++i)
        sum += Number(f.score[static_cast<size_t>(i)]);
    return sum;
}

// Where the round's score goes once the holes are in place.
void placeScore(EditForm& f, const QVariant& stored)
{
    const QString score = plainNumber(stored);
    const int front = nineSum(f, 0);
    const int back = nineSum(f, 9);
    if (front + back >= 1) {
        // An 18-hole round with details on one nine: the other nine is what
        // the score holds beyond it.
        const int rest = Number(score) - front - back;
        if (f.usable.front && f.usable.back && (front < 1 || back < 1) && rest >= 1) {
            (front < 1 ? f.out : f.in) = QString::number(rest);
            return;
        }
        // Hole rows that do not add up to the score (an older program left
        // them when the golfer cleared the details and typed the score): the
        // score typed stands where the window totals the holes, so a save asks
        // before it takes their sum instead.
        if (!score.isEmpty() && Number(score) != front + back) {
            if (f.usable.front && f.usable.back)
                f.total = score;
            else
                (f.usable.front ? f.out : f.in) = score;
        }
        return;
    }
    if (f.usable.front || f.usable.back) {
        // The score stands in the box of the nine (or the 18) played.
        if (f.usable.front && !f.usable.back)
            f.out = score;
        else if (f.usable.back && !f.usable.front)
            f.in = score;
        else
            f.total = score;
    }
    f.totalScore = score;
}

} // namespace

Nines UsableNines(const QString& holes, const Pars& pars, int holeRows)
{
    const RoundCodes::Holes played = RoundCodes::holesOf(holes);
    if (played == RoundCodes::Holes::Front)
        return {pars[0].has_value(), false};
    if (played == RoundCodes::Holes::Back)
        return {false, pars[9].has_value()};
    if (played == RoundCodes::Holes::Eighteen && holeRows == kHoles)
        return {true, true};
    return {};
}

std::optional<EditForm> LoadForEdit(const basDatabase::Connection& cn, const QString& lastName,
                                    const QString& firstName, const RoundKey& key)
{
    const std::optional<RoundStore::StoredRound> round = RoundStore::ReadRound(cn, lastName, firstName, key);
    if (!round)
        return std::nullopt;
    // The hole rows stored with the round, whatever its details mark says: a
    // file of an older program can hold them beside a mark of 0, and the
    // score details, the statistics and the charts show them as the round's.
    // The window shows them too, so that a save rewrites only what was shown.
    const QVector<RoundStore::HoleRow> holeRows = RoundStore::ReadHoleRows(cn, lastName, firstName, key);
    EditForm f;
    f.holes = round->holes;
    f.type = typeOption(round->type);
    f.exclude = RoundCodes::isExcluded(round->used);
    for (size_t i = 0; i < f.statistics.size(); ++i) {
        const QVariant& v = round->statistics[i];
        if (!v.isNull() && v.toInt() != -1)
            f.statistics[i] = QString::number(v.toInt());
    }
    readPars(f, CourseStore::ReadHoles(cn, key.courseName, key.tees), holeRows);
    // The grid follows the holes of the round itself, so a nine-hole round
    // shows only its nine.
    f.usable = UsableNines(f.holes, f.pars, f.holeRows);
    placeHoles(f, holeRows);
    placeScore(f, round->score);
    return f;
}

RoundStore::Entered ToEntered(const ScoreValidation::Entry& e, qint32 scoreIndex, const QString& lastName,
                              const QString& firstName, const QDate& date)
{
    RoundStore::Entered in;
    in.edit = e.editMode;
    in.scoreIndex = scoreIndex;
    in.lastName = lastName;
    in.firstName = firstName;
    in.courseName = e.course;
    in.tees = e.tees;
    in.date = date;
    in.holes = e.holes;
    in.totalScore = Number(e.totalScore);
    const char* types[] = {"A", "H", "T"};
    in.type = e.type >= 0 && e.type < 3 ? QString::fromLatin1(types[e.type]) : QString();
    in.exclude = e.exclude;
    const auto statistic = [](const QString& box) {
        return box.isEmpty() ? std::nullopt : std::optional<int>(Number(box));
    };
    in.penalties = statistic(e.penalties);
    in.lostBalls = statistic(e.lostBalls);
    in.bunkers = statistic(e.totalBunkers);
    in.sandSaves = statistic(e.sandSaves);
    in.attemptedSaves = statistic(e.attemptedSaves);
    in.details = ScoreValidation::HasDetails(e);
    in.frontShown = e.frontUsable;
    in.backShown = e.backUsable;
    for (size_t i = 0; i < kHoles; ++i) {
        const bool usable = i < 9 ? e.frontUsable : e.backUsable;
        if (usable && !e.score[i].isEmpty())
            in.score[i] = Number(e.score[i]);
        in.putts[i] = Number(e.putts[i]);
        in.fairway[i] = e.fairway[i];
    }
    return in;
}

} // namespace ScoreForm
