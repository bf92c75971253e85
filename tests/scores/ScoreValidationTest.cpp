/*
 * Tests the checks the score entry runs before a round is stored. Each table-driven test starts
 * from valid() and applies one change, so only the check under test can fail; Validate then
 * reports the first failing check's number, message and focus. Further tests cover the sum
 * questions asked when typed totals differ from the hole details (SumQuestionFor, then AcceptSum),
 * the per-hole checks run when a box is left or at save (CheckHole, CheckHoles), and ParseDate. A
 * fixed kToday keeps the two-digit year results the same on every run.
 */
#include "scores/ScoreValidation.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ScoreValidation;

namespace {

// Fixed so that ParseDate's two-digit years resolve the same way on every run: years up to 26 read
// as 20xx, later ones as 19xx.
const QDate kToday(2026, 12, 14);

// A new round that passes every check: course, tees, date, 18 holes, score, Away.
Entry valid()
{
    Entry e;
    e.course = QStringLiteral("Pine Hollow");
    e.tees = QStringLiteral("Blue");
    e.dateText = QStringLiteral("5/1/2026");
    e.holes = QStringLiteral("18-holes");
    e.totalScore = QStringLiteral("88");
    // Away is set so that check 7 (no type) passes; the "no type" case clears it to fail that
    // check alone.
    e.type = Away;
    return e;
}

// Fills nine holes starting at index first (0 for the front nine, 9 for the back). Both score and
// putts are set, so the nine counts as complete; the defaults give a nine of 45 (9 x 5).
void fillNine(Entry& e, int first, const char* score = "5", const char* putts = "2")
{
    for (int i = first; i < first + 9; ++i) {
        e.score[static_cast<size_t>(i)] = QString::fromLatin1(score);
        e.putts[static_cast<size_t>(i)] = QString::fromLatin1(putts);
    }
}

} // namespace

