#pragma once

class QComboBox;

// Drop-down lists of names (courses, tees) that show the whole name.
namespace DropDown {

// The list grows to its longest entry from `minimum` pixels, and gives way
// again, down to `minimum`, when its window has less room; its popup is always
// wide enough for the longest entry.
void fitEntries(QComboBox* list, int minimum);

} // namespace DropDown
