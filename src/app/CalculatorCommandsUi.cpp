#include "app/CalculatorCommandsUi.h"

#include "courses/frmHdcpCalculator.h"
#include "courses/frmRSCalculator.h"
#include "ui/Commands.h"

// Tools > Course Handicap Calculator, Tools > Rating/Slope Calculator.
void RegisterCalculatorCommands()
{
    Commands::set(QStringLiteral("mnuToolsCourseHdcpCalculator"), [] { frmHdcpCalculator::Open(); });
    Commands::set(QStringLiteral("mnuToolsRSCalculator"), [] { frmRSCalculator::Open(); });
}
