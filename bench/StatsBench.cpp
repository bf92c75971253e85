// The statistics view for the busiest golfer of the lifetime database (3,000
// rounds, about 54,000 hole rows): the rounds and their hole rows read, the
// statistics gathered and the five pages written, with and without the year
// box. Its floor is BM_Floor_ReadGolferHoleRows: the golfer's hole rows read by
// one plain SQLite query.
#include "BenchData.h"
#include "BenchProgram.h"

#include "reports/StatsAccumulator.h"
#include "reports/StatsRows.h"
#include "reports/frmGolferStats.h"
#include "ui/Windows.h"

#include <QCheckBox>

#include <benchmark/benchmark.h>

namespace {

using Program = BenchProgram;

// One activation of the open view: the menus for it and the whole calculation.
void statsView(benchmark::State& state, bool currentYear)
{
    Program program;
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    auto* view = Windows::get<frmGolferStats>(QString::fromLatin1(frmGolferStats::kName));
    Windows::showChild(view, true);
    Program::flush();
    auto* box = view->findChild<QCheckBox*>(QStringLiteral("chkCurrentYear"));
    if (currentYear != box->isChecked())
        box->click();
    for (auto _ : state)
        view->activate();
    state.counters["rounds"] = view->totals().rounds18 + view->totals().front9Rounds + view->totals().back9Rounds;
    state.counters["holeRows"] = view->totals().detailHoles;
}

void BM_GolferStatsView(benchmark::State& state)
{
    statsView(state, false);
}
BENCHMARK(BM_GolferStatsView)->Unit(benchmark::kMillisecond);

void BM_GolferStatsViewCurrentYear(benchmark::State& state)
{
    statsView(state, true);
}
BENCHMARK(BM_GolferStatsViewCurrentYear)->Unit(benchmark::kMillisecond);

// The two queries alone, and the gathering alone.
void BM_GolferStatsRead(benchmark::State& state)
{
    Program program;
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    for (auto _ : state) {
        const auto rows = StatsRows::Read(*basLogGlobals::gcnDatabase, BenchData::FirstGolferLastName(),
                                          BenchData::FirstGolferFirstName(), QDate());
        benchmark::DoNotOptimize(rows.holes.size());
    }
}
BENCHMARK(BM_GolferStatsRead)->Unit(benchmark::kMillisecond);

void BM_GolferStatsAccumulate(benchmark::State& state)
{
    Program program;
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    const auto rows = StatsRows::Read(*basLogGlobals::gcnDatabase, BenchData::FirstGolferLastName(),
                                      BenchData::FirstGolferFirstName(), QDate());
    for (auto _ : state)
        benchmark::DoNotOptimize(StatsAccumulator::Accumulate(rows.rounds, rows.holes).detailHoles);
}
BENCHMARK(BM_GolferStatsAccumulate)->Unit(benchmark::kMillisecond);

void BM_Floor_ReadGolferHoleRows(benchmark::State& state)
{
    BenchData::FloorReadFirstGolfer(
        state,
        QStringLiteral("SELECT * FROM ScoreDetails WHERE LastName = ? AND FirstName = ? ORDER BY ScoreIndex, Hole"));
}
BENCHMARK(BM_Floor_ReadGolferHoleRows)->Unit(benchmark::kMillisecond);

} // namespace
