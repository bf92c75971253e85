/*
 * Checks a captured message box against what a test expects and reports the first mismatch as a
 * readable gtest failure. BoxIs compares the text, whole or as a beginning, then the icon, title,
 * buttons and default button, each only when the expectation sets it. ShowedOneBox first requires
 * exactly one box in the list Boxes keeps, then hands that box to BoxIs.
 */
#include "support/ShownBox.h"

#include "support/TestSupport.h"

namespace TestSupport {

namespace {

// Gives the enumerator's name for failure messages; a value outside the listed cases leaves the
// switch and reads "?".
const char* iconName(MsgBox::Icon icon)
{
    switch (icon) {
    case MsgBox::Icon::None: return "None";
    case MsgBox::Icon::Critical: return "Critical";
    case MsgBox::Icon::Question: return "Question";
    case MsgBox::Icon::Exclamation: return "Exclamation";
    case MsgBox::Icon::Information: return "Information";
    }
    return "?";
}

const char* buttonsName(MsgBox::Buttons buttons)
{
    switch (buttons) {
    case MsgBox::Buttons::OK: return "OK";
    case MsgBox::Buttons::OKCancel: return "OKCancel";
    case MsgBox::Buttons::YesNo: return "YesNo";
    case MsgBox::Buttons::YesNoCancel: return "YesNoCancel";
    case MsgBox::Buttons::RetryCancel: return "RetryCancel";
    }
    return "?";
}

const char* answerName(MsgBox::Answer answer)
{
    switch (answer) {
    case MsgBox::Answer::OK: return "OK";
    case MsgBox::Answer::Cancel: return "Cancel";
    case MsgBox::Answer::Yes: return "Yes";
    case MsgBox::Answer::No: return "No";
    case MsgBox::Answer::Retry: return "Retry";
    }
    return "?";
}

} // namespace

::testing::AssertionResult BoxIs(const MsgBox::Message& box, const ExpectedBox& expected)
{
    // With prefix set, "Delete the" fits a box saying "Delete the selected score?"; without it the
    // whole text must be equal, so the same expectation fails.
    const bool textFits = expected.prefix ? box.text.startsWith(expected.text) : box.text == expected.text;
    if (!textFits) {
        return ::testing::AssertionFailure()
               << "the box says \"" << box.text.toStdString() << "\", not "
               << (expected.prefix ? "text beginning \"" : "\"") << expected.text.toStdString() << "\"";
    }
    // The checks stop at the first mismatch, so the message names one difference even when several
    // fields differ.
    if (expected.icon && box.icon != *expected.icon) {
        return ::testing::AssertionFailure()
               << "the box's icon is " << iconName(box.icon) << ", not " << iconName(*expected.icon);
    }
    if (expected.title && box.title != *expected.title) {
        return ::testing::AssertionFailure() << "the box's title is \"" << box.title.toStdString() << "\", not \""
                                             << expected.title->toStdString() << "\"";
    }
    if (expected.buttons && box.buttons != *expected.buttons) {
        return ::testing::AssertionFailure()
               << "the box's buttons are " << buttonsName(box.buttons) << ", not " << buttonsName(*expected.buttons);
    }
    if (expected.defaultButton && box.defaultButton != *expected.defaultButton) {
        return ::testing::AssertionFailure() << "the box's default button is " << answerName(box.defaultButton)
                                             << ", not " << answerName(*expected.defaultButton);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ShowedOneBox(const ExpectedBox& expected)
{
    const QList<MsgBox::Message>& shown = Boxes::shown();
    // No box and two boxes both fail here, and the message joins every shown text with " | " so
    // the failure shows what did appear.
    if (shown.size() != 1) {
        return ::testing::AssertionFailure()
               << shown.size()
               << " boxes shown instead of one: " << Boxes::texts().join(QStringLiteral(" | ")).toStdString();
    }
    return BoxIs(shown.first(), expected);
}

} // namespace TestSupport
