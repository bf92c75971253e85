// Recomputing the current golfer's handicap on a lifetime of rounds (3,000) as
// the program does after a round is saved or deleted: the golfer's rounds read
// once, the index computed, what changed written and committed, the index put
// in the status bar and the score log's rows made from the same
// read. Beside its floor, BM_Floor_ReadGolferScoreLog (DataBench.cpp): the
// same rows read by one plain SQLite query. When every round's mark is written
// again, its floor is BM_Floor_RewriteGolferMarks: the same rows read by one
// plain SQLite query, then each round's Used and CombinedIndex written by one
// prepared UPDATE by its key, in one plain transaction.
#include "BenchData.h"
#include "Painted.h"

#include "app/MDIForm1.h"
#include "app/Program.h"
#include "app/Refresh.h"
#include "app/Views.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "scores/ScoreLogRows.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include <sqlite3.h>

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
        StartMainWindow(main);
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

void BM_Floor_RewriteGolferMarks(benchmark::State& state)
{
    BenchData::WritableCopy file(BenchData::SharedDatabase());
    Painted::PlainDb plain(file.path, true);
    if (!plain.ok()) {
        state.SkipWithError("no database");
        return;
    }
    sqlite3* db = plain.handle();
    const QVariantList golfer{BenchData::FirstGolferLastName(), BenchData::FirstGolferFirstName()};
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        plain.read("UPDATE ScoreLog SET CombinedIndex = NULL WHERE LastName = ? AND FirstName = ?", golfer, 0, {});
        state.ResumeTiming();
        int columns = 0;
        const QList<QList<QVariant>> read = plain.rows(
            "SELECT * FROM ScoreLog WHERE LastName = ? AND FirstName = ? ORDER BY Date DESC, ScoreIndex DESC", golfer,
            &columns);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* update = nullptr;
        sqlite3_prepare_v2(db, "UPDATE ScoreLog SET Used = ?, CombinedIndex = ? WHERE ScoreIndex = ?", -1, &update,
                           nullptr);
        long long combined = 0;
        for (const QList<QVariant>& row : read) {
            const QByteArray used = row[12].toString().toUtf8(); // Used
            sqlite3_bind_text(update, 1, used.constData(), static_cast<int>(used.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(update, 2, ++combined);
            sqlite3_bind_int64(update, 3, row[5].toLongLong()); // ScoreIndex
            sqlite3_step(update);
            sqlite3_reset(update);
        }
        sqlite3_finalize(update);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        rows = static_cast<int>(read.size());
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_Floor_RewriteGolferMarks)->Unit(benchmark::kMillisecond);

} // namespace
