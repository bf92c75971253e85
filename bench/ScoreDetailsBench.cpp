// The score details view on a lifetime of data: showing the golfer's latest
// round with hole details (its one reading, the statistics and the filling of
// the view), and the printed round details laid out, each beside the floor: the
// same rows read by the same one statement through plain SQLite. The view as
// the user waits for it (BM_ScoreDetails_FromLog, from the double click in the
// log until painted) has a floor that also shows what the view shows, made the
// plainest way: as many labels, boxes and check boxes, filled from that read,
// opened over the log's rows as the view opens over the log.
#include "BenchData.h"
#include "BenchProgram.h"
#include "Painted.h"

#include "app/Refresh.h"
#include "app/Views.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "reports/ui/frmPrintScoreDetails.h"
#include "scores/ScoreDetailsQuery.h"
#include "scores/ScoreLogRows.h"
#include "scores/ui/frmScoreLog.h"
#include "scores/ui/frmViewScoreDetails.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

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
    RoundKey key() const { return {round->courseName, round->tees, round->date, round->scoreIndex}; }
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
    if (QWidget* view = Windows::find(QStringLiteral("frmViewScoreDetails")))
        state.counters["labels"] = static_cast<double>(view->findChildren<QLabel*>().size());
}
BENCHMARK(BM_ScoreDetails_FromLog)->UseManualTime()->Unit(benchmark::kMillisecond);

// The floor's window: what the details view shows, made the plainest way from
// the values of one plain statement: the round's seven captions and values, a
// box for each nine (the holes' numbers, framed scores and putts with their
// sums, a check box for each fairway recorded), a box of the five round
// figures, a box of the seventeen statistics counted from the hole rows, and
// an OK button.
struct FloorValues {
    std::vector<std::array<long long, 6>> holes; // kind 1 rows: Hole, PAR, Score, Putts, Fairway
    std::array<long long, 12> round{};           // the kind 2 row
};

QGroupBox* nineBox(const FloorValues& v, bool front, QWidget* parent)
{
    auto* box = new QGroupBox(front ? QStringLiteral("Front Nine") : QStringLiteral("Back Nine"), parent);
    auto* grid = new QGridLayout(box);
    const char* captions[] = {"Score", "Putts", "Fairways"};
    for (int r = 0; r < 3; ++r)
        grid->addWidget(new QLabel(QString::fromLatin1(captions[r]), box), r + 1, 0);
    long long score = 0;
    long long putts = 0;
    int column = 1;
    for (const auto& h : v.holes) {
        if ((h[1] <= 9) != front)
            continue;
        grid->addWidget(new QLabel(QString::number(h[1]), box), 0, column);
        grid->addWidget(Painted::Framed(QString::number(h[3]), box), 1, column);
        grid->addWidget(Painted::Framed(QString::number(h[4]), box), 2, column);
        if (h[5] >= 0)
            grid->addWidget(new QCheckBox(box), 3, column);
        score += h[3];
        putts += h[4];
        ++column;
    }
    for (const QString& heading :
         front ? QStringList{QStringLiteral("Out")} : QStringList{QStringLiteral("In"), QStringLiteral("Total")}) {
        grid->addWidget(new QLabel(heading, box), 0, column);
        grid->addWidget(Painted::Framed(QString::number(score), box), 1, column);
        grid->addWidget(Painted::Framed(QString::number(putts), box), 2, column);
        ++column;
    }
    return box;
}

QGroupBox* figuresBox(const QString& title, const QList<std::pair<QString, QString>>& figures, int perColumn,
                      QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(box);
    for (int i = 0; i < figures.size(); ++i) {
        grid->addWidget(new QLabel(figures[i].first, box), i % perColumn, 2 * (i / perColumn));
        grid->addWidget(Painted::Framed(figures[i].second, box), i % perColumn, 2 * (i / perColumn) + 1);
    }
    return box;
}

std::unique_ptr<QWidget> floorDetails(const FloorValues& v)
{
    auto view = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(view.get());
    auto* top = new QGridLayout;
    const char* captions[] = {"Course:", "Tees:", "Date:", "Holes:", "Type:", "Adjusted Score:", "Excluded:"};
    for (int i = 0; i < 7; ++i) {
        top->addWidget(new QLabel(QString::fromLatin1(captions[i]), view.get()), i % 4, 2 * (i / 4));
        top->addWidget(new QLabel(QString::number(v.round[static_cast<size_t>(3 + i % 4)]), view.get()), i % 4,
                       2 * (i / 4) + 1);
    }
    layout->addLayout(top);
    layout->addWidget(nineBox(v, true, view.get()));
    layout->addWidget(nineBox(v, false, view.get()));
    QList<std::pair<QString, QString>> round;
    for (int i = 0; i < 5; ++i)
        round.push_back({QStringLiteral("Figure %1").arg(i), QString::number(v.round[static_cast<size_t>(7 + i)])});
    QList<std::pair<QString, QString>> stats;
    for (int i = 0; i < 17; ++i) {
        long long count = 0;
        for (const auto& h : v.holes)
            count += h[4] == i % 4 || h[3] - h[2] == i % 5 - 2;
        stats.push_back({QStringLiteral("Statistic %1").arg(i), QString::number(count)});
    }
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(figuresBox(QStringLiteral("Round Statistics"), round, 5, view.get()));
    bottom->addWidget(figuresBox(QStringLiteral("Statistics"), stats, 5, view.get()), 1);
    layout->addLayout(bottom);
    layout->addWidget(new QPushButton(QStringLiteral("OK"), view.get()), 0, Qt::AlignRight);
    layout->addStretch(1);
    return view;
}

// Its floor: the same statement by plain SQLite, and the view's window made
// the plainest way (floorDetails), shown as a view (maximised in a bare MDI
// area), painted. The details open over the score log, so the floor's window
// opens over the log's rows in a bare table view, maximised in the same area
// and painted before the timing starts, as the program's log is.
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
    Painted::PlainModel logRows;
    {
        int columns = 0;
        auto values = db.rows("SELECT * FROM ScoreLog WHERE LastName = ? AND FirstName = ? "
                              "ORDER BY Date DESC, ScoreIndex DESC",
                              {BenchData::FirstGolferLastName(), BenchData::FirstGolferFirstName()}, &columns);
        logRows.reset(std::move(values), columns);
    }
    std::unique_ptr<QMdiSubWindow> log;
    std::unique_ptr<QMdiSubWindow> frame;
    int rows = 0;
    int labels = 0;
    for (auto _ : state) {
        frame.reset();
        log.reset();
        Painted::Settle();
        auto* table = new QTableView;
        table->setModel(&logRows);
        log.reset(Painted::ShowAsView(table));
        Painted::Settle();
        const Painted::Timing t = Painted::UntilPainted([&] {
            FloorValues values;
            rows = db.read(sql.constData(), params, 12, [&values](const long long* v, int) {
                if (v[0] == 1)
                    values.holes.push_back({v[0], v[1], v[2], v[3], v[4], v[5]});
                else if (v[0] == 2)
                    std::copy(v, v + 12, values.round.begin());
            });
            frame.reset(Painted::ShowAsView(floorDetails(values).release()));
        });
        state.SetIterationTime(static_cast<double>(t.ns) / 1e9);
        labels = static_cast<int>(frame->widget()->findChildren<QLabel*>().size());
    }
    state.counters["rows"] = rows;
    state.counters["labels"] = labels;
    frame.reset();
    log.reset();
    Painted::Settle();
}
BENCHMARK(BM_Floor_ScoreDetails_Shown)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
