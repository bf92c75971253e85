#pragma once

#include "reports/StatsAccumulator.h"
#include "reports/StatsDisplay.h"
#include "ui/Windows.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QTabWidget;
class TextPrinterBackend;

// The statistics view: the current golfer's statistics over all rounds (or
// this year's) on five pages, recomputed from the database every time the
// view comes to the front and every time the year box is clicked.
class frmGolferStats : public QWidget, public Windows::Activatable {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmGolferStats";

    explicit frmGolferStats(QWidget* parent = nullptr);

    // Form_Activate: the menus for this view, then the whole calculation.
    void activate() override;
    int activations() const { return m_activations; }

    // Prints the statistics as the view shows them. With no back end given it
    // prints on the program's printer; failures are reported.
    void PrintStats(TextPrinterBackend* backend = nullptr);

    bool HasDetails() const { return m_totals.hasDetails; }
    const StatsAccumulator::Totals& totals() const { return m_totals; }

private:
    // Reads the golfer's rounds and hole rows, gathers the statistics and shows
    // them; a failure is reported and leaves the view as it was.
    void CalculateStats();
    void DisplayStats(const StatsDisplay::Texts& texts);

    QTabWidget* m_tabStats = nullptr;
    QCheckBox* m_chkCurrentYear = nullptr;
    QList<QLabel*> m_valueLabels;
    StatsAccumulator::Totals m_totals;
    // The texts last shown, which the printout prints.
    StatsDisplay::Texts m_texts;
    int m_activations = 0;
};
