#pragma once

// Registers the commands of the score details: the popup's View Score Details and File > Print > Score Details.
void RegisterScoreDetailsCommands();
