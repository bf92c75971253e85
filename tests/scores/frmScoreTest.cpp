/*
 * Opens the score entry window through menu commands, frmScore::ForEditScore and the fixture's
 * helpers, and checks what it offers before any save. It covers the refusals when a round or
 * course is missing, the hole choices and grids the stored tees allow, the Home preset, how names
 * with direction controls are shown and stored, a fresh start in each mode, and the date calendar.
 * Stored data is changed through basDatabase and RoundFixtures before each window opens. Windows
 * are closed with Windows::close and TestSupport::flushDeletes before the next case opens another.
 */
#include "scores/ui/frmScore.h"

#include "scores/ScoreEntryFixture.h"

// The score entry window: how it opens, what the course and tees offer, the
// names it shows and its calendar.

using MsgBox::Answer;
using RoundFixtures::count;
using ScoreEntryFixture::ScoreEntry;
using TestSupport::Boxes;

TEST_F(ScoreEntry, WindowsThatCannotOpenSaySoAndClose)
{
    Boxes::answer(Answer::OK);
    // No round has ScoreIndex 99, so the edit window reports the missing round and does not stay
    // open.
    frmScore::ForEditScore()->EditScore(QStringLiteral("Pine Hollow"), QStringLiteral("Blue"), QDate(2024, 5, 1), 99);
    TestSupport::flushDeletes();
    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("Error retrieving score."), .title = QStringLiteral("Edit Score")}));
    EXPECT_EQ(window(), nullptr);

    Boxes::reset();
    // With no course stored, New Score is refused with a critical box.
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM CourseLog"));
    Boxes::answer(Answer::OK);
    main->runMenuCommand(QStringLiteral("mnuNewScore"));
    TestSupport::flushDeletes();
    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text =
             QStringLiteral("You must enter course data before entering a new score.  Please select New Course from "
                            "the File menu to enter course data."),
         .icon = MsgBox::Icon::Critical,
         .title = QStringLiteral("New Score")}));
    EXPECT_EQ(window(), nullptr);
}

TEST_F(ScoreEntry, TheTeesDecideTheHolesOfferedAndTheGrid)
{
    // Each case stores one course's tees with the given overall, front and back ratings
    // (QVariant() where none is given) and a count of hole rows. It then checks the hole choices
    // offered, in order, the one chosen, which nine's grid is usable and whether the total score
    // box shows.
    struct Case {
        const char* what;
        QVariant overall, front, back;
        int holeRows;
        QStringList offered;
        const char* chosen;
        bool front9, back9, scoreBox;
    };
    const QString f = QStringLiteral("9-holes (front)"), b = QStringLiteral("9-holes (back)"),
                  o = QStringLiteral("18-holes");
    const Case cases[] = {
        {"back rated, 18 rows", 71.2, 0.0, 35.6, 18, {b, o, f}, "18-holes", true, true, false},
        {"nines rated only", 0.0, 35.0, 35.4, 18, {f, b}, "9-holes (front)", true, false, false},
        {"no hole rows", 71.2, 0.0, 35.6, 0, {b, o}, "18-holes", false, false, true},
        {"nine rows on 18", 71.2, QVariant(), QVariant(), 9, {o}, "18-holes", false, false, true},
        {"back rows, back nine", 0.0, QVariant(), 35.5, 10, {b}, "9-holes (back)", false, true, false},
    };
    // n gives each case its own course name, which choose then picks in the new window.
    int n = 0;
    for (const Case& c : cases) {
        RoundFixtures::Tees t;
        t.course = QStringLiteral("Course %1").arg(++n);
        t.overallRating = c.overall;
        t.frontRating = c.front;
        t.backRating = c.back;
        t.holes = c.holeRows;
        RoundFixtures::store(t);
        frmScore* w = openNew();
        choose(w, "cboCourses", t.course);
        // QStringList equality is order-sensitive, so the order of each offered list is checked
        // too.
        EXPECT_EQ(entries(w, "cboHoles"), c.offered) << c.what;
        EXPECT_EQ(child<QComboBox>(w, QStringLiteral("cboHoles"))->currentText(), QLatin1String(c.chosen)) << c.what;
        EXPECT_EQ(usable(w, "fraFrontNine"), c.front9) << c.what;
        EXPECT_EQ(usable(w, "fraBackNine"), c.back9) << c.what;
        EXPECT_EQ(box(w, "txtTotalScore")->isVisible(), c.scoreBox) << c.what;
        // When only one nine's grid is usable, the 18-hole Total and total putts are hidden.
        if (c.front9 != c.back9) {
            EXPECT_FALSE(box(w, "txtTotal")->isVisible()) << c.what;
            EXPECT_FALSE(child<QWidget>(w, QStringLiteral("lblTotalPutts"))->isVisible()) << c.what;
        }
        Windows::close(w);
        TestSupport::flushDeletes();
    }
}

