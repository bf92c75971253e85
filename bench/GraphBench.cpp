// The graph view of the first golfer of the lifetime database (3,000 rounds; one
// chart also for a golfer of 30,000), as the user waits for it, each time until
// the window is painted:
//  - BM_GraphsView: View > Graphs (no other view open), the view made and its
//    first chart (18 Hole Penalty Trend) drawn;
//  - BM_Chart_X: chart X chosen in the list of a view just opened, so nothing
//    of the golfer's rows is kept yet;
//  - BM_ChartAgain_X: chart X chosen again after another chart, the golfer's
//    rows kept (nothing changed in between).
// Their floors, BM_Floor_GraphsView and BM_Floor_Chart_X: the chart's rows (the
// columns it draws from) read by one plain SQLite statement by the golfer's index
// (a trend: its latest rounds and their hole rows), counted into bins (as many
// as the view's pie shows: the 18-hole rounds by the tens of their scores) or points,
// and a new plain chart of the same kind (a pie with its legend, or a line with
// a value axis of as many lines as the view's scale) set on a bare chart view
// already shown, painted, the bare list beside it showing the chart's caption
// and the bare label its description, where the other chart's stood before (as
// the view's do); for BM_Floor_GraphsView the bare chart view comes in
// a new bare window with what the view shows beside the chart (a list of the
// seventeen captions and the chart's description), shown as a view (maximised
// in a bare MDI area) and painted.
#include "BenchData.h"
#include "BenchProgram.h"
#include "Painted.h"

#include "graphs/ChartConfig.h"
#include "graphs/GraphBuilders.h"
#include "graphs/GraphCatalogue.h"
#include "graphs/ui/frmGraphs.h"
#include "ui/Commands.h"
#include "ui/Windows.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMdiSubWindow>
#include <QPieSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace {

using Program = BenchProgram;
using Graphs::GraphId;

frmGraphs* graphsView()
{
    return qobject_cast<frmGraphs*>(Windows::find(QString::fromLatin1(frmGraphs::kName)));
}

void choose(frmGraphs* view, GraphId id)
{
    auto* list = view->findChild<QComboBox*>(QStringLiteral("cboGraphs"));
    list->setCurrentIndex(list->findText(QString::fromLatin1(Graphs::Info(id).caption)));
    emit list->activated(list->currentIndex());
}

int drawnPoints(frmGraphs* view)
{
    QChart* chart = view->findChild<QChartView*>(QStringLiteral("crtStats"))->chart();
    if (!chart || chart->series().isEmpty())
        return 0;
    if (auto* line = qobject_cast<QLineSeries*>(chart->series().first()))
        return static_cast<int>(line->count());
    if (auto* pie = qobject_cast<QPieSeries*>(chart->series().first()))
        return pie->count();
    return 0;
}

void BM_GraphsView(benchmark::State& state)
{
    Program program(BenchData::DatabaseWithRounds(static_cast<int>(state.range(0))));
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    for (auto _ : state) {
        Windows::closeAllExcept({});
        Painted::Settle();
        const Painted::Timing t = Painted::UntilPainted([] { Commands::run(QStringLiteral("mnuViewGraphs")); });
        state.SetIterationTime(static_cast<double>(t.ns) / 1e9);
    }
    frmGraphs* view = graphsView();
    if (!view)
        state.SkipWithError("the view did not open");
    else
        state.counters["points"] = drawnPoints(view);
}
BENCHMARK(BM_GraphsView)->Arg(3000)->Arg(30000)->UseManualTime()->Unit(benchmark::kMillisecond);

// A chart chosen in the open view: in a view just opened (`again` false), or
// after another chart in a view that has drawn it before.
void chartBench(benchmark::State& state, GraphId id, bool again)
{
    Program program(BenchData::DatabaseWithRounds(static_cast<int>(state.range(0))));
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    const GraphId other = id == GraphId::PenaltyTrend18 ? GraphId::ScoringTrend18 : GraphId::PenaltyTrend18;
    frmGraphs* view = nullptr;
    for (auto _ : state) {
        if (!again || !view) {
            Windows::closeAllExcept({});
            Painted::Settle();
            Commands::run(QStringLiteral("mnuViewGraphs"));
            view = graphsView();
            if (again)
                choose(view, id);
        }
        choose(view, other);
        Painted::Settle();
        const Painted::Timing t = Painted::UntilPainted([view, id] { choose(view, id); });
        state.SetIterationTime(static_cast<double>(t.ns) / 1e9);
    }
    state.counters["points"] = view ? drawnPoints(view) : 0;
}

// The floor's statement: the columns the chart draws from, by the golfer's index.
struct FloorRead {
    QString sql;
    int columns = 1;
    bool pie = true;
    bool difference = false; // a pie's bins by the last column minus the first (score against par)
    bool tens = false;       // a pie's bins by the tens of the value, as the view bins 18-hole scores
};

