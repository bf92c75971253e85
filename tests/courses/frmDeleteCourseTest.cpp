/*
 * Drives the Delete Course dialog against a seeded database through a main-window fixture. Each
 * test stores course rows with `store` and rounds with `addRound`, then opens the dialog modally.
 * It acts on the dialog from a zero-delay timer that fires once the modal loop is running.
 * Message-box answers are queued before the click that raises them. Afterwards the tests check the
 * boxes shown, the rows left in CourseLog, CourseDetails and ScoreLog, and the global course
 * count. The cases cover tees refused because a round uses them, names stored in other encodings
 * or with direction controls, trigger failures part way through, and how the views and menus
 * react.
 */
#include "courses/ui/frmDeleteCourse.h"

#include "app/Views.h"
#include "courses/CourseFixtures.h"
#include "courses/ui/frmCourseInfo.h"
#include "support/MainWindowFixture.h"
#include "support/ShownBox.h"
#include "ui/Windows.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

using namespace CourseCard;
using MsgBox::Answer;
using TestSupport::flushDeletes;

namespace {

class DeleteCourseTest : public TestSupport::MainWindowFixture {
protected:
    // Opens the dialog (by `start`, else directly) and, once it runs modally,
    // acts on it; the dialog must end inside act.
    void runDialog(const std::function<void(frmDeleteCourse*)>& act, const std::function<void()>& start = {})
    {
        // Set only inside the timer callback, so the check after the dialog returns shows that the
        // callback found the dialog and ran while it was open.
        bool acted = false;
        // The callback is queued before the dialog opens because opening blocks in the modal loop;
        // a zero timeout fires once that loop starts processing events.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<frmDeleteCourse*>(Windows::find(QStringLiteral("frmDeleteCourse")));
            ASSERT_NE(d, nullptr);
            acted = true;
            act(d);
            // Never leave the modal loop running if a step above failed.
            if (d && d->isVisible() && ::testing::Test::HasFailure())
                d->done(QDialog::Rejected);
        });
        // Tests that open the dialog the way a user would, such as through the menu command, pass
        // `start`; otherwise DeleteCourse is called on the registered window directly.
        if (start)
            start();
        else
            Windows::get<frmDeleteCourse>(QStringLiteral("frmDeleteCourse"))->DeleteCourse();
        EXPECT_TRUE(acted);
        // Runs after the modal loop has ended, so the caller's later checks of which windows are
        // open see the dialog's closing take effect.
        flushDeletes();
    }

    // Picks the list row whose text matches exactly. Courses are listed as displayed, so callers
    // pass the displayed form, for example with U+FFFD in place of a character the list cannot
    // show.
    static void chooseCourse(frmDeleteCourse* d, const QString& course)
    {
        auto* list = d->findChild<QListWidget*>(QStringLiteral("dblstCourses"));
        list->setCurrentItem(list->findItems(course, Qt::MatchExactly).value(0));
    }

    // Adds each named tee to the current selection without clearing others, so one call with
    // several names builds a multi-selection.
    static void selectTees(frmDeleteCourse* d, const QStringList& tees)
    {
        auto* list = d->findChild<QListWidget*>(QStringLiteral("lstTees"));
        for (const QString& t : tees)
            list->findItems(t, Qt::MatchExactly).value(0)->setSelected(true);
    }

    // The confirm button, looked up by object name each time because the dialog is found afresh in
    // each run.
    static QPushButton* ok(frmDeleteCourse* d) { return d->findChild<QPushButton*>(QStringLiteral("cmdOK")); }
};

} // namespace

