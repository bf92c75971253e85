#include "app/Commands.h"

// File > New > Golfer, Tools > Delete > Golfer.
void RegisterGolferCommands() {}
