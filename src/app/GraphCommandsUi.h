#pragma once

// Registers the commands of View > Graphs and File > Print > Graph.
void RegisterGraphCommands();