FloorRead floorRead(GraphId id)
{
    const QString golferHoles = QStringLiteral(" FROM ScoreDetails WHERE LastName = ? AND FirstName = ?");
    switch (id) {
    case GraphId::PuttingBreakdown: return {QStringLiteral("SELECT Putts") + golferHoles, 1};
    case GraphId::ScoringBreakdownByHole: return {QStringLiteral("SELECT Score, PAR") + golferHoles, 2, true, true};
    case GraphId::Par3ScoringBreakdown:
        return {QStringLiteral("SELECT Score, PAR") + golferHoles + QStringLiteral(" AND PAR = 3"), 2, true, true};
    case GraphId::Par4ScoringBreakdown:
        return {QStringLiteral("SELECT Score, PAR") + golferHoles + QStringLiteral(" AND PAR = 4"), 2, true, true};
    case GraphId::Par5ScoringBreakdown:
        return {QStringLiteral("SELECT Score, PAR") + golferHoles + QStringLiteral(" AND PAR = 5"), 2, true, true};
    case GraphId::Front9ScoringBreakdown:
        return {QStringLiteral("SELECT ScoreIndex, Score") + golferHoles + QStringLiteral(" AND Hole <= 9"), 2};
    case GraphId::Back9ScoringBreakdown:
        return {QStringLiteral("SELECT ScoreIndex, Score") + golferHoles + QStringLiteral(" AND Hole >= 10"), 2};
    case GraphId::ScoringBreakdownByRound18:
        return {
            QStringLiteral("SELECT Score FROM ScoreLog WHERE LastName = ? AND FirstName = ? AND Holes = '18-holes'"), 1,
            true, false, true};
    default: {
        // A trend: its latest rounds with their hole rows when it reads them.
        const Graphs::GraphStatements s =
            Graphs::Statements(id, BenchData::FirstGolferLastName(), BenchData::FirstGolferFirstName());
        return {s.holes.isEmpty() ? s.rounds : s.holes, -1, false};
    }
    }
}

// The plainest chart of the floor's rows: a pie of the rows counted by their last
// column, or a line of one point per run of rows with the same first column.
QChart* plainChart(const FloorRead& read, const std::vector<std::vector<long long>>& rows, const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    if (read.pie) {
        std::map<long long, int> bins;
        // The view's five bins of 18-hole scores stand in its legend even when empty.
        for (long long tens = 6; read.tens && tens <= 10; ++tens)
            bins[tens] = 0;
        for (const auto& r : rows) {
            if (read.tens)
                ++bins[std::clamp<long long>(r.back() / 10, 6, 10)];
            else
                ++bins[std::clamp<long long>(r.back() - (read.difference ? r.front() : 0), -3, 6)];
        }
        auto* series = new QPieSeries;
        for (const auto& [value, count] : bins)
            series->append(QString::number(value), count)->setLabelVisible(true);
        chart->addSeries(series);
        chart->legend()->setAlignment(Qt::AlignRight);
        return chart;
    }
    auto* series = new QLineSeries;
    long long key = -1;
    double sum = 0;
    const auto point = [&series, &sum] {
        series->append(series->count() + 1, sum);
        sum = 0;
    };
    for (const auto& r : rows) {
        if (r.front() != key && key >= 0)
            point();
        key = r.front();
        sum += static_cast<double>(r.back());
    }
    point();
    // Each round's point marked, as the view marks them.
    series->setPointsVisible(true);
    chart->addSeries(series);
    chart->legend()->hide();
    // The same scale as the view's: as many numbered lines on the y axis.
    double low = 1e9;
    double high = -1e9;
    for (const QPointF& p : series->points()) {
        low = std::min(low, p.y());
        high = std::max(high, p.y());
    }
    const ChartConfig::TrendScale scale = ChartConfig::SetTrendAxes(static_cast<int>(low), static_cast<int>(high));
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    x->setTitleText(QStringLiteral("From the first round to the last (%1 rounds)").arg(series->count()));
    x->setRange(0.5, series->count() + 0.5);
    y->setTitleText(QStringLiteral("Value"));
    y->setRange(scale.minimum, scale.maximum);
    y->setTickCount(scale.majorDivisions + 1);
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    return chart;
}

// The window the floor of opening the view makes: a bare widget with what the
// view shows besides its chart (the list of the charts' captions, the chart's
// description) above a bare chart view.
struct BareGraphWindow {
    std::unique_ptr<QWidget> window;
    QComboBox* list = nullptr;
    QLabel* description = nullptr;
    QChartView* chart = nullptr;

    // The list and the description showing the chart's.
    void show(GraphId id) const
    {
        list->setCurrentIndex(list->findText(QString::fromLatin1(Graphs::Info(id).caption)));
        description->setText(QString::fromLatin1(Graphs::Info(id).description));
    }
};

