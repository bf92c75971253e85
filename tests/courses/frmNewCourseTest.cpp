/*
 * Exercises the course entry window in its New Course and Edit Course modes through the
 * NewCourseFixture helpers. Tests open the window with openNew or openEdit, type with QTest key
 * clicks or setText, and queue message-box answers before clicking Save. They then read the result
 * back from CourseLog and CourseDetails, including SQLite storage types through typeof. The cases
 * cover the totals labels, what Save stores for full, front-nine-only and detail-free cards, edits
 * that remove the back nine, and trigger failures that must leave both tables as they were with
 * the typed text kept. They also cover the order of Save's checks and the Rating/Slope Calculator
 * filling the overall pair. flushDeletes runs after a window closes, before the next open or
 * window check.
 */
#include "courses/ui/frmNewCourse.h"

#include "courses/NewCourseFixture.h"
#include "support/ShownBox.h"
#include "ui/EntryBox.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace CourseCard;
using MsgBox::Answer;
using TestSupport::flushDeletes;

TEST_F(NewCourseTest, NewCourseWithBothNinesStoresTheCardAsTyped)
{
    auto* w = openNew();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("New Course"));
    // Each mode reports its own help topic: 902 here, 904 in Edit Course.
    EXPECT_EQ(w->property("helpTopic").toInt(), 902);
    auto* tees = w->findChild<QComboBox*>(QStringLiteral("cboTees"));
    QStringList offered;
    for (int i = 0; i < tees->count(); ++i)
        offered << tees->itemText(i);
    EXPECT_EQ(offered, frmNewCourse::designTees());
    // Save needs both a tees choice and a course name; the next lines enable it one at a time.
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("cmdSave"))->isEnabled());

    chooseTees(w, QStringLiteral("Blue"));
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("cmdSave"))->isEnabled()) << "no course name yet";
    QTest::keyClicks(box(w, QStringLiteral("txtCourse")), QStringLiteral("St. Andrew's Links"));
    EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("cmdSave"))->isEnabled());
    // Fills holes 1 to 18 from kPar, kYards and kHdcp, which the hole-by-hole checks below compare
    // against.
    typeHoles(w, 0, 18);
    QTest::keyClicks(box(w, QStringLiteral("txtOverallRating")), QStringLiteral("72.4"));
    QTest::keyClicks(box(w, QStringLiteral("txtOverallSlope")), QStringLiteral("131"));
    QTest::keyClicks(box(w, QStringLiteral("txtFrontRating")), QStringLiteral("36.1"));
    QTest::keyClicks(box(w, QStringLiteral("txtFrontSlope")), QStringLiteral("128"));
    QTest::keyClicks(box(w, QStringLiteral("txtBackRating")), QStringLiteral("36.3"));
    QTest::keyClicks(box(w, QStringLiteral("txtBackSlope")), QStringLiteral("134"));
    // Out and In are 36 each, and the total is their sum, 72.
    EXPECT_EQ(label(w, QStringLiteral("lblParOut")), QStringLiteral("36"));
    EXPECT_EQ(label(w, QStringLiteral("lblParIn")), QStringLiteral("36"));
    EXPECT_EQ(label(w, QStringLiteral("lblParTotal")), QStringLiteral("72"));
    EXPECT_EQ(label(w, QStringLiteral("lblYardsTotal")), QString::number(sum(kYards, 0, 18)));

    TestSupport::Boxes::answer(Answer::OK);
    clickSave(w);
    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("Course information for the Blue tees at St. Andrew's Links has been saved.  "
                                "You can now enter scores for rounds played at this course."),
         .icon = MsgBox::Icon::Information,
         .title = QStringLiteral("New Course")}));
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmNewCourse")));
    // 1 matches the single CourseLog row just written.
    EXPECT_EQ(basLogGlobals::gintCourseCount, 1);

    auto rs = basDatabase::OpenResultset(basLogGlobals::db(), QStringLiteral("SELECT * FROM CourseLog"));
    ASSERT_EQ(rs->rowCount(), 1);
    EXPECT_EQ(rs->text(QStringLiteral("CourseName")), QStringLiteral("St. Andrew's Links"));
    EXPECT_DOUBLE_EQ(rs->real(QStringLiteral("OverallRating")), 72.4);
    EXPECT_EQ(rs->integer(QStringLiteral("OverallSlope")), 131);
    EXPECT_DOUBLE_EQ(rs->real(QStringLiteral("FrontRating")), 36.1);
    EXPECT_EQ(rs->integer(QStringLiteral("BackSlope")), 134);
    EXPECT_EQ(rs->integer(QStringLiteral("ParIn")), 36);
    EXPECT_EQ(rs->integer(QStringLiteral("TotalYards")), sum(kYards, 0, 18));
    // Concatenates the SQLite storage type of each of one row's stored figures, showing that
    // ratings are stored as reals and the other figures as integers rather than as text.
    EXPECT_EQ(typesOf(QStringLiteral("St. Andrew's Links"), QStringLiteral("Blue")),
              QStringLiteral("realintegerrealintegerintegerintegerintegerinteger"));

    // The last column joins three typeof results, so each hole row should read
    // integerintegerinteger.
    auto holes = basDatabase::OpenResultset(
        basLogGlobals::db(), QStringLiteral("SELECT Hole, PAR, Yards, Handicap, typeof(PAR) || typeof(Yards) || "
                                            "typeof(Handicap) FROM CourseDetails ORDER BY Hole"));
    ASSERT_EQ(holes->rowCount(), 18);
    // Row i holds hole i + 1 and is compared with element i of the fixture arrays.
    for (int i = 0; !holes->eof(); holes->moveNext(), ++i) {
        const auto k = static_cast<size_t>(i);
        EXPECT_EQ(holes->value(0).toInt(), i + 1);
        EXPECT_EQ(holes->value(1).toInt(), kPar[k]);
        EXPECT_EQ(holes->value(2).toInt(), kYards[k]);
        EXPECT_EQ(holes->value(3).toInt(), kHdcp[k]);
        EXPECT_EQ(holes->value(4).toString(), QStringLiteral("integerintegerinteger"));
    }
}

