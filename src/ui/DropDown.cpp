#include "ui/DropDown.h"

#include <QComboBox>

namespace DropDown {

void fitEntries(QComboBox* list, int minimum)
{
    // The box asks for its longest entry; a layout short of room gives it
    // less, down to the minimum. The popup already opens as wide as the
    // longest entry, whatever width the box was given.
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->setMinimumWidth(minimum);
}

} // namespace DropDown
