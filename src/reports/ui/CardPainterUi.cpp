/*
 * Draws scorecard layouts designed in twips and prints each one as a single page. printPage places
 * the design on the printable area with placeOnPage and scales the painter, so the paint callback
 * draws in twips. Grid, field and text lay out the ruled boxes and captions, and every piece of
 * text goes through text(), which shrinks it to fit. printReporting runs a print under a busy
 * cursor inside Guard::run.
 */
#include "reports/ui/CardPainterUi.h"

#include "ui/BusyCursor.h"
#include "ui/Guard.h"
#include "ui/PlainText.h"
#include "ui/Printing.h"
#include "ui/TextPrinter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPrinter>

#include <algorithm>
#include <numeric>

namespace CardPainter {

namespace {
// There are 1440 twips to the inch and 20 to the point, so a 12-point font is 240 twips.
constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;
// The small gap between a box's edge and its text.
constexpr double kInset = 50.0;
} // namespace

QFont font(double points, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    // The pixel size is given in twips because the painter is scaled so that one unit is one twip.
    f.setPixelSize(static_cast<int>(points * kTwipsPerPoint));
    f.setBold(bold);
    return f;
}

void text(QPainter& p, const QRectF& rect, const QString& stored, Qt::Alignment align, const QFont& f)
{
    // Every text of a card passes here: a stored name cannot turn it around.
    const QString s = PlainText::shown(stored);
    // Nothing is drawn when the shown text is empty.
    if (s.isEmpty())
        return;
    QFont fitted = f;
    const double width = QFontMetricsF(f).horizontalAdvance(s);
    // Shrinks the font by the overflow ratio: text 2000 wide in a 1500 box at size 240 is drawn at
    // 180. The width check avoids dividing by zero, and max keeps the size at least 1.
    if (width > rect.width() && width > 0) {
        fitted.setPixelSize(std::max(1, static_cast<int>(f.pixelSize() * rect.width() / width)));
    }
    p.setFont(fitted);
    // The text is always on one line and centred vertically, whatever alignment is passed in.
    p.drawText(rect, static_cast<int>(align | Qt::AlignVCenter) | Qt::TextSingleLine, s);
}

void field(QPainter& p, const QPointF& at, double captionWidth, double lineWidth, const QString& caption,
           const QString& value, const QFont& captionFont, const QFont& valueFont)
{
    // Every field is 300 twips high.
    const double height = 300;
    text(p, QRectF(at.x(), at.y(), captionWidth, height), caption, Qt::AlignLeft, captionFont);
    const QRectF valueRect(at.x() + captionWidth, at.y(), lineWidth, height);
    // An empty value leaves a 12-twip rule, 40 twips above the bottom of the value box, to write
    // on.
    if (value.isEmpty()) {
        p.save();
        p.setPen(QPen(Qt::black, 12));
        p.drawLine(QPointF(valueRect.left(), valueRect.bottom() - 40),
                   QPointF(valueRect.right(), valueRect.bottom() - 40));
        p.restore();
        return;
    }
    text(p, valueRect, value, Qt::AlignLeft, valueFont);
}

Grid::Grid(const QPointF& topLeft, QVector<double> columnWidths, int rows, double rowHeight)
    : m_topLeft(topLeft),
      m_columns(std::move(columnWidths)),
      m_rows(rows),
      m_rowHeight(rowHeight)
{
}

QRectF Grid::cell(int row, int column) const
{
    // The left edge is the grid's left x plus the widths of all earlier columns.
    const double x = std::accumulate(m_columns.cbegin(), m_columns.cbegin() + column, m_topLeft.x());
    return {x, m_topLeft.y() + row * m_rowHeight, m_columns.value(column), m_rowHeight};
}

QRectF Grid::bounds() const
{
    const double width = std::accumulate(m_columns.cbegin(), m_columns.cend(), 0.0);
    return {m_topLeft, QSizeF(width, m_rows * m_rowHeight)};
}

void Grid::draw(QPainter& p) const
{
    const QRectF b = bounds();
    p.save();
    p.setPen(QPen(Qt::black, 10));
    // Only interior lines are drawn here. The frame comes afterwards at 30 twips, over the 10-twip
    // rules.
    for (int r = 1; r < m_rows; ++r)
        p.drawLine(QPointF(b.left(), b.top() + r * m_rowHeight), QPointF(b.right(), b.top() + r * m_rowHeight));
    double x = b.left();
    for (int c = 0; c + 1 < m_columns.size(); ++c) {
        x += m_columns[c];
        p.drawLine(QPointF(x, b.top()), QPointF(x, b.bottom()));
    }
    p.setPen(QPen(Qt::black, 30));
    p.drawRect(b);
    p.restore();
}

void Grid::value(QPainter& p, int row, int column, const QString& s, const QFont& f, Qt::Alignment align) const
{
    // The text sits 50 twips in from both sides of the cell.
    text(p, cell(row, column).adjusted(kInset, 0, -kInset, 0), s, align, f);
}

QRectF placeOnPage(const QSizeF& designTwips, const QRectF& page, double dotsPerInch)
{
    // This is device pixels per twip: at 600 dpi, 600/1440 is about 0.417. Taking the minimum with
    // both fit ratios means the design is never enlarged. A 10-inch design (14400 twips) on a page
    // 4800 pixels wide scales to 0.333.
    const double natural = dotsPerInch / kTwipsPerInch;
    const double scale = std::min({natural, page.width() / designTwips.width(), page.height() / designTwips.height()});
    const QSizeF size = designTwips * scale;
    // Only the width is centred; the layout stays at the top of the page.
    return {QPointF(page.left() + (page.width() - size.width()) / 2, page.top()), size};
}

void printPage(const QSizeF& designTwips, const std::function<void(QPainter&)>& paint)
{
    QPrinter* printer = Printing::printer();
    if (!printer)
        throw PrintError(QStringLiteral("No printer is available."));
    Printing::Job job(printer);
    if (!job.begin())
        throw PrintError(QStringLiteral("Printer error"));
    QPainter& p = job.painter();
    // The painter's origin is the top left of the printable area.
    const QRectF page(0, 0, printer->width(), printer->height());
    const QRectF target = placeOnPage(designTwips, page, printer->resolution());
    p.translate(target.topLeft());
    // From here on, the paint callback draws in twips.
    p.scale(target.width() / designTwips.width(), target.height() / designTwips.height());
    p.setPen(Qt::black);
    paint(p);
    // A failing end throws too, after the page has been painted.
    if (!job.end())
        throw PrintError(QStringLiteral("Printer error"));
}

bool printReporting(const std::function<void()>& print)
{
    // The busy cursor lasts for the whole Guard::run call, and that call's result is returned.
    BusyCursor busy;
    return Guard::run(print);
}

} // namespace CardPainter
