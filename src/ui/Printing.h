#pragma once

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QString>

// The printer every printout uses: the one chosen in File > Print Setup for
// the rest of the run, else the system's default printer, else none.
namespace Printing {

// Null when there is no printer at all (no default and none chosen). Every
// printout gets its printer here: when the printer chosen in Print Setup
// writes a PDF file, the first call of each printout asks where to save it.
QPrinter* printer();
// Takes over the printer chosen in Print Setup (or by a test: a PDF file printer).
void setPrinter(QPrinter* printer);
// Forgets a chosen printer (tests).
void reset();
// Shows the print-setup dialog; the choice becomes the printer for the rest of the run.
// It sets up the printer only: OK and Cancel, no copies and no page ranges.
void printSetup();
// The sentence that follows a message saying there is no printer: how to
// print to a PDF file instead.
QString pdfAdvice();

// The printer Print Setup chooses. Writing a PDF file, it keeps one printout
// from replacing the last: each printout asks where to save (the save dialog
// offers the last name and asks before replacing a file), and once the file
// is written the status bar says where it went. A printout that is cancelled
// in the dialog is drawn to nowhere. Other output is left as it is.
class ChosenPrinter : public QPrinter {
public:
    ChosenPrinter();
    // Asks for the file of a new printout; nothing while one is being drawn
    // or when a printout that has not begun yet has its answer already.
    void prepare();
    // The file last chosen, offered next (else the printer's own output file).
    QString lastName() const;
    // The file to offer the first printout: the last one of the printer this one replaces.
    void offer(const QString& name);

protected:
    QPaintEngine* paintEngine() const override;

private:
    QString m_lastName;
    QString m_target;             // this printout's file; empty when cancelled
    bool m_answered = false;      // the current printout has its file
    mutable bool m_begun = false; // and has begun drawing
};

// The least margin a printout keeps on each side: most printers cannot print
// nearer the edge of the paper.
constexpr double kLeastMarginPoints = 18; // a quarter inch

// One printout on the printer, from its beginning to its end. It begins with
// the printer's margins set so that a printout drawn inside its page rectangle
// lies within the printable area and is centred on the paper: left and right
// alike, top and bottom alike, each at least the device's own minimum and
// kLeastMarginPoints. The painter then draws in the printer's own coordinates,
// whatever the printout before it drew. When the printout ends, however it
// ends, the printer gets back the page settings it had before (those chosen in
// Print Setup): how a printout places itself is its own affair. Every printout
// runs as a Job.
class Job {
public:
    explicit Job(QPrinter* printer);
    ~Job();
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    // False when there is no printer or it cannot begin.
    bool begin();
    QPainter& painter() { return m_painter; }
    // Ends the document; false when the printer failed.
    bool end();

private:
    void restoreSettings();

    QPrinter* m_printer;
    QPageLayout m_settings;
    QPainter m_painter;
};

} // namespace Printing
