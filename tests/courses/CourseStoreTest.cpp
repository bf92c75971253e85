/*
 * Tests CourseStore against the test database. The areas covered are name matching (letter case in
 * any alphabet, empty names, bytes that are no UTF-8, blanks at either end), the display of stored
 * figures, and what inserts, updates and deletes write and return. Rows are set up with the
 * CourseCard helpers, which write straight to the tables, then read through CourseStore or counted
 * with SQL, so the checks see the stored state. Loops whose cases write rows empty the tables
 * first, because all cases of a test share one database.
 */
#include "courses/CourseStore.h"

#include "common/Format.h"
#include "courses/CourseFixtures.h"

#include <optional>

using namespace CourseCard;

using TestSupport::cn;

class CourseStoreTest : public TestSupport::DbTest {};

namespace {

// A new course's entry with an overall rating and slope alone.
CourseValidation::CourseEntry ratedEntry(const QString& course, const QString& tees)
{
    // Only the names and overall figures are set; the nines and every hole box stay empty.
    CourseValidation::CourseEntry e;
    e.course = course;
    e.tees = tees;
    e.overallRating = QStringLiteral("70.1");
    e.overallSlope = QStringLiteral("121");
    return e;
}

} // namespace

// The round is stored in other letter case yet counts for the stored tees, while "St. Andrews"
// without its apostrophe matches nothing, so only case is ignored. StoredCourseName returns the
// stored spelling, or the typed name when no course matches.
TEST_F(CourseStoreTest, NamesMatchWithoutRegardToLetterCaseInEveryAlphabet)
{
    store(QStringLiteral("Ærøskøbing Golf"), QStringLiteral("Blå"), 0);
    store(QStringLiteral("St. Andrew's"), QStringLiteral("Blue"), 0);
    addRound(QStringLiteral("Smith"), QStringLiteral("ærøskøbing golf"), QStringLiteral("BLÅ"));

    struct Case {
        const char* course;
        const char* tees;
        bool stored;
        bool rounds;
    };
    const Case cases[] = {
        {"Ærøskøbing Golf", "Blå", true, true},   {"ÆRØSKØBING GOLF", "blå", true, true},
        {"Ærøskøbing Golf", "Red", false, false}, {"st. andrew's", "BLUE", true, false},
        {"St. Andrews", "Blue", false, false},
    };
    for (const Case& c : cases) {
        const QString course = QString::fromUtf8(c.course);
        const QString tees = QString::fromUtf8(c.tees);
        EXPECT_EQ(CourseStore::TeesStored(cn(), course, tees), c.stored) << c.course << " " << c.tees;
        EXPECT_EQ(CourseStore::HasRounds(cn(), course, tees), c.rounds) << c.course << " " << c.tees;
    }
    EXPECT_EQ(CourseStore::StoredCourseName(cn(), QStringLiteral("æRØSKØBING golf")),
              QStringLiteral("Ærøskøbing Golf"));
    EXPECT_EQ(CourseStore::StoredCourseName(cn(), QStringLiteral("ST. ANDREW'S")), QStringLiteral("St. Andrew's"));
    EXPECT_EQ(CourseStore::StoredCourseName(cn(), QStringLiteral("New Place")), QStringLiteral("New Place"));
}

TEST_F(CourseStoreTest, AnEditOfTeesThatWentAwayWritesThemAgain)
{
    CourseValidation::CourseEntry e;
    e.course = QStringLiteral("Vanished");
    e.tees = QStringLiteral("Blue");
    e.editMode = true;
    e.overallRating = QStringLiteral("70.25");
    e.overallSlope = QStringLiteral("119");
    // The store says what its write leaves; the run-time count is not its to keep.
    basLogGlobals::gintCourseCount = 0;
    // Here and in every later call the expected return equals the CourseLog rows left after the
    // write: 1 after this update writes the missing row, 3 after Red is added to two stored tees.
    EXPECT_EQ(CourseStore::UpdateCourse(cn(), QStringLiteral("Vanished"), e, false), 1);
    // The global count set just above must come back unchanged.
    EXPECT_EQ(basLogGlobals::gintCourseCount, 0);
    const auto f = CourseStore::ReadTees(cn(), QStringLiteral("Vanished"), QStringLiteral("Blue"));
    ASSERT_TRUE(f.found);
    EXPECT_DOUBLE_EQ(f.OverallRating.toDouble(), 70.3) << "stored to the tenth, halves away from zero";
    EXPECT_EQ(f.OverallSlope.toInt(), 119);
    EXPECT_EQ(f.FrontRating.toDouble(), 0.0) << "an edit writes 0 for an empty box";
}

