// The Ultimate Scorecard of the first golfer's most-played course and tees, as
// the user waits for it: View > Ultimate Scorecard with a round at those tees
// chosen in the score log, until the view is painted (its lists, the course
// data, the best scores; the log closed). Also the card's reading alone.
//
// Its floor, BM_Floor_UltimateScorecard: the golfer's hole rows at those tees
// (hole and score) read by one plain SQLite statement by the same indexes (the
// golfer's rounds at the tees, then their hole rows), the best score of each
// hole, and a bare window of what the view shows (the course and tees lists,
// the year box, the description, a box of each nine with framed par, stroke
// index and score of each hole and the sums, the rounds played) made, filled,
// shown as a view (maximised in a bare MDI area) and painted.
#include "BenchData.h"
#include "BenchProgram.h"
#include "Painted.h"

#include "app/Refresh.h"
#include "app/Views.h"
#include "common/Clock.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "reports/UltimateScore.h"
#include "reports/ui/frmUltimateScore.h"
#include "scores/ScoreLogRows.h"
#include "scores/ui/frmScoreLog.h"
#include "ui/Commands.h"
#include "ui/Windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

struct Program : BenchProgram {
    QString course;
    QString tees;

    explicit Program(const QString& path = BenchData::SharedDatabase()) : BenchProgram(path)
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
    Program program(BenchData::DatabaseWithRounds(static_cast<int>(state.range(0))));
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
BENCHMARK(BM_UltimateScorecard)->Arg(3000)->Arg(30000)->UseManualTime()->Unit(benchmark::kMillisecond);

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

// A box of a nine as the view shows it: the holes' numbers, and framed par,
// stroke index and best score of each hole with the sums.
QGroupBox* floorNine(const std::array<long long, 18>& best, bool front, QWidget* parent)
{
    auto* box = new QGroupBox(front ? QStringLiteral("Front Nine") : QStringLiteral("Back Nine"), parent);
    auto* grid = new QGridLayout(box);
    const char* rows[] = {"Hole", "Par", "Handicap", "Score"};
    for (int r = 0; r < 4; ++r)
        grid->addWidget(new QLabel(QString::fromLatin1(rows[r]), box), r, 0);
    long long sum = 0;
    for (int c = 0; c < 9; ++c) {
        const int hole = (front ? 0 : 9) + c;
        grid->addWidget(new QLabel(QString::number(hole + 1), box), 0, c + 1);
        grid->addWidget(Painted::Framed(QStringLiteral("4"), box), 1, c + 1);
        grid->addWidget(Painted::Framed(QString::number(hole + 1), box), 2, c + 1);
        grid->addWidget(Painted::Framed(QString::number(best[static_cast<size_t>(hole)]), box), 3, c + 1);
        sum += best[static_cast<size_t>(hole)];
    }
    for (int i = 0; i < (front ? 1 : 2); ++i) {
        grid->addWidget(new QLabel(i == 0 ? QStringLiteral("Out") : QStringLiteral("Total"), box), 0, 10 + i);
        grid->addWidget(Painted::Framed(QStringLiteral("36"), box), 1, 10 + i);
        grid->addWidget(Painted::Framed(QString::number(sum), box), 3, 10 + i);
    }
    return box;
}

void BM_Floor_UltimateScorecard(benchmark::State& state)
{
    QString course;
    QString tees;
    const QString path = BenchData::DatabaseWithRounds(static_cast<int>(state.range(0)));
    {
        Program program(path);
        course = program.course;
        tees = program.tees;
    }
    Painted::PlainDb db(path);
    if (!db.ok() || course.isEmpty()) {
        state.SkipWithError("no database");
        return;
    }
    std::unique_ptr<QMdiSubWindow> frame;
    const QVariantList params{BenchData::FirstGolferLastName(), BenchData::FirstGolferFirstName(), course, tees};
    int rows = 0;
    for (auto _ : state) {
        frame.reset();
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
            auto* card = new QWidget;
            auto* layout = new QVBoxLayout(card);
            auto* top = new QGridLayout;
            auto* courses = new QComboBox(card);
            courses->addItem(course);
            auto* teesList = new QComboBox(card);
            teesList->addItem(tees);
            top->addWidget(new QLabel(QStringLiteral("Course:"), card), 0, 0);
            top->addWidget(courses, 0, 1);
            top->addWidget(new QLabel(QStringLiteral("Tees:"), card), 0, 2);
            top->addWidget(teesList, 0, 3);
            top->addWidget(new QCheckBox(QStringLiteral("Show ultimate scorecard for current year only"), card), 1, 1);
            layout->addLayout(top);
            auto* description = new QLabel(frmUltimateScore::descriptionText(), card);
            description->setWordWrap(true);
            layout->addWidget(description);
            layout->addWidget(floorNine(best, true, card));
            layout->addWidget(floorNine(best, false, card));
            layout->addWidget(new QLabel(QStringLiteral("%1 Rounds Played").arg(rows / 18), card));
            layout->addStretch(1);
            frame.reset(Painted::ShowAsView(card));
        });
        state.SetIterationTime(static_cast<double>(t.ns) / 1e9);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_Floor_UltimateScorecard)->Arg(3000)->Arg(30000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
