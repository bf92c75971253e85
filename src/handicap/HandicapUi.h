#pragma once

#include <QString>

namespace basLogGlobals {

// Recomputes the current golfer's index, stores it, shows it and re-reads the score log.
void UpdateHandicap();
// Shows the current golfer's index in the status bar.
void ShowHandicap();
// Stores a course as the current golfer's home course.
void SetHomeCourseName(const QString& courseName);

} // namespace basLogGlobals
