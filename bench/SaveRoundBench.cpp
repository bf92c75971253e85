// Saving a round with 18 hole rows for a golfer with a lifetime of rounds
// (3,000): the checks against the database, the one transaction of the round,
// the handicap recomputation and the score log's re-query, as Save runs them.
// Its floor writes the same rows in one plain transaction and reads the
// golfer's rounds once with one plain query. BM_SaveRound_FromEntry times the
// same from the Save button of the score entry window until the log is painted,
// beside a floor that also shows the rounds read in a bare table view.
#include "BenchData.h"
#include "Painted.h"

#include "app/MDIForm1.h"
#include "app/Program.h"
#include "app/Refresh.h"
#include "app/Views.h"
#include "common/Clock.h"
#include "common/Format.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "scores/RoundChange.h"
#include "scores/RoundStore.h"
#include "ui/Commands.h"
#include "ui/MsgBox.h"
#include "ui/Windows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

namespace {

// A copy of the shared database as the program's connection, its first golfer current.
struct Program {
    QTemporaryDir dir;
    QString course, tees;

    explicit Program(const QString& source = BenchData::SharedDatabase())
    {
        const QString path = dir.filePath(QStringLiteral("Quorvale.qvr"));
        if (!QFile::copy(source, path))
            return;
        basLogGlobals::gcnDatabase = basDatabase::OpenConnection(path);
        basLogGlobals::gstrLastName = BenchData::FirstGolferLastName();
        basLogGlobals::gstrFirstName = BenchData::FirstGolferFirstName();
        basLogGlobals::ReloadGolfer();
        auto rs = basDatabase::OpenResultset(
            basLogGlobals::db(),
            QStringLiteral("SELECT CourseName, Tees FROM CourseDetails GROUP BY CourseName, Tees HAVING COUNT(*) = 18 "
                           "LIMIT 1"));
        if (rs && !rs->eof()) {
            course = rs->text(QStringLiteral("CourseName"));
            tees = rs->text(QStringLiteral("Tees"));
        }
    }
    ~Program()
    {
        basLogGlobals::gcnDatabase.reset();
        basLogGlobals::gstrLastName.clear();
        basLogGlobals::gstrFirstName.clear();
    }
    bool ok() const { return basLogGlobals::gcnDatabase && !course.isEmpty(); }

