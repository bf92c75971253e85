/*
 * Checks the codes ValidateCourse returns, starting each case from one complete scorecard and
 * applying a small change to it. fullCard builds that card. clearNine and setNineHandicaps reshape
 * one nine, and noDetails empties both nines. expectCodes gives each Case a fresh copy of the card
 * and passes its withoutDetails flag as ValidateCourse's second argument. Cases that spoil several
 * things at once fix which code wins. Later tests cover names of blanks, ratings without a digit
 * or not above zero, distinct handicaps, and the nine-state and sum helpers.
 */
#include "courses/CourseValidation.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>

using namespace CourseValidation;

namespace {

// A scorecard with both nines complete (handicaps 1-18) and an overall pair.
CourseEntry fullCard()
{
    // The baseline every case copies: both names, all 18 holes and an overall pair, with every
    // nine rating and slope left at its default, so a case changes only what it tests.
    CourseEntry e;
    e.course = QStringLiteral("Glen Abbey");
    e.tees = QStringLiteral("Blue");
    // Each nine's pars add up to 36.
    const int pars[18] = {4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 5, 3, 4, 4, 3, 4, 5, 4};
    // The front nine holds every odd handicap 1-17 (sum 81) and the back every even one 2-18 (sum
    // 90), so the card uses 1-18 once each (sum 171), while neither nine alone is 1-9.
    const int hdcps[18] = {7, 3, 17, 1, 11, 5, 15, 9, 13, 8, 4, 18, 2, 10, 16, 6, 12, 14};
    for (size_t i = 0; i < 18; ++i) {
        e.par[i] = QString::number(pars[i]);
        // Yards run 300, 310, … 470: all distinct and none zero.
        e.yards[i] = QString::number(300 + 10 * static_cast<int>(i));
        e.hdcp[i] = QString::number(hdcps[i]);
    }
    e.overallRating = QStringLiteral("72.4");
    e.overallSlope = QStringLiteral("131");
    return e;
}

// Empties par, yards and handicap for holes 0-8 or 9-17 and leaves names, ratings and slopes as
// they were, so the cleared nine reads as Empty.
void clearNine(CourseEntry& e, Nine nine)
{
    const size_t first = nine == Nine::Front ? 0 : 9;
    for (size_t i = first; i < first + 9; ++i) {
        e.par[i].clear();
        e.yards[i].clear();
        e.hdcp[i].clear();
    }
}

// Writes the values into consecutive handicap boxes from the nine's first hole; nine values
// replace exactly that nine's handicaps and leave its par and yards filled.
void setNineHandicaps(CourseEntry& e, Nine nine, std::initializer_list<int> values)
{
    size_t i = nine == Nine::Front ? 0 : 9;
    for (int v : values)
        e.hdcp[i++] = QString::number(v);
}

// Keeps the names and the overall pair but empties every hole box, which is the card
// ValidateCourse answers with ValidNoDetails.
CourseEntry noDetails()
{
    CourseEntry e = fullCard();
    clearNine(e, Nine::Front);
    clearNine(e, Nine::Back);
    return e;
}

// One row of a table: name is printed when the code differs, change is applied to a fresh full
// card, and withoutDetails becomes ValidateCourse's second argument.
struct Case {
    const char* name;
    std::function<void(CourseEntry&)> change;
    int expected;
    bool withoutDetails = false;
};

// Each case's change made to the full card gives its code.
void expectCodes(std::span<const Case> cases)
{
    for (const Case& c : cases) {
        // A fresh card for each case, so no change carries into the next one.
        CourseEntry e = fullCard();
        c.change(e);
        EXPECT_EQ(ValidateCourse(e, c.withoutDetails), c.expected) << c.name;
    }
}

} // namespace

