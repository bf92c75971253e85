// Deleting a round of a golfer with a lifetime of rounds (3,000), as the user
// waits for it after Yes: the round, its hole rows and its scoring-record row
// removed in one transaction, the handicap recomputed (and what changed
// written), the score log read again and painted (offscreen). Each time the
// log's newest round goes.
//
// Its floor, BM_Floor_DeleteScore: the same three deletes in one plain
// transaction, then every column of the golfer's rounds read by one plain query.
#include "BenchData.h"
#include "BenchProgram.h"

#include "app/DeleteScore.h"
#include "app/MDIForm1.h"
#include "app/Refresh.h"
#include "app/Views.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "scores/GridModel.h"
#include "scores/frmScoreLog.h"
#include "ui/MsgBox.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <memory>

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
            QElapsedTimer clock;
            clock.start();
            DeleteScore();
            QApplication::processEvents(); // the log painted
            state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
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
    auto cn = basDatabase::OpenConnection(copy.path);
    if (!cn) {
        state.SkipWithError("no database");
        return;
    }
    QSqlDatabase db = cn->db();
    const QString last = BenchData::FirstGolferLastName();
    const QString first = BenchData::FirstGolferFirstName();
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QSqlQuery newest(db);
        newest.prepare(QStringLiteral("SELECT ScoreIndex, Date, CourseName, Tees FROM ScoreLog WHERE LastName = ? "
                                      "AND FirstName = ? ORDER BY Date DESC, ScoreIndex DESC LIMIT 1"));
        newest.addBindValue(last);
        newest.addBindValue(first);
        newest.exec();
        newest.next();
        const QVariantList key{newest.value(0), newest.value(1), newest.value(2), newest.value(3)};
        newest.finish();
        state.ResumeTiming();
        db.transaction();
        QSqlQuery del(db);
        del.prepare(QStringLiteral("DELETE FROM ScoreDetails WHERE LastName = ? AND FirstName = ? AND ScoreIndex = ? "
                                   "AND Date = ? AND CourseName = ? AND Tees = ?"));
        for (const QVariant& v : QVariantList{last, first} + key)
            del.addBindValue(v);
        del.exec();
        del.prepare(
            QStringLiteral("DELETE FROM ScoringRecord WHERE LastName = ? AND FirstName = ? AND ScoreIndex = ?"));
        for (const QVariant& v : {QVariant(last), QVariant(first), key[0]})
            del.addBindValue(v);
        del.exec();
        del.prepare(QStringLiteral("DELETE FROM ScoreLog WHERE LastName = ? AND FirstName = ? AND ScoreIndex = ?"));
        for (const QVariant& v : {QVariant(last), QVariant(first), key[0]})
            del.addBindValue(v);
        del.exec();
        del.finish();
        db.commit();
        rows = BenchData::ReadAll(*cn, QStringLiteral("SELECT * FROM ScoreLog WHERE LastName = ? AND FirstName = ?"),
                                  {last, first});
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_Floor_DeleteScore)->Unit(benchmark::kMillisecond);

} // namespace