TEST_F(NewCourseTest, FrontNineOnlyAndNoDetails)
{
    auto* w = openNew();
    QTest::keyClicks(box(w, QStringLiteral("txtCourse")), QStringLiteral("Nine Oaks"));
    chooseTees(w, QStringLiteral("White"));
    typeHoles(w, 0, 9);
    QTest::keyClicks(box(w, QStringLiteral("txtFrontRating")), QStringLiteral("35.2"));
    QTest::keyClicks(box(w, QStringLiteral("txtFrontSlope")), QStringLiteral("121"));
    // With no back-nine figures, the In label stays empty rather than showing 0, and the total is
    // the front nine's 36.
    EXPECT_EQ(label(w, QStringLiteral("lblParIn")), QString());
    EXPECT_EQ(label(w, QStringLiteral("lblParTotal")), QStringLiteral("36"));
    TestSupport::Boxes::answer(Answer::OK);
    clickSave(w);
    flushDeletes();

    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseDetails WHERE CourseName = 'Nine Oaks'")), 9);
    EXPECT_EQ(count(QStringLiteral("SELECT MAX(Hole) FROM CourseDetails")), 9);
    // The unused back nine and the overall pair are stored as NULL, not 0.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog WHERE ParIn IS NULL AND YardsIn IS NULL AND "
                                   "OverallRating IS NULL AND BackSlope IS NULL AND ParOut = 36 AND TotalPar = 36 "
                                   "AND FrontSlope = 121")),
              1);

    // A second set of tees without details and with the overall pair only.
    w = openNew();
    // Lower-case entry of an existing course; the row is stored under the spelling already stored.
    QTest::keyClicks(box(w, QStringLiteral("txtCourse")), QStringLiteral("nine oaks"));
    chooseTees(w, QStringLiteral("Red"));
    QTest::keyClicks(box(w, QStringLiteral("txtOverallRating")), QStringLiteral("69.8"));
    QTest::keyClicks(box(w, QStringLiteral("txtOverallSlope")), QStringLiteral("118"));
    TestSupport::Boxes::answer(Answer::OK);
    clickSave(w);
    flushDeletes();
    // 2 matches the two CourseLog rows, White and Red at Nine Oaks.
    EXPECT_EQ(basLogGlobals::gintCourseCount, 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseDetails WHERE Tees = 'Red'")), 0);
    // Stored under the course's existing spelling, without totals or nine pairs.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog WHERE CourseName = 'Nine Oaks' COLLATE BINARY AND "
                                   "Tees = 'Red' AND FrontRating IS NULL AND FrontSlope IS NULL AND ParOut IS NULL AND "
                                   "TotalPar IS NULL AND TotalYards IS NULL AND OverallSlope = 118")),
              1);
}

