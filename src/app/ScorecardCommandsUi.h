#pragma once

// Registers the commands of the Ultimate Scorecard view and the printed scorecards.
void RegisterScorecardCommands();
