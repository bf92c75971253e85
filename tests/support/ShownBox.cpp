#include "support/ShownBox.h"

#include "support/TestSupport.h"

namespace TestSupport {

namespace {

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

} // namespace

::testing::AssertionResult ShowedOneBox(const ExpectedBox& expected)
{
    const QList<MsgBox::Message>& shown = Boxes::shown();
    if (shown.size() != 1) {
        return ::testing::AssertionFailure()
               << shown.size()
               << " boxes shown instead of one: " << Boxes::texts().join(QStringLiteral(" | ")).toStdString();
    }
    const MsgBox::Message& box = shown.first();
    const bool textFits = expected.prefix ? box.text.startsWith(expected.text) : box.text == expected.text;
    if (!textFits) {
        return ::testing::AssertionFailure()
               << "the box says \"" << box.text.toStdString() << "\", not "
               << (expected.prefix ? "text beginning \"" : "\"") << expected.text.toStdString() << "\"";
    }
    if (expected.icon && box.icon != *expected.icon) {
        return ::testing::AssertionFailure()
               << "the box's icon is " << iconName(box.icon) << ", not " << iconName(*expected.icon);
    }
    if (expected.title && box.title != *expected.title) {
        return ::testing::AssertionFailure() << "the box's title is \"" << box.title.toStdString() << "\", not \""
                                             << expected.title->toStdString() << "\"";
    }
    return ::testing::AssertionSuccess();
}

} // namespace TestSupport
