#include "reports/ui/frmGolferStats.h"

#include "common/Clock.h"
#include "common/Format.h"
#include "data/basLogGlobals.h"
#include "reports/StatsReport.h"
#include "reports/StatsRows.h"
#include "reports/ui/StatsPagesUi.h"
#include "reports/ui/StatsPrintoutUi.h"
#include "ui/BusyCursor.h"
#include "ui/MsgBox.h"
#include "ui/PrintoutUi.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

frmGolferStats::frmGolferStats(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Statistics"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);

    m_tabStats = new QTabWidget(this);
    m_tabStats->setObjectName(QStringLiteral("tabStats"));
    m_valueLabels = StatsPages::Build(m_tabStats);
    m_tabStats->setCurrentIndex(0);
    layout->addWidget(m_tabStats, 1);

    m_chkCurrentYear = new QCheckBox(QStringLiteral("Show stats for current year only"), this);
    m_chkCurrentYear->setObjectName(QStringLiteral("chkCurrentYear"));
    layout->addWidget(m_chkCurrentYear);
    connect(m_chkCurrentYear, &QCheckBox::clicked, this, [this] { CalculateStats(); });
}

void frmGolferStats::activate()
{
    ++m_activations;
    CalculateStats();
    Windows::maximize(this);
}

void frmGolferStats::CalculateStats()
{
    const basDatabase::Connection* cn = basLogGlobals::db();
    if (!cn)
        return;
    BusyCursor busy;
    const QDate yearStart(Clock::today().year(), 1, 1);
    StatsRows::Rows rows;
    try {
        rows = StatsRows::Read(*cn, basLogGlobals::gstrLastName, basLogGlobals::gstrFirstName,
                               m_chkCurrentYear->isChecked() ? yearStart : QDate());
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        return;
    }
    // The year box is offered while the latest round is from this year; with no
    // round in the set it keeps its state, so a checked box can be cleared again.
    if (!rows.rounds.isEmpty())
        m_chkCurrentYear->setEnabled(rows.rounds.last().date >= yearStart);
    m_totals = StatsAccumulator::Accumulate(rows.rounds, rows.holes);
    DisplayStats(StatsDisplay::DisplayStats(m_totals));
}

void frmGolferStats::DisplayStats(const StatsDisplay::Texts& texts)
{
    m_texts = texts;
    // Every label is written afresh, so no figure of an earlier set stays behind.
    for (QLabel* label : std::as_const(m_valueLabels))
        label->setText(texts.text(label->objectName()));
    for (int page : {0, 1, 3, 4}) {
        if (m_tabStats->isTabEnabled(page) != texts.detailPages)
            m_tabStats->setTabEnabled(page, texts.detailPages);
    }
}

void frmGolferStats::PrintStats(TextPrinterBackend* backend)
{
    StatsReport::Input input;
    input.firstName = basLogGlobals::gstrFirstName;
    input.lastName = basLogGlobals::gstrLastName;
    input.today = Clock::today();
    // The report prints what the view was given to show, as computed, and the
    // current golfer's index as the status bar gives it.
    input.handicapPanel = Format::handicapText(basLogGlobals::GolferIndex());
    input.hasDetails = m_totals.hasDetails;
    input.rounds18 = m_totals.rounds18;
    input.rounds9 = qint64(m_totals.front9Rounds) + m_totals.back9Rounds;
    for (const QLabel* label : std::as_const(m_valueLabels))
        input.labels.insert(label->objectName(), m_texts.text(label->objectName()));
    const QList<StatsReport::Line> lines = StatsReport::Lines(input);
    Printout::run(
        backend, [&lines](TextPrinterBackend& out) { StatsPrintout::PrintLines(out, lines); },
        PainterBackend::Orientation::AsSet);
}
