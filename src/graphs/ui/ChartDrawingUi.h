#pragma once

#include "graphs/ChartDescription.h"

class QChartView;
class QFont;

// Draws a chart description on a chart view. A view keeps one chart for the
// trends and one for the pies, with their series, axes and legend, and a
// drawing sets every value the description holds, so nothing of the previous
// chart (a pie's labels, a trend's scale) carries over to the next.
namespace ChartDrawing {

void Draw(QChartView* view, const ChartDescription& description);

// Fonts of the charts and print layouts, sized in pixels of a 96-dpi layout: a
// scaled painter (the printout) then scales the text with everything else.
QFont layoutFont(double points, bool bold = false);

} // namespace ChartDrawing