TEST_F(DeleteCourseTest, TeesWithARoundAreRefusedAndTheOthersDeleted)
{
    // The third argument is the number of CourseDetails rows stored for the tees. Here that is 18
    // + 9 + 0, plus 18 for Other Course, so 45 in all; deleting Black and White leaves 9 + 18 = 27
    // (checked below).
    store(QStringLiteral("O'Hara Hills"), QStringLiteral("Black"), 18);
    store(QStringLiteral("O'Hara Hills"), QStringLiteral("Blue"), 9);
    store(QStringLiteral("O'Hara Hills"), QStringLiteral("White"), 0);
    store(QStringLiteral("Other Course"), QStringLiteral("Red"), 18);
    // The round names the course and tees in a different letter case, so the refusal for Blue
    // shows that matching ignores case.
    addRound(QStringLiteral("Someone Else"), QStringLiteral("o'hara hills"), QStringLiteral("BLUE"));
    basLogGlobals::gintCourseCount = 2;

    runDialog([](frmDeleteCourse* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Delete Course"));
        EXPECT_EQ(d->property("helpTopic").toInt(), 906);
        EXPECT_TRUE(d->isModal());
        // No tees are listed until a course is chosen.
        EXPECT_TRUE(d->findChild<QListWidget*>(QStringLiteral("lstTees"))->count() == 0);
        chooseCourse(d, QStringLiteral("O'Hara Hills"));
        EXPECT_EQ(d->findChild<QListWidget*>(QStringLiteral("lstTees"))->count(), 3);
        // OK stays disabled until at least one tee is selected.
        EXPECT_FALSE(ok(d)->isEnabled());
        selectTees(d, {QStringLiteral("Black"), QStringLiteral("Blue"), QStringLiteral("White")});
        EXPECT_TRUE(ok(d)->isEnabled());

        // No keeps the dialog open with its selection.
        TestSupport::Boxes::answer(Answer::No);
        // The box answered No is the first of the three recorded in `shown`.
        QTest::mouseClick(ok(d), Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->findChild<QListWidget*>(QStringLiteral("lstTees"))->selectedItems().size(), 3);

        // Yes confirms the deletion and OK dismisses the refusal for Blue, giving three boxes: two
        // identical confirmations and the refusal. That is why only indices 0 and 2 are checked.
        TestSupport::Boxes::answer(Answer::Yes);
        TestSupport::Boxes::answer(Answer::OK);
        QTest::mouseClick(ok(d), Qt::LeftButton);
    });

    const auto& shown = TestSupport::Boxes::shown();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_TRUE(TestSupport::BoxIs(
        shown[0],
        {.text = QStringLiteral("Are you sure you want to delete course data for the selected tees at O'Hara Hills?"),
         .icon = MsgBox::Icon::Question,
         .defaultButton = Answer::No}));
    EXPECT_TRUE(TestSupport::BoxIs(
        shown[2],
        {.text = QStringLiteral("Unable to delete the course data for the Blue tees at O'Hara Hills because a score "
                                "has been entered using this data.  You must delete all scores from the Blue tees on "
                                "O'Hara Hills before deleting this course data."),
         .icon = MsgBox::Icon::Critical,
         .title = QStringLiteral("Delete Course")}));
    // The dialog closes after the deletion even though one of the selected tees was refused.
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmDeleteCourse")));

    // Only the refused Blue tees are left for O'Hara Hills, with their 9 detail rows.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM CourseLog WHERE CourseName = ?"), {QStringLiteral("O'Hara Hills")}),
        1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog WHERE Tees = 'Blue'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseDetails WHERE CourseName = ?"),
                    {QStringLiteral("O'Hara Hills")}),
              9);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseDetails")), 27);
    // 2 matches the CourseLog rows left: O'Hara Hills Blue and Other Course Red.
    EXPECT_EQ(basLogGlobals::gintCourseCount, 2);
}

