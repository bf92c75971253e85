/*
 * Tests ShowedOneBox against a real MsgBox::show call. A question box is shown under a queued No,
 * and a table of expectations checks that a fully matching one passes and that each field, set
 * alone to another value, fails it; a second test checks that no box or two boxes fail.
 */
#include "support/ShownBox.h"

#include "support/TestSupport.h"

using MsgBox::Answer;
using MsgBox::Buttons;
using MsgBox::Icon;
using TestSupport::Boxes;
using TestSupport::ExpectedBox;
using TestSupport::ShowedOneBox;

namespace {

const QString kText = QStringLiteral("Delete the selected score?");
const QString kTitle = QStringLiteral("Delete Score");

void showQuestion()
{
    // The answer is queued first so the handler answers the box instead of failing the test as
    // unexpected.
    Boxes::answer(Answer::No);
    MsgBox::show(kText, Buttons::YesNo, Icon::Question, kTitle, Answer::No);
}

} // namespace

// The shared check passes on the box as it is shown, and every field it is
// given can fail it.
TEST(ShownBoxTest, EveryExpectedFieldIsChecked)
{
    struct Case {
        const char* name;
        ExpectedBox expected;
        bool fits;
    };
    const Case cases[] = {
        {"all fields",
         {.text = kText,
          .icon = Icon::Question,
          .title = kTitle,
          .buttons = Buttons::YesNo,
          .defaultButton = Answer::No},
         true},
        {"text only", {.text = kText}, true},
        {"beginning of the text", {.text = QStringLiteral("Delete the"), .prefix = true}, true},
        {"part of the text, not as a beginning", {.text = QStringLiteral("Delete the")}, false},
        {"other text", {.text = QStringLiteral("Delete the selected course?")}, false},
        {"other beginning", {.text = QStringLiteral("the selected"), .prefix = true}, false},
        {"other icon", {.text = kText, .icon = Icon::Exclamation}, false},
        {"other title", {.text = kText, .title = MsgBox::programTitle()}, false},
        {"other buttons", {.text = kText, .buttons = Buttons::YesNoCancel}, false},
        {"other default", {.text = kText, .defaultButton = Answer::Yes}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty capture list, so exactly one box is present when
        // ShowedOneBox runs.
        Boxes::reset();
        showQuestion();
        EXPECT_EQ(static_cast<bool>(ShowedOneBox(c.expected)), c.fits);
    }
}

TEST(ShownBoxTest, NoBoxOrTwoBoxesFail)
{
    // Nothing is captured yet, since the listener resets the boxes as each test starts.
    EXPECT_FALSE(ShowedOneBox({.text = kText}));
    showQuestion();
    showQuestion();
    // The second showQuestion queues its own No, so both boxes are answered and none is left
    // pending at the test's end.
    EXPECT_FALSE(ShowedOneBox({.text = kText}));
}