TEST(ScoreValidation, ChecksRunInOrderWithTheirTextsAndFocus)
{
    // check is the number of the failing check Validate must report, and focus is where it sends
    // the cursor.
    struct Case {
        const char* what;
        std::function<void(Entry&)> change;
        int check;
        const char* text;
        Focus focus;
    };
    // Cases run in check order, 1 to 15. Where a case breaks two checks, the lower-numbered one
    // must be reported.
    const Case cases[] = {
        {"no course",
         [](Entry& e) {
             // Clearing both course and tees breaks checks 1 and 2, and check 1 must win.
             e.course.clear();
             e.tees.clear();
         },
         1, "Please select a course.", Focus::Courses},
        {"no tees", [](Entry& e) { e.tees.clear(); }, 2, "Please select the tees.", Focus::Tees},
        {"empty date", [](Entry& e) { e.dateText.clear(); }, 3, "Please enter the date of play.", Focus::Date},
        {"13/45/2003", [](Entry& e) { e.dateText = QStringLiteral("13/45/2003"); }, 4,
         "Invalid Date!  Please enter a date in the format mm/dd/yyyy.", Focus::Date},
        {"2/30/2026", [](Entry& e) { e.dateText = QStringLiteral("2/30/2026"); }, 4,
         "Invalid Date!  Please enter a date in the format mm/dd/yyyy.", Focus::Date},
        {"letters", [](Entry& e) { e.dateText = QStringLiteral("May first"); }, 4,
         "Invalid Date!  Please enter a date in the format mm/dd/yyyy.", Focus::Date},
        {"no holes", [](Entry& e) { e.holes.clear(); }, 5, "Please select the holes played (front, back, or 18).",
         Focus::Holes},
        {"no score",
         [](Entry& e) {
             e.totalScore.clear();
             // Type is cleared too, so checks 6 and 7 both fail; the score check comes first.
             e.type = NoType;
         },
         6, "Please enter your score.", Focus::TotalScore},
        {"no type", [](Entry& e) { e.type = NoType; }, 7,
         "Please select the type of round played (Away, Home or Tournament).", Focus::Unchanged},
        {"lost ball, no penalty", [](Entry& e) { e.lostBalls = QStringLiteral("2"); }, 8,
         "Invalid Misc. Stat!  You have recorded a lost ball without recording a penalty.", Focus::Penalties},
        {"attempt, no bunker", [](Entry& e) { e.attemptedSaves = QStringLiteral("1"); }, 9,
         "Invalid Misc. Stat!  You have recorded an attempted sand save without recording total bunkers.",
         Focus::AttemptedSaves},
        {"save, no bunker", [](Entry& e) { e.sandSaves = QStringLiteral("1"); }, 10,
         "Invalid Misc. Stat!  You have recorded a sand save without recording total bunkers.", Focus::AttemptedSaves},
        {"save, no attempt",
         [](Entry& e) {
             e.sandSaves = QStringLiteral("1");
             e.totalBunkers = QStringLiteral("2");
         },
         11, "Invalid Misc. Stat!  You have recorded a sand save without recording an attempted sand save.",
         Focus::AttemptedSaves},
        {"front 8 scores 9 putts",
         [](Entry& e) {
             // Holes 1-9 are filled and hole 9's score is then cleared, leaving 8 scores beside 9
             // putts: an incomplete front nine (check 12).
             fillNine(e, 0);
             e.score[8].clear();
         },
         12,
         "Unable to accept incomplete score details.  Please enter all score details for the front 9 or clear the "
         "details you have entered.",
         Focus::Unchanged},
        {"back putts only", [](Entry& e) { e.putts[12] = QStringLiteral("2"); }, 13,
         "Unable to accept incomplete score details.  Please enter all score details for the back 9 or clear the "
         "details you have entered.",
         Focus::Unchanged},
        {"18 holes, front details, no In", [](Entry& e) { fillNine(e, 0); }, 14,
         "Unable to accept an 18-hole score without the back nine.  Please enter the back nine score in the In box "
         "or all score details for the back 9.",
         Focus::In},
        {"18 holes, back details, Out 0",
         [](Entry& e) {
             // Complete back details beside an Out of "0" count as no front nine on an 18-hole
             // round (check 15).
             fillNine(e, 9);
             e.out = QStringLiteral("0");
         },
         15,
         "Unable to accept an 18-hole score without the front nine.  Please enter the front nine score in the Out box "
         "or all score details for the front 9.",
         Focus::Out},
    };
    for (const Case& c : cases) {
        Entry e = valid();
        c.change(e);
        // An empty optional means the entry passes every check.
        const auto failure = Validate(e, kToday);
        ASSERT_TRUE(failure.has_value()) << c.what;
        EXPECT_EQ(failure->check, c.check) << c.what;
        EXPECT_EQ(failure->message, QString::fromLatin1(c.text)) << c.what;
        EXPECT_EQ(failure->focus, c.focus) << c.what;
    }
}

TEST(ScoreValidation, PassingEntries)
{
    // Each lambda turns valid() into an entry that must still pass.
    const std::function<void(Entry&)> passing[] = {
        [](Entry&) {},
        [](Entry& e) {
            e.penalties = QStringLiteral("3");
            e.lostBalls = QStringLiteral("0");
        },
        [](Entry& e) {
            fillNine(e, 0);
            e.in = QStringLiteral("44");
        }, // front complete, the back nine's total typed
        // A nine-hole round: the other nine is not played.
        [](Entry& e) {
            fillNine(e, 0);
            e.holes = QStringLiteral("9-holes (front)");
            // With the back nine marked unusable, its empty details no longer trigger check 14.
            e.backUsable = false;
        },
        [](Entry& e) {
            fillNine(e, 0);
            // A back nine with 0 putts on every hole still counts as complete, so no
            // incomplete-details check fires.
            fillNine(e, 9, "4", "0");
        }, // chip-ins count as putts
        // A nine the holes played leave unusable is not looked at.
        [](Entry& e) {
            e.score[12] = QStringLiteral("5");
            e.backUsable = false;
        },
        // Edit mode never tests the course, tees, date or holes.
        [](Entry& e) {
            // The course is cleared, the date is unreadable and the holes are empty, yet no check
            // fails in edit mode.
            e.editMode = true;
            e.course.clear();
            e.dateText = QStringLiteral("x");
            e.holes.clear();
        },
    };
    for (size_t i = 0; i < std::size(passing); ++i) {
        Entry e = valid();
        passing[i](e);
        EXPECT_FALSE(Validate(e, kToday).has_value()) << i;
    }
}

