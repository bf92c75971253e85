// The score details view on a lifetime of data: showing the golfer's latest
// round with hole details (its one reading, the statistics and the filling of
// the view), and the printed round details laid out, each beside the floor: the
// same rows read by the same one statement through plain SQLite.
#include "BenchData.h"

#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "reports/frmPrintScoreDetails.h"
#include "scores/ScoreDetailsQuery.h"
#include "scores/frmViewScoreDetails.h"

#include <QApplication>
#include <QPainter>
#include <QPicture>

#include <benchmark/benchmark.h>

namespace {

// The shared database as the program's connection, its first golfer current.
struct Golfer {
    std::optional<frmScoreLog::Round> round;    // the latest round with hole details
    std::optional<frmScoreLog::Round> previous; // the one before it

    Golfer()
    {
        basLogGlobals::gcnDatabase = basDatabase::OpenConnection(BenchData::SharedDatabase());
        basLogGlobals::gstrLastName = BenchData::FirstGolferLastName();
        basLogGlobals::gstrFirstName = BenchData::FirstGolferFirstName();
        if (!basLogGlobals::gcnDatabase)
            return;
        const auto rs = basDatabase::OpenResultset(
            basLogGlobals::db(),
            QStringLiteral("SELECT CourseName, Tees, Date, ScoreIndex, AdjustedScore FROM ScoreLog WHERE LastName = ? "
                           "AND FirstName = ? AND Details = 1 ORDER BY Date DESC LIMIT 2"),
            {basLogGlobals::gstrLastName, basLogGlobals::gstrFirstName});
        for (int i = 0; rs && !rs->eof(); rs->moveNext(), ++i)
            (i == 0 ? round : previous) = frmScoreLog::Round{
                rs->text(QStringLiteral("CourseName")), rs->text(QStringLiteral("Tees")),
                basDatabase::DateValue(rs->value(QStringLiteral("Date"))), rs->integer(QStringLiteral("ScoreIndex")),
                static_cast<qint16>(rs->integer(QStringLiteral("AdjustedScore")))};
    }
    ~Golfer() { basLogGlobals::gcnDatabase.reset(); }
    ScoreDetailsQuery::RoundKey key() const { return {round->courseName, round->tees, round->date, round->scoreIndex}; }
};

// The view open, another round chosen in the log and shown on it (two rounds in turn).
void BM_ScoreDetails_ShowRound(benchmark::State& state)
{
    Golfer golfer;
    if (!golfer.round || !golfer.previous) {
        state.SkipWithError("no two rounds with details");
        return;
    }
    frmViewScoreDetails view;
    bool latest = false;
    for (auto _ : state) {
        latest = !latest;
        view.ShowDetails(latest ? *golfer.round : *golfer.previous);
    }
    view.close();
}
BENCHMARK(BM_ScoreDetails_ShowRound)->Unit(benchmark::kMicrosecond);

// The view made afresh for the round and closed, as a double click and OK do.
void BM_ScoreDetails_OpenAndClose(benchmark::State& state)
{
    Golfer golfer;
    if (!golfer.round) {
        state.SkipWithError("no round with details");
        return;
    }
    for (auto _ : state) {
        frmViewScoreDetails view;
        view.ShowDetails(*golfer.round);
        view.close();
    }
}
BENCHMARK(BM_ScoreDetails_OpenAndClose)->Unit(benchmark::kMicrosecond);

// The reading and the statistics alone, without a window.
void BM_ScoreDetails_ReadAndCompute(benchmark::State& state)
{
    Golfer golfer;
    if (!golfer.round) {
        state.SkipWithError("no round with details");
        return;
    }
    for (auto _ : state) {
        const ScoreDetailsQuery::RoundData data = ScoreDetailsQuery::ReadRound(basLogGlobals::database(), golfer.key());
        benchmark::DoNotOptimize(RoundStats::Compute(data.round, data.holes, data.course));
    }
}
BENCHMARK(BM_ScoreDetails_ReadAndCompute)->Unit(benchmark::kMicrosecond);

// The printed round details filled and painted (into a picture, not a printer).
void BM_PrintScoreDetails_Layout(benchmark::State& state)
{
    Golfer golfer;
    if (!golfer.round) {
        state.SkipWithError("no round with details");
        return;
    }
    for (auto _ : state) {
        frmPrintScoreDetails layout;
        layout.DisplayScore(golfer.key());
        QPicture picture;
        QPainter painter(&picture);
        layout.paint(painter, QRectF(0, 0, 9600, 12700));
    }
}
BENCHMARK(BM_PrintScoreDetails_Layout)->Unit(benchmark::kMicrosecond);

// Floor: the same statement with the same values, every column of every row read.
void BM_Floor_ScoreDetailsRound(benchmark::State& state)
{
    Golfer golfer;
    if (!golfer.round) {
        state.SkipWithError("no round with details");
        return;
    }
    QVariantList params;
    const QString sql = ScoreDetailsQuery::RoundSql(golfer.key(), params);
    basLogGlobals::gcnDatabase.reset(); // the floor reads on a connection of its own
    BenchData::FloorRead(state, sql, params);
}
BENCHMARK(BM_Floor_ScoreDetailsRound)->Unit(benchmark::kMicrosecond);

} // namespace
