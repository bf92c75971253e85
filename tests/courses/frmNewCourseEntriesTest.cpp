// What the course entry window takes from the names and ratings typed into it.
#include "courses/CourseStore.h"
#include "courses/NewCourseFixture.h"
#include "support/ShownBox.h"

#include <optional>
#include <utility>
#include <vector>

using namespace CourseCard;
using MsgBox::Answer;

namespace {

struct Refusal {
    QString message;
    const char* focus;
};

// Save shows the one message of a refusal with the focus where it says, and
// the window stays open.
void expectRefused(frmNewCourse* w, const Refusal& r)
{
    EXPECT_TRUE(TestSupport::ShowedOneBox(
        {.text = r.message, .icon = MsgBox::Icon::Exclamation, .title = QStringLiteral("Save Course Data")}));
    EXPECT_EQ(w->focusWidget() ? w->focusWidget()->objectName().toStdString() : std::string(), r.focus);
    EXPECT_TRUE(Windows::isOpen(QStringLiteral("frmNewCourse")));
}

} // namespace

// Blanks typed at either end of a new course's name are dropped before the
// checks and the save, so that it cannot make a look-alike of a stored course;
// a name of blanks only is refused as an empty one. A name that an older file
// stored with blanks is edited as stored.
TEST_F(NewCourseTest, BlanksAroundATypedCourseNameAreDropped)
{
    store(QStringLiteral("Glenmore Links"), QStringLiteral("Blue"), 0);
    const QString exists =
        QStringLiteral("Course already exists.  Please change the course name or select a different set of tees.");
    struct Case {
        const char* typed;
        const char* tees;
        // Empty: saved.
        std::optional<Refusal> refusal;
    };
    const Case cases[] = {
        {"Glenmore Links ", "Blue", Refusal{exists, "txtCourse"}},
        {"  GLENMORE LINKS", "Blue", Refusal{exists, "txtCourse"}},
        {"   ", "Blue", Refusal{QStringLiteral("Please enter the course name."), "txtCourse"}},
        {" Glenmore Links  ", "Red", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TestSupport::Boxes::reset();
        frmNewCourse* w = openNew();
        QTest::keyClicks(box(w, QStringLiteral("txtCourse")), QLatin1String(c.typed));
        chooseTees(w, QLatin1String(c.tees));
        QTest::keyClicks(box(w, QStringLiteral("txtOverallRating")), QStringLiteral("70.2"));
        QTest::keyClicks(box(w, QStringLiteral("txtOverallSlope")), QStringLiteral("124"));
        TestSupport::Boxes::answer(Answer::OK);
        clickSave(w);
        if (c.refusal) {
            expectRefused(w, *c.refusal);
            Windows::close(w);
        } else {
            EXPECT_TRUE(TestSupport::ShowedOneBox(
                {.text = QStringLiteral("Course information for the Red tees at Glenmore Links has been saved.  You "
                                        "can now enter scores for rounds played at this course."),
                 .icon = MsgBox::Icon::Information,
                 .title = QStringLiteral("New Course")}));
        }
        TestSupport::flushDeletes();
    }
    EXPECT_EQ(CourseStore::CourseNames(TestSupport::cn()), QStringList{QStringLiteral("Glenmore Links")});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog WHERE CourseName = 'Glenmore Links' COLLATE BINARY "
                                   "AND Tees IN ('Blue', 'Red')")),
              2);

    store(QStringLiteral("Old Links "), QStringLiteral("White"), 0);
    TestSupport::Boxes::reset();
    frmNewCourse* w = openEdit(QStringLiteral("Old Links "), QStringLiteral("White"));
    box(w, QStringLiteral("txtOverallSlope"))->selectAll();
    QTest::keyClicks(box(w, QStringLiteral("txtOverallSlope")), QStringLiteral("119"));
    TestSupport::Boxes::answer(Answer::OK);
    clickSave(w);
    EXPECT_EQ(TestSupport::Boxes::texts(), QStringList{QStringLiteral("Course information has been updated.")});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT OverallSlope FROM CourseLog WHERE CourseName = 'Old Links ' COLLATE BINARY "
                                   "AND Tees = 'White'")),
              119);
}