TEST_F(NewCourseTest, EditingAwayTheBackNineDeletesItsRows)
{
    store(QStringLiteral("Glen Abbey"), QStringLiteral("Blue"), 18);
    // The course and tees are given in the wrong case and still open the stored row.
    auto* w = openEdit(QStringLiteral("glen abbey"), QStringLiteral("BLUE"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Edit Course"));
    EXPECT_EQ(w->property("helpTopic").toInt(), 904);
    // Hole 18's handicap is kHdcp[17].
    EXPECT_EQ(hole(w, "txtHdcp", 17)->text(), QStringLiteral("14"));
    // Save stays disabled until something is changed after loading.
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("cmdSave"))->isEnabled());

    // Empties holes 10 to 18 in all three rows of boxes.
    for (int i = 9; i < 18; ++i) {
        hole(w, "txtPar", i)->clear();
        hole(w, "txtYards", i)->clear();
        hole(w, "txtHdcp", i)->clear();
    }
    // The front nine alone needs handicaps 1-9.
    for (int i = 0; i < 9; ++i)
        hole(w, "txtHdcp", i)->setText(QString::number(i + 1));
    EXPECT_EQ(label(w, QStringLiteral("lblParIn")), QString());
    EXPECT_EQ(label(w, QStringLiteral("lblParTotal")), QStringLiteral("36"));
    TestSupport::Boxes::answer(Answer::OK);
    clickSave(w);
    // An edit shows only the update message.
    EXPECT_EQ(TestSupport::Boxes::texts(), QStringList{QStringLiteral("Course information has been updated.")});
    flushDeletes();
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmNewCourse")));

    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseDetails")), 9);
    EXPECT_EQ(count(QStringLiteral("SELECT MAX(Hole) FROM CourseDetails")), 9);
    // Hole 4 has the handicap set in the loop above, not the stored one.
    EXPECT_EQ(count(QStringLiteral("SELECT Handicap FROM CourseDetails WHERE Hole = 4")), 4);
    // Unlike a new course, the edit stores the emptied back nine and the missing front rating as 0
    // rather than NULL. The overall slope 131 is the stored value, kept.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog WHERE ParIn = 0 AND YardsIn = 0 AND TotalPar = 36 "
                                   "AND TotalYards = ? AND FrontRating = 0 AND OverallSlope = 131"),
                    {sum(kYards, 0, 9)}),
              1);
}

