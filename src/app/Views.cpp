#include "app/Views.h"

#include "app/Commands.h"

namespace Views {

void ShowCurrentView() {}
void HideCurrentView() {}
void ShowScoreLog() {}
void RequeryScoreLog() {}
CourseAndTees SelectedCourseAndTees(CourseCommand) { return {}; }

} // namespace Views

void RegisterViewCommands() {}
