#pragma once

#include "reports/StatsReport.h"

#include <QList>

class TextPrinterBackend;

namespace StatsPrintout {

// Prints the report's lines as one page: at 10 points when they fit the
// printable area, else in the largest smaller size that does; the columns
// together stand centred across the page. Throws PrintError.
void PrintLines(TextPrinterBackend& backend, const QList<StatsReport::Line>& lines);

} // namespace StatsPrintout
