#include "graphs/ChartConfig.h"
#include "graphs/ui/ChartDrawingUi.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A trend of `count` rounds whose values run from low to high and back.
ChartDescription trend(int low, int high, int count = 36)
{
    ChartDescription d;
    d.kind = ChartDescription::Kind::Line;
    d.title = QStringLiteral("18 Hole Scoring Trend");
    d.xTitle = QStringLiteral("From 1/1/2024 to 12/1/2024 (%1 rounds)").arg(count);
    d.yTitle = QStringLiteral("Score");
    for (int i = 0; i < count; ++i)
        d.points << (i % 3 == 0 ? low : i % 3 == 1 ? high : (low + high) / 2);
    const ChartConfig::TrendScale s = ChartConfig::SetTrendAxes(low, high);
    d.yMinimum = s.minimum;
    d.yMaximum = s.maximum;
    d.majorDivisions = s.majorDivisions;
    return d;
}

struct Number {
    int value;
    QRectF box;
};

class TrendAxisTest : public ::testing::Test {
protected:
    void draw(const ChartDescription& d, QSize size)
    {
        m_view.resize(size);
        m_view.show();
        ChartDrawing::Draw(&m_view, d);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    QChart* chart() const { return m_view.chart(); }

    // Every text the chart shows.
    QList<QGraphicsTextItem*> texts() const
    {
        QList<QGraphicsTextItem*> out;
        for (QGraphicsItem* item : m_view.scene()->items()) {
            if (auto* t = dynamic_cast<QGraphicsTextItem*>(item); t && t->isVisible() && !t->toPlainText().isEmpty())
                out << t;
        }
        return out;
    }
    // The numbers left of the plot, from the bottom up.
    QList<Number> numbers() const
    {
        QList<Number> out;
        const QRectF plot = chart()->plotArea();
        for (QGraphicsTextItem* t : texts()) {
            bool ok = false;
            const int value = t->toPlainText().toInt(&ok);
            const QRectF box = t->sceneBoundingRect();
            if (ok && box.right() <= plot.left() + 1)
                out << Number{value, box};
        }
        std::sort(out.begin(), out.end(), [](const Number& a, const Number& b) { return a.value < b.value; });
        return out;
    }

    QChartView m_view;
};

// The trend of a high handicapper (36 divisions of scores, 70 to 106) on the
// chart of a 600-pixel-high screen and on a large one; a scale of 13 divisions
// of three; the percentages.
TEST_F(TrendAxisTest, NumbersStayReadableAtEverySizeOnTheSameScale)
{
    const struct {
        int low, high;
        QSize size;
    } cases[] = {
        {70, 106, {900, 330}}, {70, 106, {1800, 820}}, {70, 106, {600, 220}},
        {70, 107, {900, 330}}, {0, 100, {900, 260}},   {0, 100, {1800, 820}},
    };
    for (const auto& c : cases) {
        const ChartDescription d = trend(c.low, c.high);
        draw(d, c.size);
        const QString where =
            QStringLiteral("%1-%2 at %3x%4").arg(c.low).arg(c.high).arg(c.size.width()).arg(c.size.height());
        for (QGraphicsTextItem* t : texts())
            EXPECT_FALSE(t->toPlainText().contains(QLatin1String("..."))) << where.toStdString();

        const QList<Number> shown = numbers();
        ASSERT_GE(shown.size(), 3) << where.toStdString();
        // The numbers stand on the scale's lines, from the lowest on, at one stride.
        const int unit = (d.yMaximum - d.yMinimum) / d.majorDivisions;
        EXPECT_EQ(shown.first().value, d.yMinimum) << where.toStdString();
        const int step = shown[1].value - shown[0].value;
        EXPECT_EQ(step % unit, 0) << where.toStdString();
        for (int i = 1; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].value - shown[i - 1].value, step) << where.toStdString();
            // Apart from each other: a number stands above the one below it.
            EXPECT_LE(shown[i].box.bottom(), shown[i - 1].box.top() + 0.5) << where.toStdString();
        }
        EXPECT_LE(shown.last().value, d.yMaximum) << where.toStdString();
        EXPECT_GT(shown.last().value + step, d.yMaximum) << where.toStdString();

        // The scale itself is kept: a grid line at every division.
        int ruled = 0;
        for (QAbstractAxis* a : chart()->axes(Qt::Vertical)) {
            auto* v = qobject_cast<QValueAxis*>(a);
            if (v && v->isGridLineVisible()) {
                ++ruled;
                EXPECT_EQ(v->tickType(), QValueAxis::TicksDynamic);
                EXPECT_DOUBLE_EQ(v->tickAnchor(), d.yMinimum);
                EXPECT_DOUBLE_EQ(v->tickInterval(), unit) << where.toStdString();
            }
        }
        EXPECT_EQ(ruled, 1) << where.toStdString();
    }
    // A large chart numbers every line.
    draw(trend(70, 106), {1800, 820});
    EXPECT_EQ(numbers().size(), 19);
}

// The lines the numbered axis leaves unnumbered hold no hidden numbers either:
// each one would be laid out as text on every new scale for nothing.
TEST_F(TrendAxisTest, TheRuledLinesCarryNoHiddenTexts)
{
    draw(trend(70, 106), {900, 330});
    draw(trend(0, 100), {900, 330});
    int hidden = 0;
    for (QGraphicsItem* item : m_view.scene()->items()) {
        auto* t = dynamic_cast<QGraphicsTextItem*>(item);
        if (t && !t->isVisible() && !t->toPlainText().trimmed().isEmpty())
            ++hidden;
    }
    EXPECT_EQ(hidden, 0);
    EXPECT_GE(numbers().size(), 3);
}

// The best and the worst round of a trend stand on the lowest and the highest
// line: their markers show whole, inside the plot.
TEST_F(TrendAxisTest, TheBestAndTheWorstPointsShowWhole)
{
    for (const QSize size : {QSize(900, 330), QSize(1800, 820)}) {
        const ChartDescription d = trend(78, 92, 12);
        draw(d, size);
        auto* series = qobject_cast<QLineSeries*>(chart()->series().value(0));
        ASSERT_NE(series, nullptr);
        const QRectF plot = chart()->plotArea();
        // The toolkit draws a marker with the marker size as its radius.
        const double reach = series->markerSize();
        ASSERT_GT(reach, 0);
        const QPointF best = chart()->mapToPosition(QPointF(1, d.yMinimum), series);
        const QPointF worst = chart()->mapToPosition(QPointF(2, d.yMaximum), series);
        EXPECT_LE(best.y() + reach, plot.bottom() + 0.01) << size.height();
        EXPECT_GE(worst.y() - reach, plot.top() - 0.01) << size.height();
        // ... and the scale still runs from the lowest to the highest value.
        const QList<Number> shown = numbers();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.first().value, 78);
        EXPECT_NEAR(shown.first().box.center().y(), best.y(), 1.5);
    }
}

} // namespace
