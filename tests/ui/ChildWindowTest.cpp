/*
 * Tests of child windows in the main window's MDI area. One builds a plain probe window and then
 * uses the New Course window to check that Enter presses the default button, a focused button
 * instead, or nothing when the default is disabled; the other shrinks the main window and checks
 * that each listed New Course control can still be scrolled fully into view. control looks up a
 * named child; reachable tries scroll positions until the whole control is shown.
 */
#include "scores/ScoreTestData.h"
#include "support/ShownBox.h"
#include "ui/Commands.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using MsgBox::Answer;
using TestSupport::Boxes;
using namespace ScoreTestData;

namespace {

class ChildWindowTest : public MainWindowTest {
protected:
    template <class T = QWidget>
    T* control(QWidget* w, const char* name)
    {
        // EXPECT rather than ASSERT is used because a gtest ASSERT cannot return from a function
        // returning a pointer; a missing control is reported by name and comes back null.
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Whether some position of the child window's scroll bars shows the whole control.
    bool reachable(QWidget* control) const
    {
        QMdiSubWindow* sub = Windows::subWindowOf(control);
        // A hidden subwindow, or one whose bottom edge reaches the MDI viewport's height, cannot
        // show a control whole whatever its scroll bars do.
        if (!sub || !sub->isVisible() || sub->geometry().bottom() >= main->mdiArea()->viewport()->height())
            return false;
        auto* scroll = qobject_cast<QScrollArea*>(sub->widget());
        // Without a scroll area the control must already lie inside the subwindow itself.
        QWidget* viewport = scroll ? scroll->viewport() : sub;
        const auto shown = [&] {
            return viewport->rect().contains(QRect(control->mapTo(viewport, QPoint(0, 0)), control->size()));
        };
        if (!scroll)
            return shown();
        // Every vertical value and every eighth horizontal value are tried; with maxima 40 and 20
        // that is horizontal 0, 8 and 16 at each of 41 vertical positions.
        for (int y = 0; y <= scroll->verticalScrollBar()->maximum(); ++y) {
            for (int x = 0; x <= scroll->horizontalScrollBar()->maximum(); x += 8) {
                scroll->verticalScrollBar()->setValue(y);
                scroll->horizontalScrollBar()->setValue(x);
                // shown() maps the control's corner again after each move of the scroll bars, so
                // it sees the current position.
                if (shown())
                    return true;
            }
        }
        return false;
    }
};

TEST_F(ChildWindowTest, EnterPressesTheDefaultButtonOfAChildWindow)
{
    // A window of any kind: Enter in a box presses the default button, Enter on
    // a focused button presses that button, and a disabled default does nothing.
    QWidget* probe = TestSupport::addWindow(QStringLiteral("frmProbe"));
    auto* layout = new QVBoxLayout(probe);
    auto* entry = new QLineEdit(probe);
    auto* save = new QPushButton(QStringLiteral("&Save"), probe);
    auto* other = new QPushButton(QStringLiteral("&Other"), probe);
    for (QWidget* w : {static_cast<QWidget*>(entry), static_cast<QWidget*>(save), static_cast<QWidget*>(other)})
        layout->addWidget(w);
    save->setDefault(true);
    int saved = 0;
    int others = 0;
    QObject::connect(save, &QPushButton::clicked, [&saved] { ++saved; });
    QObject::connect(other, &QPushButton::clicked, [&others] { ++others; });
    Windows::showChild(probe, false);
    QApplication::setActiveWindow(main);
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_Return);
    // Keypad Enter counts as Enter too, so both presses bring saved to 2.
    QTest::keyClick(entry, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(saved, 2);
    other->setFocus();
    // Return on a focused button presses that button, not the default: others goes to 1 and saved
    // stays at 2.
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(others, 1);
    EXPECT_EQ(saved, 2);
    save->setEnabled(false);
    // With Save disabled, Enter in the box presses nothing.
    QTest::keyClick(entry, Qt::Key_Return);
    EXPECT_EQ(saved, 2);
    Windows::close(probe);

    // The course window's Save, by Enter in the last box typed.
    main->runMenuCommand(QStringLiteral("mnuNewCourse"));
    QWidget* course = Windows::find(QStringLiteral("frmNewCourse"));
    ASSERT_NE(course, nullptr);
    QTest::keyClicks(control<QLineEdit>(course, "txtCourse"), QStringLiteral("Enter Links"));
    auto* tees = control<QComboBox>(course, "cboTees");
    tees->setCurrentIndex(tees->findText(QStringLiteral("Blue")));
    QTest::keyClicks(control<QLineEdit>(course, "txtOverallRating"), QStringLiteral("71.2"));
    auto* slope = control<QLineEdit>(course, "txtOverallSlope");
    QTest::keyClicks(slope, QStringLiteral("130"));
    // Saving shows one box, so its answer is queued before Enter is pressed.
    Boxes::answer(Answer::OK);
    slope->setFocus();
    QTest::keyClick(slope, Qt::Key_Return);
    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("Course information for the Blue tees at Enter Links"), .prefix = true}));
    // One row of that name shows that Enter saved the course exactly once.
    EXPECT_EQ(basDatabase::Scalar(*basLogGlobals::gcnDatabase,
                                  QStringLiteral("SELECT COUNT(*) FROM CourseLog WHERE CourseName = 'Enter Links'"))
                  .toInt(),
              1);
}

TEST_F(ChildWindowTest, EveryControlStaysReachableInASmallMainWindow)
{
    // Asking for 100 by 100 still leaves at least 640 by 480, the least size these checks accept.
    main->resize(100, 100);
    EXPECT_GE(main->width(), 640);
    EXPECT_GE(main->height(), 480);

    // A size just above that floor, small enough that the course window may need its scroll bars.
    main->resize(760, 540);
    QApplication::processEvents();
    main->runMenuCommand(QStringLiteral("mnuNewCourse"));
    QWidget* course = Windows::find(QStringLiteral("frmNewCourse"));
    ASSERT_NE(course, nullptr);
    // Events are processed so the subwindow's layout is settled before positions are measured.
    QApplication::processEvents();
    for (const char* name : {"txtCourse", "txtPar0", "txtHdcp17", "txtBackSlope", "txtOverallRating", "txtOverallSlope",
                             "cmdCalculate", "cmdSave", "cmdCancel"})
        EXPECT_TRUE(reachable(control(course, name))) << name;
    // The window keeps its title in the main window.
    EXPECT_EQ(Windows::subWindowOf(course)->windowTitle(), QStringLiteral("New Course"));
}

} // namespace
