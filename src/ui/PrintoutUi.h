#pragma once

#include "ui/TextPrinter.h"

#include <QString>

#include <functional>
#include <span>

// What the score log and scoring record printouts share: landscape, a 12-point
// bold title, the golfer and the current handicap, ruled column heads, rows
// of values at columns and a footer line.
namespace Printout {

struct Head {
    int column;
    const char* text;
};

// The header of a page. pageText (e.g. "Page 1 of 2"), when given, stands at
// column 130 of the golfer's line. The rule under the heads runs from column 10
// to ruleEndColumn, or to the end of the last head when that is 0.
void header(TextPrinter& p, const QString& title, const QString& pageText, std::span<const Head> heads,
            int ruleEndColumn = 0);
// Lays the printout out on its page (TextPrinter::fitLines) before its first
// header: the heads on their line, the rule's end, and lines of values that
// stand at their columns.
void fit(TextPrinter& p, std::span<const Head> heads, int ruleEndColumn, const QList<QList<TextPrinter::Cell>>& values);
// A value at a column of the current line.
void cell(TextPrinter& p, int column, const QString& text);
void cell(TextPrinter& p, const TextPrinter::Cell& cell);
// An empty line, the footer line at column 10 and the end of the document.
void footer(TextPrinter& p);

// Runs a printout on the back end given, or on the program's printer, under the
// hourglass; a failure cancels the job and shows the common error report.
void run(TextPrinterBackend* backend, const std::function<void(TextPrinterBackend&)>& body,
         PainterBackend::Orientation orientation = PainterBackend::Orientation::Landscape);

} // namespace Printout
