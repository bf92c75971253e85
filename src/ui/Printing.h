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

} // namespace Printing
