// The generator itself, and the floor every per-golfer figure is set beside:
// one golfer's ScoreLog rows read by one plain SQLite query.
#include "BenchData.h"

#include "data/basDatabase.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_GenerateDatabase(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir dir;
        const BenchData::Summary s = BenchData::Generate(dir.filePath(QStringLiteral("Quorvale.qvr")));
        state.counters["rounds"] = s.rounds;
        state.counters["holeRows"] = s.holeRows;
    }
}
BENCHMARK(BM_GenerateDatabase)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Floor_ReadGolferScoreLog(benchmark::State& state)
{
    BenchData::FloorReadFirstGolfer(
        state, QStringLiteral(
                   "SELECT * FROM ScoreLog WHERE LastName = ? AND FirstName = ? ORDER BY Date DESC, ScoreIndex DESC"));
}
BENCHMARK(BM_Floor_ReadGolferScoreLog)->Unit(benchmark::kMillisecond);

} // namespace
