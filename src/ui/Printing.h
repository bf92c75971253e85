#pragma once

class QPrinter;

// The printer every printout uses: the one chosen in File > Print Setup for
// the rest of the run, else the system's default printer, else none.
namespace Printing {

// Null when there is no printer at all (no default and none chosen).
QPrinter* printer();
// Takes over the printer chosen in Print Setup (or by a test: a PDF file printer).
void setPrinter(QPrinter* printer);
// Forgets a chosen printer (tests).
void reset();
// Shows the print-setup dialog; the choice becomes the printer for the rest of the run.
void printSetup();

// The least margin a printout keeps on each side: most printers cannot print
// nearer the edge of the paper.
constexpr double kLeastMarginPoints = 18; // a quarter inch
// Sets the printer's margins so that a printout drawn inside its page
// rectangle lies within the printable area and is centred on the paper:
// left and right alike, top and bottom alike, each at least the device's own
// minimum and kLeastMarginPoints. Every printout calls this before it paints.
void balanceMargins(QPrinter* printer);

} // namespace Printing
