#include "reports/ui/StatsPrintoutUi.h"

#include "ui/TextPrinter.h"

#include <algorithm>

namespace StatsPrintout {

namespace {

// How far across the page the lines reach at the printer's current size: the
// texts at their columns from the left edge, and the widest centred text.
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

// How far the lines fall short of the page at the printer's current size:
// 1 or more when they fit.
double fitOf(const TextPrinter& p, const TextPrinterBackend& backend, const QList<StatsReport::Line>& lines)
{
    const double width = widthOf(p, lines);
    const double height = lines.size() * p.lineHeight();
    const QSizeF page = backend.pageSize();
    return std::min(width > 0 ? page.width() / width : 1.0, height > 0 ? page.height() / height : 1.0);
}

} // namespace

void PrintLines(TextPrinterBackend& backend, const QList<StatsReport::Line>& lines)
{
    TextPrinter p(backend);
    p.begin();
    // Font measures do not scale quite in proportion, so the size is tried again
    // until the lines fit.
    double size = 10;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const double fit = fitOf(p, backend, lines);
        if (fit >= 1.0 || size <= 4)
            break;
        size = std::max(4.0, size * std::min(fit, 0.99));
        p.setTextSize(size);
    }
    // The columns count from the left edge of the printable area, as in the
    // other printouts, so the report keeps their margins; the title and the
    // date stand centred over the page.
    for (const StatsReport::Line& line : lines) {
        for (const StatsReport::Cell& cell : line.cells) {
            // Texts stand at their columns even where a long one reaches the next.
            p.setCurrentX(line.centred ? p.pageWidth() / 2 - p.textWidth(cell.text) / 2 : p.columnX(cell.column));
            p.print(cell.text);
        }
        p.newLine();
    }
    p.endDoc();
}

} // namespace StatsPrintout
