#include "graphs/ui/frmGraphs.h"

#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "graphs/GraphBuilders.h"
#include "graphs/GraphCatalogue.h"
#include "graphs/ui/ChartDrawingUi.h"
#include "graphs/ui/frmPrintGraph.h"
#include "ui/BusyCursor.h"
#include "ui/MsgBox.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QVBoxLayout>

frmGraphs::frmGraphs(QWidget* parent) : QWidget(parent), m_print(std::make_unique<frmPrintGraph>())
{
    setWindowTitle(QStringLiteral("Graphs"));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    QFont normal = font();
    normal.setBold(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(6);

    auto* top = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("Select Graph:"), this);
    caption->setObjectName(QStringLiteral("lblGraphCaption"));
    caption->setFont(normal);
    top->addWidget(caption, 0, Qt::AlignTop);

    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("cboGraphs"));
    m_list->setFont(normal);
    m_list->addItems(Graphs::SortedCaptions());
    m_list->setCurrentIndex(-1);
    m_list->setMaxVisibleItems(17);
    m_list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    top->addWidget(m_list, 0, Qt::AlignTop);
    top->addSpacing(24);

    m_desc = new QLabel(this);
    m_desc->setObjectName(QStringLiteral("lblDesc"));
    m_desc->setTextFormat(Qt::PlainText);
    m_desc->setWordWrap(true);
    m_desc->setFrameShape(QFrame::Box);
    m_desc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_desc->setMargin(4);
    // Two lines high whatever it says, so that a new description never moves
    // the chart (which would lay the whole chart out again).
    m_desc->setFixedHeight(m_desc->fontMetrics().lineSpacing() * 2 + 12);
    top->addWidget(m_desc, 1);
    layout->addLayout(top);

    // The message stands where the chart would.
    auto* area = new QGridLayout;
    m_chart = new QChartView(this);
    m_chart->setObjectName(QStringLiteral("crtStats"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setMinimumSize(400, 260);
    area->addWidget(m_chart, 0, 0);
    m_message = new QLabel(QStringLiteral("(No Data to Display)"), this);
    m_message->setObjectName(QStringLiteral("lblMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    QFont big = font();
    big.setPointSizeF(13.5);
    m_message->setFont(big);
    m_message->hide();
    area->addWidget(m_message, 0, 0);
    layout->addLayout(area, 1);

    // A choice from the list; a choice made from code calls the dispatcher itself.
    connect(m_list, &QComboBox::activated, this, [this] { cboGraphs_Click(); });
}

frmGraphs::~frmGraphs() = default;

void frmGraphs::activate()
{
    ++m_activations;
    if (m_list->currentIndex() < 0)
        m_list->setCurrentIndex(0);
    // Maximised first, so the chart is drawn once at the size it is shown at.
    Windows::maximize(this);
    cboGraphs_Click();
}

void frmGraphs::cboGraphs_Click()
{
    // No event processing in here, and a redraw asked for while one runs (from
    // inside the error report's box) is dropped: a redraw never runs inside another.
    if (m_drawing)
        return;
    const QScopedValueRollback<bool> drawing(m_drawing, true);
    BusyCursor busy;
    try {
        const auto id = Graphs::FindGraph(m_list->currentText());
        if (!id)
            return;
        const QString description = QString::fromLatin1(Graphs::Info(*id).description);
        m_desc->setText(description);
        m_print->setDescription(description);
        // The stamp comes first: a change made while the rows are read makes
        // the chart older than its stamp, never newer.
        const basDatabase::Connection& cn = basLogGlobals::database();
        const Shown now{*id, basLogGlobals::gstrLastName, basLogGlobals::gstrFirstName, basDatabase::StampOf(cn)};
        // The chart of the same rows is on the view already: drawn again, it would be the same.
        if (now.stamp.valid() && m_shown == now)
            return;
        m_shown.reset();
        const ChartDescription chart = m_rows.Make(*id, cn, now.lastName, now.firstName);
        m_message->setVisible(chart.noData);
        m_chart->setVisible(!chart.noData);
        if (!chart.noData)
            ChartDrawing::Draw(m_chart, chart);
        m_print->showChart(chart);
        m_shown = now;
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
    } catch (const std::exception& e) {
        MsgBox::errorReport(0, QString::fromLocal8Bit(e.what()));
    }
}

void frmGraphs::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A chart lays itself out only while it is visible: resized while the view
    // was hidden (the area hides a view while it maximises or restores it), it
    // would keep drawing at its old size.
    if (QChart* chart = m_chart->chart(); chart && chart->layout())
        chart->layout()->invalidate();
}
