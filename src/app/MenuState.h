#pragma once

#include <QString>

class Session;

namespace MenuState {

// Hands the menus' state the session whose main window it sets, for as long as it lives.
void Connect(Session& session);

} // namespace MenuState

namespace basLogGlobals {

// The name that stands for no child window open: what needs no view is on.
inline constexpr const char* kNoView = "(no view)";

// Keeps the main window's menus and toolbar in step with the window in front.
void SetMenuState(const QString& windowName);
// View > Scoring Record and File > Print > Scoring Record follow whether the
// current golfer has a scoring record (after the score log read its rows).
void SetScoringRecordItems();

} // namespace basLogGlobals
