/*
 * Keeps a fixed 624 by 456 pixel page of labels (the no-data message, the description and the
 * footer) and paints it onto any painter. showChart only records the chart to draw, and
 * drawPending turns it into a chart view when the layout is rendered, making the view the first
 * time. render scales the page to the target, paints either the message or the chart's scene, and
 * then paints the description and footer as text. Print opens a job, renders into the printable
 * area and ends the job.
 */
#include "graphs/ui/frmPrintGraph.h"

#include "common/Format.h"
#include "data/basDatabase.h"
#include "graphs/ui/ChartDrawingUi.h"
#include "ui/Printing.h"
#include "ui/TextPrinter.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLabel>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

// The layout in pixels of a 96-dpi page (twips / 15): a chart of 9135 by 5055
// twips on a page area of 9360 by 6840.
constexpr int kWidth = 624;
constexpr int kHeight = 456;
// Each rectangle starts at x 7 and is 609 wide, which leaves 8 pixels at the right of 624. The
// description starts 8 pixels below the chart (337 + 8 = 345), and the footer ends at 450, inside
// the height of 456.
const QRect kChartRect(7, 0, 609, 337);
const QRect kDescRect(7, 345, 609, 72);
const QRect kFooterRect(7, 430, 609, 20);

} // namespace

frmPrintGraph::frmPrintGraph(QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(kName));
    setWindowTitle(QStringLiteral("Print Graph"));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    m_message = new QLabel(QStringLiteral("(No Data to Display)"), this);
    m_message->setObjectName(QStringLiteral("lblMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setFont(ChartDrawing::layoutFont(13.5, true));
    m_message->setGeometry(kChartRect);
    m_message->hide();

    m_desc = new QLabel(this);
    m_desc->setObjectName(QStringLiteral("lblDesc"));
    m_desc->setTextFormat(Qt::PlainText);
    m_desc->setWordWrap(true);
    m_desc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_desc->setFont(ChartDrawing::layoutFont(9));
    m_desc->setGeometry(kDescRect);

    m_footer = new QLabel(Format::footerLine(), this);
    m_footer->setObjectName(QStringLiteral("lblFooter"));
    m_footer->setTextFormat(Qt::PlainText);
    m_footer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_footer->setFont(ChartDrawing::layoutFont(8));
    m_footer->setGeometry(kFooterRect);
}

frmPrintGraph::~frmPrintGraph() = default;

void frmPrintGraph::setDescription(const QString& description)
{
    m_desc->setText(QStringLiteral("Description: ") + description);
}

void frmPrintGraph::showChart(const ChartDescription& chart)
{
    // The layout mirrors the view: a chart without data prints the message, not the chart before it.
    m_message->setVisible(chart.noData);
    // Before the first print there is no chart view yet, and drawPending later takes its
    // visibility from the message's.
    if (m_chart)
        m_chart->setVisible(!chart.noData);
    if (chart.noData)
        m_pending.reset();
    else
        m_pending = chart;
}

void frmPrintGraph::drawPending()
{
    if (!m_pending)
        return;
    // The chart's view is made with the first chart it prints.
    if (!m_chart) {
        m_chart = new QChartView(this);
        m_chart->setObjectName(QStringLiteral("crtStats"));
        m_chart->setGeometry(kChartRect);
        m_chart->setRenderHint(QPainter::Antialiasing);
        // isVisibleTo checks against this widget, so it works although the layout itself is never
        // shown.
        m_chart->setVisible(!m_message->isVisibleTo(this));
    }
    ChartDrawing::Draw(m_chart, *m_pending);
    // Cleared once drawn: a second render without a new showChart paints the chart already on the
    // view.
    m_pending.reset();
}

void frmPrintGraph::render(QPainter& painter, const QRectF& target)
{
    drawPending();
    // The smaller ratio keeps the whole page inside the target. For a 9000 by 4560 target, the
    // ratios are 14.4 and 10, so the scale is 10 and the page is 6240 wide, shifted (9000 − 6240)
    // / 2 = 1380 right and kept at the top.
    const double scale = std::min(target.width() / kWidth, target.height() / kHeight);
    painter.save();
    painter.translate(target.left() + (target.width() - kWidth * scale) / 2, target.top());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    if (m_message->isVisibleTo(this)) {
        painter.setFont(m_message->font());
        painter.setPen(Qt::black);
        painter.drawText(kChartRect, Qt::AlignCenter, m_message->text());
    } else if (QChart* chart = m_chart ? m_chart->chart() : nullptr) {
        // The chart lays itself out at its place on the layout (a trend numbers
        // as many lines of its scale as have room there), then its scene paints it.
        const QSizeF size(kChartRect.size());
        chart->resize(size);
        if (chart->layout())
            chart->layout()->activate();
        // The chart's own area in its scene is mapped onto kChartRect, which the painter's scale
        // then enlarges with the rest of the page.
        chart->scene()->render(&painter, QRectF(kChartRect), QRectF(chart->pos(), size));
    }
    painter.setPen(Qt::black);
    painter.setFont(m_desc->font());
    painter.drawText(kDescRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_desc->text());
    painter.setFont(m_footer->font());
    painter.drawText(kFooterRect, Qt::AlignRight | Qt::AlignVCenter, m_footer->text());
    painter.restore();
}

void frmPrintGraph::Print(QPrinter& printer)
{
    Printing::Job job(&printer);
    if (!job.begin())
        throw PrintError(QStringLiteral("The printer could not be started."));
    // The page is fitted to the printable area's size in the printer's own pixels.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    render(job.painter(), QRectF(0, 0, page.width(), page.height()));
    job.end();
}
