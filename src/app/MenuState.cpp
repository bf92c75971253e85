#include "app/MenuState.h"

namespace basLogGlobals {

void SetMenuState(const QString&) {}

} // namespace basLogGlobals
