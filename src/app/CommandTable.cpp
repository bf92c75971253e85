#include "app/CommandTable.h"

#include "app/CalculatorCommandsUi.h"
#include "app/CourseCommandsUi.h"
#include "app/DatabaseCommands.h"
#include "app/GolferCommandsUi.h"
#include "app/GraphCommandsUi.h"
#include "app/MDIForm1.h"
#include "app/ScoreCommandsUi.h"
#include "app/ScoreDetailsCommandsUi.h"
#include "app/ScorecardCommandsUi.h"
#include "app/StatsCommandsUi.h"
#include "app/Views.h"

// Each part of the program has the commands it owns registered here; the
// program's start calls them all once.
void RegisterAllCommands(MDIForm1& window)
{
    RegisterMainWindowCommands(window);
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