TEST(ScoreValidation, DetailsAndSumsCountOnlyTheUsableNines)
{
    Entry e = valid();
    EXPECT_FALSE(FrontHasDetails(e));
    // A back nine of 6s sums to 54 (9 x 6).
    fillNine(e, 9, "6", "2");
    EXPECT_TRUE(BackHasDetails(e));
    EXPECT_FALSE(FrontHasDetails(e));
    EXPECT_EQ(BackSum(e), 54);
    // Once the back nine is unusable, its filled boxes no longer count as details.
    e.backUsable = false;
    EXPECT_FALSE(BackHasDetails(e));
    // SumQuestion builds the question text from the box's label, the computed sum and the typed
    // value.
    EXPECT_EQ(SumQuestion(QStringLiteral("front nine score"), 41, QStringLiteral("40")),
              QStringLiteral("Quorvale has calculated a front nine score of 41 rather than 40.  Press OK to accept "
                             "this total or Cancel to return to the Add Score screen."));
}

TEST(ScoreValidation, SumsAreAskedOnlyForANineWithDetails)
{
    // Front nine of 5s (45), the back nine typed as 44.
    Entry e = valid();
    // Front holes sum to 45, matching Out, and the total 89 = 45 + 44. Every box agrees, so none
    // is asked.
    fillNine(e, 0);
    e.out = QStringLiteral("45");
    e.in = QStringLiteral("44");
    e.totalScore = QStringLiteral("89");
    for (SumBox box : {SumBox::Out, SumBox::In, SumBox::TotalScore})
        EXPECT_FALSE(SumQuestionFor(e, box).has_value()) << static_cast<int>(box);

    // Out off the sum: asked, and OK carries through to the total score.
    e.out = QStringLiteral("40");
    // The total 84 = 40 + 44 agrees with the typed Out, but Out itself is off the front holes' 45.
    e.totalScore = QStringLiteral("84");
    auto q = SumQuestionFor(e, SumBox::Out);
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(q->text, QStringLiteral("Quorvale has calculated a front nine score of 45 rather than 40.  Press OK to "
                                      "accept this total or Cancel to return to the Add Score screen."));
    // Accepting sets Out to 45 and the total follows: 45 + 44 = 89.
    AcceptSum(e, *q);
    EXPECT_EQ(e.out, QStringLiteral("45"));
    EXPECT_EQ(e.totalScore, QStringLiteral("89"));
    // In has no back details behind it, so its typed 44 is never questioned.
    EXPECT_FALSE(SumQuestionFor(e, SumBox::In).has_value()) << "a nine without details keeps its total";
    EXPECT_FALSE(SumQuestionFor(e, SumBox::TotalScore).has_value());

    // The total counts the typed nine beside the holes of the other.
    e.totalScore = QStringLiteral("80");
    q = SumQuestionFor(e, SumBox::TotalScore);
    ASSERT_TRUE(q.has_value());
    // 89 is the front holes' 45 plus the typed In of 44, not anything derived from the typed
    // total.
    EXPECT_EQ(q->sum, 89);
    AcceptSum(e, *q);
    EXPECT_EQ(e.totalScore, QStringLiteral("89"));

    // Details on the back nine with another In: asked with the back sum.
    Entry back = valid();
    // A back nine of 4s sums to 36, against an In of 40.
    fillNine(back, 9, "4");
    back.out = QStringLiteral("41");
    back.in = QStringLiteral("40");
    back.totalScore = QStringLiteral("81");
    q = SumQuestionFor(back, SumBox::In);
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(q->sum, 36);
    AcceptSum(back, *q);
    // The total is rebuilt from the typed Out and the accepted back sum: 41 + 36 = 77.
    EXPECT_EQ(back.totalScore, QStringLiteral("77"));
    EXPECT_FALSE(SumQuestionFor(back, SumBox::TotalScore).has_value());

    // No details at all: no question, whatever the boxes hold.
    Entry plain = valid();
    plain.out = QStringLiteral("50");
    // Boxes are only compared against hole sums, so with no details none is asked.
    for (SumBox box : {SumBox::Out, SumBox::In, SumBox::TotalScore})
        EXPECT_FALSE(SumQuestionFor(plain, box).has_value());
}