TEST_F(CourseStoreTest, StoredFiguresAsTheWindowsShowThem)
{
    struct Case {
        QVariant stored;
        const char* plain;
        const char* rating;
    };
    // Null, 0, 0.0 and an empty string all show as empty. A rating always shows one decimal
    // without a leading zero, so 113 shows as "113.0" and 0.5 as ".5". A float widened to double
    // still shows 71.3.
    const Case cases[] = {
        {QVariant(), "", ""},
        {QVariant(0), "", ""},
        {QVariant(0.0), "", ""},
        {QVariant(72.0), "72", "72.0"},
        {QVariant(71.5), "71.5", "71.5"},
        {QVariant(0.5), "0.5", ".5"},
        {QVariant(static_cast<double>(71.3f)), "71.3", "71.3"}, // a single-precision value of an older file
        {QVariant(113), "113", "113.0"},
        {QVariant(QStringLiteral("")), "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CourseStore::PlainNumber(c.stored), QString::fromLatin1(c.plain)) << c.plain;
        EXPECT_EQ(CourseStore::RatingText(c.stored), QString::fromLatin1(c.rating)) << c.rating;
    }
}

TEST_F(CourseStoreTest, TeesStoredWithoutANameCanBeShownAndDeleted)
{
    // Rows brought over from an old database may lack a course or tees name;
    // the lists show them as empty entries, and those entries must reach the rows.
    store(QString(), QStringLiteral("Blue"), 9);
    store(QStringLiteral("Nameless Tees"), QString(), 0);
    const QStringList courses = CourseStore::CourseNames(cn());
    ASSERT_TRUE(courses.contains(QString()));
    EXPECT_EQ(CourseStore::TeesOf(cn(), QString()), QStringList{QStringLiteral("Blue")});
    EXPECT_EQ(CourseStore::TeesOf(cn(), QStringLiteral("")), QStringList{QStringLiteral("Blue")});
    EXPECT_TRUE(CourseStore::ReadTees(cn(), QString(), QStringLiteral("Blue")).found);
    EXPECT_EQ(CourseStore::ReadHoles(cn(), QStringLiteral(""), QStringLiteral("Blue")).size(), 9);
    EXPECT_EQ(CourseStore::TeesOf(cn(), QStringLiteral("Nameless Tees")), QStringList{QString()});

    addRound(QStringLiteral("Smith"), QString(), QStringLiteral("Blue"));
    EXPECT_TRUE(CourseStore::HasRounds(cn(), QStringLiteral(""), QStringLiteral("Blue")));
    EXPECT_FALSE(CourseStore::HasRounds(cn(), QStringLiteral("Nameless Tees"), QStringLiteral("")));

    basLogGlobals::gintCourseCount = 5;
    // Returns 1, the nameless-course row still stored; the next delete leaves 0 and also removes
    // the nine hole rows.
    EXPECT_EQ(CourseStore::DeleteTees(cn(), QStringLiteral("Nameless Tees"), QStringLiteral("")), 1);
    EXPECT_EQ(CourseStore::DeleteTees(cn(), QStringLiteral(""), QStringLiteral("Blue")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseDetails")), 0);
    // Deletes leave the global count alone, as updates do.
    EXPECT_EQ(basLogGlobals::gintCourseCount, 5);
}

TEST_F(CourseStoreTest, TeesStoredAsTextThatIsNoUtf8CanBeShownAndDeleted)
{
    // Written by another tool in Latin-1: "Gr\xfcn" and "Wei\xdf".
    store(QStringLiteral("Latin"), QStringLiteral("One"), 9);
    for (const char* table : {"CourseLog", "CourseDetails"}) {
        basDatabase::Execute(cn(), QStringLiteral("UPDATE %1 SET CourseName = CAST(X'4772FC6E' AS TEXT), "
                                                  "Tees = CAST(X'576569DF' AS TEXT)")
                                       .arg(QLatin1String(table)));
    }
    // The list returns the stored bytes in a QString; only Format::shown turns the bad byte into
    // U+FFFD.
    const QStringList courses = CourseStore::CourseNames(cn());
    ASSERT_EQ(courses.size(), 1);
    const QString course = courses[0];
    EXPECT_EQ(Format::shown(course), QStringLiteral("Gr\uFFFDn"));
    const QStringList tees = CourseStore::TeesOf(cn(), course);
    ASSERT_EQ(tees.size(), 1);
    EXPECT_EQ(Format::shown(tees[0]), QStringLiteral("Wei\uFFFD"));
    EXPECT_TRUE(CourseStore::ReadTees(cn(), course, tees[0]).found);
    EXPECT_EQ(CourseStore::ReadHoles(cn(), course, tees[0]).size(), 9);
    // The name shown finds nothing, and a delete that finds nothing says so.
    EXPECT_THROW(CourseStore::DeleteTees(cn(), Format::shown(course), Format::shown(tees[0])), basDatabase::DbError);
    CourseStore::DeleteTees(cn(), course, tees[0]);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseDetails")), 0);
}

// Rounds that another program recorded on tees whose names it stored in
// Latin-1 keep those tees, however they hold the bytes; rounds on other bytes
// (the UTF-8 spelling is another name) do not, and the tees are then deleted
// whole.
TEST_F(CourseStoreTest, RoundsOnANameThatIsNoUtf8KeepTheirTees)
{
    // A round counts for the tees only when it holds the same bytes, whether cast to TEXT or left
    // as a BLOB; the UTF-8 spelling of the name does not match.
    struct Case {
        const char* what;
        // How the two rounds hold the course and tees in Latin-1; none: as the
        // UTF-8 texts below.
        std::optional<Stored> latin1;
        const char* course;
        const char* tees;
        bool kept;
    };
    const Case cases[] = {
        {"rounds as Latin-1 text", Stored::Text, "", "", true},
        {"rounds as a Latin-1 BLOB", Stored::Blob, "", "", true},
        {"rounds on the UTF-8 spelling", std::nullopt, "Grünwald", "Weiß", false},
        {"rounds on another course", std::nullopt, "Elsewhere", "Weiß", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* table : {"CourseLog", "CourseDetails", "ScoreLog"})
            basDatabase::Execute(cn(), QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        store(QStringLiteral("Latin"), QStringLiteral("One"), 18);
        // Only the stored rows are renamed here; the rounds get their Latin-1 names below, once
        // they exist.
        writeLatin1Names("CourseLog", Stored::Text, QStringLiteral("CourseName = 'Latin'"));
        writeLatin1Names("CourseDetails", Stored::Text, QStringLiteral("CourseName = 'Latin'"));
        for (const char* golfer : {"Smith", "Jones"})
            addRound(QLatin1String(golfer), QString::fromUtf8(c.course), QString::fromUtf8(c.tees));
        // The empty names the case gives the rounds are overwritten with the Latin-1 bytes; the
        // condition 1 = 1 matches every ScoreLog row.
        if (c.latin1)
            writeLatin1Names("ScoreLog", *c.latin1, QStringLiteral("1 = 1"));

        // The names as the lists read them.
        const QString course = CourseStore::CourseNames(cn()).value(0);
        // value(0) gives an empty string on an empty list, so the ASSERT below fails rather than
        // the index.
        const QString tees = CourseStore::TeesOf(cn(), course).value(0);
        ASSERT_EQ(Format::shown(tees), QStringLiteral("Wei\uFFFD"));
        EXPECT_EQ(CourseStore::HasRounds(cn(), course, tees), c.kept);
        if (!c.kept) {
            EXPECT_EQ(CourseStore::DeleteTees(cn(), course, tees), 0);
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseDetails")), 0);
        }
        // In every case both rounds survive, including after a delete of the tees.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreLog")), 2);
    }
}

// A new course is stored under the names typed without the blanks at either
// end, so that it cannot stand beside the same course as a look-alike; names
// an older file stored with such blanks are edited and deleted as stored.
TEST_F(CourseStoreTest, ANewCourseIsStoredWithoutBlanksAroundItsNames)
{
    store(QStringLiteral("Glenmore Links"), QStringLiteral("Blue"), 0);
    store(QStringLiteral("Old Links "), QStringLiteral(" White"), 0);
    CourseValidation::CourseEntry e = ratedEntry(QStringLiteral("Glenmore Links "), QStringLiteral("Blue"));
    // "Glenmore Links " trims to a stored course and tees, so the insert must throw a
    // duplicate-key DbError.
    try {
        CourseStore::InsertCourse(cn(), e, false);
        ADD_FAILURE() << "stored beside the same course and tees";
    } catch (const basDatabase::DbError& err) {
        EXPECT_TRUE(CourseStore::IsDuplicateKey(err.number())) << err.description().toStdString();
    }
    // Blanks, a tab and other letter case still match the stored course, so Red is stored under
    // the stored spelling, and CourseNames lists one Glenmore course.
    e.course = QStringLiteral("  glenmore links\t");
    e.tees = QStringLiteral(" Red ");
    EXPECT_EQ(CourseStore::InsertCourse(cn(), e, false), 3);
    EXPECT_EQ(CourseStore::CourseNames(cn()),
              (QStringList{QStringLiteral("Glenmore Links"), QStringLiteral("Old Links ")}));
    EXPECT_EQ(CourseStore::TeesOf(cn(), QStringLiteral("Glenmore Links")),
              (QStringList{QStringLiteral("Blue"), QStringLiteral("Red")}));

    e.editMode = true;
    e.tees = QStringLiteral(" White");
    e.overallSlope = QStringLiteral("119");
    // The row is found by the stored name passed here with the tees as stored. The count query
    // shows the row keeps its blanks and gets slope 119.
    EXPECT_EQ(CourseStore::UpdateCourse(cn(), QStringLiteral("Old Links "), e, false), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT OverallSlope FROM CourseLog WHERE CourseName = 'Old Links ' AND "
                                   "Tees = ' White'")),
              119);
    EXPECT_EQ(CourseStore::DeleteTees(cn(), QStringLiteral("Old Links "), QStringLiteral(" White")), 2);
}

// A rating box without a digit is stored as an empty box is: a new nine's
// pair without its rating is not written.
TEST_F(CourseStoreTest, ARatingWithoutADigitIsStoredAsAnEmptyBox)
{
    // "." and ".." hold no digit, so both nines are left NULL while the overall rating is still
    // written.
    CourseValidation::CourseEntry e = ratedEntry(QStringLiteral("Dot Links"), QStringLiteral("Blue"));
    e.frontRating = QStringLiteral(".");
    e.backRating = QStringLiteral("..");
    CourseStore::InsertCourse(cn(), e, false);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog WHERE FrontRating IS NULL AND BackRating IS NULL "
                                   "AND OverallRating = 70.1")),
              1);
}