TEST_F(NewCourseTest, AFailedSaveWritesNothingAndKeepsWhatWasTyped)
{
    // Aborts when hole 10's detail row is inserted, after the CourseLog row and the first nine
    // holes have been written in the same save.
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("CREATE TRIGGER Failing BEFORE INSERT ON CourseDetails WHEN NEW.Hole = 10 "
                                        "BEGIN SELECT RAISE(ABORT, 'disk on fire'); END"));
    auto* w = openNew();
    QTest::keyClicks(box(w, QStringLiteral("txtCourse")), QStringLiteral("Burning Tree"));
    chooseTees(w, QStringLiteral("Gold"));
    typeHoles(w, 0, 18);
    QTest::keyClicks(box(w, QStringLiteral("txtOverallRating")), QStringLiteral("71"));
    QTest::keyClicks(box(w, QStringLiteral("txtOverallSlope")), QStringLiteral("125"));
    TestSupport::Boxes::answer(Answer::OK);
    clickSave(w);
    flushDeletes();

    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("Error 1811: disk on fire"), .icon = MsgBox::Icon::Critical}));
    // Nothing from the save is left in either table, and the count stays 0.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseDetails")), 0);
    EXPECT_EQ(basLogGlobals::gintCourseCount, 0);
    ASSERT_TRUE(Windows::isOpen(QStringLiteral("frmNewCourse")));
    EXPECT_EQ(box(w, QStringLiteral("txtCourse"))->text(), QStringLiteral("Burning Tree"));
    // Hole 18's yards, kYards[17], are still in the box.
    EXPECT_EQ(hole(w, "txtYards", 17)->text(), QStringLiteral("447"));
    EXPECT_EQ(box(w, QStringLiteral("txtOverallSlope"))->text(), QStringLiteral("125"));

    // An edit that fails half way leaves the stored tees as they were.
    Windows::close(w);
    flushDeletes();
    // Dropped before `store` so the fixture's own inserts succeed.
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DROP TRIGGER Failing"));
    store(QStringLiteral("Glen Abbey"), QStringLiteral("Blue"), 18);
    // The edit deletes holes 10 to 18, and this trigger aborts on hole 18, the last of them.
    basDatabase::Execute(
        *basLogGlobals::gcnDatabase,
        QStringLiteral("CREATE TRIGGER FailingDelete BEFORE DELETE ON CourseDetails WHEN OLD.Hole = 18 "
                       "BEGIN SELECT RAISE(ABORT, 'still on fire'); END"));
    w = openEdit(QStringLiteral("Glen Abbey"), QStringLiteral("Blue"));
    box(w, QStringLiteral("txtOverallRating"))->setText(QStringLiteral("70.1"));
    for (int i = 9; i < 18; ++i) {
        hole(w, "txtPar", i)->clear();
        hole(w, "txtYards", i)->clear();
        hole(w, "txtHdcp", i)->clear();
    }
    // Gives holes 1 to 9 handicaps 9 down to 1, so hole 1 would change from its stored value.
    for (int i = 0; i < 9; ++i)
        hole(w, "txtHdcp", i)->setText(QString::number(9 - i));
    TestSupport::Boxes::answer(Answer::OK);
    clickSave(w);
    EXPECT_EQ(TestSupport::Boxes::texts().last(), QStringLiteral("Error 1811: still on fire"));
    // All 18 rows remain, hole 1 keeps its stored handicap (7, kHdcp[0]), and the CourseLog row
    // keeps its rating of 72.4 and ParIn of 36: the whole edit was undone.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseDetails")), 18);
    EXPECT_EQ(count(QStringLiteral("SELECT Handicap FROM CourseDetails WHERE Hole = 1")), 7);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog WHERE OverallRating = 72.4 AND ParIn = 36")), 1);
    EXPECT_TRUE(Windows::isOpen(QStringLiteral("frmNewCourse")));
    EXPECT_EQ(box(w, QStringLiteral("txtOverallRating"))->text(), QStringLiteral("70.1"));
}

TEST_F(NewCourseTest, HoleFiguresNoScorecardHasAreReportedAndNothingIsStored)
{
    frmNewCourse* w = openNew();
    QTest::keyClicks(box(w, QStringLiteral("txtCourse")), QStringLiteral("Mill Creek"));
    chooseTees(w, QStringLiteral("White"));
    typeHoles(w, 0, 18);
    QTest::keyClicks(box(w, QStringLiteral("txtOverallRating")), QStringLiteral("70.1"));
    QTest::keyClicks(box(w, QStringLiteral("txtOverallSlope")), QStringLiteral("121"));
    // However it got there, a par no scorecard has is never stored.
    hole(w, "txtPar", 0)->setText(QStringLiteral("4350"));
    TestSupport::Boxes::answer(Answer::OK);
    clickSave(w);
    // The check's message is the only box, shown in place of the save message.
    ASSERT_EQ(TestSupport::Boxes::texts(),
              QStringList{QStringLiteral("Error 380: Hole 1: par 4350 is not possible (3 to 6).")});
    EXPECT_TRUE(Windows::isOpen(QStringLiteral("frmNewCourse")));
    EXPECT_EQ(hole(w, "txtPar", 0)->text(), QStringLiteral("4350")) << "what was typed stays";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseDetails")), 0);
}

