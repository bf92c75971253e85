#pragma once

#include "graphs/ChartDescription.h"

class QChart;
class QValueAxis;
class QXYSeries;

// The y scale of a trend, on screen and on paper: the scale the description
// fixes, with a grid line at every division. The numbers stand on every line
// when they have room, else on every second, third ... line from the lowest,
// so that they stay readable however small the chart; and the scale keeps a
// few pixels of air beyond its lowest and highest line, so the marker of the
// best and of the worst round shows whole. Both follow the chart's size.
namespace TrendAxis {

// Adds the y axis to the chart and attaches the series (its markers sized) to it. `numbered` is the
// axis that carries the title and the numbers; a second axis, without numbers,
// draws the grid line of every division.
void attach(QChart* chart, QXYSeries* series, QValueAxis* numbered, const ChartDescription& trend);
// Sets the axes attach() added to the scale of another trend (the chart is
// drawn again with them); they keep following the chart's size.
void setScale(QChart* chart, QValueAxis* numbered, const ChartDescription& trend);

} // namespace TrendAxis
