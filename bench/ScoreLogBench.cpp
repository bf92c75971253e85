// The score log of a golfer with a lifetime of rounds (3,000), each figure the
// whole of what the user waits for, up to the grid painted (offscreen). Their
// floor is BM_Floor_ReadGolferScoreLog (DataBench.cpp): the same rows read by
// one plain SQLite query; BM_Floor_ShowGolferRounds (ChooseGolferBench.cpp)
// adds a bare table view showing them.
#include "BenchData.h"
#include "BenchProgram.h"

#include "app/MDIForm1.h"
#include "app/Views.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "scores/GridModel.h"
#include "scores/ScoreLogQuery.h"
#include "scores/ScoreLogRows.h"
#include "scores/ui/frmScoreLog.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Program = BenchProgram;

// Opening the log (View > Score Log) after another view: the window created,
// its rows read (nothing was written since the last read, so the rows already
// read are used again), the model bound, the grid laid out and painted.
void BM_OpenScoreLog(benchmark::State& state)
{
    Program program;
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    int rows = 0;
    for (auto _ : state) {
        Views::ShowScoreLog();
        auto* log = qobject_cast<frmScoreLog*>(Windows::find(QStringLiteral("frmScoreLog")));
        QApplication::processEvents();
        rows = log->model()->rowCount();
        state.PauseTiming();
        Windows::close(log);
        Program::flush();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_OpenScoreLog)->Unit(benchmark::kMillisecond);

// A heading click on the open log: the rows read again in the new order, the
// model reset, the grid painted.
void BM_ResortScoreLog(benchmark::State& state)
{
    Program program;
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    Views::ShowScoreLog();
    auto* log = qobject_cast<frmScoreLog*>(Windows::find(QStringLiteral("frmScoreLog")));
    QApplication::processEvents();
    for (auto _ : state) {
        log->DBGrid1_HeadClick(11); // differential, ascending then descending
        QApplication::processEvents();
    }
    state.counters["rows"] = log->model()->rowCount();
}
BENCHMARK(BM_ResortScoreLog)->Unit(benchmark::kMillisecond);

// View > View Used Scores, then View All Scores, on the open log: the rows
// filtered, the model reset, the grid painted.
void BM_FilterScoreLog(benchmark::State& state)
{
    Program program;
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    Views::ShowScoreLog();
    QApplication::processEvents();
    bool used = false;
    for (auto _ : state) {
        used = !used;
        Views::ApplyFilter(used ? ScoreLogQuery::Filter::Used : ScoreLogQuery::Filter::All);
        QApplication::processEvents();
    }
    state.counters["rows"] = Views::ScoreLog().rowCount();
}
BENCHMARK(BM_FilterScoreLog)->Unit(benchmark::kMillisecond);

} // namespace
