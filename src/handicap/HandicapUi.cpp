#include "handicap/HandicapUi.h"

namespace basLogGlobals {

void UpdateHandicap() {}
void ShowHandicap() {}
void SetHomeCourseName(const QString&) {}

} // namespace basLogGlobals
