#include "graphs/ChartDrawingUi.h"

#include "graphs/TrendAxisUi.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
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

QValueAxis* axis(const QString& title)
{
    auto* a = new QValueAxis;
    a->setTitleText(title);
    a->setTitleFont(layoutFont(10, true));
    a->setLabelsFont(layoutFont(8));
    a->setMinorTickCount(0);
    a->setLabelFormat(QStringLiteral("%.0f"));
    return a;
}

void drawLine(QChart* chart, const ChartDescription& d)
{
    auto* series = new QLineSeries;
    for (int i = 0; i < d.points.size(); ++i)
        series->append(i + 1, d.points[i]);
    QPen pen(kLine);
    pen.setWidthF(2.0);
    series->setPen(pen);
    series->setPointsVisible(true);
    series->setMarkerSize(6.0);
    chart->addSeries(series);
    chart->legend()->hide();

    // The rounds stand side by side, oldest at the left; their order is all the x axis shows.
    QValueAxis* x = axis(d.xTitle);
    const int n = static_cast<int>(d.points.size());
    x->setRange(0.5, n + 0.5);
    // Hidden labels would leave the axis title no room (it shows as "..."):
    // the labels stay, as blanks.
    x->setLabelFormat(QStringLiteral(" "));
    x->setGridLineVisible(false);
    x->setTickCount(2);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    TrendAxis::attach(chart, series, axis(d.yTitle), d);
}

void drawPie(QChart* chart, const ChartDescription& d)
{
    auto* series = new QPieSeries;
    series->setPieSize(0.7);
    for (int i = 0; i < d.slices.size(); ++i) {
        const ChartDescription::Slice& s = d.slices[i];
        QPieSlice* slice = series->append(s.label, std::max(0.0, s.value));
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
    }
    chart->addSeries(series);
    QLegend* legend = chart->legend();
    legend->setVisible(true);
    legend->setAlignment(Qt::AlignRight);
    legend->setFont(layoutFont(9));
    // The legend names the bins; the slices carry their shares.
    const QList<QLegendMarker*> markers = legend->markers(series);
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
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(d.title);
    chart->setTitleFont(layoutFont(14, true));
    chart->setBackgroundRoundness(0);
    if (d.kind == ChartDescription::Kind::Line)
        drawLine(chart, d);
    else
        drawPie(chart, d);
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
}

} // namespace ChartDrawing
