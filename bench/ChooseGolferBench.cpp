// Choosing a golfer, as the user waits for it: from Return in the golfer
// dialog (the name typed) until the score log is built and painted and the
// index is in the status bar. It includes the handicap recomputation (and
// whatever it writes), the score log's rows, the log window created, laid out
// and painted offscreen. Timed in one process on a copy of the database, warmed
// by one choice first, as every choice but a golfer's very first one is.
//
// Its floor, BM_Floor_ShowGolferRounds: the same rows read by one plain SQLite
// statement (every column, through SQLite's own interface) into a plain table of
// values and shown in a bare QTableView, shown as the log is (maximised in a
// bare MDI area), painted.
//
// Both run for 3,000 rounds (a lifetime) and 30,000; "heapMB" is the heap in
// use after the last choice, with the log still open, above what it was before
// the first (main window shown, no golfer). (The resident size tells nothing
// here: the process keeps the memory freed by the generator of the database.)
#include "BenchData.h"
#include "Painted.h"

#include "app/MDIForm1.h"
#include "app/Program.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "golfers/ui/frmNewGolfer.h"
#include "scores/GridModel.h"
#include "scores/ui/frmScoreLog.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Counts the paints of the score log's grid, so a figure never stands for a
// log that was not drawn.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const QObject* grid = watched->parent();
            if (grid && grid->objectName() == QLatin1String("DBGrid1") && grid->parent() &&
                grid->parent()->objectName() == QLatin1String("frmScoreLog"))
                ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// One choice through the golfer dialog; returns the nanoseconds from Return
// to the log painted.
qint64 chooseThroughDialog(const QString& entry)
{
    qint64 elapsed = -1;
    frmNewGolfer* dialog = Windows::get<frmNewGolfer>(QStringLiteral("frmNewGolfer"));
    QTimer::singleShot(0, dialog, [dialog, entry, &elapsed] {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("txtGolfer"));
        name->setText(entry);
        QElapsedTimer clock;
        clock.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(name, &press);
        // The log is shown by now; its paint is pending.
        QApplication::processEvents();
        elapsed = clock.nsecsElapsed();
    });
    dialog->GetNewGolfer();
    return elapsed;
}

void BM_ChooseGolfer(benchmark::State& state)
{
    const int rounds = static_cast<int>(state.range(0));
    BenchData::WritableCopy copy(BenchData::DatabaseWithRounds(rounds));
    basLogGlobals::gcnDatabase = basDatabase::OpenConnection(copy.path);
    if (!basLogGlobals::gcnDatabase) {
        state.SkipWithError("no database");
        return;
    }
    basLogGlobals::gintCourseCount = 1;
    {
        auto main = std::make_unique<MDIForm1>();
        StartMainWindow(*main);
        main->resize(1180, 820);
        main->show();
        flush();
        const qint64 heapBefore = BenchData::HeapBytes();
        const QString entry =
            BenchData::FirstGolferLastName() + QStringLiteral(", ") + BenchData::FirstGolferFirstName();
        chooseThroughDialog(entry); // the golfer's first choice marks the used rounds
        Windows::close(QStringLiteral("frmScoreLog"));
        flush();

        PaintCounter painted;
        qApp->installEventFilter(&painted);
        int rows = 0;
        int choices = 0;
        for (auto _ : state) {
            // The log of the choice before goes first: each choice builds it anew.
            Windows::close(QStringLiteral("frmScoreLog"));
            flush();
            const qint64 ns = chooseThroughDialog(entry);
            state.SetIterationTime(static_cast<double>(ns) / 1e9);
            auto* log = qobject_cast<frmScoreLog*>(Windows::find(QStringLiteral("frmScoreLog")));
            if (!log || ns < 0) {
                state.SkipWithError("the score log did not open");
                break;
            }
            rows = log->model()->rowCount();
            ++choices;
        }
        qApp->removeEventFilter(&painted);
        state.counters["rows"] = rows;
        // Every choice drew the log's grid.
        state.counters["painted"] = choices > 0 && painted.paints >= choices ? 1 : 0;
        state.counters["heapMB"] = static_cast<double>(BenchData::HeapBytes() - heapBefore) / (1024.0 * 1024.0);
        const QLabel* handicap = main->findChild<QLabel*>(QStringLiteral("Handicap"));
        if (!handicap || !handicap->text().startsWith(QLatin1String("Handicap: ")))
            state.SkipWithError("no index shown");
        Windows::closeAllExcept({});
        flush();
    }
    flush();
    basLogGlobals::gcnDatabase.reset();
    basLogGlobals::gstrLastName.clear();
    basLogGlobals::gstrFirstName.clear();
}
BENCHMARK(BM_ChooseGolfer)->Arg(3000)->Arg(30000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Floor_ShowGolferRounds(benchmark::State& state)
{
    const int rounds = static_cast<int>(state.range(0));
    Painted::PlainDb db(BenchData::DatabaseWithRounds(rounds));
    if (!db.ok()) {
        state.SkipWithError("no database");
        return;
    }
    // The view is shown as the score log is: maximised in an MDI area.
    const qint64 heapBefore = BenchData::HeapBytes();
    int rows = 0;
    std::unique_ptr<QMdiSubWindow> frame;
    std::unique_ptr<Painted::PlainModel> model;
    for (auto _ : state) {
        frame.reset();
        model.reset();
        flush();
        QElapsedTimer clock;
        clock.start();
        model = std::make_unique<Painted::PlainModel>();
        int columns = 0;
        auto values = db.rows("SELECT * FROM ScoreLog WHERE LastName = ? AND FirstName = ? "
                              "ORDER BY Date DESC, ScoreIndex DESC",
                              {BenchData::FirstGolferLastName(), BenchData::FirstGolferFirstName()}, &columns);
        model->reset(std::move(values), columns);
        auto* view = new QTableView;
        view->setModel(model.get());
        frame.reset(Painted::ShowAsView(view));
        QApplication::processEvents();
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        rows = model->rowCount();
    }
    state.counters["rows"] = rows;
    state.counters["heapMB"] = static_cast<double>(BenchData::HeapBytes() - heapBefore) / (1024.0 * 1024.0);
    frame.reset();
    model.reset();
    flush();
}
BENCHMARK(BM_Floor_ShowGolferRounds)->Arg(3000)->Arg(30000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