TEST(CourseValidation, CodesInTheirOrder)
{
    // clang-format off
    const Case cases[] = {
        {"full card", [](CourseEntry&) {}, Valid},
        {"no details", [](CourseEntry& e) { e = noDetails(); }, ValidNoDetails},
        // Each test comes before the ones after it in the order.
        {"course empty beats everything",
         [](CourseEntry& e) { e.course.clear(); e.tees.clear(); e.alreadyStored = true; e.par[0].clear(); },
         CourseEmpty},
        {"tees empty", [](CourseEntry& e) { e.tees.clear(); e.alreadyStored = true; }, TeesEmpty},
        {"already stored before the hole tests",
         [](CourseEntry& e) { e.alreadyStored = true; e.yards[3].clear(); }, AlreadyStored},
        {"edit mode never gives -17", [](CourseEntry& e) { e.editMode = true; e.alreadyStored = true; }, Valid},
        {"front partly filled", [](CourseEntry& e) { e.yards[8].clear(); e.yards[12].clear(); }, FrontNinePartial},
        {"front partly filled before no rating",
         [](CourseEntry& e) { e.hdcp[0].clear(); e.overallRating.clear(); e.overallSlope.clear(); }, FrontNinePartial},
        {"back partly filled", [](CourseEntry& e) { e.yards[17].clear(); }, BackNinePartial},
        {"one box of an empty nine", [](CourseEntry& e) { clearNine(e, Nine::Back); e.par[9] = "4"; }, BackNinePartial},
        {"duplicate hole handicap", [](CourseEntry& e) { e.hdcp[1] = "7"; }, HoleHandicaps},
        {"front alone 1-9", [](CourseEntry& e) {
             // A lone front nine must hold 1-9 once each; the back is cleared first so only the
             // front is judged.
             clearNine(e, Nine::Back);
             setNineHandicaps(e, Nine::Front, {1, 2, 3, 4, 5, 6, 7, 8, 9});
         }, Valid},
        {"front alone odd 1-17 (sum 81)", [](CourseEntry& e) {
             // These odd values are what the full card's front already holds. Beside the back nine
             // they pass, but alone they sum to 81 rather than 45 and are refused.
             clearNine(e, Nine::Back);
             setNineHandicaps(e, Nine::Front, {1, 3, 5, 7, 9, 11, 13, 15, 17});
         }, HoleHandicaps},
        {"back alone 1-9", [](CourseEntry& e) {
             // Reversed order is accepted: only which values appear counts, not the hole each sits
             // on.
             clearNine(e, Nine::Front);
             setNineHandicaps(e, Nine::Back, {9, 8, 7, 6, 5, 4, 3, 2, 1});
         }, Valid},
        {"back alone keeps 10-18 (sum 126)", [](CourseEntry& e) { clearNine(e, Nine::Front); }, HoleHandicaps},
        {"hole handicap 0", [](CourseEntry& e) { e.hdcp[0] = "0"; }, HoleHandicaps},
        {"hole handicap 19", [](CourseEntry& e) { e.hdcp[3] = "19"; }, HoleHandicaps},
        {"no rating anywhere", [](CourseEntry& e) { e.overallRating.clear(); }, NoRating},
        {"slope alone, no rating", [](CourseEntry& e) { e = noDetails(); e.overallRating.clear(); }, NoRating},
        {"rating, no slope anywhere", [](CourseEntry& e) { e.overallSlope.clear(); e.frontRating = "36.1"; }, NoSlope},
        {"overall slope missing", [](CourseEntry& e) { e.overallSlope.clear(); e.frontSlope = "120"; e.frontRating = "36"; },
         OverallSlopeMissing},
        {"overall slope 160", [](CourseEntry& e) { e.overallSlope = "160"; }, OverallSlopeRange},
        {"overall slope 54", [](CourseEntry& e) { e.overallSlope = "54"; }, OverallSlopeRange},
        {"overall slope 55", [](CourseEntry& e) { e.overallSlope = "55"; }, Valid},
        {"overall slope 155", [](CourseEntry& e) { e.overallSlope = "155"; }, Valid},
        {"front rating missing", [](CourseEntry& e) { e.frontSlope = "120"; }, FrontRatingMissing},
        {"front slope missing", [](CourseEntry& e) { e.frontRating = "36.2"; }, FrontSlopeMissing},
        {"front slope out of range", [](CourseEntry& e) { e.frontRating = "36.2"; e.frontSlope = "156"; }, FrontSlopeRange},
        {"back rating missing", [](CourseEntry& e) { e.backSlope = "120"; }, BackRatingMissing},
        {"back slope missing", [](CourseEntry& e) { e.backRating = "36.2"; }, BackSlopeMissing},
        {"back slope out of range", [](CourseEntry& e) { e.backRating = "36"; e.backSlope = "40"; }, BackSlopeRange},
        // Both nines' pairs are checked, also beside an overall pair and a complete front pair.
        {"back pair checked beside a complete front pair", [](CourseEntry& e) {
             // The front pair is complete, so only the back rating without its slope can give
             // BackSlopeMissing.
             e.frontRating = "36.1"; e.frontSlope = "128"; e.backRating = "36.3";
         }, BackSlopeMissing},
        {"front pair checked first", [](CourseEntry& e) { e.frontRating = "36.1"; e.backRating = "36.3"; },
         FrontSlopeMissing},
        {"only a front pair", [](CourseEntry& e) {
             // With no hole details and no overall pair, a complete front pair alone counts as a
             // rating, giving ValidNoDetails rather than NoRating.
             e = noDetails(); e.overallRating.clear(); e.overallSlope.clear();
             e.frontRating = "35.9"; e.frontSlope = "125";
         }, ValidNoDetails},
        {"nine pairs without overall slope", [](CourseEntry& e) {
             // Both nine pairs are present but neither overall box is: the missing slope is
             // reported rather than the missing rating.
             e.overallRating.clear(); e.overallSlope.clear();
             e.frontRating = "35.9"; e.frontSlope = "125"; e.backRating = "36"; e.backSlope = "127";
         }, OverallSlopeMissing},
        {"nine pairs without overall rating", [](CourseEntry& e) {
             // With the overall slope still in place, the same nine pairs give
             // OverallRatingMissing instead.
             e.overallRating.clear();
             e.frontRating = "35.9"; e.frontSlope = "125"; e.backRating = "36"; e.backSlope = "127";
         }, OverallRatingMissing},
        {"no rating at all and no slope", [](CourseEntry& e) { e.overallRating.clear(); e.overallSlope.clear(); },
         NoRating},
        // After OK on a partly filled nine the hole tests are skipped and the rest still runs.
        {"partial front accepted, then valid", [](CourseEntry& e) { e.yards[2].clear(); }, ValidNoDetails, true},
        {"partial front accepted, rating still required",
         [](CourseEntry& e) { e.yards[2].clear(); e.overallRating.clear(); }, NoRating, true},
        {"partial back accepted, slope range still checked",
         [](CourseEntry& e) { e.par[15].clear(); e.overallSlope = "200"; }, OverallSlopeRange, true},
        {"accepted without details ignores bad handicaps", [](CourseEntry& e) { e.hdcp[0] = "3"; }, ValidNoDetails,
         true},
        {"-17 still comes first when accepted", [](CourseEntry& e) { e.alreadyStored = true; }, AlreadyStored, true},
    };
    // clang-format on
    expectCodes(cases);
}

