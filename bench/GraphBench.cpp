// Every chart of the graph view for the first golfer of the lifetime database
// (3,000 rounds): its reads, its build and its drawing into an offscreen chart
// view; its reads and build alone; and its floor, the same rows read by one
// plain SQLite query.
#include "BenchData.h"

#include "data/basDatabase.h"
#include "graphs/ChartDrawingUi.h"
#include "graphs/GraphBuilders.h"
#include "graphs/GraphCatalogue.h"

#include <QChartView>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void chartBench(benchmark::State& state, Graphs::GraphId id)
{
    auto cn = basDatabase::OpenConnection(BenchData::SharedDatabase());
    if (!cn) {
        state.SkipWithError("no database");
        return;
    }
    QChartView view;
    view.resize(900, 560);
    int points = 0;
    for (auto _ : state) {
        const ChartDescription chart =
            Graphs::MakeGraph(id, *cn, BenchData::FirstGolferLastName(), BenchData::FirstGolferFirstName());
        ChartDrawing::Draw(&view, chart);
        benchmark::DoNotOptimize(view.grab());
        points = static_cast<int>(chart.points.size() + chart.slices.size());
    }
    state.counters["points"] = points;
}

// The reads and the build alone, to set beside the floor.
void readBench(benchmark::State& state, Graphs::GraphId id)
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

// The chart's biggest read, plainly: its hole rows when it reads any, else its rounds.
void floorBench(benchmark::State& state, Graphs::GraphId id)
{
    const Graphs::GraphStatements s = Graphs::Statements(id);
    if (s.holes.isEmpty())
        BenchData::FloorReadFirstGolfer(state, s.rounds);
    else
        BenchData::FloorReadFirstGolfer(
            state, s.holes, {BenchData::FirstGolferLastName(), BenchData::FirstGolferFirstName()});
}

const bool registered = [] {
    for (const Graphs::GraphInfo& g : Graphs::AllGraphs()) {
        const std::string name = QString::fromLatin1(g.caption).remove(QLatin1Char(' ')).toStdString();
        benchmark::RegisterBenchmark(("BM_Graph_" + name).c_str(), chartBench, g.id)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_GraphRead_" + name).c_str(), readBench, g.id)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_Floor_Graph_" + name).c_str(), floorBench, g.id)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
