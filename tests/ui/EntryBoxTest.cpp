/*
 * Drives EntryBox's filters, length limits, select-on-focus, spin steps and value helpers through
 * real QLineEdit widgets and real key, mouse, drop, input-method and clipboard events, so each
 * check goes through Qt's own event handling. The EntryBoxWindow fixture shows and activates a
 * window holding two boxes, so focus changes and Tab order are real. Each window test attaches a
 * filter, often with a limit, to m_box, seeds its text with prepare as the program would, then
 * sends input and compares text and selection. The pure checks (accepts, stepped, value,
 * allFilled) need no window.
 */
#include "ui/EntryBox.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

using EntryBox::Filter;
using EntryBox::Spin;

namespace {

// A shown, active window with two entry boxes, so focus changes are real.
class EntryBoxWindow : public ::testing::Test {
protected:
    // Builds the two boxes in layout order, so Tab goes from txtFirst to txtBox. It then waits for
    // the window to become active, because setFocus and key events only reach a box in an active
    // window; a failed wait stops the test before its body runs.
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&m_window);
        m_first = new QLineEdit(&m_window);
        m_first->setObjectName(QStringLiteral("txtFirst"));
        m_box = new QLineEdit(&m_window);
        m_box->setObjectName(QStringLiteral("txtBox"));
        layout->addWidget(m_first);
        layout->addWidget(m_box);
        m_window.show();
        QApplication::setActiveWindow(&m_window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        // The box starts focused so that keyClicks reach it, and settle lets the focus-in handling
        // run before the test body.
        m_box->setFocus();
        settle();
    }

    // Runs pending events once, so deferred work such as focus-in selection has happened before
    // the next check.
    static void settle() { QCoreApplication::processEvents(); }

    // Puts a text into the box the way the program writes it, then selects all
    // of it or puts the caret at its end.
    void prepare(const QString& text, bool selected)
    {
        // setText is a program write, not typing, so it is neither filtered nor limited; later
        // tests rely on this to seed texts such as "10000" in a four-character box.
        m_box->setText(text);
        if (selected)
            m_box->selectAll();
        else
            m_box->end(false);
    }

    // Both boxes are children of m_window, which deletes them when the fixture is destroyed; the
    // raw pointers own nothing.
    QWidget m_window;
    QLineEdit* m_first = nullptr;
    QLineEdit* m_box = nullptr;
};

// Typing character by character into a real box: the text before each key
// decides, and a refused key leaves text and selection unchanged.
TEST_F(EntryBoxWindow, KeyFiltersDecideOnTheKeyAndTheTextBeforeIt)
{
    // One typing run: the filter, the text already in the box, whether all of it is selected, the
    // keys typed in order, and the text expected afterwards.
    struct Case {
        Filter filter;
        const char* before;
        bool selected;
        const char* typed;
        const char* after;
    };
    // Trace for NoLeadingZero: "0" into an empty box is refused, so "00705" gives "705". Over a
    // fully selected "55", the text before the key is "55", so the "0" is taken, replaces the
    // selection and gives "0". Decimal keeps every "." ("7.2.3" stays). Over a selected "72.0"
    // both dots land, with the first one replacing the selection.
    const Case cases[] = {
        {Filter::Digits, "", false, "12a-3.4 5", "12345"},
        {Filter::Digits, "113", true, "1", "1"},
        {Filter::Decimal, "", false, "7.2.3", "7.2.3"},
        {Filter::Decimal, "", false, "-A,1e", "1"},
        {Filter::Decimal, "72.0", true, "..", ".."},
        {Filter::NoLeadingZero, "", false, "0", ""},
        {Filter::NoLeadingZero, "", false, "00705", "705"},
        {Filter::NoLeadingZero, "5", false, "0", "50"},
        {Filter::NoLeadingZero, "55", true, "0", "0"},
        {Filter::NoLeadingZero, "", false, "-A", ""},
        {Filter::HolePar, "", false, "2", ""},
        {Filter::HolePar, "", false, "7", ""},
        {Filter::HolePar, "", false, "3", "3"},
        {Filter::HolePar, "4", true, "6", "6"},
        {Filter::HolePar, "4", true, "5", "5"},
        {Filter::HolePar, "4", true, "A", "4"},
        {Filter::None, "", false, "3/7-2024 x", "3/7-2024 x"},
    };
    // The same box is reused for every row and attach runs again each time, so it has to replace
    // the previous row's filter; the final None row would fail if HolePar were still active.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("before '") + c.before + "' typed '" + c.typed + "'");
        EntryBox::attach(m_box, c.filter);
        prepare(QString::fromLatin1(c.before), c.selected);
        const QString selectionBefore = m_box->selectedText();
        QTest::keyClicks(m_box, QString::fromLatin1(c.typed));
        EXPECT_EQ(m_box->text(), QString::fromLatin1(c.after));
        // The selection is compared only in rows where every key was refused, and then a refused
        // key must also leave the selection where prepare put it.
        if (QString::fromLatin1(c.before) == QString::fromLatin1(c.after)) {
            EXPECT_EQ(m_box->selectedText(), selectionBefore);
        }
    }
}