// A new course's names are taken without the blanks at either end, which no
// list shows: a name of blanks only is empty. An edited course keeps its names
// as stored, blanks and all, so that they find their rows.
TEST(CourseValidation, BlanksAroundANewNameAreDropped)
{
    // clang-format off
    const Case cases[] = {
        {"course of blanks", [](CourseEntry& e) { e.course = "   "; }, CourseEmpty},
        {"course of a tab and blanks", [](CourseEntry& e) { e.course = " \t "; e.tees.clear(); }, CourseEmpty},
        {"tees of blanks", [](CourseEntry& e) { e.tees = "  "; }, TeesEmpty},
        {"blanks around a course", [](CourseEntry& e) { e.course = " Glen Abbey  "; }, Valid},
        {"an edited course stored as blanks", [](CourseEntry& e) { e.editMode = true; e.course = "  "; }, Valid},
        {"an edited tees stored as a blank", [](CourseEntry& e) { e.editMode = true; e.tees = " "; }, Valid},
    };
    // clang-format on
    expectCodes(cases);
}

// A rating box without a digit is an empty box, with the messages an empty
// rating gets, for the 18 holes and for each nine.
TEST(CourseValidation, ARatingWithoutADigitIsEmpty)
{
    // clang-format off
    const Case cases[] = {
        {"overall '.', no other rating", [](CourseEntry& e) { e.overallRating = "."; }, NoRating},
        {"overall '..' beside both nines' pairs", [](CourseEntry& e) {
             // Two dots read as no overall rating, so beside complete nine pairs the code is the
             // one an empty box gets.
             e.overallRating = "..";
             e.frontRating = "35.9"; e.frontSlope = "125"; e.backRating = "36"; e.backSlope = "127";
         }, OverallRatingMissing},
        {"front '.' beside its slope", [](CourseEntry& e) { e.frontRating = "."; e.frontSlope = "125"; },
         FrontRatingMissing},
        {"back '.' beside its slope", [](CourseEntry& e) { e.backRating = "."; e.backSlope = "127"; },
         BackRatingMissing},
        {"front '.' alone is an empty pair", [](CourseEntry& e) { e.frontRating = "."; }, Valid},
        {"every rating '.'", [](CourseEntry& e) {
             // Every rating box lacks a digit while the overall slope stays, yet the code is
             // NoRating, as if every rating were empty.
             e.overallRating = "."; e.frontRating = "."; e.backRating = "...";
         }, NoRating},
        {"pasted text without a digit", [](CourseEntry& e) { e.overallRating = "abc"; }, NoRating},
        // A digit anywhere makes a rating, read by its numeric prefix.
        {"'.5' is a rating", [](CourseEntry& e) { e.overallRating = ".5"; }, Valid},
        {"'72.' is a rating", [](CourseEntry& e) { e.overallRating = "72."; }, Valid},
    };
    // clang-format on
    expectCodes(cases);
}

