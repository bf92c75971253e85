#pragma once

#include "graphs/ChartDescription.h"

#include <QString>
#include <QVector>

// The rules the chart builders share: the y scale of a trend and the filling
// of a pie from bin counts.
namespace ChartConfig {

// True when n has no divisor from 2 to n - 1.
bool IsPrime(int n);

// The fixed y scale of a trend whose drawn values run from min to max.
struct TrendScale {
    int minimum = 0;
    int maximum = 0;
    int majorDivisions = 0;
};
TrendScale SetTrendAxes(int min, int max);

// Every how many grid lines of a trend's y scale carry their number, so that
// numbers each needing labelRoom stand apart on an axis axisLength long (both
// in pixels): 1 when every line has room, else the least stride that gives
// each numbered line its room, counted from the lowest line. The scale and its
// grid lines stay as they are; only the numbering thins out.
int LabelStride(int divisions, double axisLength, double labelRoom);

// A bin of a pie: its legend text and how many items fell in it.
struct PieBin {
    QString legend;
    int count = 0;
    int shade = -1; // from the best result (0) to the worst (5); -1 for everything else
};

// The slices of a pie from its bins and the total they share: each non-empty
// slice shows its share to one decimal, the last non-empty one the remainder
// (never below zero); with two or more small slices (showing under 10) their
// values move from the labels into the legend.
QVector<ChartDescription::Slice> FillPie(const QVector<PieBin>& bins, int total);

// Whether at least two slices of non-empty bins show a value under 10.
bool TwoSmallSlices(const QVector<ChartDescription::Slice>& slices);

// Labels the slices: the share of the whole pie outside each slice, or, for a
// small slice of a pie with small slices in its legend, in the legend text.
void SetPieLabels(QVector<ChartDescription::Slice>& slices, bool smallSlicesInLegend);

} // namespace ChartConfig
