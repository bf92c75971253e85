// Recomputing the current golfer's handicap on a lifetime of rounds (3,000) as
// the program does after a round is saved or deleted: the golfer's rounds read
// once, the index computed, what changed written and committed, the index put
// in the status bar and the score log's rows made from the same
// read. Beside its floor, BM_Floor_ReadGolferScoreLog (DataBench.cpp): the
// same rows read by one plain SQLite query.
#include "BenchData.h"

#include "app/MDIForm1.h"
#include "app/Refresh.h"
#include "app/Views.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "scores/ScoreLogRows.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// A copy of the shared database as the program's connection, its first golfer
// current, a main window for the status bar; the golfer recomputed once.
void withCurrentGolfer(benchmark::State& state, const std::function<void(const basDatabase::Connection&)>& each)
{
    BenchData::WritableCopy file(BenchData::SharedDatabase());
    basLogGlobals::gcnDatabase = basDatabase::OpenConnection(file.path);
    if (!basLogGlobals::gcnDatabase) {
        state.SkipWithError("no database");
        return;
    }
    basLogGlobals::gstrLastName = BenchData::FirstGolferLastName();
    basLogGlobals::gstrFirstName = BenchData::FirstGolferFirstName();
    {
        MDIForm1 main;
        Refresh::UpdateHandicap();
        for (auto _ : state) {
            state.PauseTiming();
            each(*basLogGlobals::gcnDatabase);
            state.ResumeTiming();
            Refresh::UpdateHandicap();
        }
        state.counters["rows"] = Views::ScoreLog().rowCount();
    }
    QApplication::processEvents();
    basLogGlobals::gcnDatabase.reset();
    basLogGlobals::gstrLastName.clear();
    basLogGlobals::gstrFirstName.clear();
}

// The usual case: the marks, the record and the index are already right, as
// they are on every recomputation but a golfer's first.
void BM_UpdateHandicap(benchmark::State& state)
{
    withCurrentGolfer(state, [](const basDatabase::Connection&) {});
}
BENCHMARK(BM_UpdateHandicap)->Unit(benchmark::kMillisecond);

// The worst case: every round's mark has to be written again.
void BM_UpdateHandicap_AllMarksChanged(benchmark::State& state)
{
    withCurrentGolfer(state, [](const basDatabase::Connection& cn) {
        basDatabase::Execute(
            cn, QStringLiteral("UPDATE ScoreLog SET CombinedIndex = NULL WHERE LastName = ? AND FirstName = ?"),
            {BenchData::FirstGolferLastName(), BenchData::FirstGolferFirstName()});
    });
}
BENCHMARK(BM_UpdateHandicap_AllMarksChanged)->Unit(benchmark::kMillisecond);

} // namespace
