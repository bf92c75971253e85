#pragma once

// Registers the commands of File > New > Score, Edit > Score and Tools > Delete > Score.
void RegisterScoreCommands();
