// The generator itself, and the floor every per-golfer figure is set beside:
// one golfer's ScoreLog rows read by one plain SQLite query.
#include "BenchData.h"

#include "data/basDatabase.h"

#include <QSqlQuery>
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
    auto cn = basDatabase::OpenConnection(BenchData::SharedDatabase());
    if (!cn) {
        state.SkipWithError("no database");
        return;
    }
    int rows = 0;
    for (auto _ : state) {
        QSqlQuery q(cn->db());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT * FROM ScoreLog WHERE LastName = ? AND FirstName = ? ORDER BY Date DESC"));
        q.addBindValue(BenchData::FirstGolferLastName());
        q.addBindValue(BenchData::FirstGolferFirstName());
        q.exec();
        rows = 0;
        while (q.next()) {
            benchmark::DoNotOptimize(q.value(0));
            ++rows;
        }
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_Floor_ReadGolferScoreLog)->Unit(benchmark::kMillisecond);

} // namespace
