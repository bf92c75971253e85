#pragma once

#include "reports/StatsReport.h"

#include <QList>

class TextPrinterBackend;

namespace StatsPrintout {

// Prints the report's lines as one page, within the margins of the score log
// printout (TextPrinter::margin() of the 10-point text, on either side): at 10
// points when they fit between them, else in the largest smaller size that
// does. Column 1 stands at the left margin; the title and the date stand
// centred over the page. Throws PrintError.
void PrintLines(TextPrinterBackend& backend, const QList<StatsReport::Line>& lines);

} // namespace StatsPrintout