BareGraphWindow bareGraphWindow(GraphId id)
{
    BareGraphWindow bare;
    bare.window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(bare.window.get());
    auto* top = new QHBoxLayout;
    bare.list = new QComboBox(bare.window.get());
    bare.list->addItems(Graphs::SortedCaptions());
    top->addWidget(new QLabel(QStringLiteral("Select Graph:"), bare.window.get()));
    top->addWidget(bare.list);
    bare.description = new QLabel(bare.window.get());
    bare.description->setWordWrap(true);
    // As high as the view's, whatever it says: a new description moves no chart.
    bare.description->setFixedHeight(bare.description->fontMetrics().lineSpacing() * 2 + 12);
    top->addWidget(bare.description, 1);
    bare.show(id);
    layout->addLayout(top);
    bare.chart = new QChartView(bare.window.get());
    bare.chart->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(bare.chart, 1);
    return bare;
}

// A chart on a bare chart view: in a bare window made with it (`withWindow`),
// or on a view already shown (the one the first round made).
void floorChart(benchmark::State& state, GraphId id, bool withWindow)
{
    Painted::PlainDb db(BenchData::DatabaseWithRounds(static_cast<int>(state.range(0))));
    if (!db.ok()) {
        state.SkipWithError("no database");
        return;
    }
    const FloorRead read = floorRead(id);
    const QByteArray sql = read.sql.toUtf8();
    const QString last = BenchData::FirstGolferLastName();
    const QString first = BenchData::FirstGolferFirstName();
    const QVariantList params =
        read.sql.count(QLatin1Char('?')) == 4 ? QVariantList{last, first, last, first} : QVariantList{last, first};
    // The chart the view shows before the one chosen, as in chartBench.
    const GraphId other = id == GraphId::PenaltyTrend18 ? GraphId::ScoringTrend18 : GraphId::PenaltyTrend18;
    std::unique_ptr<QMdiSubWindow> frame;
    BareGraphWindow shown;
    QChartView* view = nullptr;
    int rows = 0;
    for (auto _ : state) {
        if (withWindow) {
            frame.reset();
            view = nullptr;
        } else if (view) {
            shown.show(other);
        }
        Painted::Settle();
        const Painted::Timing t = Painted::UntilPainted([&] {
            std::vector<std::vector<long long>> values;
            rows = db.read(sql.constData(), params, read.columns,
                           [&values](const long long* v, int n) { values.emplace_back(v, v + n); });
            QChart* chart = plainChart(read, values, QString::fromLatin1(Graphs::Info(id).title));
            if (!view) {
                shown = bareGraphWindow(id);
                view = shown.chart;
                view->setChart(chart);
                frame.reset(Painted::ShowAsView(shown.window.release()));
            } else {
                shown.show(id);
                QChart* old = view->chart();
                view->setChart(chart);
                delete old;
            }
        });
        state.SetIterationTime(static_cast<double>(t.ns) / 1e9);
    }
    state.counters["rows"] = rows;
    // The slices or points drawn, as the view's benchmarks count them.
    if (view && view->chart() && !view->chart()->series().isEmpty()) {
        QAbstractSeries* drawn = view->chart()->series().first();
        if (auto* pie = qobject_cast<QPieSeries*>(drawn))
            state.counters["points"] = pie->count();
        else if (auto* line = qobject_cast<QLineSeries*>(drawn))
            state.counters["points"] = static_cast<double>(line->count());
    }
}

void BM_Floor_GraphsView(benchmark::State& state)
{
    floorChart(state, GraphId::PenaltyTrend18, true);
}
BENCHMARK(BM_Floor_GraphsView)->Arg(3000)->Arg(30000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The reads and the build alone, without a window.
void readBench(benchmark::State& state, GraphId id)
{
    auto cn = basDatabase::OpenConnection(BenchData::SharedDatabase());
    if (!cn) {
        state.SkipWithError("no database");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Graphs::MakeGraph(id, *cn, BenchData::FirstGolferLastName(), BenchData::FirstGolferFirstName()));
}

const bool registered = [] {
    for (const Graphs::GraphInfo& g : Graphs::AllGraphs()) {
        const std::string name = QString::fromLatin1(g.caption).remove(QLatin1Char(' ')).toStdString();
        // Also at 30,000 rounds: the breakdowns the table of the issue names.
        const bool big = g.id == GraphId::ScoringBreakdownByHole || g.id == GraphId::Front9ScoringBreakdown;
        auto* chart = benchmark::RegisterBenchmark(("BM_Chart_" + name).c_str(), chartBench, g.id, false);
        auto* floor = benchmark::RegisterBenchmark(("BM_Floor_Chart_" + name).c_str(), floorChart, g.id, false);
        for (auto* b : {chart, floor}) {
            b->Arg(3000);
            if (big)
                b->Arg(30000);
            b->UseManualTime()->Unit(benchmark::kMillisecond);
        }
        if (big)
            benchmark::RegisterBenchmark(("BM_ChartAgain_" + name).c_str(), chartBench, g.id, true)
                ->Arg(3000)
                ->Arg(30000)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_GraphRead_" + name).c_str(), readBench, g.id)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