// Tees with rounds are refused whatever bytes their names are: another
// program may have stored the course, the tees and the rounds' names in
// Latin-1, the rounds as TEXT or as a BLOB.
TEST_F(DeleteCourseTest, TeesWithRoundsAreRefusedWhateverBytesTheNamesAre)
{
    // One encoding layout of the stored names per case; the expected display names follow from it.
    struct Case {
        const char* what;
        // The rounds' names in Latin-1 as TEXT or as a BLOB beside the course
        // rows' Latin-1 text; none: every name in UTF-8.
        std::optional<Stored> latin1;
        QString course; // as the lists show it
        QString tees;
    };
    const Case cases[] = {
        {"UTF-8", std::nullopt, QStringLiteral("Grünwald"), QStringLiteral("Weiß")},
        {"Latin-1 rounds as text", Stored::Text, QStringLiteral("Gr\uFFFDnwald"), QStringLiteral("Wei\uFFFD")},
        {"Latin-1 rounds as a BLOB", Stored::Blob, QStringLiteral("Gr\uFFFDnwald"), QStringLiteral("Wei\uFFFD")},
    };
    // Each case empties all three tables and the shown-box log, so its counts and messages belong
    // to that case alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* table : {"CourseLog", "CourseDetails", "ScoreLog"})
            basDatabase::Execute(TestSupport::cn(), QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        store(QStringLiteral("Grünwald"), QStringLiteral("Weiß"), 18);
        addRound(QStringLiteral("Smith"), QStringLiteral("Grünwald"), QStringLiteral("Weiß"));
        addRound(QStringLiteral("Jones"), QStringLiteral("Grünwald"), QStringLiteral("Weiß"));
        // The condition "1 = 1" rewrites the names in every row of each table. Course rows get
        // Latin-1 text, and the rounds get whichever storage the case names.
        if (c.latin1) {
            writeLatin1Names("CourseLog", Stored::Text, QStringLiteral("1 = 1"));
            writeLatin1Names("CourseDetails", Stored::Text, QStringLiteral("1 = 1"));
            writeLatin1Names("ScoreLog", *c.latin1, QStringLiteral("1 = 1"));
        }
        basLogGlobals::gintCourseCount = 1;
        TestSupport::Boxes::reset();

        runDialog([&c](frmDeleteCourse* d) {
            chooseCourse(d, c.course);
            selectTees(d, {c.tees});
            TestSupport::Boxes::answer(Answer::Yes);
            TestSupport::Boxes::answer(Answer::OK);
            QTest::mouseClick(ok(d), Qt::LeftButton);
        });

        const auto& shown = TestSupport::Boxes::shown();
        // Two boxes are expected: the confirmation and the refusal, whose text uses the names as
        // the lists show them.
        ASSERT_EQ(shown.size(), 2);
        EXPECT_TRUE(TestSupport::BoxIs(
            shown[1], {.text = QStringLiteral("Unable to delete the course data for the %1 tees at %2 because a "
                                              "score has been entered using this data.  You must delete all scores "
                                              "from the %1 tees on %2 before deleting this course data.")
                                   .arg(c.tees, c.course),
                       .icon = MsgBox::Icon::Critical,
                       .title = QStringLiteral("Delete Course")}));
        // Nothing was deleted: one CourseLog row, 18 detail rows and both rounds remain.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog")), 1);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseDetails")), 18);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreLog")), 2);
        EXPECT_EQ(basLogGlobals::gintCourseCount, 1);
    }
}