// A rating whose value is not above 0 in the tenths ratings are kept in is an
// empty box too, with the same messages, in each of the three rating boxes.
TEST(CourseValidation, ARatingNotAboveZeroIsEmpty)
{
    // A rating box to fill with the text under test, so one table serves every text in the loop
    // below.
    struct Box {
        const char* name;
        std::function<void(CourseEntry&, const QString&)> put;
        int expected;
    };
    const Box boxes[] = {
        {"overall, no other rating", [](CourseEntry& e, const QString& t) { e.overallRating = t; }, NoRating},
        {"overall beside both nines' pairs",
         [](CourseEntry& e, const QString& t) {
             // Both nine pairs are complete, so only the overall rating can be missing.
             e.overallRating = t;
             e.frontRating = QStringLiteral("35.9");
             e.frontSlope = QStringLiteral("125");
             e.backRating = QStringLiteral("36");
             e.backSlope = QStringLiteral("127");
         },
         OverallRatingMissing},
        {"front beside its slope",
         [](CourseEntry& e, const QString& t) {
             e.frontRating = t;
             e.frontSlope = QStringLiteral("125");
         },
         FrontRatingMissing},
        {"back beside its slope",
         [](CourseEntry& e, const QString& t) {
             e.backRating = t;
             e.backSlope = QStringLiteral("127");
         },
         BackRatingMissing},
        // Without its slope a nine rated 0 is an empty pair, not one missing its slope.
        {"front alone", [](CourseEntry& e, const QString& t) { e.frontRating = t; }, Valid},
        {"back alone", [](CourseEntry& e, const QString& t) { e.backRating = t; }, Valid},
    };
    // Texts whose value is 0 tenths or below: '.04' and '0.049' round to 0, and the negative texts
    // fall under zero.
    for (const char* text : {"0", ".0", "0.0", "00", ".04", "0.049", "-0.3", "-72", "-.1"}) {
        for (const Box& b : boxes) {
            // Each box is tried on a fresh full card, so the expected code reflects that box
            // alone.
            CourseEntry e = fullCard();
            b.put(e, QString::fromLatin1(text));
            EXPECT_EQ(ValidateCourse(e), b.expected) << b.name << " '" << text << "'";
        }
        // HasRating agrees with ValidateCourse that none of these texts is a rating.
        EXPECT_FALSE(HasRating(QString::fromLatin1(text))) << text;
    }
    // The least rating there is: one tenth, ".05" rounding up to it.
    for (const char* text : {".1", "0.1", ".05", "0.06", "1"}) {
        // Only the overall rating is filled and there are no hole details, so the smallest rating
        // must count for the card to be ValidNoDetails.
        CourseEntry e = noDetails();
        e.overallRating = QString::fromLatin1(text);
        EXPECT_EQ(ValidateCourse(e), ValidNoDetails) << text;
        // The same text as a front rating beside slope 125 makes a complete front pair on the full
        // card.
        e = fullCard();
        e.frontRating = QString::fromLatin1(text);
        e.frontSlope = QStringLiteral("125");
        EXPECT_EQ(ValidateCourse(e), Valid) << text;
        EXPECT_TRUE(HasRating(QString::fromLatin1(text))) << text;
    }
}

