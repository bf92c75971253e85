#include "app/Views.h"

#include "app/Commands.h"

namespace Views {

void ShowCurrentView() {}
void HideCurrentView() {}
void ShowScoreLog() {}

} // namespace Views

void RegisterViewCommands() {}
