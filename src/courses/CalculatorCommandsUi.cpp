#include "app/Commands.h"

// Tools > Course Handicap Calculator, Tools > Rating/Slope Calculator.
void RegisterCalculatorCommands() {}
