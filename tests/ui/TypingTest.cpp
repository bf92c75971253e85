/*
 * Checks which actions mark a watched window as typed: key presses in a box, clicks on its spin
 * buttons, check boxes and option boxes, and an explicit mark count, while program-made changes, a
 * plain button and the calendar's own year box do not. A second test checks that clear() resets
 * the flag until the next keystroke. Each case builds a fresh EntryWindow, so one case's marks
 * never carry over to the next.
 */
#include "ui/Typing.h"

#include "ui/EntryBox.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// An entry window in small: a box with a spin pair, a check box, an option
// box, a plain button and a calendar, watched once built.
struct EntryWindow {
    // Every control is parented to the window before watch() and show(), so each case acts on
    // controls already inside the watched window.
    EntryWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        box = new QLineEdit(&window);
        dec = EntryBox::makeSpinButton(QStringLiteral("cmdDec"), false, &window);
        inc = EntryBox::makeSpinButton(QStringLiteral("cmdInc"), true, &window);
        // Ties the dec/inc pair to the box, so the inc click case below works on a spin the box
        // owns.
        EntryBox::attachSpin(box, EntryBox::Spin::Slope, dec, inc);
        check = new QCheckBox(QStringLiteral("Exclude"), &window);
        option = new QRadioButton(QStringLiteral("Away"), &window);
        plain = new QPushButton(QStringLiteral("Cancel"), &window);
        calendar = new QCalendarWidget(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{box, dec, inc, check, option, plain, calendar})
            layout->addWidget(w);
        Typing::watch(&window);
        window.show();
    }
    QWidget window;
    QLineEdit* box = nullptr;
    QPushButton* dec = nullptr;
    QPushButton* inc = nullptr;
    QCheckBox* check = nullptr;
    QRadioButton* option = nullptr;
    QPushButton* plain = nullptr;
    QCalendarWidget* calendar = nullptr;
};

// what labels a failed expectation, act drives the window, and typed is the flag Typing::typed()
// must then report.
struct Case {
    const char* what;
    std::function<void(EntryWindow&)> act;
    bool typed;
};

} // namespace

TEST(Typing, OnlyWhatTheGolferPutsInCountsAsTyping)
{
    const Case cases[] = {
        {"nothing", [](EntryWindow&) {}, false},
        {"keys in a box", [](EntryWindow& w) { QTest::keyClicks(w.box, QStringLiteral("130")); }, true},
        {"Backspace in a filled box",
         [](EntryWindow& w) {
             // Filling the box by program alone is the not-typed case further down; only the
             // Backspace that follows should count.
             w.box->setText(QStringLiteral("130"));
             w.box->setFocus();
             // Puts the cursor after the last character without selecting, so Backspace removes
             // one character from a non-empty box.
             w.box->end(false);
             QTest::keyClick(w.box, Qt::Key_Backspace);
         },
         true},
        {"the program writes a box", [](EntryWindow& w) { w.box->setText(QStringLiteral("130")); }, false},
        {"a click on a spin button",
         [](EntryWindow& w) {
             // The box holds a value before the click; the click on inc is what must be counted.
             w.box->setText(QStringLiteral("130"));
             QTest::mouseClick(w.inc, Qt::LeftButton);
         },
         true},
        {"a click on a check box", [](EntryWindow& w) { QTest::mouseClick(w.check, Qt::LeftButton, {}, QPoint(6, 6)); },
         true},
        {"a click on an option box",
         [](EntryWindow& w) { QTest::mouseClick(w.option, Qt::LeftButton, {}, QPoint(6, 6)); }, true},
        {"the program sets the marks",
         [](EntryWindow& w) {
             w.check->setChecked(true);
             w.option->setChecked(true);
         },
         false},
        {"a click on a button that enters nothing", [](EntryWindow& w) { QTest::mouseClick(w.plain, Qt::LeftButton); },
         false},
        {"the calendar's own year box",
         [](EntryWindow& w) {
             // The year spin box is a child the calendar makes for itself, so the test reaches it
             // with findChild() rather than a field.
             auto* year = w.calendar->findChild<QSpinBox*>();
             ASSERT_NE(year, nullptr);
             auto* edit = year->findChild<QLineEdit*>();
             ASSERT_NE(edit, nullptr);
             // Emitting textEdited imitates a user edit inside the calendar, which must still not
             // mark the window.
             emit edit->textEdited(QStringLiteral("2023"));
         },
         false},
        {"a mark from the window (a date picked)", [](EntryWindow& w) { Typing::mark(&w.window); }, true},
    };
    // Each case gets its own EntryWindow, so the flag starts cleared for every case.
    for (const Case& c : cases) {
        EntryWindow w;
        c.act(w);
        EXPECT_EQ(Typing::typed(&w.window), c.typed) << c.what;
    }
}

TEST(Typing, ClearedWhenTheWindowShowsStoredDataAgain)
{
    EntryWindow w;
    QTest::keyClicks(w.box, QStringLiteral("7"));
    ASSERT_TRUE(Typing::typed(&w.window));
    // Clearing resets the flag, and later keys set it again.
    Typing::clear(&w.window);
    EXPECT_FALSE(Typing::typed(&w.window));
    QTest::keyClicks(w.box, QStringLiteral("8"));
    EXPECT_TRUE(Typing::typed(&w.window));
    // A null window reports false.
    EXPECT_FALSE(Typing::typed(nullptr));
}
