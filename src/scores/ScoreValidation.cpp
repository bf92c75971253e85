/*
 * Checks the texts of a score entry against the rules for a round, and works out the sums that the
 * save compares with the typed totals. Validate runs checks 1-15 in a fixed order and returns the
 * first failure. It builds on per-nine helpers that look for filled, complete or summed boxes
 * among the 18 holes. CheckHole and CheckHoles test single holes, and SumQuestionFor and AcceptSum
 * compare a total box with its hole sum and write an accepted sum back into the Entry. Every box
 * text becomes a figure through Number, so an empty or non-numeric box counts as 0 throughout, and
 * no function keeps state between calls.
 */
#include "scores/ScoreValidation.h"

#include "common/Format.h"

#include <QRegularExpression>

namespace ScoreValidation {

namespace {

// True when any score or putts box of the nine starting at `first` (0 front, 9 back) holds text.
// Usability is not checked here, so callers go through FrontHasDetails or BackHasDetails.
bool anyFilled(const Entry& e, int first)
{
    for (int i = first; i < first + 9; ++i) {
        const auto k = static_cast<size_t>(i);
        if (!e.score[k].isEmpty() || !e.putts[k].isEmpty())
            return true;
    }
    return false;
}

// A nine is complete only when each of its nine holes has both a score text and a putts text; one
// empty box, such as putts missing on hole 4, makes it incomplete.
bool complete(const Entry& e, int first)
{
    for (int i = first; i < first + 9; ++i) {
        const auto k = static_cast<size_t>(i);
        if (e.score[k].isEmpty() || e.putts[k].isEmpty())
            return false;
    }
    return true;
}

// Sums the nine's score boxes through Number, so an empty or non-numeric box adds 0 and only the
// filled holes count.
int nineSum(const Entry& e, int first)
{
    int sum = 0;
    for (int i = first; i < first + 9; ++i)
        sum += Number(e.score[static_cast<size_t>(i)]);
    return sum;
}

// Builds a failure for a save check; hole stays -1 because these checks concern no single hole.
Failure fail(int check, const char* text, Focus focus = Focus::Unchanged)
{
    return Failure{check, QString::fromLatin1(text), focus, -1};
}

} // namespace

QDate ParseDate(const QString& text, const QDate& today)
{
    const QDate full = Format::parseDate(text);
    if (full.isValid())
        return full;
    // Only tried when the full parse fails. The text is trimmed for this match, and one- or
    // two-digit months and days are accepted with either separator, as in "3-7-24".
    static const QRegularExpression shortYear(QStringLiteral("^(\\d{1,2})[/-](\\d{1,2})[/-](\\d{2})$"));
    const auto m = shortYear.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    // The latest year with those two digits that is not after this year: a
    // round is played in the past, so "99" is 1999 and never 2099.
    int year = today.year() - today.year() % 100 + m.captured(3).toInt();
    // With today in 2026, "99" gives 2026 - 26 + 99 = 2099, which is after 2026, so the year
    // becomes 1999; "26" gives 2026, which is kept.
    if (year > today.year())
        year -= 100;
    // QDate rejects a month or day out of range, as in 2/30/24, and leaves an invalid date that
    // callers test with isValid().
    return QDate(year, m.captured(1).toInt(), m.captured(2).toInt());
}

int Number(const QString& text)
{
    // Reads the leading digits only: "12a" is 12, and "" or "x5" is 0. Once n passes 100000 the
    // remaining digits are dropped, so "1234567" stops at 123456, which keeps n far from int
    // overflow.
    int n = 0;
    for (const QChar c : text) {
        if (!c.isDigit() || n > 100000)
            break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

std::optional<Failure> CheckHole(const QString& score, const QString& putts, int hole, bool leavingPutts)
{
    const QString n = QString::number(hole + 1);
    const bool both = !score.isEmpty() && !putts.isEmpty();
    // Leaving the putts box only compares putts with the score; a zero score is left to the check
    // on the score box.
    if (leavingPutts) {
        // Both boxes must hold text before they are compared: score 3 with putts 3 fails, while an
        // empty putts box passes.
        if (both && Number(score) <= Number(putts))
            return Failure{0, QStringLiteral("The number of putts on Hole #%1 must be less than the score.").arg(n),
                           Focus::Putts, hole};
        return std::nullopt;
    }
    // Checked by value, so a score box that holds only non-digits also reads as 0 and fails here.
    if (!score.isEmpty() && Number(score) == 0)
        return Failure{0,
                       QStringLiteral("Invalid score on Hole #%1!  You must enter a score greater than zero.").arg(n),
                       Focus::Score, hole};
    // The same comparison as for the putts box, but here the message and the focus point at the
    // score.
    if (both && Number(score) <= Number(putts))
        return Failure{0, QStringLiteral("The score on Hole #%1 must be greater than the number of putts.").arg(n),
                       Focus::Score, hole};
    return std::nullopt;
}

std::optional<Failure> CheckHoles(const Entry& e)
{
    // Holes are visited in order 0-17, so the first failing hole of the usable nines is returned.
    // A nine that cannot be used is skipped whatever it holds.
    for (int i = 0; i < kHoles; ++i) {
        if ((i < 9 && !e.frontUsable) || (i >= 9 && !e.backUsable))
            continue;
        const auto k = static_cast<size_t>(i);
        if (auto f = CheckHole(e.score[k], e.putts[k], i, false))
            return f;
    }
    return std::nullopt;
}

std::optional<Failure> Validate(const Entry& e, const QDate& today)
{
    // Course, tees, date and holes are checked only outside edit mode.
    if (!e.editMode) {
        if (e.course.isEmpty())
            return fail(1, "Please select a course.", Focus::Courses);
        if (e.tees.isEmpty())
            return fail(2, "Please select the tees.", Focus::Tees);
        if (e.dateText.trimmed().isEmpty())
            return fail(3, "Please enter the date of play.", Focus::Date);
        // A date that is present but cannot be parsed, such as 2/30/2024, fails here rather than
        // at check 3.
        if (!ParseDate(e.dateText, today).isValid())
            return fail(4, "Invalid Date!  Please enter a date in the format mm/dd/yyyy.", Focus::Date);
        if (e.holes.isEmpty())
            return fail(5, "Please select the holes played (front, back, or 18).", Focus::Holes);
    }
    if (e.totalScore.isEmpty())
        return fail(6, "Please enter your score.", Focus::TotalScore);
    if (e.type == NoType)
        return fail(7, "Please select the type of round played (Away, Home or Tournament).");
    // An empty box reads as 0, so a lost ball recorded with an empty penalties box fails check 8.
    const int lostBalls = Number(e.lostBalls);
    const int penalties = Number(e.penalties);
    const int bunkers = Number(e.totalBunkers);
    const int attempted = Number(e.attemptedSaves);
    const int saves = Number(e.sandSaves);
    if (lostBalls > 0 && penalties == 0)
        return fail(8, "Invalid Misc. Stat!  You have recorded a lost ball without recording a penalty.",
                    Focus::Penalties);
    // Checks 9 and 10 need a bunker count before any sand statistic. Both send the focus to the
    // attempted-saves box, and 9 is reported first when both apply.
    if (bunkers == 0 && attempted > 0)
        return fail(9, "Invalid Misc. Stat!  You have recorded an attempted sand save without recording total bunkers.",
                    Focus::AttemptedSaves);
    if (bunkers == 0 && saves > 0)
        return fail(10, "Invalid Misc. Stat!  You have recorded a sand save without recording total bunkers.",
                    Focus::AttemptedSaves);
    if (saves > 0 && attempted == 0)
        return fail(11, "Invalid Misc. Stat!  You have recorded a sand save without recording an attempted sand save.",
                    Focus::AttemptedSaves);
    // A nine with some details must have all of them: any filled box whose partner box is empty
    // fails.
    if (FrontHasDetails(e) && !complete(e, 0))
        return fail(12, "Unable to accept incomplete score details.  Please enter all score details for the front 9 "
                        "or clear the details you have entered.");
    if (BackHasDetails(e) && !complete(e, 9))
        return fail(13, "Unable to accept incomplete score details.  Please enter all score details for the back 9 "
                        "or clear the details you have entered.");
    // Both nines usable: an 18-hole round. A nine without details counts by its
    // typed total; without one the round would be stored as half a round.
    if (e.frontUsable && e.backUsable && FrontHasDetails(e) != BackHasDetails(e)) {
        // Number(e.in) < 1 catches both an empty In box and one holding 0.
        if (FrontHasDetails(e) && Number(e.in) < 1)
            return fail(14,
                        "Unable to accept an 18-hole score without the back nine.  Please enter the back nine "
                        "score in the In box or all score details for the back 9.",
                        Focus::In);
        if (BackHasDetails(e) && Number(e.out) < 1)
            return fail(15,
                        "Unable to accept an 18-hole score without the front nine.  Please enter the front nine "
                        "score in the Out box or all score details for the front 9.",
                        Focus::Out);
    }
    return std::nullopt;
}

bool FrontHasDetails(const Entry& e)
{
    return e.frontUsable && anyFilled(e, 0);
}

bool BackHasDetails(const Entry& e)
{
    return e.backUsable && anyFilled(e, 9);
}

bool HasDetails(const Entry& e)
{
    return FrontHasDetails(e) || BackHasDetails(e);
}

int FrontSum(const Entry& e)
{
    return nineSum(e, 0);
}

int BackSum(const Entry& e)
{
    return nineSum(e, 9);
}

QString SumQuestion(const QString& which, int sum, const QString& shown)
{
    return QStringLiteral("Quorvale has calculated a %1 of %2 rather than %3.  Press OK to accept this total or "
                          "Cancel to return to the Add Score screen.")
        .arg(which, QString::number(sum), shown);
}

std::optional<SumAsked> SumQuestionFor(const Entry& e, SumBox box)
{
    const bool front = FrontHasDetails(e);
    const bool back = BackHasDetails(e);
    int sum = 0;
    QString shown;
    QString which;
    switch (box) {
    case SumBox::Out:
        if (!front)
            return std::nullopt;
        sum = FrontSum(e);
        shown = e.out;
        which = QStringLiteral("front nine score");
        break;
    case SumBox::In:
        if (!back)
            return std::nullopt;
        sum = BackSum(e);
        shown = e.in;
        which = QStringLiteral("back nine score");
        break;
    case SumBox::TotalScore:
        if (!front && !back)
            return std::nullopt;
        // For the total, a nine with details counts by its hole sum and a nine without them by its
        // typed box. For example, front holes summing to 40 with "45" typed in In give 85.
        sum = (front ? FrontSum(e) : Number(e.out)) + (back ? BackSum(e) : Number(e.in));
        shown = e.totalScore;
        which = QStringLiteral("total score");
        break;
    }
    // Number(shown) reads an empty box as 0, so a sum of 0 against an empty box asks nothing.
    if (sum == Number(shown))
        return std::nullopt;
    return SumAsked{box, sum, SumQuestion(which, sum, shown)};
}

void AcceptSum(Entry& e, const SumAsked& question)
{
    const QString sum = QString::number(question.sum);
    if (question.box == SumBox::TotalScore) {
        e.totalScore = sum;
        return;
    }
    (question.box == SumBox::Out ? e.out : e.in) = sum;
    const int total = Number(e.out) + Number(e.in);
    e.totalScore = total < 1 ? QString() : QString::number(total);
}

} // namespace ScoreValidation
