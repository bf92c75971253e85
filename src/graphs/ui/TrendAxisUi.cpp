#include "graphs/ui/TrendAxisUi.h"

#include "graphs/ChartConfig.h"

#include <QChart>
#include <QGraphicsTextItem>
#include <QHash>
#include <QTextDocument>
#include <QValueAxis>
#include <QXYSeries>

#include <algorithm>
#include <optional>

namespace TrendAxis {

namespace {

// The room the chart gives a number of the axis: the box of its text (a
// document margin of half a pixel around it) and four pixels above and below.
// A number with less room is cut to "...".
double labelRoom(const QFont& font)
{
    // Measured once a font: every fitting asks.
    static QHash<QString, double> rooms;
    const QString key = font.key();
    if (const auto known = rooms.constFind(key); known != rooms.cend())
        return *known;
    QGraphicsTextItem probe;
    probe.document()->setDocumentMargin(0.5);
    probe.setFont(font);
    probe.setPlainText(QStringLiteral("0123456789"));
    const double room = probe.boundingRect().height() + 2 * 4.0;
    rooms.insert(key, room);
    return room;
}

struct Scale {
    double minimum = 0;
    double maximum = 0;
    int divisions = 1;
    double reach = 0; // how far a point's marker reaches from its centre, in pixels
    double unit() const { return (maximum - minimum) / divisions; }
};

// What the numbered axis shows on a plot area of that height: the scale with
// the air that puts its lowest and highest line a marker's reach inside the
// plot area, and a number every stride of lines. Nothing when the plot area
// has no room yet.
struct Numbering {
    double low = 0;
    double high = 0;
    double interval = 0;
};

std::optional<Numbering> numberingOf(const QValueAxis* numbered, const Scale& s, double height)
{
    if (height <= 2 * s.reach + 1)
        return std::nullopt;
    const double air = s.reach * (s.maximum - s.minimum) / (height - 2 * s.reach);
    const int stride = ChartConfig::LabelStride(s.divisions, height - 2 * s.reach, labelRoom(numbered->labelsFont()));
    return Numbering{s.minimum - air, s.maximum + air, stride * s.unit()};
}

// Sets an axis's range and interval in the order that never gives it more
// lines than it has before or after: the toolkit makes a text for every line
// of a numbered axis at once, so even a moment of a wide range at the narrow
// interval of another scale costs a text for each of its many lines.
void setTicks(QValueAxis* a, double low, double high, double interval)
{
    const bool fewerFirst = interval >= a->tickInterval();
    if (fewerFirst && !qFuzzyCompare(a->tickInterval(), interval))
        a->setTickInterval(interval);
    if (!qFuzzyCompare(a->min(), low) || !qFuzzyCompare(a->max(), high))
        a->setRange(low, high);
    if (!fewerFirst)
        a->setTickInterval(interval);
}

// Sets the air and the numbering for a plot area of that height.
void fit(QValueAxis* numbered, const Scale& s, double height)
{
    if (const auto n = numberingOf(numbered, s, height))
        setTicks(numbered, n->low, n->high, n->interval);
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
    // A format without a number gives every line an empty text: hidden labels
    // are still made and measured for every line at every change of the scale,
    // which costs more than the rest of the chart's drawing.
    ruled->setLabelFormat(QStringLiteral(" "));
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
    QValueAxis* ruled = nullptr;
    for (QAbstractSeries* a : chart->series()) {
        if ((series = qobject_cast<const QXYSeries*>(a)))
            break;
    }
    for (QAbstractAxis* a : chart->axes(Qt::Vertical)) {
        if (auto* v = qobject_cast<QValueAxis*>(a); v && v != numbered)
            ruled = v;
    }
    const Scale s = scaleOf(trend, series);
    // The scale is kept first: a change of the range lays the chart out again
    // at once, and the fitting that follows must fit the new scale, not pull
    // the axes back to the old one.
    remember(numbered, s);
    const Numbering n =
        numberingOf(numbered, s, chart->plotArea().height()).value_or(Numbering{s.minimum, s.maximum, s.unit()});
    // The ruled axis takes the numbered one's range (they share the series),
    // so its interval changes before or after that range, whichever keeps its
    // lines fewer.
    numbered->setTickAnchor(s.minimum);
    if (ruled) {
        ruled->setTickAnchor(s.minimum);
        if (s.unit() >= ruled->tickInterval())
            ruled->setTickInterval(s.unit());
    }
    setTicks(numbered, n.low, n.high, n.interval);
    if (ruled) {
        if (!qFuzzyCompare(ruled->tickInterval(), s.unit()))
            ruled->setTickInterval(s.unit());
        if (!qFuzzyCompare(ruled->min(), n.low) || !qFuzzyCompare(ruled->max(), n.high))
            ruled->setRange(n.low, n.high);
    }
    fit(numbered, s, chart->plotArea().height());
}

} // namespace TrendAxis
