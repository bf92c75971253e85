#pragma once

#include "graphs/ChartDescription.h"

#include <QWidget>

#include <optional>

class QChartView;
class QLabel;
class QPainter;
class QPrinter;

// The print layout of the graph view: never shown; it holds what the view
// shows (the chart or the no-data message, and the description) and paints it
// as text and vectors onto a printer page.
class frmPrintGraph : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmPrintGraph";

    explicit frmPrintGraph(QWidget* parent = nullptr);
    ~frmPrintGraph() override;

    // "Description: " followed by the chart's description line.
    void setDescription(const QString& description);
    // The chart, or the no-data message in its place. The chart is drawn on
    // the layout when it is printed, not at every choice of the view.
    void showChart(const ChartDescription& chart);

    // Paints the layout into a rectangle of the painter, scaled to fit it.
    void render(QPainter& painter, const QRectF& target);
    // Prints the layout as one page on the printer. Throws basDatabase::DbError
    // when the printer cannot be drawn on.
    void Print(QPrinter& printer);

private:
    void drawPending();

    QChartView* m_chart = nullptr;
    QLabel* m_desc = nullptr;
    QLabel* m_footer = nullptr;
    QLabel* m_message = nullptr;
    std::optional<ChartDescription> m_pending;
};