// A rating box that holds no digit ("." alone) is an empty one: Save shows the
// message an empty rating gets there, for the 18 holes and for each nine, and
// stores nothing.
TEST_F(NewCourseTest, ARatingWithoutADigitIsRefusedAsAnEmptyOne)
{
    struct Case {
        const char* what;
        // Boxes and what is typed into them.
        std::vector<std::pair<const char*, const char*>> typed;
        Refusal refusal;
    };
    const Case cases[] = {
        {"overall",
         {{"txtOverallRating", "."}, {"txtOverallSlope", "131"}},
         {QStringLiteral("Please enter course rating information for either the overall (18-hole) course, the front "
                         "9, or the back 9."),
          "txtOverallRating"}},
        {"overall beside both nines",
         {{"txtOverallRating", ".."},
          {"txtOverallSlope", "131"},
          {"txtFrontRating", "36.1"},
          {"txtFrontSlope", "128"},
          {"txtBackRating", "36.3"},
          {"txtBackSlope", "134"}},
         {QStringLiteral("Please enter the overall (18-hole) course rating."), "txtOverallRating"}},
        {"front nine",
         {{"txtOverallRating", "72.4"}, {"txtOverallSlope", "131"}, {"txtFrontRating", "."}, {"txtFrontSlope", "128"}},
         {QStringLiteral("Please enter the front 9 course rating."), "txtFrontRating"}},
        {"back nine",
         {{"txtOverallRating", "72.4"}, {"txtOverallSlope", "131"}, {"txtBackRating", "."}, {"txtBackSlope", "134"}},
         {QStringLiteral("Please enter the back 9 course rating."), "txtBackRating"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::Boxes::reset();
        frmNewCourse* w = openNew();
        QTest::keyClicks(box(w, QStringLiteral("txtCourse")), QStringLiteral("Point Links"));
        chooseTees(w, QStringLiteral("Blue"));
        for (const auto& [name, text] : c.typed)
            QTest::keyClicks(box(w, QLatin1String(name)), QLatin1String(text));
        TestSupport::Boxes::answer(Answer::OK);
        clickSave(w);
        expectRefused(w, c.refusal);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog")), 0);
        Windows::close(w);
        TestSupport::flushDeletes();
    }
}

// A rating not above 0 (the tenths ratings are kept in) is an empty one too,
// whether typed or taken from the Rating/Slope Calculator's estimate, in New
// Course and in Edit Course: Save shows the message an empty rating gets there
// and writes nothing.
TEST_F(NewCourseTest, ARatingNotAboveZeroIsRefusedAsAnEmptyOne)
{
    store(QStringLiteral("Zero Vale"), QStringLiteral("Blue"), 0);
    const QString noRating = QStringLiteral(
        "Please enter course rating information for either the overall (18-hole) course, the front 9, or the back 9.");
    struct Case {
        const char* what;
        bool edit;
        // Boxes and what is typed into them, over what they hold.
        std::vector<std::pair<const char*, const char*>> typed;
        // The calculator's estimate accepted into the overall boxes, if any.
        const char* estimate;
        Refusal refusal;
    };
    const Case cases[] = {
        {"overall 0",
         false,
         {{"txtOverallRating", "0"}, {"txtOverallSlope", "120"}},
         nullptr,
         {noRating, "txtOverallRating"}},
        {"overall .0",
         false,
         {{"txtOverallRating", ".0"}, {"txtOverallSlope", "120"}},
         nullptr,
         {noRating, "txtOverallRating"}},
        {"overall .04",
         false,
         {{"txtOverallRating", ".04"}, {"txtOverallSlope", "120"}},
         nullptr,
         {noRating, "txtOverallRating"}},
        {"overall -.3 from the calculator", false, {}, "-.3", {noRating, "txtOverallRating"}},
        {"overall 0 beside both nines",
         false,
         {{"txtOverallRating", "0"},
          {"txtOverallSlope", "120"},
          {"txtFrontRating", "36.1"},
          {"txtFrontSlope", "128"},
          {"txtBackRating", "36.3"},
          {"txtBackSlope", "134"}},
         nullptr,
         {QStringLiteral("Please enter the overall (18-hole) course rating."), "txtOverallRating"}},
        {"front nine 0",
         false,
         {{"txtOverallRating", "72.4"}, {"txtOverallSlope", "131"}, {"txtFrontRating", "0"}, {"txtFrontSlope", "128"}},
         nullptr,
         {QStringLiteral("Please enter the front 9 course rating."), "txtFrontRating"}},
        {"back nine .0",
         false,
         {{"txtOverallRating", "72.4"}, {"txtOverallSlope", "131"}, {"txtBackRating", ".0"}, {"txtBackSlope", "134"}},
         nullptr,
         {QStringLiteral("Please enter the back 9 course rating."), "txtBackRating"}},
        {"edited to 0", true, {{"txtOverallRating", "0"}}, nullptr, {noRating, "txtOverallRating"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::Boxes::reset();
        frmNewCourse* w = nullptr;
        if (c.edit) {
            w = openEdit(QStringLiteral("Zero Vale"), QStringLiteral("Blue"));
        } else {
            w = openNew();
            QTest::keyClicks(box(w, QStringLiteral("txtCourse")), QStringLiteral("Zero Vale"));
            chooseTees(w, QStringLiteral("Red"));
        }
        for (const auto& [name, text] : c.typed) {
            box(w, QLatin1String(name))->selectAll();
            QTest::keyClicks(box(w, QLatin1String(name)), QLatin1String(text));
        }
        if (c.estimate)
            w->takeEstimate(QLatin1String(c.estimate), QStringLiteral("112"));
        TestSupport::Boxes::answer(Answer::OK);
        clickSave(w);
        expectRefused(w, c.refusal);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog")), 1);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog WHERE Tees = 'Blue' AND OverallRating = 72.4 "
                                       "AND OverallSlope = 131 AND FrontRating IS NULL")),
                  1);
        Windows::close(w);
        TestSupport::flushDeletes();
    }
}
