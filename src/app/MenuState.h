#pragma once

#include <QString>

namespace basLogGlobals {

// Keeps the main window's menus and toolbar in step with the window in front.
void SetMenuState(const QString& windowName);

} // namespace basLogGlobals