TEST(ScoreValidation, HoleChecksWhenABoxIsLeft)
{
    // hole is 0-based and the messages show it plus one (2 becomes "Hole #3"). leavingPutts picks
    // which box is blamed and focused.
    struct Case {
        const char* score;
        const char* putts;
        int hole;
        bool leavingPutts;
        const char* text; // empty: accepted
        Focus focus;
    };
    const Case cases[] = {
        {"0", "", 2, false, "Invalid score on Hole #3!  You must enter a score greater than zero.", Focus::Score},
        {"00", "1", 2, false, "Invalid score on Hole #3!  You must enter a score greater than zero.", Focus::Score},
        {"2", "2", 11, false, "The score on Hole #12 must be greater than the number of putts.", Focus::Score},
        {"2", "2", 11, true, "The number of putts on Hole #12 must be less than the score.", Focus::Putts},
        {"3", "4", 0, true, "The number of putts on Hole #1 must be less than the score.", Focus::Putts},
        {"1", "0", 0, false, "", Focus::Unchanged},
        {"1", "0", 0, true, "", Focus::Unchanged},
        {"5", "", 0, false, "", Focus::Unchanged},
        {"", "3", 0, true, "", Focus::Unchanged},
    };
    for (const Case& c : cases) {
        const auto f = CheckHole(QString::fromLatin1(c.score), QString::fromLatin1(c.putts), c.hole, c.leavingPutts);
        const QString expected = QString::fromLatin1(c.text);
        EXPECT_EQ(f.has_value(), !expected.isEmpty()) << c.score << "/" << c.putts;
        if (f) {
            EXPECT_EQ(f->message, expected);
            EXPECT_EQ(f->focus, c.focus);
            EXPECT_EQ(f->hole, c.hole);
        }
    }
    // At save the checks run again over the usable nines, first hole first.
    Entry e = valid();
    // Two bad holes, 5 and 16; CheckHoles reports the first, index 4.
    e.score[4] = QStringLiteral("00");
    e.score[15] = QStringLiteral("0");
    ASSERT_TRUE(CheckHoles(e).has_value());
    EXPECT_EQ(CheckHoles(e)->hole, 4);
    // With the front nine unusable its bad hole is skipped, so index 15 is reported.
    e.frontUsable = false;
    EXPECT_EQ(CheckHoles(e)->hole, 15);
}

TEST(ScoreValidation, TypedDates)
{
    // Slash, dash and year-first forms are read. An impossible day, text, an empty string or a
    // three-digit year give an invalid QDate. 2/29/2024 is a real leap day.
    const std::pair<const char*, QDate> cases[] = {
        {"3/7/2026", QDate(2026, 3, 7)},
        {"03-07-2026", QDate(2026, 3, 7)},
        {"2026-03-07", QDate(2026, 3, 7)},
        {"3/7/26", QDate(2026, 3, 7)},
        {"12/31/99", QDate(1999, 12, 31)},
        {"12/31/26", QDate(2026, 12, 31)},
        {"1/1/27", QDate(1927, 1, 1)},
        {"6/1/00", QDate(2000, 6, 1)},
        {"2/30/2026", QDate()},
        {"2/29/2024", QDate(2024, 2, 29)},
        {"abc", QDate()},
        {"", QDate()},
        {"3/7/026", QDate()},
    };
    for (const auto& [text, date] : cases)
        EXPECT_EQ(ParseDate(QString::fromLatin1(text), kToday), date) << text;

    // Early in a century the two digits reach back into the last one.
    const QDate newCentury(2100, 1, 5);
    EXPECT_EQ(ParseDate(QStringLiteral("1/1/00"), newCentury), QDate(2100, 1, 1));
    EXPECT_EQ(ParseDate(QStringLiteral("12/31/99"), newCentury), QDate(2099, 12, 31));
    EXPECT_EQ(ParseDate(QStringLiteral("1/1/01"), newCentury), QDate(2001, 1, 1));
}
