#include "graphs/ui/ChartDrawingUi.h"

#include "graphs/ui/TrendAxisUi.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QPointer>
#include <QValueAxis>

#include <cmath>

namespace ChartDrawing {

namespace {

// Slice colours from the best result to the worst: greens and blue, then
// warming up to red; grey for a bin of everything else.
const QColor kShades[] = {QColor(0x1b, 0x5e, 0x20), QColor(0x43, 0xa0, 0x47), QColor(0x15, 0x65, 0xc0),
                          QColor(0xf9, 0xa8, 0x25), QColor(0xef, 0x6c, 0x00), QColor(0xc6, 0x28, 0x28)};
const QColor kOther(0x75, 0x75, 0x75);
const QColor kLine(0x15, 0x65, 0xc0);

QValueAxis* axis()
{
    auto* a = new QValueAxis;
    a->setTitleFont(layoutFont(10, true));
    a->setLabelsFont(layoutFont(8));
    a->setMinorTickCount(0);
    a->setLabelFormat(QStringLiteral("%.0f"));
    return a;
}

QChart* newChart()
{
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitleFont(layoutFont(14, true));
    chart->setBackgroundRoundness(0);
    // The theme's background is a gradient from white to white: computed pixel
    // by pixel over the whole chart at every paint, it was the costliest part
    // of painting a chart. Plain white shows the same.
    chart->setBackgroundBrush(QColor(Qt::white));
    return chart;
}

// The two charts a view shows, made once and kept: one for the trends, one for
// the pies. A drawing sets the values of the one it needs, so its items, axes
// and legend are not built again. The chart the view shows belongs to the view
// (its scene deletes it); the other one to this object.
class Charts : public QObject {
public:
    static Charts* of(QChartView* view)
    {
        for (QObject* child : view->children()) {
            if (auto* charts = dynamic_cast<Charts*>(child))
                return charts;
        }
        return new Charts(view);
    }
    ~Charts() override
    {
        for (QChart* chart : {m_line.data(), m_pie.data()}) {
            if (chart && !chart->scene())
                delete chart;
        }
    }

    QChart* line()
    {
        if (!m_line) {
            m_line = newChart();
            m_series = new QLineSeries;
            QPen pen(kLine);
            pen.setWidthF(2.0);
            m_series->setPen(pen);
            m_series->setPointsVisible(true);
            m_series->setMarkerSize(6.0);
            m_line->addSeries(m_series);
            m_line->legend()->hide();
            // The rounds stand side by side, oldest at the left; their order is all the x axis shows.
            m_x = axis();
            // Hidden labels would leave the axis title no room (it shows as "..."):
            // the labels stay, as blanks.
            m_x->setLabelFormat(QStringLiteral(" "));
            m_x->setGridLineVisible(false);
            m_x->setTickCount(2);
            m_line->addAxis(m_x, Qt::AlignBottom);
            m_series->attachAxis(m_x);
        }
        return m_line;
    }

    QChart* pie()
    {
        if (!m_pie) {
            m_pie = newChart();
            m_slices = new QPieSeries;
            m_slices->setPieSize(0.7);
            m_pie->addSeries(m_slices);
            QLegend* legend = m_pie->legend();
            legend->setVisible(true);
            legend->setAlignment(Qt::AlignRight);
            legend->setFont(layoutFont(9));
        }
        return m_pie;
    }

    bool owns(const QChart* chart) const { return chart && (chart == m_line || chart == m_pie); }
    void drawLine(const ChartDescription& d);
    void drawPie(const ChartDescription& d);

private:
    explicit Charts(QChartView* view) : QObject(view)
    {
        // A new drawing changes nearly every item of the chart: the view paints
        // itself whole once, rather than through a clip of every changed item's
        // box (a region of a hundred boxes makes each grid line costly to draw).
        view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    }

    QPointer<QChart> m_line;
    QLineSeries* m_series = nullptr;
    QValueAxis* m_x = nullptr;
    QValueAxis* m_y = nullptr;
    QPointer<QChart> m_pie;
    QPieSeries* m_slices = nullptr;
};

void Charts::drawLine(const ChartDescription& d)
{
    QChart* chart = line();
    chart->setTitle(d.title);
    QList<QPointF> points;
    points.reserve(d.points.size());
    for (int i = 0; i < d.points.size(); ++i)
        points.push_back(QPointF(i + 1, d.points[i]));
    m_series->replace(points);
    const int n = static_cast<int>(d.points.size());
    m_x->setTitleText(d.xTitle);
    m_x->setRange(0.5, n + 0.5);
    if (!m_y) {
        m_y = axis();
        TrendAxis::attach(chart, m_series, m_y, d);
    } else {
        TrendAxis::setScale(chart, m_y, d);
    }
    m_y->setTitleText(d.yTitle);
}

void Charts::drawPie(const ChartDescription& d)
{
    QChart* chart = pie();
    chart->setTitle(d.title);
    // New slices each time: they are few, and a slice keeps no style of a slice
    // before it. They join the series at once, so that the legend makes its
    // markers once rather than all of them again for every slice.
    m_slices->clear();
    QList<QPieSlice*> slices;
    slices.reserve(d.slices.size());
    for (const ChartDescription::Slice& s : d.slices) {
        auto* slice = new QPieSlice(s.label, std::max(0.0, s.value));
        slice->setLabelVisible(s.labelShown);
        slice->setLabelPosition(QPieSlice::LabelOutside);
        slice->setLabelFont(layoutFont(10, true));
        slice->setLabelArmLengthFactor(0.12);
        slice->setColor(s.shade >= 0 && s.shade < static_cast<int>(std::size(kShades)) ? kShades[s.shade] : kOther);
        // A slice of nothing, or of everything, would still draw its border as a spoke.
        if (s.value > 0 && s.value < 100)
            slice->setBorderColor(Qt::white);
        else
            slice->setPen(Qt::NoPen);
        slices.push_back(slice);
    }
    m_slices->append(slices);
    // The legend names the bins; the slices carry their shares.
    const QList<QLegendMarker*> markers = chart->legend()->markers(m_slices);
    for (int i = 0; i < markers.size() && i < d.slices.size(); ++i)
        markers[i]->setLabel(d.slices[i].legend);
}

} // namespace

QFont layoutFont(double points, bool bold)
{
    QFont f = QApplication::font();
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    return f;
}

void Draw(QChartView* view, const ChartDescription& d)
{
    Charts* charts = Charts::of(view);
    QChart* chart = d.kind == ChartDescription::Kind::Line ? charts->line() : charts->pie();
    if (d.kind == ChartDescription::Kind::Line)
        charts->drawLine(d);
    else
        charts->drawPie(d);
    QChart* old = view->chart();
    if (old != chart) {
        view->setChart(chart);
        // The view's first chart is not one of ours.
        if (old && !charts->owns(old))
            delete old;
    }
    // The chart lays itself out now, with its new values and at the view's
    // size, so that the view paints it once rather than before and after.
    if (chart->layout())
        chart->layout()->activate();
}

} // namespace ChartDrawing
