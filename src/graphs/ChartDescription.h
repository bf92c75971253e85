#pragma once

#include <QString>
#include <QVector>

// What a chart shows, as plain values: the graph view and its print layout draw
// the same description, each on a chart built afresh.
struct ChartDescription {
    enum class Kind { Line, Pie };

    // One slice of a pie.
    struct Slice {
        QString legend; // the legend text, trailing blanks included
        // Where the bin stands from the best result (0) to the worst (5); -1 for
        // a bin of everything else. The drawing colours slices by it.
        int shade = -1;
        bool empty = true;       // no item fell in the bin
        QString data;            // the slice's value as written: "0" for an empty bin, else one decimal
        double value = 0;        // the value drawn
        bool labelShown = false; // the percentage label stands outside the slice
        QString label;           // that label: the share of the whole pie, e.g. "12.5%"
    };

    Kind kind = Kind::Line;
    QString title;
    // The chart's query found nothing: the message takes the chart's place.
    bool noData = false;

    // Line charts: one point per round drawn, oldest first, at x = 1, 2, ...
    QVector<double> points;
    QString xTitle;
    QString yTitle;
    int yMinimum = 0;
    int yMaximum = 0;
    int majorDivisions = 0; // divisions of the y axis between minimum and maximum

    // Pies: slices in order.
    QVector<Slice> slices;
};
