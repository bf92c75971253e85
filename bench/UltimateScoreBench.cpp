// The Ultimate Scorecard of the first golfer's most-played course and tees, as
// the user waits for it: View > Ultimate Scorecard with a round at those tees
// chosen in the score log, until the view is painted (its lists, the course
// data, the best scores; the log closed). Also the card's reading alone.
//
// Its floor, BM_Floor_UltimateScorecard: the golfer's hole rows at those tees
// (hole and score) read by one plain SQLite statement by the same indexes (the
// golfer's rounds at the tees, then their hole rows), the best score of each
// hole, and a bare grid of the card's labels (par, stroke index and score of 18
// holes, the sums) made, filled and painted in a window already shown.
#include "BenchData.h"
#include "BenchProgram.h"
#include "Painted.h"

#include "ui/Commands.h"
#include "app/Refresh.h"
#include "app/Views.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "reports/UltimateScore.h"
#include "reports/frmUltimateScore.h"
#include "common/Clock.h"
#include "scores/ScoreLogRows.h"
#include "scores/frmScoreLog.h"
#include "ui/Windows.h"

#include <QGridLayout>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

struct Program : BenchProgram {
    QString course;
    QString tees;

    Program()
    {
        const QStringList most = MostPlayedTees();
        course = most.value(0);
        tees = most.value(1);
    }
    bool ok() const { return BenchProgram::ok() && !course.isEmpty(); }

    // The score log open on its first round at those tees, as after choosing the golfer.
    void openLogOnTees() const
    {
        Views::ShowScoreLog();
        auto* log = qobject_cast<frmScoreLog*>(Windows::find(QString::fromLatin1(frmScoreLog::kName)));
        const ScoreLogSelection* rows = Views::ScoreLog().rows().get();
        if (!log || !rows)
            return;
        for (int i = 0; i < rows->rowCount(); ++i) {
            if (rows->value(i, QStringLiteral("CourseName")).toString() == course &&
                rows->value(i, QStringLiteral("Tees")).toString() == tees) {
                log->setCurrentRow(i);
                return;
            }
        }
    }
};

void BM_UltimateScorecard(benchmark::State& state)
{
    Program program;
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    Refresh::UpdateHandicap();
    QString shown;
    for (auto _ : state) {
        Windows::closeAllExcept({});
        Painted::Settle();
        program.openLogOnTees();
        Painted::Settle();
        const Painted::Timing t =
            Painted::UntilPainted([] { Commands::run(QStringLiteral("mnuViewUltimateScorecard")); });
        state.SetIterationTime(static_cast<double>(t.ns) / 1e9);
        auto* view = Windows::find(QStringLiteral("frmUltimateScore"));
        auto* total = view ? view->findChild<QLabel*>(QStringLiteral("lblTotal")) : nullptr;
        shown = total ? total->text() : QString();
    }
    if (shown.isEmpty())
        state.SkipWithError("no card shown");
}
BENCHMARK(BM_UltimateScorecard)->UseManualTime()->Unit(benchmark::kMillisecond);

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

void BM_Floor_UltimateScorecard(benchmark::State& state)
{
    QString course;
    QString tees;
    {
        Program program;
        course = program.course;
        tees = program.tees;
    }
    Painted::PlainDb db(BenchData::SharedDatabase());
    if (!db.ok() || course.isEmpty()) {
        state.SkipWithError("no database");
        return;
    }
    QWidget* host = Painted::Host();
    std::unique_ptr<QWidget> card;
    const QVariantList params{BenchData::FirstGolferLastName(), BenchData::FirstGolferFirstName(), course, tees};
    int rows = 0;
    for (auto _ : state) {
        card.reset();
        Painted::Settle();
        const Painted::Timing t = Painted::UntilPainted([&] {
            std::array<long long, 18> best;
            best.fill(1000);
            rows = db.read("SELECT d.Hole, d.Score FROM ScoreLog AS s JOIN ScoreDetails AS d "
                           "ON d.ScoreIndex = s.ScoreIndex WHERE s.LastName = ? AND s.FirstName = ? "
                           "AND s.CourseName = ? AND s.Tees = ?",
                           params, 2, [&best](const long long* v, int) {
                               if (v[0] >= 1 && v[0] <= 18)
                                   best[static_cast<size_t>(v[0] - 1)] =
                                       std::min(best[static_cast<size_t>(v[0] - 1)], v[1]);
                           });
            card = std::make_unique<QWidget>(host);
            card->setGeometry(0, 0, 1270, 900);
            auto* grid = new QGridLayout(card.get());
            long long sum = 0;
            for (int h = 0; h < 18; ++h) {
                grid->addWidget(new QLabel(QString::number(h + 1), card.get()), 0, h);
                grid->addWidget(new QLabel(QStringLiteral("4"), card.get()), 1, h);
                grid->addWidget(new QLabel(QString::number(h + 1), card.get()), 2, h);
                grid->addWidget(new QLabel(QString::number(best[static_cast<size_t>(h)]), card.get()), 3, h);
                sum += best[static_cast<size_t>(h)];
            }
            grid->addWidget(new QLabel(QString::number(sum), card.get()), 3, 18);
            grid->addWidget(new QLabel(QStringLiteral("%1 Rounds Played").arg(rows / 18), card.get()), 4, 0, 1, 18);
            card->show();
        });
        state.SetIterationTime(static_cast<double>(t.ns) / 1e9);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_Floor_UltimateScorecard)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
