#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

class QFont;
class QPainter;
class QPen;

// Paints a print layout designed in its own units onto a page: everything is
// scaled by one factor so the layout fits the area whole, centred across it
// and from its top. Text stays text and lines stay lines (nothing is
// rasterised), so a printout is sharp and small.
class LayoutCanvas {
public:
    LayoutCanvas(QPainter& painter, const QRectF& area, const QSizeF& design);

    double scale() const { return m_scale; }
    // A point or a rectangle of the layout on the page.
    QPointF map(const QPointF& p) const;
    QRectF map(const QRectF& r) const;

    // Text in a rectangle (Qt alignment flags); a text too wide for it is shortened with "...".
    // Direction controls in it show as PlainText::shown() shows them.
    void text(const QRectF& r, int alignment, const QString& text, double size, bool bold = false);
    void line(const QPointF& from, const QPointF& to, double width);
    // A ruled box with its value right-aligned inside.
    void box(const QRectF& r, const QString& value, double size, bool bold);
    // A frame with its title set into the top edge.
    void frame(const QRectF& r, const QString& title);
    // A check box centred in a rectangle, ticked when checked.
    void checkBox(const QRectF& r, bool checked);

    // A ruled table: column widths and row heights from its top-left corner;
    // the first row is shaded as a heading.
    struct Table {
        double left = 0;
        double top = 0;
        QVector<double> columns;
        QVector<double> rows;
        QRectF cell(int row, int column) const;
    };
    void table(const Table& t);

private:
    QFont font(double size, bool bold) const;
    // A black pen of a width in layout units.
    QPen pen(double width) const;

    QPainter& m_painter;
    double m_scale = 1;
    QPointF m_origin;
};
