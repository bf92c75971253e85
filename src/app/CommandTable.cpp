#include "app/Commands.h"

// Each part of the program registers the commands it owns; the main window
// calls them all once.
void RegisterMainWindowCommands(); // app/MDIForm1.cpp
void RegisterDatabaseCommands();   // app/DatabaseCommands.cpp
void RegisterViewCommands();       // app/Views.cpp
void RegisterGolferCommands();     // golfers/GolferCommandsUi.cpp
void RegisterCalculatorCommands(); // courses/CalculatorCommandsUi.cpp
void RegisterCourseCommands();     // courses/CourseCommandsUi.cpp
void RegisterScoreCommands();      // scores/ScoreCommandsUi.cpp
void RegisterScoreDetailsCommands(); // scores/ScoreDetailsCommandsUi.cpp
void RegisterScorecardCommands();  // reports/ScorecardCommandsUi.cpp
void RegisterStatisticsCommands(); // reports/StatsCommandsUi.cpp
void RegisterGraphCommands();      // graphs/GraphCommandsUi.cpp

void Commands::registerAll()
{
    RegisterMainWindowCommands();
    RegisterDatabaseCommands();
    RegisterViewCommands();
    RegisterGolferCommands();
    RegisterCalculatorCommands();
    RegisterCourseCommands();
    RegisterScoreCommands();
    RegisterScoreDetailsCommands();
    RegisterScorecardCommands();
    RegisterStatisticsCommands();
    RegisterGraphCommands();
}