TEST_F(NewCourseTest, ChoosingACourseFillsItsTeesAndChoosingTeesLoadsTheirFigures)
{
    // The arguments after the hole count are the overall rating and slope and then the front-nine
    // rating and slope, as the boxes loaded below show.
    store(QStringLiteral("Pebble Creek"), QStringLiteral("Black"), 18, 74.1, 140, 37.0, 139);
    store(QStringLiteral("Pebble Creek"), QStringLiteral("White"), 0, 70.5, 0);
    store(QStringLiteral("Ærøskøbing Golf"), QStringLiteral("Red"), 9, 0, 0, 34.5, 117);

    // With empty names the window offers a course list instead of a name box and selects nothing.
    auto* w = openEdit(QString(), QString());
    auto* courses = w->findChild<QComboBox*>(QStringLiteral("cboCourses"));
    auto* tees = w->findChild<QComboBox*>(QStringLiteral("cboTees"));
    EXPECT_TRUE(courses->isVisibleTo(w));
    EXPECT_FALSE(box(w, QStringLiteral("txtCourse"))->isVisibleTo(w));
    EXPECT_EQ(courses->count(), 2);
    EXPECT_EQ(courses->currentIndex(), -1);
    EXPECT_FALSE(tees->isEnabled());
    EXPECT_TRUE(hole(w, "txtPar", 0)->text().isEmpty());

    // Choosing a course fills and enables the tees box, selects Black and loads its figures.
    courses->setCurrentIndex(courses->findText(QStringLiteral("Pebble Creek")));
    EXPECT_TRUE(tees->isEnabled());
    EXPECT_EQ(tees->count(), 2);
    EXPECT_EQ(tees->currentText(), QStringLiteral("Black"));
    EXPECT_EQ(box(w, QStringLiteral("txtCourse"))->text(), QStringLiteral("Pebble Creek"));
    EXPECT_EQ(box(w, QStringLiteral("txtOverallRating"))->text(), QStringLiteral("74.1"));
    // The stored 37.0 shows as 37.
    EXPECT_EQ(box(w, QStringLiteral("txtFrontRating"))->text(), QStringLiteral("37"));
    // Hole 5's yards, kYards[4].
    EXPECT_EQ(hole(w, "txtYards", 4)->text(), QStringLiteral("441"));
    EXPECT_EQ(label(w, QStringLiteral("lblParTotal")), QStringLiteral("72"));
    // After a choice from the course list Save is enabled. After opening on a named course
    // (below), it waits for a change.
    EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("cmdSave"))->isEnabled());

    // Tees without details: every hole box empties, the stored 0 slope shows
    // empty, and no total of the tees shown before stays behind.
    tees->setCurrentIndex(tees->findText(QStringLiteral("White")));
    EXPECT_EQ(box(w, QStringLiteral("txtOverallRating"))->text(), QStringLiteral("70.5"));
    EXPECT_EQ(box(w, QStringLiteral("txtOverallSlope"))->text(), QString());
    EXPECT_EQ(box(w, QStringLiteral("txtFrontRating"))->text(), QString());
    EXPECT_EQ(hole(w, "txtYards", 4)->text(), QString());
    EXPECT_EQ(label(w, QStringLiteral("lblParOut")), QString());
    EXPECT_EQ(label(w, QStringLiteral("lblParTotal")), QString());

    // Opening on a course and its second tees, letter case ignored in any alphabet.
    Windows::close(w);
    flushDeletes();
    // Names in the wrong case, including non-ASCII letters, select the stored course and tees.
    w = openEdit(QStringLiteral("ÆRØSKØBING GOLF"), QStringLiteral("red"));
    courses = w->findChild<QComboBox*>(QStringLiteral("cboCourses"));
    tees = w->findChild<QComboBox*>(QStringLiteral("cboTees"));
    EXPECT_EQ(courses->currentText(), QStringLiteral("Ærøskøbing Golf"));
    EXPECT_EQ(tees->currentText(), QStringLiteral("Red"));
    EXPECT_EQ(box(w, QStringLiteral("txtOverallRating"))->text(), QString()) << "a stored 0 shows empty";
    EXPECT_EQ(box(w, QStringLiteral("txtFrontSlope"))->text(), QStringLiteral("117"));
    EXPECT_EQ(label(w, QStringLiteral("lblParOut")), QStringLiteral("36"));
    EXPECT_EQ(label(w, QStringLiteral("lblParIn")), QString());
    // Save becomes enabled only once a figure is typed.
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("cmdSave"))->isEnabled());
    box(w, QStringLiteral("txtFrontRating"))->selectAll();
    QTest::keyClicks(box(w, QStringLiteral("txtFrontRating")), QStringLiteral("3"));
    EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("cmdSave"))->isEnabled());
}

