#pragma once

// Registers the commands of Tools > Course Handicap Calculator and Tools > Rating/Slope Calculator.
void RegisterCalculatorCommands();