TEST_F(DeleteCourseTest, DeletingTheLastCourseFallsBackToTheScoreLog)
{
    store(QStringLiteral("Lone Pine"), QStringLiteral("Gold"), 18);
    basLogGlobals::gintCourseCount = 1;
    // Puts the course information view on screen showing the only course, so the test can check
    // what happens to it when that course is deleted.
    Views::CheckView(QStringLiteral("mnuViewCourseInfo"));
    Windows::get<frmCourseInfo>(QStringLiteral("frmCourseInfo"))
        ->ShowCourseInfo(QStringLiteral("Lone Pine"), QString(), false);
    ASSERT_TRUE(Windows::isOpen(QStringLiteral("frmCourseInfo")));

    runDialog([](frmDeleteCourse* d) {
        chooseCourse(d, QStringLiteral("Lone Pine"));
        selectTees(d, {QStringLiteral("Gold")});
        TestSupport::Boxes::answer(Answer::Yes);
        QTest::mouseClick(ok(d), Qt::LeftButton);
    });
    // Deleting the last tees empties both tables and the count. The main window switches to the
    // score log and closes the course information window.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseDetails")), 0);
    EXPECT_EQ(basLogGlobals::gintCourseCount, 0);
    EXPECT_TRUE(m_main->menuItem(QStringLiteral("mnuViewScoreLog"))->isChecked());
    EXPECT_FALSE(m_main->menuItem(QStringLiteral("mnuViewCourseInfo"))->isChecked());
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmCourseInfo")));

    // With nothing left, the dialog only says so.
    TestSupport::Boxes::reset();
    TestSupport::Boxes::answer(Answer::OK);
    // With a count of 0 no modal dialog opens, so no timer is needed. The queued OK answers the
    // message, and the call returns at once.
    Windows::get<frmDeleteCourse>(QStringLiteral("frmDeleteCourse"))->DeleteCourse();
    EXPECT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("There are no courses to delete."), .icon = MsgBox::Icon::Exclamation}));
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmDeleteCourse")));
}

// The course information view showing tees that Tools > Delete > Course takes
// away shows, when it comes back, the tees the course keeps.
TEST_F(DeleteCourseTest, TheCourseInformationViewDropsDeletedTees)
{
    // The extra arguments are the tees' overall rating and slope, which the rating label shows
    // below.
    store(QStringLiteral("Harbour Town"), QStringLiteral("Black"), 18, 75.0, 144);
    store(QStringLiteral("Harbour Town"), QStringLiteral("White"), 9, 69.5, 121);
    basLogGlobals::gintCourseCount = 1;
    m_main->show();
    Views::CheckView(QStringLiteral("mnuViewCourseInfo"));
    auto* info = Windows::get<frmCourseInfo>(QStringLiteral("frmCourseInfo"));
    info->ShowCourseInfo(QStringLiteral("Harbour Town"), QStringLiteral("Black"), false);
    // Lets windows queued for deletion go before the test looks up the info window's children.
    flushDeletes();
    auto* tees = info->findChild<QComboBox*>(QStringLiteral("cboTees"));
    auto* rating = info->findChild<QLabel*>(QStringLiteral("lblOverallRating"));
    ASSERT_EQ(tees->currentText(), QStringLiteral("Black"));
    ASSERT_EQ(rating->text(), QStringLiteral("75.0"));

    // Opened through the menu command, so the main window's handling around the dialog runs too.
    runDialog(
        [](frmDeleteCourse* d) {
            chooseCourse(d, QStringLiteral("Harbour Town"));
            selectTees(d, {QStringLiteral("Black")});
            TestSupport::Boxes::answer(Answer::Yes);
            QTest::mouseClick(ok(d), Qt::LeftButton);
        },
        [this] { m_main->runMenuCommand(QStringLiteral("mnuDeleteCourse")); });
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog")), 1);
    // The same info window object stays open and reloads, rather than being replaced by a new one.
    ASSERT_EQ(Windows::find(QStringLiteral("frmCourseInfo")), info);
    // The tees box now offers only White, and the figures come from White's row.
    EXPECT_EQ(tees->count(), 1);
    EXPECT_EQ(tees->currentText(), QStringLiteral("White"));
    EXPECT_EQ(info->shownTees(), QStringLiteral("White"));
    EXPECT_EQ(rating->text(), QStringLiteral("69.5"));
    EXPECT_EQ(info->findChild<QLabel*>(QStringLiteral("lblPar9"))->text(), QString());
    // Only the confirmation was shown: no refusal and no error.
    EXPECT_EQ(TestSupport::Boxes::shown().size(), 1);
}