TEST_F(NewCourseTest, EditCourseOverANewCourseKeepsNoTeesWithoutACourse)
{
    // A new course half typed, then Edit > Course with nothing selected reuses
    // the open window: until a course is chosen there are no tees to choose
    // and nothing Save could write under an empty course name.
    store(QStringLiteral("Pebble Creek"), QStringLiteral("Black"), 0);
    auto* w = openNew();
    QTest::keyClicks(box(w, QStringLiteral("txtCourse")), QStringLiteral("Foo Club"));
    chooseTees(w, QStringLiteral("Blue"));
    // Reuses the window opened by openNew; `w` still points to it.
    openEdit(QString(), QString());
    auto* tees = w->findChild<QComboBox*>(QStringLiteral("cboTees"));
    EXPECT_FALSE(tees->isEnabled());
    EXPECT_EQ(tees->currentText(), QString());
    QTest::keyClicks(box(w, QStringLiteral("txtOverallRating")), QStringLiteral("70"));
    QTest::keyClicks(box(w, QStringLiteral("txtOverallSlope")), QStringLiteral("120"));
    // No tees are chosen, so Save stays disabled even with a rating and slope typed, and nothing
    // is written.
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("cmdSave"))->isEnabled());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog")), 1);

    // Choosing the course brings its tees back as usual.
    auto* courses = w->findChild<QComboBox*>(QStringLiteral("cboCourses"));
    courses->setCurrentIndex(courses->findText(QStringLiteral("Pebble Creek")));
    EXPECT_TRUE(tees->isEnabled());
    EXPECT_EQ(tees->currentText(), QStringLiteral("Black"));
}

TEST_F(NewCourseTest, LoadingStopsWhenTheWindowCloses)
{
    // Queued first, because the message appears during openEdit itself.
    TestSupport::Boxes::answer(Answer::OK);
    // No course is stored, so Edit Course shows the message and the window does not stay open.
    auto* w = openEdit(QStringLiteral("Nowhere"), QStringLiteral("Blue"));
    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("There are no courses in the database.  Please select New Course from the File menu to "
                                "enter a course."),
         .icon = MsgBox::Icon::Critical,
         .title = QStringLiteral("Edit Course")}));
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmNewCourse")));
    flushDeletes();

    // The chosen course's rows went away after the list was read: one message, and the window closes.
    store(QStringLiteral("Gone Links"), QStringLiteral("Blue"), 18);
    store(QStringLiteral("Kept Links"), QStringLiteral("Blue"), 0);
    w = openEdit(QString(), QString());
    // Removed after the window read its course list, so the list still offers Gone Links.
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("DELETE FROM CourseLog WHERE CourseName = 'Gone Links'"));
    TestSupport::Boxes::reset();
    TestSupport::Boxes::answer(Answer::OK);
    auto* courses = w->findChild<QComboBox*>(QStringLiteral("cboCourses"));
    // Choosing it finds no row: one message, and the window closes.
    courses->setCurrentIndex(courses->findText(QStringLiteral("Gone Links")));
    EXPECT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("Course data is not available."), .title = QStringLiteral("Edit Course")}));
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmNewCourse")));
}

TEST_F(NewCourseTest, SumsFollowTheParAndYardsBoxes)
{
    auto* w = openNew();
    // These pars sum to 36.
    const int pars[9] = {4, 4, 3, 5, 4, 4, 3, 5, 4};
    for (int i = 0; i < 9; ++i)
        QTest::keyClicks(hole(w, "txtPar", i), QString::number(pars[i]));
    EXPECT_EQ(label(w, QStringLiteral("lblParOut")), QStringLiteral("36"));
    EXPECT_EQ(label(w, QStringLiteral("lblParIn")), QString());
    EXPECT_EQ(label(w, QStringLiteral("lblParTotal")), QStringLiteral("36"));
    // Hole 13 par 5 makes In 5 and the total 36 + 5 = 41.
    QTest::keyClicks(hole(w, "txtPar", 12), QStringLiteral("5"));
    EXPECT_EQ(label(w, QStringLiteral("lblParIn")), QStringLiteral("5"));
    EXPECT_EQ(label(w, QStringLiteral("lblParTotal")), QStringLiteral("41"));
    // With the front nine cleared, Out empties and the total falls back to 5.
    for (int i = 0; i < 9; ++i)
        hole(w, "txtPar", i)->clear();
    EXPECT_EQ(label(w, QStringLiteral("lblParOut")), QString());
    EXPECT_EQ(label(w, QStringLiteral("lblParTotal")), QStringLiteral("5"));
    // With every par cleared the total shows empty, not 0.
    hole(w, "txtPar", 12)->clear();
    EXPECT_EQ(label(w, QStringLiteral("lblParTotal")), QString());

    // The leading 0 is refused as typed, leaving 412, which is also the Out yards.
    QTest::keyClicks(hole(w, "txtYards", 0), QStringLiteral("0412"));
    EXPECT_EQ(hole(w, "txtYards", 0)->text(), QStringLiteral("412")) << "no leading zero";
    EXPECT_EQ(label(w, QStringLiteral("lblYardsOut")), QStringLiteral("412"));
    // Neither 2 nor 7 on its own, nor 27, is a par of 3 to 6, so the box stays empty.
    QTest::keyClicks(hole(w, "txtPar", 1), QStringLiteral("27"));
    EXPECT_EQ(hole(w, "txtPar", 1)->text(), QString()) << "a hole par is 3 to 6";
}

