#pragma once

#include "ui/MsgBox.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>

namespace TestSupport {

// What a test expects of the one message box shown since the last reset; a
// field left unset is not checked.
struct ExpectedBox {
    QString text{};
    std::optional<MsgBox::Icon> icon{};
    std::optional<QString> title{};
    // The box's text only has to begin with `text` (an error report and its cause).
    bool prefix = false;
    std::optional<MsgBox::Buttons> buttons{};
    std::optional<MsgBox::Answer> defaultButton{};
};

// The box is the expected one: EXPECT_TRUE(BoxIs(Boxes::shown()[1], {.text = kText}));
::testing::AssertionResult BoxIs(const MsgBox::Message& box, const ExpectedBox& expected);

// Exactly one box was shown and it is the expected one:
//     ASSERT_TRUE(ShowedOneBox({.text = kText, .icon = MsgBox::Icon::Critical}));
::testing::AssertionResult ShowedOneBox(const ExpectedBox& expected);

} // namespace TestSupport
