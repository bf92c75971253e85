#pragma once

// Registers the commands of File > New > Golfer and Tools > Delete > Golfer.
void RegisterGolferCommands();