TEST_F(ScoreEntry, HomeIsPresetOnlyForTheHomeCourseAsStored)
{
    // In the first pass the stored home name differs from the course only in case. Home is preset
    // only when the name matches exactly.
    for (const char* home : {"PINE HOLLOW", "Pine Hollow"}) {
        basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("UPDATE HandicapLog SET HomeCourseName = ?"),
                             {QString::fromLatin1(home)});
        // ReloadGolfer rereads HandicapLog so the next window sees the new home course name.
        basLogGlobals::ReloadGolfer();
        frmScore* w = openNewOnBlue();
        const bool exact = QLatin1String(home) == QLatin1String("Pine Hollow");
        EXPECT_EQ(child<QRadioButton>(w, QStringLiteral("optType1"))->isChecked(), exact) << home;
        EXPECT_EQ(child<QRadioButton>(w, QStringLiteral("optType0"))->isChecked(), !exact) << home;
        Windows::close(w);
        TestSupport::flushDeletes();
    }
}

// A stored direction control shows as the replacement mark in the lists and
// in the labels of an edit, while the round is saved and found again under
// the names as stored.
TEST_F(ScoreEntry, NamesShowTheirDirectionControlsAsMarksAndTheRoundKeepsTheStoredNames)
{
    RoundFixtures::Tees t;
    // U+202E is the right-to-left override. The lists and labels show U+FFFD in its place.
    t.course = QStringLiteral("Pine \u202EHollow");
    t.tees = QStringLiteral("Blue \u202ETees");
    RoundFixtures::store(t);
    const QString courseShown = QStringLiteral("Pine \uFFFDHollow");
    const QString teesShown = QStringLiteral("Blue \uFFFDTees");
    const QString stored = QStringLiteral("SELECT Score FROM ScoreLog WHERE CourseName = ? AND Tees = ?");

    frmScore* w = openNew();
    box(w, "txtDate")->selectAll();
    QTest::keyClicks(box(w, "txtDate"), QStringLiteral("5/1/2026"));
    // The fixture's own course comes first, then the stored name shown with its mark.
    EXPECT_EQ(entries(w, "cboCourses"), (QStringList{QStringLiteral("Pine Hollow"), courseShown}));
    choose(w, "cboCourses", courseShown);
    EXPECT_EQ(entries(w, "cboTees"), QStringList{teesShown});
    parNine(w, 0);
    parNine(w, 9);
    clickSave(w);
    EXPECT_EQ(window(), nullptr);
    // Par on both nines is 72, and the round is found under the names with their control
    // characters.
    EXPECT_EQ(count(stored, {t.course, t.tees}), 72);

    Views::ShowScoreLog();
    main->runMenuCommand(QStringLiteral("mnuEditScore"));
    w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(w, "lblCourse"), courseShown);
    EXPECT_EQ(text(w, "lblTees"), teesShown);
    EXPECT_EQ(score(w, 0)->text(), QStringLiteral("4"));
    // One more stroke on the first hole makes 73. The edit rewrites the round rather than adding
    // one.
    score(w, 0)->setText(QStringLiteral("5"));
    clickSave(w);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(count(stored, {t.course, t.tees}), 73);
    EXPECT_EQ(rounds(), 1);
}

TEST_F(ScoreEntry, EachModeStartsFromAFreshWindow)
{
    ScoreTestData::addRound({});
    frmScore* w = openNewOnBlue();
    QTest::keyClicks(box(w, "txtOut"), QStringLiteral("50"));
    QTest::keyClicks(box(w, "txtPenalties"), QStringLiteral("3"));
    Views::ShowScoreLog();
    // The typing goes once the golfer says so.
    TestSupport::Boxes::answer(MsgBox::Answer::Yes);
    main->runMenuCommand(QStringLiteral("mnuEditScore"));
    TestSupport::flushDeletes();
    frmScore* edit = window();
    ASSERT_NE(edit, nullptr);
    // The edit window does not carry the Out and penalties typed into the new-round window.
    EXPECT_TRUE(edit->editMode());
    EXPECT_EQ(text(edit, "txtOut"), QString());
    EXPECT_EQ(text(edit, "txtPenalties"), QString());
    // Switching from the edit back to a new round also starts with no total score.
    main->runMenuCommand(QStringLiteral("mnuNewScore"));
    TestSupport::flushDeletes();
    EXPECT_FALSE(window()->editMode());
    EXPECT_EQ(text(window(), "txtTotalScore"), QString());
}

TEST_F(ScoreEntry, TheCalendarFillsTheDateOrLeavesItOnEscape)
{
    Clock::setToday(QDate(2026, 12, 14));
    frmScore* w = openNew();
    // A new round's date starts at today, written month/day/year.
    EXPECT_EQ(text(w, "txtDate"), QStringLiteral("12/14/2026"));
    auto* calendar = child<QCalendarWidget>(w, QStringLiteral("Calendar1"));
    EXPECT_FALSE(calendar->isVisible());
    QTest::mouseClick(child<QToolButton>(w, QStringLiteral("cmdCalendar")), Qt::LeftButton);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 12, 14));
    // Escape hides the calendar without touching the date.
    QTest::keyClick(calendar, Qt::Key_Escape);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(text(w, "txtDate"), QStringLiteral("12/14/2026"));
    QTest::mouseClick(child<QToolButton>(w, QStringLiteral("cmdCalendar")), Qt::LeftButton);
    // Emitting clicked acts as a click on a day: the date is written without leading zeros and the
    // calendar hides.
    emit calendar->clicked(QDate(2026, 11, 3));
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(text(w, "txtDate"), QStringLiteral("11/3/2026"));
}