TEST_F(NewCourseTest, HoleHandicapOutsideOneToEighteenIsReportedAndKept)
{
    auto* w = openNew();
    QLineEdit* h = hole(w, "txtHdcp", 3);
    // 1 is a valid handicap, so no box appears.
    QTest::keyClicks(h, QStringLiteral("1"));
    EXPECT_TRUE(TestSupport::Boxes::shown().isEmpty());
    TestSupport::Boxes::answer(Answer::OK);
    // Typing 9 makes 19. The message appears, but the text stays as typed.
    QTest::keyClicks(h, QStringLiteral("9"));
    ASSERT_TRUE(
        TestSupport::ShowedOneBox({.text = QStringLiteral("Invalid handicap!  Please enter a value from 1 to 18"),
                                   .title = QStringLiteral("Save Course Data")}));
    EXPECT_EQ(h->text(), QStringLiteral("19"));

    // Replaced from 5 with 0: also reported, giving a second box, and also kept.
    h->setText(QStringLiteral("5"));
    h->selectAll();
    TestSupport::Boxes::answer(Answer::OK);
    QTest::keyClicks(h, QStringLiteral("0"));
    EXPECT_EQ(h->text(), QStringLiteral("0"));
    EXPECT_EQ(TestSupport::Boxes::shown().size(), 2);
}