// A rating not above 0 is stored as an empty box is: a new course writes no
// pair for that nine, an edit writes 0 for its rating and its slope.
TEST_F(CourseStoreTest, ARatingNotAboveZeroIsStoredAsAnEmptyBox)
{
    // ".04" is expected to act like "0"; to the tenth it is 0.0.
    for (const char* text : {"", "0", ".04", "-0.3"}) {
        SCOPED_TRACE(text);
        // Each text starts from an empty CourseLog, so the counts below see only this insert and
        // its edit.
        basDatabase::Execute(cn(), QStringLiteral("DELETE FROM CourseLog"));
        CourseValidation::CourseEntry e = ratedEntry(QStringLiteral("Zero Vale"), QStringLiteral("Red"));
        e.frontRating = QString::fromLatin1(text);
        e.backRating = QString::fromLatin1(text);
        CourseStore::InsertCourse(cn(), e, false);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog WHERE FrontRating IS NULL AND FrontSlope IS "
                                       "NULL AND BackRating IS NULL AND BackSlope IS NULL AND OverallRating = 70.1")),
                  1);
        e.editMode = true;
        // The same entry as an edit overwrites the row, now writing 0 for the rating and slope of
        // both nines instead of NULL.
        CourseStore::UpdateCourse(cn(), QStringLiteral("Zero Vale"), e, false);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog WHERE FrontRating = 0 AND FrontSlope = 0 AND "
                                       "BackRating = 0 AND BackSlope = 0 AND OverallRating = 70.1")),
                  1);
    }
}