TEST(CourseValidation, HandicapsMustBeDistinctNotJustAddUp)
{
    // Sums of 45 and 171 that repeat a handicap are refused.
    CourseEntry front = fullCard();
    // Nine values summing to 45, as 1-9 does, but with 2 and 8 twice: a sum check alone would pass
    // them.
    clearNine(front, Nine::Back);
    setNineHandicaps(front, Nine::Front, {2, 2, 3, 4, 5, 6, 7, 8, 8});
    EXPECT_EQ(ValidateCourse(front), HoleHandicaps);

    CourseEntry both = fullCard();
    both.hdcp[0] = "6"; // 7 -> 6 and 5 -> 6 keep the sum at 171
    both.hdcp[5] = "6";
    EXPECT_EQ(ValidateCourse(both), HoleHandicaps);

    CourseEntry pasted = fullCard();
    pasted.hdcp[2] = QStringLiteral("17x"); // read by its numeric prefix
    EXPECT_EQ(ValidateCourse(pasted), Valid);
    // A text with no numeric prefix leaves hole 2 without its handicap 17, so the card no longer
    // uses 1-18 once each.
    pasted.hdcp[2] = QStringLiteral("x");
    EXPECT_EQ(ValidateCourse(pasted), HoleHandicaps);
}

TEST(CourseValidation, NineStatesAndSums)
{
    CourseEntry e = fullCard();
    EXPECT_EQ(StateOf(e, Nine::Front), NineState::Complete);
    // One empty box of nine makes the nine Partial; emptying all 27 boxes makes it Empty, while
    // the back stays Complete.
    e.hdcp[4].clear();
    EXPECT_EQ(StateOf(e, Nine::Front), NineState::Partial);
    clearNine(e, Nine::Front);
    EXPECT_EQ(StateOf(e, Nine::Front), NineState::Empty);
    EXPECT_EQ(StateOf(e, Nine::Back), NineState::Complete);

    // Only the front pars are set, so the back sum is 0.
    std::array<QString, 18> par{};
    for (size_t i = 0; i < 9; ++i)
        par[i] = QString::number(std::array{4, 4, 3, 5, 4, 4, 3, 5, 4}[i]);
    EXPECT_EQ(NineSum(par, Nine::Front), 36);
    EXPECT_EQ(NineSum(par, Nine::Back), 0);
    // SumText writes a zero sum as blank rather than as 0.
    EXPECT_EQ(SumText(36), QStringLiteral("36"));
    EXPECT_EQ(SumText(0), QString());

    // Pasted text is read by its numeric prefix and huge values cannot overflow a sum.
    par[9] = QStringLiteral("12abc");
    par[10] = QStringLiteral("999999999999999999");
    // The 18-digit text is expected to count as 99999999, so the back sum is 12 + 99999999 and
    // nothing overflows.
    EXPECT_EQ(NineSum(par, Nine::Back), 12 + 99999999);
    // 72.45 is expected as 725 tenths, with the half rounding up.
    EXPECT_EQ(RatingTenths(QStringLiteral("72.45")), 725);
    // Only the prefix '7.2' is read, giving 72 tenths; empty text gives 0.
    EXPECT_EQ(RatingTenths(QStringLiteral("7.2.3")), 72);
    EXPECT_EQ(RatingTenths(QString()), 0);
}
