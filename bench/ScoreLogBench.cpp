// Opening the score log for a golfer with a lifetime of rounds (3,000): the
// query into the shared rows, the grid's model and the view laid out. Its floor
// is BM_Floor_ReadGolferScoreLog (DataBench.cpp): the same rows read by one
// plain SQLite query.
#include "BenchData.h"
#include "BenchProgram.h"

#include "app/MDIForm1.h"
#include "app/Views.h"
#include "data/basDatabase.h"
#include "handicap/basLogGlobals.h"
#include "scores/GridModel.h"
#include "scores/ScoreLogQuery.h"
#include "scores/frmScoreLog.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using BenchData::Program;

// The whole opening: window created, rows queried into grsScoreLog, the model
// bound, the grid laid out and ready to paint.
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
        log->grid()->doItemsLayout();
        rows = log->model()->rowCount();
        state.PauseTiming();
        Windows::close(log);
        Program::flush();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_OpenScoreLog)->Unit(benchmark::kMillisecond);

// Re-reading the open log (a heading click or a filter change): query, model, layout.
void BM_ResortScoreLog(benchmark::State& state)
{
    Program program;
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    Views::ShowScoreLog();
    auto* log = qobject_cast<frmScoreLog*>(Windows::find(QStringLiteral("frmScoreLog")));
    for (auto _ : state) {
        log->DBGrid1_HeadClick(11); // differential, ascending then descending
        log->grid()->doItemsLayout();
    }
    state.counters["rows"] = log->model()->rowCount();
}
BENCHMARK(BM_ResortScoreLog)->Unit(benchmark::kMillisecond);

// The query alone into grsScoreLog.
void BM_ScoreLogQuery(benchmark::State& state)
{
    Program program;
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    for (auto _ : state)
        ScoreLogQuery::GetScoreLogData(ScoreLogQuery::Filter::All, ScoreLogQuery::Sort{});
    state.counters["rows"] = basLogGlobals::grsScoreLog->rowCount();
}
BENCHMARK(BM_ScoreLogQuery)->Unit(benchmark::kMillisecond);

} // namespace
