// The statistics view of a golfer with 3,000 rounds (about 54,000 hole rows) and
// of one with 30,000, as the user waits for it: from View > Statistics (no other
// view open) until the window is painted; and the year box clicked on the open
// view (the whole calculation again, the figures written, painted).
//
// Its floor, BM_Floor_StatsView: the golfer's hole rows (the seven columns the
// statistics use) read by one plain SQLite statement by the golfer's index into
// plain structs, a few sums of them, and a bare tab widget of five pages with as
// many caption and value labels as the view's, made, filled and shown as a view
// (maximised in a bare MDI area), painted.
#include "BenchData.h"
#include "BenchProgram.h"
#include "Painted.h"

#include "reports/StatsAccumulator.h"
#include "reports/StatsRows.h"
#include "reports/ui/frmGolferStats.h"
#include "ui/Commands.h"
#include "ui/Windows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Program = BenchProgram;

frmGolferStats* statsView()
{
    return qobject_cast<frmGolferStats*>(Windows::find(QString::fromLatin1(frmGolferStats::kName)));
}

void countRounds(benchmark::State& state, const frmGolferStats* view)
{
    state.counters["rounds"] = view->totals().rounds18 + view->totals().front9Rounds + view->totals().back9Rounds;
    state.counters["holeRows"] = view->totals().detailHoles;
}

void BM_StatsView(benchmark::State& state)
{
    Program program(BenchData::DatabaseWithRounds(static_cast<int>(state.range(0))));
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    int paints = 0;
    for (auto _ : state) {
        Windows::closeAllExcept({});
        Painted::Settle();
        const Painted::Timing t =
            Painted::UntilPainted([] { Commands::run(QStringLiteral("mnuViewGolferStatistics")); });
        state.SetIterationTime(static_cast<double>(t.ns) / 1e9);
        paints = t.paints;
    }
    if (const frmGolferStats* view = statsView()) {
        countRounds(state, view);
        state.counters["activations"] = view->activations();
    } else
        state.SkipWithError("the view did not open");
    state.counters["paints"] = paints;
}
BENCHMARK(BM_StatsView)->Arg(3000)->Arg(30000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The year box clicked on the open view: this year's rounds, then all of them again.
void BM_StatsViewYearBox(benchmark::State& state)
{
    Program program;
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    Commands::run(QStringLiteral("mnuViewGolferStatistics"));
    Painted::Settle();
    frmGolferStats* view = statsView();
    auto* box = view ? view->findChild<QCheckBox*>(QStringLiteral("chkCurrentYear")) : nullptr;
    if (!box || !box->isEnabled()) {
        state.SkipWithError("no year box to click");
        return;
    }
    for (auto _ : state) {
        const Painted::Timing t = Painted::UntilPainted([box] { box->click(); });
        state.SetIterationTime(static_cast<double>(t.ns) / 1e9);
    }
    if (box->isChecked())
        box->click();
    Painted::Settle();
    countRounds(state, view);
}
BENCHMARK(BM_StatsViewYearBox)->UseManualTime()->Unit(benchmark::kMillisecond);

// The reading alone, and the gathering alone.
void BM_GolferStatsRead(benchmark::State& state)
{
    Program program;
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    for (auto _ : state) {
        const auto rows = StatsRows::Read(*basLogGlobals::gcnDatabase, BenchData::FirstGolferLastName(),
                                          BenchData::FirstGolferFirstName(), QDate());
        benchmark::DoNotOptimize(rows.holes.size());
    }
}
BENCHMARK(BM_GolferStatsRead)->Unit(benchmark::kMillisecond);

void BM_GolferStatsAccumulate(benchmark::State& state)
{
    Program program;
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    const auto rows = StatsRows::Read(*basLogGlobals::gcnDatabase, BenchData::FirstGolferLastName(),
                                      BenchData::FirstGolferFirstName(), QDate());
    for (auto _ : state)
        benchmark::DoNotOptimize(StatsAccumulator::Accumulate(rows.rounds, rows.holes).detailHoles);
}
BENCHMARK(BM_GolferStatsAccumulate)->Unit(benchmark::kMillisecond);

// The view's pages as the floor copies them: each page's captions and its number of value labels.
struct PageShape {
    QString tab;
    QStringList captions;
    int values = 0;
};

QVector<PageShape> viewPages()
{
    QVector<PageShape> pages;
    frmGolferStats view;
    auto* tabs = view.findChild<QTabWidget*>(QStringLiteral("tabStats"));
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        PageShape page{tabs->tabText(i), {}, 0};
        for (const QLabel* l : tabs->widget(i)->findChildren<QLabel*>()) {
            if (l->frameShape() == QFrame::Panel)
                ++page.values;
            else
                page.captions << l->text();
        }
        pages.push_back(page);
    }
    return pages;
}

struct Hole {
    long long scoreIndex, hole, score, putts, par, fairway, green;
};

void BM_Floor_StatsView(benchmark::State& state)
{
    Painted::PlainDb db(BenchData::DatabaseWithRounds(static_cast<int>(state.range(0))));
    if (!db.ok()) {
        state.SkipWithError("no database");
        return;
    }
    const QVector<PageShape> pages = viewPages();
    std::unique_ptr<QMdiSubWindow> frame;
    const QByteArray last = BenchData::FirstGolferLastName().toUtf8();
    int rows = 0;
    for (auto _ : state) {
        frame.reset();
        Painted::Settle();
        const Painted::Timing t = Painted::UntilPainted([&] {
            std::vector<Hole> holes;
            holes.reserve(60000);
            rows = db.read("SELECT ScoreIndex, Hole, Score, Putts, PAR, Fairway, GreenInRegulation FROM ScoreDetails "
                           "WHERE LastName = ? AND FirstName = ?",
                           {BenchData::FirstGolferLastName(), BenchData::FirstGolferFirstName()}, 7,
                           [&holes](const long long* v, int) {
                               holes.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
                           });
            long long sums[5] = {};
            for (const Hole& h : holes) {
                sums[0] += h.score;
                sums[1] += h.putts;
                sums[2] += h.score - h.par;
                sums[3] += h.fairway == 1;
                sums[4] += h.green;
            }
            auto* tabs = new QTabWidget;
            int n = 0;
            for (const PageShape& shape : pages) {
                auto* page = new QWidget;
                auto* grid = new QGridLayout(page);
                int row = 0;
                for (const QString& caption : shape.captions)
                    grid->addWidget(new QLabel(caption, page), row++, 0);
                for (int v = 0; v < shape.values; ++v)
                    grid->addWidget(new QLabel(QString::number(sums[n++ % 5] / (v + 1)), page), v, 1);
                tabs->addTab(page, shape.tab);
            }
            frame.reset(Painted::ShowAsView(tabs));
        });
        state.SetIterationTime(static_cast<double>(t.ns) / 1e9);
    }
    state.counters["holeRows"] = rows;
}
BENCHMARK(BM_Floor_StatsView)->Arg(3000)->Arg(30000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
