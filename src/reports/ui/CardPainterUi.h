#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <functional>

class QPainter;
class QPrinter;

// Drawing a card layout (a printed scorecard) as text and lines. A layout is
// designed in twips (1/1440 inch) at the size of its printed area and is
// printed as one page, scaled to fit the printable area, never enlarged.
namespace CardPainter {

// A font of the layout: its size in points, expressed in twips so that it
// scales with the drawing.
QFont font(double points, bool bold = false);

// Text in a rectangle, on one line, shrunk to fit its width when it is longer;
// direction controls in it show as PlainText::shown() shows them.
void text(QPainter& p, const QRectF& rect, const QString& text, Qt::Alignment align, const QFont& font);
// A caption followed by a line to write on, or by a value.
void field(QPainter& p, const QPointF& at, double captionWidth, double lineWidth, const QString& caption,
           const QString& value, const QFont& captionFont, const QFont& valueFont);

// A ruled grid: column widths, equal rows; a heavier frame around it.
class Grid {
public:
    Grid(const QPointF& topLeft, QVector<double> columnWidths, int rows, double rowHeight);
    QRectF cell(int row, int column) const;
    QRectF bounds() const;
    void draw(QPainter& p) const;
    // A box's value as the printed labels hold it: right-aligned, a little inside the box.
    void value(QPainter& p, int row, int column, const QString& text, const QFont& font,
               Qt::Alignment align = Qt::AlignRight) const;

private:
    QPointF m_topLeft;
    QVector<double> m_columns;
    int m_rows;
    double m_rowHeight;
};

// Where a layout of that design size stands on a page: centred across its
// width, at its top, scaled down to fit both ways (never enlarged). The
// page rectangle and the result are in device pixels at `dotsPerInch`.
QRectF placeOnPage(const QSizeF& designTwips, const QRectF& page, double dotsPerInch);

// Prints one page on the program's printer (Printing::printer()). Throws
// PrintError when there is no printer or it cannot print.
void printPage(const QSizeF& designTwips, const std::function<void(QPainter&)>& paint);

// Runs a print under the hourglass; a failure shows the common error report.
// Returns whether it printed.
bool printReporting(const std::function<void()>& print);

} // namespace CardPainter
