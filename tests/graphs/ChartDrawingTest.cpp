#include "graphs/ui/ChartDrawingUi.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPaintEvent>
#include <QPieSeries>
#include <QPieSlice>
#include <QPointer>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

ChartDescription trend(const QString& title, QVector<double> points, int low, int high, int divisions)
{
    ChartDescription d;
    d.kind = ChartDescription::Kind::Line;
    d.title = title;
    d.points = std::move(points);
    d.xTitle = QStringLiteral("From 1/2/2024 to 1/4/2024 (%1 rounds)").arg(d.points.size());
    d.yTitle = QStringLiteral("Score");
    d.yMinimum = low;
    d.yMaximum = high;
    d.majorDivisions = divisions;
    return d;
}

ChartDescription pie(const QString& title, const QVector<std::pair<QString, double>>& slices)
{
    ChartDescription d;
    d.kind = ChartDescription::Kind::Pie;
    d.title = title;
    for (const auto& [legend, value] : slices) {
        ChartDescription::Slice s;
        s.legend = legend;
        s.value = value;
        s.empty = value <= 0;
        s.labelShown = value >= 10;
        s.label = QStringLiteral("%1%").arg(value, 0, 'f', 1);
        d.slices.push_back(s);
    }
    return d;
}

QValueAxis* axis(QChart* chart, Qt::Alignment side)
{
    const auto axes = chart->axes(side == Qt::AlignBottom ? Qt::Horizontal : Qt::Vertical);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
}

// The y axis that draws a line at every division of the scale.
QValueAxis* ruled(QChart* chart)
{
    for (QAbstractAxis* a : chart->axes(Qt::Vertical)) {
        if (auto* v = qobject_cast<QValueAxis*>(a); v && v->isGridLineVisible())
            return v;
    }
    return nullptr;
}

// One chart for the trends and one for the pies serve every drawing: what a
// drawing shows is exactly its description, whatever was drawn before.
TEST(ChartDrawing, EachKindKeepsItsChartAndShowsOnlyTheLatestDescription)
{
    QChartView view;
    view.resize(900, 560);

    ChartDrawing::Draw(&view, trend(QStringLiteral("18 Hole Scoring Trend"), {85, 92, 78}, 78, 92, 14));
    const QPointer<QChart> line = view.chart();
    const QPointer<QLineSeries> series = qobject_cast<QLineSeries*>(line->series().value(0));
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->points(), (QList<QPointF>{{1, 85}, {2, 92}, {3, 78}}));
    ASSERT_NE(ruled(line), nullptr);
    // From 78 to 92 with a line at every unit (and a little air beyond).
    EXPECT_EQ(ruled(line)->tickAnchor(), 78);
    EXPECT_EQ(ruled(line)->tickInterval(), 1);
    EXPECT_NEAR(ruled(line)->min(), 78, 0.5);
    EXPECT_NEAR(ruled(line)->max(), 92, 0.5);
    EXPECT_EQ(axis(line, Qt::AlignLeft)->titleText(), QStringLiteral("Score"));
    EXPECT_EQ(axis(line, Qt::AlignBottom)->titleText(), QStringLiteral("From 1/2/2024 to 1/4/2024 (3 rounds)"));
    EXPECT_FALSE(line->legend()->isVisible());

    ChartDrawing::Draw(&view, pie(QStringLiteral("Par 4 Scoring Breakdown"),
                                  {{"Birdies", 5}, {"Pars", 50}, {"Bogeys", 40}, {"Others", 5}}));
    const QPointer<QChart> pieChart = view.chart();
    EXPECT_NE(pieChart, line);
    EXPECT_EQ(pieChart->title(), QStringLiteral("Par 4 Scoring Breakdown"));
    const QPointer<QPieSeries> slices = qobject_cast<QPieSeries*>(pieChart->series().value(0));
    ASSERT_NE(slices, nullptr);
    ASSERT_EQ(slices->count(), 4);
    EXPECT_EQ(slices->slices()[1]->value(), 50);
    EXPECT_FALSE(slices->slices()[0]->isLabelVisible());
    EXPECT_TRUE(slices->slices()[1]->isLabelVisible());
    EXPECT_EQ(pieChart->legend()->markers(slices)[2]->label(), QStringLiteral("Bogeys"));

    // Another trend: the same chart object, with nothing left of the first trend.
    ChartDrawing::Draw(&view, trend(QStringLiteral("Back 9 Putting Trend"), {15, 17}, 15, 17, 2));
    ASSERT_TRUE(line && series) << "the trends' chart was made again";
    EXPECT_EQ(view.chart(), line);
    EXPECT_EQ(line->title(), QStringLiteral("Back 9 Putting Trend"));
    EXPECT_EQ(series->points(), (QList<QPointF>{{1, 15}, {2, 17}}));
    EXPECT_EQ(ruled(line)->tickAnchor(), 15);
    EXPECT_NEAR(ruled(line)->min(), 15, 0.5);
    EXPECT_NEAR(ruled(line)->max(), 17, 0.5);
    EXPECT_EQ(line->axes(Qt::Vertical).size(), 2);
    EXPECT_EQ(axis(line, Qt::AlignBottom)->max(), 2.5);
    EXPECT_EQ(line->series().size(), 1);

    // A pie of fewer slices after one of more: only its own slices and legend.
    ChartDrawing::Draw(&view, pie(QStringLiteral("Front 9 Scoring Breakdown"),
                                  {{"Scores 40 and above    ", 66.7}, {"Scores under 40", 33.3}}));
    ASSERT_TRUE(pieChart && slices) << "the pies' chart was made again";
    EXPECT_EQ(view.chart(), pieChart);
    EXPECT_EQ(pieChart->series().size(), 1);
    ASSERT_EQ(slices->count(), 2);
    const auto markers = pieChart->legend()->markers(slices);
    ASSERT_EQ(markers.size(), 2);
    EXPECT_EQ(markers[0]->label(), QStringLiteral("Scores 40 and above    "));
    EXPECT_EQ(markers[1]->label(), QStringLiteral("Scores under 40"));
    EXPECT_EQ(slices->slices()[0]->label(), QStringLiteral("66.7%"));
}

} // namespace