    RoundStore::Entered round() const
    {
        RoundStore::Entered e;
        e.lastName = basLogGlobals::gstrLastName;
        e.firstName = basLogGlobals::gstrFirstName;
        e.courseName = course;
        e.tees = tees;
        e.date = QDate::currentDate();
        e.holes = QStringLiteral("18-holes");
        e.type = QStringLiteral("A");
        e.details = true;
        int total = 0;
        for (size_t i = 0; i < RoundStore::kHoles; ++i) {
            e.score[i] = 4 + static_cast<int>(i % 3);
            e.putts[i] = 2;
            e.fairway[i] = static_cast<int>(i % 2);
            total += *e.score[i];
        }
        e.totalScore = total;
        return e;
    }
};

void BM_SaveRound(benchmark::State& state)
{
    Program program;
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    const auto& cn = *basLogGlobals::gcnDatabase;
    const RoundStore::Entered entered = program.round();
    // The main window hears the save's notice and runs the refresh that follows it.
    MDIForm1 main;
    StartMainWindow(main);
    for (auto _ : state) {
        const RoundStore::Plan plan = RoundStore::PlanRound(entered, RoundStore::ReadContext(cn, entered));
        // Writes the round and recomputes the index in one transaction; the
        // refresh its notice sets off shows the score log's rows.
        benchmark::DoNotOptimize(RoundChange::Save(cn, *plan.round, {}).scoreIndex);
    }
    state.counters["rounds"] = Views::ScoreLog().rowCount();
}
BENCHMARK(BM_SaveRound)->Unit(benchmark::kMillisecond);

// The floor: the ScoreLog row and its 18 hole rows by plain statements in one
// transaction, then every column of the golfer's rounds read by one plain query.
void BM_Floor_SaveRound(benchmark::State& state)
{
    Program program;
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    QSqlDatabase db = basLogGlobals::gcnDatabase->db();
    const QString last = basLogGlobals::gstrLastName;
    const QString first = basLogGlobals::gstrFirstName;
    const QString date = basDatabase::DateText(QDate::currentDate());
    int rows = 0;
    for (auto _ : state) {
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(
            QStringLiteral("INSERT INTO ScoreLog (LastName, FirstName, CourseName, Tees, Date, Holes, Score, "
                           "AdjustedScore, Rating, Slope, Differential, Used, Details, Type) VALUES (?, ?, ?, "
                           "?, ?, '18-holes', 90, 88, 71.2, 130, 14.4, 'N', 1, 'A')"));
        for (const QVariant& v :
             {QVariant(last), QVariant(first), QVariant(program.course), QVariant(program.tees), QVariant(date)})
            insert.addBindValue(v);
        insert.exec();
        const qint64 id = insert.lastInsertId().toLongLong();
        QSqlQuery hole(db);
        hole.prepare(
            QStringLiteral("INSERT INTO ScoreDetails (LastName, FirstName, CourseName, Tees, Date, ScoreIndex, "
                           "Hole, Score, Putts, PAR, Fairway, GreenInRegulation) VALUES (?, ?, ?, ?, ?, ?, ?, "
                           "5, 2, 4, 1, 0)"));
        for (int h = 1; h <= 18; ++h) {
            for (const QVariant& v : {QVariant(last), QVariant(first), QVariant(program.course), QVariant(program.tees),
                                      QVariant(date), QVariant(id), QVariant(h)})
                hole.addBindValue(v);
            hole.exec();
        }
        db.commit();
        QSqlQuery read(db);
        read.setForwardOnly(true);
        read.prepare(QStringLiteral("SELECT * FROM ScoreLog WHERE LastName = ? AND FirstName = ?"));
        read.addBindValue(last);
        read.addBindValue(first);
        read.exec();
        const int columns = read.record().count();
        rows = 0;
        while (read.next()) {
            for (int i = 0; i < columns; ++i)
                benchmark::DoNotOptimize(read.value(i));
            ++rows;
        }
    }
    state.counters["rounds"] = rows;
}
BENCHMARK(BM_Floor_SaveRound)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// Saving as the user waits for it: the score entry window filled with 18 holes
// of the golfer's first course (scores and putts), Save clicked, until the
// window has closed and the score log, its rows read again, is painted: the
// checks, the one transaction of the round, the recomputation, the log.
void BM_SaveRound_FromEntry(benchmark::State& state)
{
    Program program(BenchData::DatabaseWithRounds(static_cast<int>(state.range(0))));
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    const MsgBox::Handler previous = MsgBox::currentHandler();
    int boxes = 0;
    MsgBox::setHandler([&boxes](const MsgBox::Message&) {
        ++boxes;
        return MsgBox::Answer::OK;
    });
    basLogGlobals::gintCourseCount = 1;
    {
        MDIForm1 main;
        StartMainWindow(main);
        main.resize(1280, 960);
        main.show();
        Refresh::UpdateHandicap();
        Views::ShowScoreLog();
        Painted::Settle();
        const QString date = Format::shortDate(Clock::today());
        int saved = 0;
        for (auto _ : state) {
            Commands::run(QStringLiteral("mnuNewScore"));
            QWidget* entry = Windows::find(QStringLiteral("frmScore"));
            if (!entry) {
                state.SkipWithError("no score entry window");
                break;
            }
            entry->findChild<QLineEdit*>(QStringLiteral("txtDate"))->setText(date);
            auto* courses = entry->findChild<QComboBox*>(QStringLiteral("cboCourses"));
            courses->setCurrentIndex(courses->findText(program.course));
            auto* tees = entry->findChild<QComboBox*>(QStringLiteral("cboTees"));
            tees->setCurrentIndex(tees->findText(program.tees));
            for (int i = 0; i < 18; ++i) {
                entry->findChild<QLineEdit*>(QStringLiteral("txtScore%1").arg(i))->setText(QString::number(4 + i % 3));
                entry->findChild<QLineEdit*>(QStringLiteral("txtPutts%1").arg(i))->setText(QStringLiteral("2"));
            }
            auto* save = entry->findChild<QPushButton*>(QStringLiteral("cmdSave"));
            Painted::Settle();
            if (!save || !save->isEnabled()) {
                state.SkipWithError("Save is off");
                break;
            }
            const Painted::Timing t = Painted::UntilPainted([save] { save->click(); });
            state.SetIterationTime(static_cast<double>(t.ns) / 1e9);
            if (boxes > 0 || Windows::isOpen(QStringLiteral("frmScore"))) {
                state.SkipWithError("the round was not saved");
                break;
            }
            ++saved;
        }
        state.counters["rounds"] = Views::ScoreLog().rowCount();
        Windows::closeAllExcept({});
        Painted::Settle();
    }
    Painted::Settle();
    MsgBox::setHandler(previous);
}
BENCHMARK(BM_SaveRound_FromEntry)->Arg(3000)->Arg(30000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Its floor: the round and its 18 hole rows written by plain SQLite statements in
// one transaction, then every column of the golfer's rounds read by one plain
// statement into a bare table view already shown, painted.
void BM_Floor_SaveRound_Shown(benchmark::State& state)
{
    BenchData::WritableCopy copy(BenchData::DatabaseWithRounds(static_cast<int>(state.range(0))));
    Painted::PlainDb plain(copy.path, true);
    if (!plain.ok()) {
        state.SkipWithError("no database");
        return;
    }
    sqlite3* db = plain.handle();
    const QByteArray last = BenchData::FirstGolferLastName().toUtf8();
    const QByteArray first = BenchData::FirstGolferFirstName().toUtf8();
    const QByteArray date = basDatabase::DateText(QDate::currentDate()).toUtf8();
    Painted::PlainTable table;
    const auto bindGolfer = [&](sqlite3_stmt* q) {
        sqlite3_bind_text(q, 1, last.constData(), static_cast<int>(last.size()), SQLITE_STATIC);
        sqlite3_bind_text(q, 2, first.constData(), static_cast<int>(first.size()), SQLITE_STATIC);
    };
    for (auto _ : state) {
        const Painted::Timing t = Painted::UntilPainted([&] {
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            sqlite3_stmt* q = nullptr;
            sqlite3_prepare_v2(db,
                               "INSERT INTO ScoreLog (LastName, FirstName, CourseName, Tees, Date, Holes, Score, "
                               "AdjustedScore, Rating, Slope, Differential, Used, Details, Type) VALUES (?, ?, "
                               "'Pine Hollow Golf Club', 'Blue', ?, '18-holes', 90, 88, 71.2, 130, 14.4, 'N', 1, 'A')",
                               -1, &q, nullptr);
            bindGolfer(q);
            sqlite3_bind_text(q, 3, date.constData(), static_cast<int>(date.size()), SQLITE_STATIC);
            sqlite3_step(q);
            sqlite3_finalize(q);
            const sqlite3_int64 id = sqlite3_last_insert_rowid(db);
            sqlite3_prepare_v2(db,
                               "INSERT INTO ScoreDetails (LastName, FirstName, CourseName, Tees, Date, ScoreIndex, "
                               "Hole, Score, Putts, PAR, Fairway, GreenInRegulation) VALUES (?, ?, "
                               "'Pine Hollow Golf Club', 'Blue', ?, ?, ?, 5, 2, 4, 1, 0)",
                               -1, &q, nullptr);
            for (int h = 1; h <= 18; ++h) {
                bindGolfer(q);
                sqlite3_bind_text(q, 3, date.constData(), static_cast<int>(date.size()), SQLITE_STATIC);
                sqlite3_bind_int64(q, 4, id);
                sqlite3_bind_int(q, 5, h);
                sqlite3_step(q);
                sqlite3_reset(q);
            }
            sqlite3_finalize(q);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            int columns = 0;
            auto rows = plain.rows("SELECT * FROM ScoreLog WHERE LastName = ? AND FirstName = ? ORDER BY Date DESC",
                                   {BenchData::FirstGolferLastName(), BenchData::FirstGolferFirstName()}, &columns);
            table.model.reset(std::move(rows), columns);
        });
        state.SetIterationTime(static_cast<double>(t.ns) / 1e9);
    }
    state.counters["rounds"] = table.model.rowCount();
}
BENCHMARK(BM_Floor_SaveRound_Shown)->Arg(3000)->Arg(30000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
