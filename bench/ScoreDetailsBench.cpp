// The score details view on a lifetime of data: showing the golfer's latest
// round with hole details (its one reading, the statistics and the filling of
// the view), and the printed round details laid out, each beside the floor: the
// same rows read by the same one statement through plain SQLite. The view as
// the user waits for it (BM_ScoreDetails_FromLog, from the double click in the
// log until painted) has a floor that also shows the rows in bare labels.
#include "BenchData.h"
#include "BenchProgram.h"
#include "Painted.h"

#include "app/Refresh.h"
#include "app/Views.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "reports/frmPrintScoreDetails.h"
#include "scores/ScoreDetailsQuery.h"
#include "scores/ScoreLogRows.h"
#include "scores/frmScoreLog.h"
#include "scores/frmViewScoreDetails.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPicture>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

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

// As the user waits for it: a double click on the latest round with details in
// the open score log, until the details view is painted.
void BM_ScoreDetails_FromLog(benchmark::State& state)
{
    BenchProgram program;
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    Refresh::UpdateHandicap();
    const ScoreLogSelection* rows = Views::ScoreLog().rows().get();
    int latest = -1;
    for (int i = 0; rows && i < rows->rowCount(); ++i) {
        if (rows->value(i, QStringLiteral("Details")).toInt() != 0 &&
            (latest < 0 || rows->value(i, QStringLiteral("Date")).toString() >
                               rows->value(latest, QStringLiteral("Date")).toString()))
            latest = i;
    }
    if (latest < 0) {
        state.SkipWithError("no round with details");
        return;
    }
    for (auto _ : state) {
        Windows::closeAllExcept({});
        Painted::Settle();
        Views::ShowScoreLog();
        auto* log = qobject_cast<frmScoreLog*>(Windows::find(QString::fromLatin1(frmScoreLog::kName)));
        log->setCurrentRow(latest);
        Painted::Settle();
        const Painted::Timing t = Painted::UntilPainted([log] { log->ShowScoreDetails(); });
        state.SetIterationTime(static_cast<double>(t.ns) / 1e9);
        if (!Windows::isOpen(QStringLiteral("frmViewScoreDetails"))) {
            state.SkipWithError("the details did not open");
            break;
        }
    }
}
BENCHMARK(BM_ScoreDetails_FromLog)->UseManualTime()->Unit(benchmark::kMillisecond);

// Its floor: the same statement by plain SQLite, and a bare grid of the view's
// labels (header, three rows of 18 holes and their sums) made, filled and painted.
void BM_Floor_ScoreDetails_Shown(benchmark::State& state)
{
    Golfer golfer;
    if (!golfer.round) {
        state.SkipWithError("no round with details");
        return;
    }
    QVariantList params;
    const QByteArray sql = ScoreDetailsQuery::RoundSql(golfer.key(), params).toUtf8();
    basLogGlobals::gcnDatabase.reset();
    Painted::PlainDb db(BenchData::SharedDatabase());
    QWidget* host = Painted::Host();
    std::unique_ptr<QWidget> view;
    int rows = 0;
    for (auto _ : state) {
        view.reset();
        Painted::Settle();
        const Painted::Timing t = Painted::UntilPainted([&] {
            std::vector<std::array<long long, 6>> values;
            rows = db.read(sql.constData(), params, 6, [&values](const long long* v, int) {
                values.push_back({v[0], v[1], v[2], v[3], v[4], v[5]});
            });
            view = std::make_unique<QWidget>(host);
            view->setGeometry(0, 0, 1270, 900);
            auto* grid = new QGridLayout(view.get());
            for (int i = 0; i < 8; ++i)
                grid->addWidget(new QLabel(QStringLiteral("Caption %1: value").arg(i), view.get()), i, 0, 1, 6);
            int column = 0;
            for (const auto& v : values) {
                if (v[0] != 1)
                    continue;
                for (int r = 0; r < 3; ++r)
                    grid->addWidget(new QLabel(QString::number(v[static_cast<size_t>(3 + r)]), view.get()), 8 + r,
                                    column);
                ++column;
            }
            view->show();
        });
        state.SetIterationTime(static_cast<double>(t.ns) / 1e9);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_Floor_ScoreDetails_Shown)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