TEST_F(CourseStoreTest, HoleFiguresNoScorecardHasAreNeverWritten)
{
    const auto card = [] {
        CourseValidation::CourseEntry e;
        e.course = QStringLiteral("Mill Creek");
        e.tees = QStringLiteral("White");
        e.overallRating = QStringLiteral("70.1");
        e.overallSlope = QStringLiteral("121");
        for (size_t i = 0; i < CourseValidation::kHoles; ++i) {
            e.par[i] = QString::number(kPar[i]);
            e.yards[i] = QString::number(kYards[i]);
            e.hdcp[i] = QString::number(kHdcp[i]);
        }
        return e;
    };
    struct Case {
        const char* figure;
        int hole;
        const char* text;
        bool stored;
    };
    // Par 6 and yards 999 are kept, while par 2 and 7, yards 0 and 1000, and handicap 19 are
    // refused, as are the non-numbers "4350" and "4x".
    const Case cases[] = {
        {"par", 1, "4350", false}, {"par", 5, "2", false},    {"par", 18, "7", false},    {"par", 3, "6", true},
        {"par", 2, "4x", false},   {"yards", 4, "0", false},  {"yards", 9, "-12", false}, {"yards", 1, "1000", false},
        {"yards", 7, "999", true}, {"hdcp", 11, "19", false},
    };
    for (const Case& c : cases) {
        CourseValidation::CourseEntry e = card();
        // A reference, so the change lands in e itself.
        auto& boxes = QLatin1String(c.figure) == QLatin1String("par")     ? e.par
                      : QLatin1String(c.figure) == QLatin1String("yards") ? e.yards
                                                                          : e.hdcp;
        boxes[static_cast<size_t>(c.hole - 1)] = QString::fromLatin1(c.text);
        // The edit also runs on empty tables; an edit of tees that are gone writes them again, so
        // a kept card gives 1 and 18 rows both ways.
        for (bool edit : {false, true}) {
            basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM CourseDetails"));
            basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM CourseLog"));
            // Stays 0 when nothing throws, which is what a kept card expects.
            int number = 0;
            try {
                if (edit)
                    CourseStore::UpdateCourse(cn(), e.course, e, true);
                else
                    CourseStore::InsertCourse(cn(), e, true);
            } catch (const basDatabase::DbError& err) {
                number = err.number();
                EXPECT_TRUE(err.description().startsWith(QStringLiteral("Hole %1: ").arg(c.hole)))
                    << err.description().toStdString();
            }
            // A refused box leaves both tables empty, so the check runs before any write.
            EXPECT_EQ(number, c.stored ? 0 : CourseStore::kInvalidValue) << c.figure << " " << c.text;
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog")), c.stored ? 1 : 0) << c.text;
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseDetails")), c.stored ? 18 : 0) << c.text;
        }
    }
    // Without hole details the boxes are not stored, so they are not checked either.
    CourseValidation::CourseEntry e = card();
    e.par[0] = QStringLiteral("4350");
    // CourseDetails is already empty, because the last case above, a refused handicap, wrote
    // nothing.
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM CourseLog"));
    CourseStore::InsertCourse(cn(), e, false);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog")), 1);
}
