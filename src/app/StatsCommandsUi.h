#pragma once

// Registers the commands of View > Statistics and File > Print > Statistics.
void RegisterStatisticsCommands();
