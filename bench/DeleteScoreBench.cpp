// Deleting a round of a golfer with a lifetime of rounds (3,000), as the user
// waits for it after Yes: the round, its hole rows and its scoring-record row
// removed in one transaction, the handicap recomputed (and what changed
// written), the score log's rows shown and painted. Each time the log's newest
// round goes.
//
// Its floor, BM_Floor_DeleteScore: the same three deletes in one plain
// transaction, then every column of the golfer's rounds read by one plain
// query into a bare table view already shown, painted.
#include "BenchData.h"
#include "BenchProgram.h"
#include "Painted.h"

#include "app/DeleteScore.h"
#include "app/MDIForm1.h"
#include "app/Refresh.h"
#include "app/Views.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "scores/GridModel.h"
#include "scores/ui/frmScoreLog.h"
#include "ui/MsgBox.h"
#include "ui/Windows.h"

#include <benchmark/benchmark.h>

#include <memory>

#include <sqlite3.h>

namespace {

const auto flush = &BenchProgram::flush;

// A copy of the shared database as the program's connection, its first golfer current.
struct Golfer {
    BenchData::WritableCopy copy{BenchData::SharedDatabase()};
    Golfer()
    {
        basLogGlobals::gcnDatabase = basDatabase::OpenConnection(copy.path);
        basLogGlobals::gstrLastName = BenchData::FirstGolferLastName();
        basLogGlobals::gstrFirstName = BenchData::FirstGolferFirstName();
    }
    ~Golfer()
    {
        basLogGlobals::gcnDatabase.reset();
        basLogGlobals::gstrLastName.clear();
        basLogGlobals::gstrFirstName.clear();
    }
    Golfer(const Golfer&) = delete;
    Golfer& operator=(const Golfer&) = delete;
    bool ok() const { return basLogGlobals::gcnDatabase != nullptr; }
};

void BM_DeleteScore(benchmark::State& state)
{
    Golfer golfer;
    if (!golfer.ok()) {
        state.SkipWithError("no database");
        return;
    }
    const MsgBox::Handler before = MsgBox::currentHandler();
    MsgBox::setHandler([](const MsgBox::Message&) { return MsgBox::Answer::Yes; });
    {
        auto main = std::make_unique<MDIForm1>();
        StartMainWindow(*main);
        main->resize(1180, 820);
        main->show();
        Refresh::UpdateHandicap(); // the golfer's marks, as after a choice
        Views::ShowScoreLog();
        flush();
        auto* log = qobject_cast<frmScoreLog*>(Windows::find(QString::fromLatin1(frmScoreLog::kName)));
        int rows = log ? log->model()->rowCount() : 0;
        const int first = rows;
        for (auto _ : state) {
            log->setCurrentRow(0);
            Painted::Settle();
            const Painted::Timing t = Painted::UntilPainted([] { DeleteScore(); });
            state.SetIterationTime(static_cast<double>(t.ns) / 1e9);
            rows = log->model()->rowCount();
        }
        if (rows != first - static_cast<int>(state.iterations()))
            state.SkipWithError("a round was not deleted");
        state.counters["rows"] = rows;
        Windows::closeAllExcept({});
        flush();
    }
    flush();
    MsgBox::setHandler(before);
}
BENCHMARK(BM_DeleteScore)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Floor_DeleteScore(benchmark::State& state)
{
    BenchData::WritableCopy copy(BenchData::SharedDatabase());
    Painted::PlainDb plain(copy.path, true);
    if (!plain.ok()) {
        state.SkipWithError("no database");
        return;
    }
    sqlite3* db = plain.handle();
    const QVariantList golfer{BenchData::FirstGolferLastName(), BenchData::FirstGolferFirstName()};
    Painted::PlainTable table;
    const auto run = [db](const char* sql, const QVariantList& values) {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &q, nullptr);
        QList<QByteArray> texts;
        for (int i = 0; i < values.size(); ++i) {
            if (values[i].typeId() == QMetaType::QString) {
                texts << values[i].toString().toUtf8();
                sqlite3_bind_text(q, i + 1, texts.last().constData(), static_cast<int>(texts.last().size()),
                                  SQLITE_STATIC);
            } else {
                sqlite3_bind_int64(q, i + 1, values[i].toLongLong());
            }
        }
        sqlite3_step(q);
        sqlite3_finalize(q);
    };
    for (auto _ : state) {
        state.PauseTiming();
        // The newest round, as the program's log stands on it.
        QVariantList key;
        plain.read("SELECT ScoreIndex FROM ScoreLog WHERE LastName = ? AND FirstName = ? "
                   "ORDER BY Date DESC, ScoreIndex DESC LIMIT 1",
                   golfer, 1, [&key](const long long* v, int) { key = {v[0]}; });
        QString date, course, tees;
        {
            int columns = 0;
            const auto round =
                plain.rows("SELECT Date, CourseName, Tees FROM ScoreLog WHERE ScoreIndex = ?", key, &columns);
            date = round.value(0).value(0).toString();
            course = round.value(0).value(1).toString();
            tees = round.value(0).value(2).toString();
        }
        Painted::Settle();
        state.ResumeTiming();
        const Painted::Timing t = Painted::UntilPainted([&] {
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            run("DELETE FROM ScoreDetails WHERE LastName = ? AND FirstName = ? AND ScoreIndex = ? AND Date = ? "
                "AND CourseName = ? AND Tees = ?",
                golfer + QVariantList{key.value(0), date, course, tees});
            run("DELETE FROM ScoringRecord WHERE LastName = ? AND FirstName = ? AND ScoreIndex = ?", golfer + key);
            run("DELETE FROM ScoreLog WHERE LastName = ? AND FirstName = ? AND ScoreIndex = ?", golfer + key);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            int columns = 0;
            auto rows = plain.rows("SELECT * FROM ScoreLog WHERE LastName = ? AND FirstName = ? "
                                   "ORDER BY Date DESC, ScoreIndex DESC",
                                   golfer, &columns);
            table.model.reset(std::move(rows), columns);
        });
        state.SetIterationTime(static_cast<double>(t.ns) / 1e9);
    }
    state.counters["rows"] = table.model.rowCount();
}
BENCHMARK(BM_Floor_DeleteScore)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