TEST_F(DeleteCourseTest, EveryRefusalLeavesTheCountAndAFailureKeepsWhatWasDeleted)
{
    // Blue has a round but no detail rows, so it is refused even though there is nothing to delete
    // in CourseDetails.
    store(QStringLiteral("Busy Links"), QStringLiteral("Blue"), 0);
    store(QStringLiteral("Busy Links"), QStringLiteral("Red"), 18);
    store(QStringLiteral("Busy Links"), QStringLiteral("White"), 18);
    addRound(QStringLiteral("Smith"), QStringLiteral("Busy Links"), QStringLiteral("Blue"));
    basLogGlobals::gintCourseCount = 7; // stands for "some": a refusal must not touch it
    // The trigger aborts any delete of White's CourseLog row, so in the second run White fails
    // after Red's deletion has gone through.
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("CREATE TRIGGER Failing BEFORE DELETE ON CourseLog WHEN OLD.Tees = 'White' "
                                        "BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    runDialog([](frmDeleteCourse* d) {
        chooseCourse(d, QStringLiteral("Busy Links"));
        selectTees(d, {QStringLiteral("Blue")});
        TestSupport::Boxes::answer(Answer::Yes);
        TestSupport::Boxes::answer(Answer::OK);
        QTest::mouseClick(ok(d), Qt::LeftButton);
    });
    EXPECT_EQ(basLogGlobals::gintCourseCount, 7);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog")), 3);

    // Clears the boxes from the refusal run, so the last text seen below is the error from this
    // run.
    TestSupport::Boxes::reset();
    runDialog([](frmDeleteCourse* d) {
        chooseCourse(d, QStringLiteral("Busy Links"));
        selectTees(d, {QStringLiteral("Red"), QStringLiteral("White")});
        TestSupport::Boxes::answer(Answer::Yes);
        TestSupport::Boxes::answer(Answer::OK);
        QTest::mouseClick(ok(d), Qt::LeftButton);
        // The failure is reported, the dialog stays and lists what is left.
        EXPECT_TRUE(d->isVisible());
        auto* tees = d->findChild<QListWidget*>(QStringLiteral("lstTees"));
        QStringList left;
        for (int i = 0; i < tees->count(); ++i)
            left << tees->item(i)->text();
        EXPECT_EQ(left, (QStringList{QStringLiteral("Blue"), QStringLiteral("White")}));
        // Cancel ends the modal loop that stayed open after the failure.
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    });
    EXPECT_EQ(TestSupport::Boxes::texts().last(), QStringLiteral("Error 1811: locked"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog WHERE Tees = 'Red'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseDetails WHERE Tees = 'Red'")), 0);
    // The failing tees were deleted whole or not at all.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseDetails WHERE Tees = 'White'")), 18);
    // 2 matches the CourseLog rows left, Blue and White. The refusal above left the 7 unchanged,
    // but this run, which deleted Red, updated the count.
    EXPECT_EQ(basLogGlobals::gintCourseCount, 2);
}

TEST_F(DeleteCourseTest, NamesWithDirectionControlsShowTheMarkAndAreDeletedByTheStoredName)
{
    // U+202E is a right-to-left override. The dialog shows it as U+FFFD, so the test chooses by
    // that text, while the deletion must match the stored name.
    const QString course = QStringLiteral("Harbour \u202ETown");
    store(course, QStringLiteral("Gold \u202ETees"), 18);
    store(course, QStringLiteral("White"), 18);
    basLogGlobals::gintCourseCount = 1;

    runDialog([](frmDeleteCourse* d) {
        chooseCourse(d, QStringLiteral("Harbour \uFFFDTown"));
        selectTees(d, {QStringLiteral("Gold \uFFFDTees")});
        TestSupport::Boxes::answer(Answer::Yes);
        QTest::mouseClick(ok(d), Qt::LeftButton);
    });

    // The confirmation also shows the mark rather than the control itself.
    EXPECT_EQ(
        TestSupport::Boxes::shown().value(0).text,
        QStringLiteral("Are you sure you want to delete course data for the selected tees at Harbour \uFFFDTown?"));
    // Only the Gold tees' row went; White remains under the stored name.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog WHERE CourseName = ?"), {course}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog WHERE Tees = 'White'")), 1);
}
