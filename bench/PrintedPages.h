#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;

// What the pages of a PDF printout show, read back from the file with
// poppler's tools (untimed): each run of text with its place, face and size,
// and each line, box and filled area as a plain path with its pen or fill.
// Units are points from the top left corner of the paper.
namespace PrintedPages {

struct Text {
    QPointF baseline; // where the run starts, on its baseline
    QString text;
    double points = 10;
    bool bold = false;
    bool italic = false;
    QString family;
    QColor color = Qt::black;
    double angle = 0; // degrees, clockwise
};

struct Shape {
    QPainterPath path; // already in page points
    QPen pen = Qt::NoPen;
    QBrush brush = Qt::NoBrush;
};

struct Page {
    QSizeF paper;
    QList<Text> texts;
    QList<Shape> shapes;
};

// Runs of text are the words pdftotext places, joined where they follow one
// another on a line in the same face and size with no more than a blank
// between them (as a printout draws a value); faces and sizes come from
// pdftohtml; shapes from pdftocairo's SVG (the glyph outlines left out).
QList<Page> read(const QString& pdf);

// Draws a page by plain means: its shapes as paths, its runs of text one
// drawText each, on a painter whose unit is the point.
void draw(QPainter& painter, const Page& page);

} // namespace PrintedPages
