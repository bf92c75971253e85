/*
 * Checks that the scorecard layout turns course figures into printable box texts, and that the
 * database queries find courses with stored holes. The pure tests feed values straight into
 * RatingSlope and Fill. The data test uses DbTest so it can store course cards first.
 */
#include "reports/ScorecardLayout.h"

#include "courses/CourseFixtures.h"

using namespace ScorecardLayout;

// A zero or null rating blanks the whole text. A zero slope keeps the rating and separator but
// leaves the slope empty. A whole rating loses its decimals, so 72.0 prints as 72.
TEST(ScorecardLayoutRatings, PlainNumbersOfRatingAndSlope)
{
    struct Case {
        QVariant rating, slope;
        const char* text;
    } cases[] = {
        {72.0, 113, "72 / 113"}, {71.5, 125, "71.5 / 125"}, {0.0, 113, ""}, {QVariant(), 113, ""}, {35.2, 0, "35.2 / "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RatingSlope(c.rating, c.slope), QString::fromLatin1(c.text)) << c.text;
}

TEST(ScorecardLayoutFill, HoleFiguresSumsAndFairways)
{
    CourseStore::TeesFigures f;
    f.FrontRating = 35.5;
    f.FrontSlope = 120;
    f.OverallRating = 72.0;
    f.OverallSlope = 113;
    f.ParOut = 36;
    f.TotalPar = 0;
    // Out adds the yards of holes 1-9 that have a yardage: 400 + 350 = 750, since hole 3 has none.
    // In takes hole 12 alone, 165, and hole 19 falls outside both nines. Total is 750 + 165 = 915.
    QVector<CourseStore::HoleFigures> holes{
        {1, 4, 400, 7}, {3, 3, QVariant(), 17}, {5, QVariant(), 350, QVariant()}, {12, 3, 165, 18}, {19, 4, 999, 1}};
    const Content c = Fill(QStringLiteral("Harbour Town"), QStringLiteral("Blue"), f, holes);
    EXPECT_EQ(c.frontRating, QStringLiteral("35.5 / 120"));
    EXPECT_EQ(c.backRating, QString());
    EXPECT_EQ(c.overallRating, QStringLiteral("72 / 113"));
    EXPECT_EQ(c.distance[0], QStringLiteral("400"));
    EXPECT_EQ(c.distance[2], QString()); // no yardage: empty box, nothing added
    EXPECT_EQ(c.outDistance, QStringLiteral("750"));
    EXPECT_EQ(c.inDistance, QStringLiteral("165"));
    EXPECT_EQ(c.totalDistance, QStringLiteral("915"));
    // The boxes at indexes 2 and 11 belong to the par-3 holes 3 and 12, which get N/A for the
    // fairway.
    EXPECT_EQ(c.fairway[2], QStringLiteral("N/A"));
    EXPECT_EQ(c.fairway[11], QStringLiteral("N/A"));
    EXPECT_EQ(c.fairway[0], QString());
    EXPECT_EQ(c.fairway[4], QString()); // no par
    EXPECT_EQ(c.handicap[2], QStringLiteral("17"));
    // The par sums come from the tee figures rather than from the hole rows: ParOut is set, the
    // in-par is not, and TotalPar is 0.
    EXPECT_EQ(c.outPar, QStringLiteral("36"));
    EXPECT_EQ(c.inPar, QString());
    EXPECT_EQ(c.totalPar, QString()); // 0 is not printed

    // Only the front nine has yards: In and Tot stay blank when not above 0.
    const Content front = Fill({}, {}, {}, {{2, 4, 380, 3}});
    EXPECT_EQ(front.outDistance, QStringLiteral("380"));
    EXPECT_EQ(front.inDistance, QString());
    EXPECT_EQ(front.totalDistance, QStringLiteral("380"));
    EXPECT_EQ(Fill({}, {}, {}, {}).totalDistance, QString());
}

class ScorecardLayoutData : public TestSupport::DbTest {};

TEST_F(ScorecardLayoutData, ListsTheCoursesWithHoleData)
{
    // Augusta Pines is stored with 0 as the last argument and is left out. Pebble Creek appears
    // once even though it has two tees, and the list comes back in name order.
    CourseCard::store(QStringLiteral("Pebble Creek"), QStringLiteral("Blue"), 18);
    CourseCard::store(QStringLiteral("Pebble Creek"), QStringLiteral("White"), 9);
    CourseCard::store(QStringLiteral("Augusta Pines"), QStringLiteral("Red"), 0);
    CourseCard::store(QStringLiteral("Ash Valley"), QStringLiteral("Red"), 9);
    EXPECT_EQ(CoursesWithHoles(TestSupport::cn()),
              (QStringList{QStringLiteral("Ash Valley"), QStringLiteral("Pebble Creek")}));
    // The course and tee names are matched regardless of case.
    EXPECT_TRUE(HasHoles(TestSupport::cn(), QStringLiteral("pebble creek"), QStringLiteral("white")));
    EXPECT_FALSE(HasHoles(TestSupport::cn(), QStringLiteral("Augusta Pines"), QStringLiteral("Red")));
}
