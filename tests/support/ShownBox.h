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
};

// Exactly one box was shown and it is the expected one:
//     ASSERT_TRUE(ShowedOneBox({.text = kText, .icon = MsgBox::Icon::Critical}));
::testing::AssertionResult ShowedOneBox(const ExpectedBox& expected);

} // namespace TestSupport
