/*
 * Binds two Tools menu command names to handlers that open the course handicap and rating/slope
 * calculator windows.
 */
#include "app/CalculatorCommandsUi.h"

#include "courses/ui/frmHdcpCalculator.h"
#include "courses/ui/frmRSCalculator.h"
#include "ui/Commands.h"

// Tools > Course Handicap Calculator, Tools > Rating/Slope Calculator.
void RegisterCalculatorCommands()
{
    Commands::set(QStringLiteral("mnuToolsCourseHdcpCalculator"), [] { frmHdcpCalculator::Open(); });
    Commands::set(QStringLiteral("mnuToolsRSCalculator"), [] { frmRSCalculator::Open(); });
}
