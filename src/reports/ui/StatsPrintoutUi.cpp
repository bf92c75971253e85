#include "reports/ui/StatsPrintoutUi.h"

#include "ui/TextPrinter.h"

#include <algorithm>
#include <limits>

namespace StatsPrintout {

namespace {

// Where the lines' ink lies across the page at the printer's current size:
// the texts at columns from left to right, and the widest centred text.
struct Extent {
    double left = std::numeric_limits<double>::max();
    double right = 0;
    double centred = 0;
    double width() const { return std::max(right > left ? right - left : 0.0, centred); }
};

Extent extentOf(const TextPrinter& p, const QList<StatsReport::Line>& lines)
{
    Extent e;
    for (const StatsReport::Line& line : lines) {
        for (const StatsReport::Cell& cell : line.cells) {
            if (line.centred) {
                e.centred = std::max(e.centred, p.textWidth(cell.text));
            } else {
                e.left = std::min(e.left, p.columnX(cell.column));
                e.right = std::max(e.right, p.columnX(cell.column) + p.textWidth(cell.text));
            }
        }
    }
    return e;
}

// How far the lines fall short of the page at the printer's current size:
// 1 or more when they fit.
double fitOf(const TextPrinter& p, const TextPrinterBackend& backend, const QList<StatsReport::Line>& lines)
{
    const double width = extentOf(p, lines).width();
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
    // The columns keep their places to one another, and the block they make
    // stands in the middle of the page, as the centred title does: the margins
    // left and right of the text are alike.
    const Extent e = extentOf(p, lines);
    const double shift = e.right > e.left ? (p.pageWidth() - (e.right - e.left)) / 2 - e.left : 0;
    for (const StatsReport::Line& line : lines) {
        for (const StatsReport::Cell& cell : line.cells) {
            // Texts stand at their columns even where a long one reaches the next.
            p.setCurrentX(line.centred ? p.pageWidth() / 2 - p.textWidth(cell.text) / 2
                                       : p.columnX(cell.column) + shift);
            p.print(cell.text);
        }
        p.newLine();
    }
    p.endDoc();
}

} // namespace StatsPrintout
