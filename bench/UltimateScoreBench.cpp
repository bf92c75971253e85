// The Ultimate Scorecard of the first golfer's most-played course and tees:
// the whole view opened, and the card's reading alone, beside its floor (the
// same hole rows read by one plain SQLite query).
#include "BenchData.h"
#include "BenchProgram.h"

#include "common/Clock.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "reports/UltimateScore.h"
#include "reports/frmUltimateScore.h"
#include "ui/Windows.h"

#include <benchmark/benchmark.h>

namespace {

// The program with the first golfer current, and the course and tees the
// golfer played most with hole details.
struct Program : BenchProgram {
    QString course;
    QString tees;

    Program()
    {
        auto rs = basDatabase::OpenResultset(
            basLogGlobals::db(),
            QStringLiteral("SELECT CourseName, Tees FROM ScoreLog WHERE LastName = ? AND FirstName = ? AND Details = 1 "
                           "GROUP BY CourseName, Tees ORDER BY COUNT(*) DESC LIMIT 1"),
            {basLogGlobals::gstrLastName, basLogGlobals::gstrFirstName});
        if (rs && !rs->eof()) {
            course = rs->text(QStringLiteral("CourseName"));
            tees = rs->text(QStringLiteral("Tees"));
        }
    }
    bool ok() const { return BenchProgram::ok() && !course.isEmpty(); }
};

// View > Ultimate Scorecard: the lists, the course data, the best scores and the card shown.
void BM_UltimateScorecard(benchmark::State& state)
{
    Program program;
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    for (auto _ : state) {
        auto* view = Windows::get<frmUltimateScore>(QStringLiteral("frmUltimateScore"));
        benchmark::DoNotOptimize(view->ShowUltimateScore(program.course, program.tees));
        state.PauseTiming();
        Windows::close(view);
        Program::flush();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UltimateScorecard)->Unit(benchmark::kMillisecond);

// The best scores alone: the one grouped query.
void BM_UltimateScorecard_BestScores(benchmark::State& state)
{
    Program program;
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    int rounds = 0;
    for (auto _ : state) {
        const auto best = UltimateScore::ReadBestScores(basLogGlobals::database(), basLogGlobals::gstrLastName,
                                                        basLogGlobals::gstrFirstName, program.course, program.tees,
                                                        QDate(Clock::today().year(), 1, 1));
        rounds = best.all.rounds;
    }
    state.counters["rounds"] = rounds;
}
BENCHMARK(BM_UltimateScorecard_BestScores)->Unit(benchmark::kMillisecond);

// The floor: the golfer's hole rows of those tees read by one plain query.
void BM_Floor_UltimateScorecard(benchmark::State& state)
{
    Program program;
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    BenchData::FloorReadFirstGolfer(state,
                                    QStringLiteral("SELECT Hole, Score, ScoreIndex, Date FROM ScoreDetails WHERE "
                                                   "LastName = ? AND FirstName = ? AND CourseName = ? AND Tees = ?"),
                                    {program.course, program.tees});
}
BENCHMARK(BM_Floor_UltimateScorecard)->Unit(benchmark::kMillisecond);

} // namespace