TEST_F(EntryBoxWindow, EditingKeysPassAndControlCharactersAreDropped)
{
    // A limit of 3 with text "123" makes the box full, so Backspace, Delete and the caret keys are
    // shown to work at the limit. The results are "12", then "2", then "92" with the 9 typed
    // before the last character.
    EntryBox::attach(m_box, Filter::Digits, 3);
    prepare(QStringLiteral("123"), false);
    QTest::keyClick(m_box, Qt::Key_Backspace);
    EXPECT_EQ(m_box->text(), QStringLiteral("12"));
    QTest::keyClick(m_box, Qt::Key_Home);
    QTest::keyClick(m_box, Qt::Key_Delete);
    EXPECT_EQ(m_box->text(), QStringLiteral("2"));
    QTest::keyClick(m_box, Qt::Key_End);
    QTest::keyClick(m_box, Qt::Key_Left);
    QTest::keyClick(m_box, '9');
    EXPECT_EQ(m_box->text(), QStringLiteral("92"));

    // Ctrl+V, Ctrl+A, Ctrl+X type control characters: nothing happens.
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    prepare(QStringLiteral("45"), true);
    QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(m_box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(m_box->text(), QStringLiteral("45"));
    EXPECT_EQ(m_box->selectedText(), QStringLiteral("45"));
    // The caret is moved to the end first, so an empty selection after Ctrl+A shows that
    // select-all did not run.
    m_box->end(false);
    QTest::keyClick(m_box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(m_box->selectedText(), QString());

    // Enter passes through the box to whoever handles it.
    QSignalSpy returned(m_box, &QLineEdit::returnPressed);
    QTest::keyClick(m_box, Qt::Key_Return);
    EXPECT_EQ(returned.count(), 1);

    // Tab moves the focus on as usual.
    m_first->setFocus();
    settle();
    QTest::keyClick(m_first, Qt::Key_Tab);
    EXPECT_TRUE(m_box->hasFocus());

    // The decision on single characters, codes included.
    EXPECT_TRUE(EntryBox::accepts(Filter::HolePar, QChar(13), QString()));
    // Each call passes an empty text before the key. Carriage return (13) and backspace (8) pass,
    // the other two control codes are refused, and a non-ASCII digit is refused by Digits.
    EXPECT_TRUE(EntryBox::accepts(Filter::NoLeadingZero, QChar(8), QString()));
    EXPECT_FALSE(EntryBox::accepts(Filter::Digits, QChar(22), QString()));
    EXPECT_FALSE(EntryBox::accepts(Filter::Decimal, QChar(27), QString()));
    EXPECT_FALSE(EntryBox::accepts(Filter::Digits, QChar(u'\u0663'), QString())); // Arabic-Indic three
}

TEST_F(EntryBoxWindow, LengthLimitStopsTypingAndPastingButNotTheProgram)
{
    EntryBox::attach(m_box, Filter::NoLeadingZero, 4);
    EXPECT_EQ(EntryBox::filterOf(m_box), Filter::NoLeadingZero);
    EXPECT_EQ(EntryBox::maxLengthOf(m_box), 4);
    prepare(QString(), false);
    // With a limit of 4, typing "123456" stops at "1234"; the extra keys are dropped.
    QTest::keyClicks(m_box, QStringLiteral("123456"));
    EXPECT_EQ(m_box->text(), QStringLiteral("1234"));
    // A selection is replaced, so typing over it is allowed at the limit.
    m_box->setSelection(1, 2);
    QTest::keyClick(m_box, '9');
    EXPECT_EQ(m_box->text(), QStringLiteral("194"));

    // The program (a spin button, a loaded value) may write more.
    m_box->setText(QStringLiteral("10000"));
    EXPECT_EQ(m_box->text(), QStringLiteral("10000"));
    m_box->end(false);
    // At five characters with a limit of four, typing is still refused but Backspace works, so a
    // box written past its limit can be shortened by hand.
    QTest::keyClick(m_box, '1');
    EXPECT_EQ(m_box->text(), QStringLiteral("10000"));
    QTest::keyClick(m_box, Qt::Key_Backspace);
    EXPECT_EQ(m_box->text(), QStringLiteral("1000"));

    // Shift+Insert pastes as if typed: through the filter, as much as fits.
    QGuiApplication::clipboard()->setText(QStringLiteral("0x98765"));
    // The clipboard holds "0x98765" and the box holds "5" with a limit of 4. "0" passes because
    // the box is not empty, "x" is refused, "9" and "8" fill the box to "5098", and the rest is
    // cut off.
    prepare(QStringLiteral("5"), false);
    QTest::keyClick(m_box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(m_box->text(), QStringLiteral("5098"));
}

TEST_F(EntryBoxWindow, ContextMenuPasteIsFilteredAndLimited)
{
    EntryBox::attach(m_box, Filter::Decimal, 4);
    QGuiApplication::clipboard()->setText(QStringLiteral("7.2.3x"));
    prepare(QString(), false);
    // A mouse context-menu event opens the line edit's standard menu. The menu is then found among
    // the visible top-level widgets, and its paste action is found by object name rather than by
    // its text.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), m_box->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(m_box, &event);
    QMenu* menu = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
            menu = m;
    }
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->objectName() == QLatin1String("edit-paste"))
            paste = a;
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    // The menu is closed after the trigger so it does not stay open into later tests.
    menu->close();
    // Decimal with a limit of 4: the pasted "7.2.3x" is taken one character at a time, so the
    // limit stops it at "7.2." before "3" and "x" are judged.
    EXPECT_EQ(m_box->text(), QStringLiteral("7.2."));
}

// However text arrives, it is taken as if typed: "4" and a pasted "350" in a
// one-character par box stay "4", and "x350" into an empty one gives "3".
TEST_F(EntryBoxWindow, EveryWayIntoTheBoxPassesTheFilterAndTheLimit)
{
    EntryBox::attach(m_box, Filter::HolePar, 1);
    // Sends the drag-enter and drop that a real drag would, at a point near the right edge, so
    // dropped text lands after the existing text, as the "Oak R" rows need.
    const auto drop = [this](const QString& text) {
        QMimeData data;
        data.setText(text);
        const QPoint at(m_box->width() - 2, m_box->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_box, &enter);
        QDropEvent event(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_box, &event);
    };
    // An input method delivers its text as one commit string in a single event with no key events,
    // so the filter has to see this event as well.
    const auto inputMethod = [this](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(m_box, &event);
    };
    const auto shiftInsert = [this](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(m_box, Qt::Key_Insert, Qt::ShiftModifier);
    };
    // The middle button pastes the window system's selection through the same path.
    const auto middleButton = [this](const QString& text) { EntryBox::insertAsTyped(m_box, text); };
    // Each way is named so that a failed expectation says which path let text through.
    const std::pair<const char*, std::function<void(const QString&)>> ways[] = {
        {"drop", drop}, {"input method", inputMethod}, {"Shift+Insert", shiftInsert}, {"middle button", middleButton}};
    for (const auto& [way, put] : ways) {
        prepare(QStringLiteral("4"), false);
        // HolePar with a limit of 1: the box holding "4" is full, so all of "350" is refused. Into
        // an empty box, "x" is refused, "3" fills it, and "5" and "0" are cut by the limit.
        put(QStringLiteral("350"));
        EXPECT_EQ(m_box->text(), QStringLiteral("4")) << way;
        prepare(QString(), false);
        put(QStringLiteral("x350"));
        EXPECT_EQ(m_box->text(), QStringLiteral("3")) << way;
    }
    // A box without a filter keeps its limit for each of them.
    EntryBox::attach(m_box, Filter::None, 5);
    for (const auto& [way, put] : ways) {
        // Filter None with a limit of 5: of " Ridge" after "Oak" only " R" fits, two more
        // characters.
        prepare(QStringLiteral("Oak"), false);
        put(QStringLiteral(" Ridge"));
        EXPECT_EQ(m_box->text(), QStringLiteral("Oak R")) << way;
    }

    // The box's own middle-button paste never runs past the filter.
    EntryBox::attach(m_box, Filter::HolePar, 1);
    prepare(QStringLiteral("4"), false);
    // A real middle click goes through the line edit's own paste of the selection, and the full
    // box stays "4".
    QTest::mouseClick(m_box, Qt::MiddleButton);
    EXPECT_EQ(m_box->text(), QStringLiteral("4"));
}

TEST_F(EntryBoxWindow, WholeTextIsSelectedOnFocusByTabMouseOrProgram)
{
    EntryBox::attach(m_box, Filter::Digits, 3);
    m_box->setText(QStringLiteral("113"));

    // By Tab.
    m_first->setFocus();
    settle();
    QTest::keyClick(m_first, Qt::Key_Tab);
    settle();
    ASSERT_TRUE(m_box->hasFocus());
    EXPECT_EQ(m_box->selectedText(), QStringLiteral("113"));
    // With all of "113" selected, typing "1" replaces it, so a full Digits box with a limit of 3
    // still takes typing right after it is entered.
    QTest::keyClick(m_box, '1');
    EXPECT_EQ(m_box->text(), QStringLiteral("1"));

    // By the mouse: the press places the caret, the deferred selection wins.
    m_box->setText(QStringLiteral("113"));
    m_first->setFocus();
    settle();
    // The click lands mid-text, where a plain line edit would leave only a caret with nothing
    // selected.
    QTest::mouseClick(m_box, Qt::LeftButton, {}, QPoint(m_box->width() / 2, m_box->height() / 2));
    settle();
    ASSERT_TRUE(m_box->hasFocus());
    EXPECT_EQ(m_box->selectedText(), QStringLiteral("113"));

    // Set by the program.
    m_first->setFocus();
    settle();
    m_box->setFocus();
    settle();
    EXPECT_EQ(m_box->selectedText(), QStringLiteral("113"));
    EXPECT_EQ(m_box->selectionStart(), 0);

    // A box with select-all alone takes every key.
    EntryBox::selectAllOnFocus(m_first);
    m_first->setText(QStringLiteral("3/7/2024"));
    m_first->setFocus();
    settle();
    EXPECT_EQ(m_first->selectedText(), QStringLiteral("3/7/2024"));
    // "x" replaces the selection and "-" follows it, and neither is refused, since
    // selectAllOnFocus adds no filter.
    QTest::keyClicks(m_first, QStringLiteral("x-"));
    EXPECT_EQ(m_first->text(), QStringLiteral("x-"));
}

TEST(EntryBoxSteps, SpinStepsFollowTheirBounds)
{
    struct Case {
        Spin kind;
        const char* before;
        bool up;
        const char* after; // nullptr: the step does not apply
    };
    // Rating steps by 0.1 and writes one decimal, and "72.45" up gives "72.6", so the whole value
    // is stepped before rounding. Slope refuses an up step at 155 or above and a down step at 55
    // or below, but takes any step back toward that range: "20" up gives "21", "160" down gives
    // "159". Yardage refuses a down step at 0 or empty, and an up step on "999999999999".
    const Case cases[] = {
        {Spin::Rating, "72.4", true, "72.5"},
        {Spin::Rating, "99.9", true, "100.0"},
        {Spin::Rating, "0.1", false, ".0"},
        {Spin::Rating, ".4", true, ".5"},
        {Spin::Rating, "", true, "0.1"},
        {Spin::Rating, "", false, "-.1"},
        {Spin::Rating, "-.1", false, "-.2"},
        {Spin::Rating, "-.1", true, ".0"},
        {Spin::Rating, "7.2.3", true, "7.3"},
        {Spin::Rating, "72", false, "71.9"},
        {Spin::Rating, "72.45", true, "72.6"},
        {Spin::Slope, "154", true, "155"},
        {Spin::Slope, "155", true, nullptr},
        {Spin::Slope, "160", true, nullptr},
        {Spin::Slope, "56", false, "55"},
        {Spin::Slope, "55", false, nullptr},
        {Spin::Slope, "54", true, "55"},
        {Spin::Slope, "20", true, "21"},
        {Spin::Slope, "160", false, "159"},
        {Spin::Slope, "", true, "1"},
        {Spin::Slope, "", false, nullptr},
        {Spin::Slope, "113abc", true, "114"},
        {Spin::Yardage, "1", false, "0"},
        {Spin::Yardage, "0", false, nullptr},
        {Spin::Yardage, "", false, nullptr},
        {Spin::Yardage, "", true, "1"},
        {Spin::Yardage, "9999", true, "10000"},
        {Spin::Yardage, "6512", false, "6511"},
        {Spin::Yardage, "999999999999", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.before + (c.up ? "' +" : "' -"));
        // stepped works on the text alone, with no box, and leaves the writing to step and the
        // spin buttons.
        const auto result = EntryBox::stepped(c.kind, QString::fromLatin1(c.before), c.up);
        if (c.after) {
            ASSERT_TRUE(result.has_value());
            EXPECT_EQ(*result, QString::fromLatin1(c.after));
        } else {
            EXPECT_FALSE(result.has_value());
        }
    }
}

TEST_F(EntryBoxWindow, SpinButtonsWriteTheBoxAsAChangeAndNeverTakeTheFocus)
{
    EntryBox::attach(m_box, Filter::Digits, 3);
    QPushButton* dec = EntryBox::makeSpinButton(QStringLiteral("cmdSlopeDec"), false, &m_window);
    QPushButton* inc = EntryBox::makeSpinButton(QStringLiteral("cmdSlopeInc"), true, &m_window);
    m_window.layout()->addWidget(dec);
    m_window.layout()->addWidget(inc);
    // The buttons show "-" and "+" and take no focus, which is what keeps the focus in the box
    // when they are clicked below.
    EntryBox::attachSpin(m_box, Spin::Slope, dec, inc);
    EXPECT_EQ(dec->text(), QStringLiteral("-"));
    EXPECT_EQ(inc->text(), QStringLiteral("+"));
    EXPECT_EQ(dec->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(inc->focusPolicy(), Qt::NoFocus);

    // The spy starts before setText, so the program's own write is counted along with the steps.
    QSignalSpy changed(m_box, &QLineEdit::textChanged);
    m_box->setText(QStringLiteral("154"));
    m_box->setFocus();
    settle();
    QTest::mouseClick(inc, Qt::LeftButton);
    EXPECT_EQ(m_box->text(), QStringLiteral("155"));
    // At 155 the up step does not apply, so the text stays and no further change signal is sent.
    QTest::mouseClick(inc, Qt::LeftButton);
    EXPECT_EQ(m_box->text(), QStringLiteral("155"));
    EXPECT_EQ(changed.count(), 2); // the program's write and one step
    EXPECT_TRUE(m_box->hasFocus());

    m_box->clear();
    // In an empty box the down step does not apply and the up step writes "1", matching what
    // stepped gives for Slope.
    QTest::mouseClick(dec, Qt::LeftButton);
    EXPECT_EQ(m_box->text(), QString());
    QTest::mouseClick(inc, Qt::LeftButton);
    EXPECT_EQ(m_box->text(), QStringLiteral("1"));

    // Tab goes from box to box, past the buttons.
    m_first->setFocus();
    settle();
    // Because the buttons take no focus, Tab from txtBox wraps back to txtFirst.
    QTest::keyClick(m_first, Qt::Key_Tab);
    EXPECT_TRUE(m_box->hasFocus());
    QTest::keyClick(m_box, Qt::Key_Tab);
    EXPECT_TRUE(m_first->hasFocus());

    // A rating pair on a four-character box writes past the typing limit.
    EntryBox::attach(m_first, Filter::Decimal, 4);
    m_first->setText(QStringLiteral("99.9"));
    // step writes the stepped text directly, so "100.0" is five characters in a box limited to
    // four; step reports true when the step applied.
    EXPECT_TRUE(EntryBox::step(m_first, Spin::Rating, true));
    EXPECT_EQ(m_first->text(), QStringLiteral("100.0"));
}

TEST(EntryBoxValue, ReadsTheNumericPrefix)
{
    QLineEdit box;
    const struct {
        const char* text;
        double value;
    } cases[] = {{"72.5", 72.5}, {"7.2.3", 7.2}, {"", 0.0}, {"12abc", 12.0}, {"abc", 0.0}, {".5", 0.5}, {"113", 113.0}};
    for (const auto& c : cases) {
        box.setText(QString::fromLatin1(c.text));
        EXPECT_DOUBLE_EQ(EntryBox::value(&box), c.value) << c.text;
    }
    QLineEdit other;
    box.setText(QStringLiteral("1"));
    // allFilled is false as soon as one box is empty, and the new "other" box has no text.
    EXPECT_TRUE(EntryBox::allFilled({&box}));
    EXPECT_FALSE(EntryBox::allFilled({&box, &other}));
}

} // namespace
