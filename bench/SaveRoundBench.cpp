// Saving a round with 18 hole rows for a golfer with a lifetime of rounds
// (3,000): the checks against the database, the one transaction of the round,
// the handicap recomputation and the score log's re-query, as Save runs them.
// Its floor writes the same rows in one plain transaction and reads the
// golfer's rounds once with one plain query.
#include "BenchData.h"

#include "app/MDIForm1.h"
#include "app/Views.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "scores/RoundStore.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A copy of the shared database as the program's connection, its first golfer current.
struct Program {
    QTemporaryDir dir;
    QString course, tees;

    Program()
    {
        const QString path = dir.filePath(QStringLiteral("Quorvale.qvr"));
        if (!QFile::copy(BenchData::SharedDatabase(), path))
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
    for (auto _ : state) {
        const RoundStore::Plan plan = RoundStore::PlanRound(entered, RoundStore::ReadContext(cn, entered));
        // Recomputes and re-queries the score log through the notice.
        benchmark::DoNotOptimize(RoundStore::SaveRound(cn, *plan.round));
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
