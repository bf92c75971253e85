/*
 * Draws print layouts as vectors. The constructor fixes one scale and origin, and every call
 * passes its layout-unit geometry, pen widths and font sizes through map(), pen() and font(). Each
 * drawing method saves and restores the painter around its own changes, so calls can come in any
 * order. box(), frame() and table() are built on text() and line().
 */
#include "reports/ui/LayoutCanvasUi.h"

#include "ui/PlainText.h"
#include "ui/TextPrinter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
const QColor kHeadingShade(228, 228, 228);
}

QPen LayoutCanvas::pen(double width) const
{
    QPen p(Qt::black);
    // Widths are in layout units, so a rule keeps its thickness relative to the layout at any page
    // size.
    p.setWidthF(width * m_scale);
    return p;
}

LayoutCanvas::LayoutCanvas(QPainter& painter, const QRectF& area, const QSizeF& design) : m_painter(painter)
{
    // The smaller ratio wins so both dimensions fit: an 800 by 1000 area for a 400 by 600 design
    // gives min(2, 1.667) = 1.667.
    m_scale = std::min(area.width() / design.width(), area.height() / design.height());
    // Only the horizontal slack is split. In that example the layout is 666.7 wide and starts 66.7
    // in from the area's left, and it always starts at the area's top.
    m_origin = QPointF(area.left() + (area.width() - design.width() * m_scale) / 2, area.top());
    m_painter.setRenderHint(QPainter::Antialiasing);
}

QPointF LayoutCanvas::map(const QPointF& p) const
{
    return m_origin + p * m_scale;
}

QRectF LayoutCanvas::map(const QRectF& r) const
{
    return QRectF(map(r.topLeft()), r.size() * m_scale);
}

QFont LayoutCanvas::font(double size, bool bold) const
{
    QFont f(TextPrinter::fontFamily());
    f.setStyleHint(QFont::SansSerif);
    // The scaled size is rounded and held at 1 or more, so a 1-unit font at scale 0.2 gets 1 pixel
    // rather than 0.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(size * m_scale))));
    f.setBold(bold);
    return f;
}

void LayoutCanvas::text(const QRectF& r, int alignment, const QString& stored, double size, bool bold)
{
    // Every text of a layout passes here: a stored name cannot turn it around.
    const QString text = PlainText::shown(stored);
    if (text.isEmpty())
        return;
    const QFont f = font(size, bold);
    const QRectF target = map(r);
    // Measured on the painter's device, so the elision matches the resolution the text is drawn
    // at.
    const QFontMetricsF metrics(f, m_painter.device());
    const QString shown = metrics.horizontalAdvance(text) > target.width()
                              ? metrics.elidedText(text, Qt::ElideRight, target.width())
                              : text;
    m_painter.save();
    m_painter.setFont(f);
    m_painter.setPen(Qt::black);
    m_painter.drawText(target, alignment | Qt::TextSingleLine, shown);
    m_painter.restore();
}

void LayoutCanvas::line(const QPointF& from, const QPointF& to, double width)
{
    QPen p = pen(width);
    // Square caps carry a stroke half its width past its ends, so the rules of a table meet fully
    // at the corners.
    p.setCapStyle(Qt::SquareCap);
    m_painter.save();
    m_painter.setPen(p);
    m_painter.drawLine(map(from), map(to));
    m_painter.restore();
}

void LayoutCanvas::box(const QRectF& r, const QString& value, double size, bool bold)
{
    m_painter.save();
    m_painter.setPen(pen(1));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(map(r));
    m_painter.restore();
    // Inset 4 units on either side so the right-aligned value clears the border.
    text(r.adjusted(4, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, value, size, bold);
}

void LayoutCanvas::frame(const QRectF& r, const QString& title)
{
    m_painter.save();
    m_painter.setPen(pen(1.2));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRoundedRect(map(r), 6 * m_scale, 6 * m_scale);
    // The title sits on a white ground that interrupts the top edge.
    const QFont f = font(13, true);
    // Measured at page size, divided back into layout units, plus 6 units of white on each side.
    const double width = QFontMetricsF(f, m_painter.device()).horizontalAdvance(title) / m_scale + 12;
    // It is 20 units high and starts 10 above the top edge, so the title is centred on that edge,
    // 14 units in from the left.
    const QRectF titleRect(r.left() + 14, r.top() - 10, width, 20);
    // Filled after the outline is drawn so the white covers that stretch of edge. The painter is
    // restored before text() saves its own state.
    m_painter.fillRect(map(titleRect), Qt::white);
    m_painter.restore();
    text(titleRect, Qt::AlignCenter, title, 13, true);
}

void LayoutCanvas::checkBox(const QRectF& r, bool checked)
{
    const double side = 16;
    const QRectF square(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    m_painter.save();
    m_painter.setPen(pen(1.2));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(map(square));
    if (checked) {
        QPainterPath tick;
        tick.moveTo(map(QPointF(square.left() + 3.5, square.top() + 8.5)));
        tick.lineTo(map(QPointF(square.left() + 7, square.top() + 12.5)));
        tick.lineTo(map(QPointF(square.left() + 13, square.top() + 3.5)));
        QPen stroke = pen(2.2);
        stroke.setCapStyle(Qt::RoundCap);
        stroke.setJoinStyle(Qt::RoundJoin);
        m_painter.setPen(stroke);
        m_painter.drawPath(tick);
    }
    m_painter.restore();
}

QRectF LayoutCanvas::Table::cell(int row, int column) const
{
    // The sums of the widths and heights before the cell: with columns {100, 50, 80}, cell(0, 2)
    // starts 150 right of left and is 80 wide.
    const double x = left + std::accumulate(columns.begin(), columns.begin() + column, 0.0);
    const double y = top + std::accumulate(rows.begin(), rows.begin() + row, 0.0);
    return QRectF(x, y, columns.value(column), rows.value(row));
}

void LayoutCanvas::table(const Table& t)
{
    const double width = std::accumulate(t.columns.begin(), t.columns.end(), 0.0);
    const double height = std::accumulate(t.rows.begin(), t.rows.end(), 0.0);
    if (!t.rows.isEmpty())
        m_painter.fillRect(map(QRectF(t.left, t.top, width, t.rows.first())), kHeadingShade);
    double y = t.top;
    // The loop runs to rows.size() inclusive, so n rows give n + 1 rules. The first and last are
    // 1.6 wide and the inner ones 0.8.
    for (int r = 0; r <= t.rows.size(); ++r) {
        line(QPointF(t.left, y), QPointF(t.left + width, y), r == 0 || r == t.rows.size() ? 1.6 : 0.8);
        if (r < t.rows.size())
            y += t.rows[r];
    }
    double x = t.left;
    for (int c = 0; c <= t.columns.size(); ++c) {
        line(QPointF(x, t.top), QPointF(x, t.top + height), c == 0 || c == t.columns.size() ? 1.6 : 0.8);
        if (c < t.columns.size())
            x += t.columns[c];
    }
}
