#include "reports/ui/StatsPrintoutUi.h"

#include "ui/TextPrinter.h"

#include <algorithm>

namespace StatsPrintout {

namespace {

// How far across the page the lines reach at the printer's current size: the
// texts at their columns from the left margin, and the widest centred text.
double widthOf(const TextPrinter& p, const QList<StatsReport::Line>& lines)
{
    double width = 0;
    for (const StatsReport::Line& line : lines) {
        for (const StatsReport::Cell& cell : line.cells) {
            const double from = line.centred ? 0 : p.columnX(cell.column);
            width = std::max(width, from + p.textWidth(cell.text));
        }
    }
    return width;
}

// How far the lines fall short of the room between the margins (`across`) and
// of the page's height at the printer's current size: 1 or more when they fit.
double fitOf(const TextPrinter& p, const TextPrinterBackend& backend, const QList<StatsReport::Line>& lines,
             double across)
{
    const double width = widthOf(p, lines);
    const double height = lines.size() * p.lineHeight();
    const QSizeF page = backend.pageSize();
    return std::min(width > 0 ? std::max(across, 0.0) / width : 1.0, height > 0 ? page.height() / height : 1.0);
}

} // namespace

void PrintLines(TextPrinterBackend& backend, const QList<StatsReport::Line>& lines)
{
    TextPrinter p(backend);
    p.begin();
    // The margins of the score log printout, whose columns are those of the
    // 10-point text: they stay as they are when the report shrinks.
    const double margin = p.margin();
    const double across = p.pageWidth() - 2 * margin;
    // Font measures do not scale quite in proportion, so the size is tried again
    // until the lines fit.
    double size = 10;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const double fit = fitOf(p, backend, lines, across);
        if (fit >= 1.0 || size <= 4)
            break;
        size = std::max(4.0, size * std::min(fit, 0.99));
        p.setTextSize(size);
    }
    // The columns count from the left margin, as the score log's do; the title
    // and the date stand centred over the page, and so between the margins.
    for (const StatsReport::Line& line : lines) {
        for (const StatsReport::Cell& cell : line.cells) {
            // Texts stand at their columns even where a long one reaches the next.
            p.setCurrentX(line.centred ? p.pageWidth() / 2 - p.textWidth(cell.text) / 2
                                       : margin + p.columnX(cell.column));
            p.print(cell.text);
        }
        p.newLine();
    }
    p.endDoc();
}

} // namespace StatsPrintout
