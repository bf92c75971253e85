#pragma once

#include "graphs/GraphCache.h"
#include "ui/Windows.h"

#include <QWidget>

#include <memory>
#include <optional>

class QChartView;
class QComboBox;
class QLabel;
class frmPrintGraph;

// The graph view: one of seventeen charts of the current golfer's rounds,
// chosen in a list, drawn afresh from the data as it is at every choice and
// every activation, on the view and on its print layout.
class frmGraphs : public QWidget, public Windows::Activatable {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmGraphs";

    explicit frmGraphs(QWidget* parent = nullptr);
    ~frmGraphs() override;

    // Form_Activate: sets the menus and draws the chosen chart again (the first
    // one when none is chosen yet).
    void activate() override;
    int activations() const { return m_activations; }

    // The dispatcher: draws the chart whose caption the list shows.
    void cboGraphs_Click();

    frmPrintGraph* printLayout() const { return m_print.get(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* m_list = nullptr;
    QLabel* m_desc = nullptr;
    QChartView* m_chart = nullptr;
    QLabel* m_message = nullptr;
    std::unique_ptr<frmPrintGraph> m_print;
    // The golfer's rows the breakdowns count, kept while the database stays as it was.
    Graphs::GraphCache m_rows;
    // The chart the view shows, of which golfer, and the database's stamp when it was read.
    struct Shown {
        Graphs::GraphId id;
        QString lastName;
        QString firstName;
        basDatabase::ChangeStamp stamp;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> m_shown;
    int m_activations = 0;
    bool m_drawing = false;
};