TEST_F(NewCourseTest, SaveShowsTheFirstFaultAndMovesTheFocus)
{
    // The clash below is with this row, typed in lower case.
    store(QStringLiteral("Ærøskøbing Golf"), QStringLiteral("Red"), 0);
    auto* w = openNew();
    chooseTees(w, QStringLiteral("Red"));
    QTest::keyClicks(box(w, QStringLiteral("txtCourse")), QStringLiteral("ærøskøbing golf"));

    // A change to make, the message Save should then show, and where the focus should go. An empty
    // focus marks the question about missing details, which is answered Cancel.
    struct Step {
        std::function<void()> change;
        QString message;
        QString focus;
    };
    // Each step fixes the fault reported by the step before and leaves the next one, in the order
    // Save checks them.
    const Step steps[] = {
        {[] {},
         QStringLiteral("Course already exists.  Please change the course name or select a different set of tees."),
         QStringLiteral("txtCourse")},
        {[&] { box(w, QStringLiteral("txtCourse"))->setText(QStringLiteral("Sandy Ridge")); },
         QStringLiteral("Please enter course rating information for either the overall (18-hole) course, the front 9, "
                        "or the back 9."),
         QStringLiteral("txtOverallRating")},
        {[&] {
             // The overall pair is complete; the front rating has no slope.
             box(w, QStringLiteral("txtOverallRating"))->setText(QStringLiteral("71.2"));
             box(w, QStringLiteral("txtOverallSlope"))->setText(QStringLiteral("126"));
             box(w, QStringLiteral("txtFrontRating"))->setText(QStringLiteral("35.5"));
         },
         QStringLiteral("Please enter the front 9 course slope."), QStringLiteral("txtFrontSlope")},
        {[&] {
             // The front pair is complete; the back slope has no rating.
             box(w, QStringLiteral("txtFrontSlope"))->setText(QStringLiteral("124"));
             box(w, QStringLiteral("txtBackSlope"))->setText(QStringLiteral("129"));
         },
         QStringLiteral("Please enter the back 9 course rating."), QStringLiteral("txtBackRating")},
        {[&] {
             box(w, QStringLiteral("txtBackRating"))->setText(QStringLiteral("35.7"));
             // One handicap makes the front details partly filled, which raises the question
             // instead of a refusal.
             hole(w, "txtHdcp", 0)->setText("1");
         },
         QStringLiteral("Hole details for the front 9 are missing.  Press OK to save course data WITHOUT details or "
                        "Cancel to enter missing details."),
         QString()},
    };
    for (const Step& s : steps) {
        s.change();
        TestSupport::Boxes::reset();
        // Cancel on the details question keeps the window open for more entry.
        TestSupport::Boxes::answer(s.focus.isEmpty() ? Answer::Cancel : Answer::OK);
        clickSave(w);
        ASSERT_TRUE(TestSupport::ShowedOneBox({.text = s.message, .title = QStringLiteral("Save Course Data")}));
        if (!s.focus.isEmpty()) {
            EXPECT_EQ(TestSupport::Boxes::shown().front().icon, MsgBox::Icon::Exclamation);
            EXPECT_EQ(w->focusWidget() ? w->focusWidget()->objectName().toStdString() : std::string(),
                      s.focus.toStdString());
        }
        EXPECT_TRUE(Windows::isOpen(QStringLiteral("frmNewCourse")));
    }
    // Still only the stored Ærøskøbing Golf row.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog")), 1);

    // OK on the partly filled nine: the remaining checks still run before anything is saved.
    box(w, QStringLiteral("txtOverallSlope"))->setText(QStringLiteral("170"));
    TestSupport::Boxes::reset();
    TestSupport::Boxes::answer(Answer::OK);
    TestSupport::Boxes::answer(Answer::OK);
    clickSave(w);
    EXPECT_EQ(TestSupport::Boxes::texts().last(),
              QStringLiteral("Invalid overall (18-hole) slope.  Please enter a value from 55 to 155."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseLog")), 1);

    // With a valid slope, the two boxes are the details question and the saved message.
    box(w, QStringLiteral("txtOverallSlope"))->setText(QStringLiteral("126"));
    TestSupport::Boxes::reset();
    TestSupport::Boxes::answer(Answer::OK);
    TestSupport::Boxes::answer(Answer::OK);
    clickSave(w);
    EXPECT_EQ(TestSupport::Boxes::shown().size(), 2);
    flushDeletes();
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmNewCourse")));
    // The single handicap typed earlier is not stored, because the save went ahead without
    // details.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CourseDetails")), 0) << "saved without details";
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM CourseLog WHERE CourseName = 'Sandy Ridge' AND BackSlope = 129")),
        1);
}

TEST_F(NewCourseTest, CalculateFillsTheOverallPairFromTheCalculator)
{
    auto* w = openNew();
    QTest::keyClicks(box(w, QStringLiteral("txtCourse")), QStringLiteral("Short Tees"));
    chooseTees(w, QStringLiteral("Gold"));
    bool acted = false;
    // The calculator runs modally from the Calculate click, so the steps are queued to run inside
    // its loop.
    QTimer::singleShot(0, [&] {
        QWidget* calc = Windows::find(QStringLiteral("frmRSCalculator"));
        ASSERT_NE(calc, nullptr);
        acted = true;
        // The rated set is 6500 yards at 71.0 and 125, and the unrated set is 6100 yards.
        QTest::keyClicks(box(calc, QStringLiteral("txtRatedYards")), QStringLiteral("6500"));
        QTest::keyClicks(box(calc, QStringLiteral("txtUnratedYards")), QStringLiteral("6100"));
        box(calc, QStringLiteral("txtRating"))->setText(QStringLiteral("71.0"));
        box(calc, QStringLiteral("txtSlope"))->setText(QStringLiteral("125"));
        // Picks the first gender option.
        calc->findChildren<QRadioButton*>(QStringLiteral("optGender")).value(0)->click();
        QTest::mouseClick(calc->findChild<QPushButton*>(QStringLiteral("cmdCalculate")), Qt::LeftButton);
        auto* accept = calc->findChild<QPushButton*>(QStringLiteral("cmdAccept"));
        EXPECT_TRUE(accept->isEnabled());
        QTest::mouseClick(accept, Qt::LeftButton);
        // Ends the calculator's modal loop if Accept did not close it.
        if (calc->isVisible())
            qobject_cast<QDialog*>(calc)->reject();
    });
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdCalculate")), Qt::LeftButton);
    EXPECT_TRUE(acted);
    EXPECT_FALSE(box(w, QStringLiteral("txtOverallRating"))->text().isEmpty());
    // The 6100-yard tees are shorter than the 6500-yard rated set, so their estimate is below
    // 71.0.
    EXPECT_LT(EntryBox::value(box(w, QStringLiteral("txtOverallRating"))), 71.0) << "shorter tees rate lower";
    EXPECT_FALSE(box(w, QStringLiteral("txtOverallSlope"))->text().isEmpty());
}
