#include "graphs/TrendAxisUi.h"

#include "graphs/ChartConfig.h"

#include <QChart>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QValueAxis>
#include <QXYSeries>

#include <algorithm>

namespace TrendAxis {

namespace {

// The room the chart gives a number of the axis: the box of its text (a
// document margin of half a pixel around it) and four pixels above and below.
// A number with less room is cut to "...".
double labelRoom(const QFont& font)
{
    QGraphicsTextItem probe;
    probe.document()->setDocumentMargin(0.5);
    probe.setFont(font);
    probe.setPlainText(QStringLiteral("0123456789"));
    return probe.boundingRect().height() + 2 * 4.0;
}

struct Scale {
    double minimum = 0;
    double maximum = 0;
    int divisions = 1;
    double reach = 0; // how far a point's marker reaches from its centre, in pixels
    double unit() const { return (maximum - minimum) / divisions; }
};

// Sets the air and the numbering for a plot area of that height.
void fit(QValueAxis* numbered, const Scale& s, double height)
{
    if (height <= 2 * s.reach + 1)
        return;
    // The air, in units of the scale, that puts the lowest and the highest
    // line a marker's reach inside the plot area.
    const double air = s.reach * (s.maximum - s.minimum) / (height - 2 * s.reach);
    if (!qFuzzyCompare(numbered->min(), s.minimum - air) || !qFuzzyCompare(numbered->max(), s.maximum + air))
        numbered->setRange(s.minimum - air, s.maximum + air);
    const int stride = ChartConfig::LabelStride(s.divisions, height - 2 * s.reach, labelRoom(numbered->labelsFont()));
    const double interval = stride * s.unit();
    if (!qFuzzyCompare(numbered->tickInterval(), interval))
        numbered->setTickInterval(interval);
}

Scale scaleOf(const ChartDescription& trend, const QXYSeries* series)
{
    Scale s;
    s.minimum = trend.yMinimum;
    s.maximum = std::max(trend.yMaximum, trend.yMinimum + 1);
    s.divisions = std::max(1, trend.majorDivisions);
    // The toolkit draws a marker with the marker size as its radius; one pixel
    // more keeps the smoothed edge.
    s.reach = series ? series->markerSize() + 1 : 0;
    return s;
}

// Both axes count from the lowest line; the ruled one has a line at every
// division, the numbered one its numbers at every stride.
void setLines(QValueAxis* a, const Scale& s)
{
    a->setTickType(QValueAxis::TicksDynamic);
    a->setTickAnchor(s.minimum);
    a->setTickInterval(s.unit());
    a->setMinorTickCount(0);
    a->setRange(s.minimum, s.maximum);
}

// The scale an axis is set to, kept with it for the fitting when the chart's size changes.
const char* const kMinimum = "trendMinimum";
const char* const kMaximum = "trendMaximum";
const char* const kDivisions = "trendDivisions";
const char* const kReach = "trendReach";

void remember(QValueAxis* numbered, const Scale& s)
{
    numbered->setProperty(kMinimum, s.minimum);
    numbered->setProperty(kMaximum, s.maximum);
    numbered->setProperty(kDivisions, s.divisions);
    numbered->setProperty(kReach, s.reach);
}

Scale remembered(const QValueAxis* numbered)
{
    Scale s;
    s.minimum = numbered->property(kMinimum).toDouble();
    s.maximum = numbered->property(kMaximum).toDouble();
    s.divisions = numbered->property(kDivisions).toInt();
    s.reach = numbered->property(kReach).toDouble();
    return s;
}

} // namespace

void attach(QChart* chart, QXYSeries* series, QValueAxis* numbered, const ChartDescription& trend)
{
    const Scale s = scaleOf(trend, series);
    auto* ruled = new QValueAxis;
    for (QValueAxis* a : {numbered, ruled})
        setLines(a, s);
    numbered->setGridLineVisible(false);
    ruled->setLabelsVisible(false);
    ruled->setLineVisible(false);
    ruled->setTitleVisible(false);
    chart->addAxis(numbered, Qt::AlignLeft);
    chart->addAxis(ruled, Qt::AlignRight);
    series->attachAxis(numbered);
    series->attachAxis(ruled);

    remember(numbered, s);
    fit(numbered, s, chart->plotArea().height());
    QObject::connect(chart, &QChart::plotAreaChanged, numbered,
                     [numbered](const QRectF& area) { fit(numbered, remembered(numbered), area.height()); });
}

void setScale(QChart* chart, QValueAxis* numbered, const ChartDescription& trend)
{
    const QXYSeries* series = nullptr;
    for (QAbstractSeries* a : chart->series()) {
        if ((series = qobject_cast<const QXYSeries*>(a)))
            break;
    }
    const Scale s = scaleOf(trend, series);
    // The scale is kept first: a change of the range lays the chart out again
    // at once, and the fitting that follows must fit the new scale, not pull
    // the axes back to the old one.
    remember(numbered, s);
    for (QAbstractAxis* a : chart->axes(Qt::Vertical)) {
        if (auto* v = qobject_cast<QValueAxis*>(a))
            setLines(v, s);
    }
    fit(numbered, s, chart->plotArea().height());
}

} // namespace TrendAxis
