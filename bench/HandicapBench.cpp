// Recomputing a golfer's handicap on a lifetime of rounds (3,000), beside its
// floor: the same rows read by one plain SQLite query.
#include "BenchData.h"

#include "data/basDatabase.h"
#include "handicap/HandicapStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The handicap writes, so it works on a copy of the shared database.
struct WritableCopy {
    QTemporaryDir dir;
    std::unique_ptr<basDatabase::Connection> cn;

    WritableCopy()
    {
        const QString path = dir.filePath(QStringLiteral("Quorvale.qvr"));
        if (QFile::copy(BenchData::SharedDatabase(), path))
            cn = basDatabase::OpenConnection(path);
    }
};

HandicapStore::Outcome recompute(const basDatabase::Connection& cn)
{
    return HandicapStore::Recompute(cn, BenchData::FirstGolferLastName(), BenchData::FirstGolferFirstName(),
                                    [] { return QStringLiteral("M"); });
}

// Choosing a golfer: read the rounds, compute, rewrite the record and the index;
// the marks are already right, as they are on every recomputation but the first.
void BM_UpdateHandicap(benchmark::State& state)
{
    WritableCopy copy;
    if (!copy.cn) {
        state.SkipWithError("no database");
        return;
    }
    recompute(*copy.cn);
    int rounds = 0;
    for (auto _ : state) {
        const HandicapStore::Outcome out = recompute(*copy.cn);
        benchmark::DoNotOptimize(out.result.indexTenths);
        rounds = static_cast<int>(out.result.marks.size());
    }
    state.counters["rounds"] = rounds;
}
BENCHMARK(BM_UpdateHandicap)->Unit(benchmark::kMillisecond);

// The worst case: every round's mark has to be written again.
void BM_UpdateHandicap_AllMarksChanged(benchmark::State& state)
{
    WritableCopy copy;
    if (!copy.cn) {
        state.SkipWithError("no database");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        basDatabase::Execute(
            *copy.cn, QStringLiteral("UPDATE ScoreLog SET CombinedIndex = NULL WHERE LastName = ? AND FirstName = ?"),
            {BenchData::FirstGolferLastName(), BenchData::FirstGolferFirstName()});
        state.ResumeTiming();
        benchmark::DoNotOptimize(recompute(*copy.cn).result.indexTenths);
    }
}
BENCHMARK(BM_UpdateHandicap_AllMarksChanged)->Unit(benchmark::kMillisecond);

// The floor: the golfer's rows, the columns the handicap reads, by one plain query.
void BM_Floor_ReadGolferRounds(benchmark::State& state)
{
    BenchData::FloorReadFirstGolfer(
        state, QStringLiteral("SELECT ScoreIndex, CourseName, Date, Holes, Type, AdjustedScore, Rating, Slope, "
                              "Differential, Used, CombinedIndex FROM ScoreLog WHERE LastName = ? AND FirstName = ?"));
}
BENCHMARK(BM_Floor_ReadGolferRounds)->Unit(benchmark::kMillisecond);

} // namespace