namespace {

// A trend far below the one drawn before it, on a view on screen: the axes
// take the new scale (they once passed the old and the new one back and
// forth between them without end).
TEST(ChartDrawing, ATrendOnAScaleFarFromTheOneBeforeTakesItsOwnScale)
{
    QChartView view;
    view.resize(900, 560);
    view.show();
    const auto drawn = [&view](const ChartDescription& d) {
        ChartDrawing::Draw(&view, d);
        QCoreApplication::processEvents();
        QValueAxis* lines = ruled(view.chart());
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(lines->tickAnchor(), d.yMinimum) << d.title.toStdString();
        EXPECT_NEAR(lines->min(), d.yMinimum, 0.5) << d.title.toStdString();
        EXPECT_NEAR(lines->max(), d.yMaximum, 0.5) << d.title.toStdString();
    };
    drawn(trend(QStringLiteral("18 Hole Scoring Trend"), {95, 113, 87}, 87, 113, 13));
    drawn(trend(QStringLiteral("18 Hole Penalty Trend"), {0, 4, 1}, 0, 4, 4));
    drawn(trend(QStringLiteral("18 Hole Scoring Trend"), {95, 113, 87}, 87, 113, 13));
    drawn(trend(QStringLiteral("Greens in Regulation Trend"), {-20, -5}, -20, -5, 15));
}

} // namespace

namespace {

// Counts the paint events of a widget and keeps the region of the last one.
class Paints : public QObject {
public:
    int count = 0;
    QRegion last;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++count;
            last = static_cast<QPaintEvent*>(event)->region();
        }
        return QObject::eventFilter(watched, event);
    }
};

// A new drawing on a view that shows a chart already: the view paints once,
// whole, as it paints a chart just set (a clip of every changed item's box made
// each grid line costly to draw).
TEST(ChartDrawing, ADrawingOnAShownChartPaintsTheViewOnceWhole)
{
    QChartView view;
    view.resize(900, 560);
    view.show();
    for (const ChartDescription& d :
         {trend(QStringLiteral("18 Hole Penalty Trend"), {0, 4, 1}, 0, 4, 4),
          pie(QStringLiteral("Putting Breakdown"), {{"1 putt", 20}, {"2 putts", 60}, {"3 putts", 20}})}) {
        ChartDrawing::Draw(&view, d);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        Paints paints;
        view.viewport()->installEventFilter(&paints);
        ChartDrawing::Draw(&view, d.kind == ChartDescription::Kind::Line
                                      ? trend(QStringLiteral("Front 9 Scoring Trend"), {40, 52, 38}, 36, 54, 18)
                                      : pie(QStringLiteral("Par 3 Scoring Breakdown"), {{"Pars", 70}, {"Bogeys", 30}}));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        view.viewport()->removeEventFilter(&paints);
        EXPECT_EQ(paints.count, 1) << d.title.toStdString();
        EXPECT_EQ(paints.last, QRegion(view.viewport()->rect())) << d.title.toStdString();
    }
}

// The lines an axis has at its range and interval, counted from its anchor.
int linesOf(const QValueAxis* a)
{
    if (a->tickInterval() <= 0)
        return 0;
    const double first = std::ceil((a->min() - a->tickAnchor()) / a->tickInterval() - 1e-9);
    const double last = std::floor((a->max() - a->tickAnchor()) / a->tickInterval() + 1e-9);
    return static_cast<int>(last - first) + 1;
}

// From a scale of few lines to one of many and back: at no moment of the
// change has an axis more lines than before or after it (the toolkit makes a
// text for each number at once, so a moment of one scale's range at the other
// one's interval cost a text for each of a hundred lines).
TEST(ChartDrawing, ANewScaleNeverPassesThroughMoreLinesThanEitherScale)
{
    QChartView view;
    view.resize(900, 560);
    view.show();
    const ChartDescription few = trend(QStringLiteral("18 Hole Penalty Trend"), {0, 4, 1}, 0, 4, 4);
    const ChartDescription many = trend(QStringLiteral("Greens in Regulation Trend"), {0, 100, 50}, 0, 100, 10);
    ChartDrawing::Draw(&view, few);
    QCoreApplication::processEvents();
    for (const auto* d : {&many, &few, &many}) {
        std::map<QValueAxis*, int> before;
        std::map<QValueAxis*, int> most;
        for (QAbstractAxis* a : view.chart()->axes(Qt::Vertical)) {
            auto* v = qobject_cast<QValueAxis*>(a);
            ASSERT_NE(v, nullptr);
            before[v] = most[v] = linesOf(v);
            const auto seen = [v, &most] { most[v] = std::max(most[v], linesOf(v)); };
            QObject::connect(v, &QValueAxis::rangeChanged, &view, seen);
            QObject::connect(v, &QValueAxis::tickIntervalChanged, &view, seen);
            QObject::connect(v, &QValueAxis::tickAnchorChanged, &view, seen);
        }
        ChartDrawing::Draw(&view, *d);
        QCoreApplication::processEvents();
        for (auto& [axis, lines] : most) {
            EXPECT_LE(lines, std::max(before[axis], linesOf(axis))) << d->title.toStdString();
            axis->disconnect(&view);
        }
    }
}

} // namespace
