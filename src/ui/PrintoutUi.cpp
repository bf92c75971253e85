/*
 * Helpers that lay out a tabular text printout on a TextPrinter. header prints a centred bold
 * title, the golfer's name, the optional page text and the current handicap, then the column heads
 * and a rule under them. fit hands fitLines the same heads and the rule's end, so the font is
 * sized before the first header. footer ends the document. run executes a body under a busy cursor
 * and Guard::run, on the given back end or on a PainterBackend for the program's printer.
 */
#include "ui/PrintoutUi.h"

#include "common/Format.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "ui/BusyCursor.h"
#include "ui/Guard.h"
#include "ui/MsgBox.h"
#include "ui/Printing.h"
#include "ui/TextPrinter.h"

#include <cmath>

namespace Printout {

void header(TextPrinter& p, const QString& title, const QString& pageText, std::span<const Head> heads,
            int ruleEndColumn)
{
    using namespace basLogGlobals;
    p.setFont(12, true);
    // The title's width is measured in the 12-point bold font. For example, a page 1000 wide and a
    // title 200 wide put the title at x 400.
    const double half = p.textWidth(title) / 2;
    p.newLine();
    p.setCurrentX(p.pageWidth() / 2 - half);
    p.print(title);
    p.newLine();

    p.setFont(10);
    p.newLine();
    cell(p, 10, QStringLiteral("Golfer: ") + gstrFirstName + QLatin1Char(' ') + gstrLastName);
    if (!pageText.isEmpty())
        cell(p, 130, pageText);
    p.newLine();
    cell(p, 10, QStringLiteral("Current ") + Format::handicapText(GolferIndex()));
    p.newLine();

    p.setFont(10, false, false);
    p.newLine();
    for (const Head& h : heads)
        cell(p, h.column, QString::fromLatin1(h.text));
    if (ruleEndColumn > 0)
        p.tab(ruleEndColumn);
    // x is taken before newLine resets it to 0; it is either the end of the last head or
    // ruleEndColumn's position.
    const double ruleEnd = std::round(p.currentX());
    p.newLine();
    p.rule(p.columnX(10), ruleEnd, 2);
    // The rule sits under the heads; the first row keeps clear of it.
    p.skip(0.25);
    p.setFont(10, false, false);
}

void fit(TextPrinter& p, std::span<const Head> heads, int ruleEndColumn, const QList<QList<TextPrinter::Cell>>& values)
{
    QList<TextPrinter::Cell> headLine;
    for (const Head& h : heads)
        headLine.push_back({h.column, QString::fromLatin1(h.text)});
    // An empty cell at the rule's end column makes fitting keep that column on the page too.
    if (ruleEndColumn > 0)
        headLine.push_back({ruleEndColumn, QString()});
    p.fitLines(headLine, values);
}

void cell(TextPrinter& p, int column, const QString& text)
{
    cell(p, TextPrinter::Cell{column, text});
}

void cell(TextPrinter& p, const TextPrinter::Cell& cell)
{
    p.tab(cell.column);
    p.print(cell);
}

void footer(TextPrinter& p)
{
    p.newLine();
    cell(p, 10, Format::footerLine());
    p.newLine();
    p.endDoc();
}

void run(TextPrinterBackend* backend, const std::function<void(TextPrinterBackend&)>& body,
         PainterBackend::Orientation orientation)
{
    BusyCursor busy;
    Guard::run([&] {
        if (backend) {
            body(*backend);
        } else {
            // Printing::printer() may ask here for a PDF file name or return null; in the null
            // case the back end's begin fails.
            PainterBackend painter(Printing::printer(), orientation);
            body(painter);
        }
    });
}

} // namespace Printout
