// The database upgrade, the backup and start-up, each beside the floor it
// cannot beat.
#include "BenchData.h"

#include "app/DatabaseCommands.h"
#include "app/MDIForm1.h"
#include "data/BackupRestore.h"
#include "data/Upgrade.h"
#include "data/basDatabase.h"
#include "handicap/basLogGlobals.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// A program folder holding a copy of the large database and a fresh template.
struct UpgradeFolder {
    QTemporaryDir dir;
    UpgradeFolder()
    {
        std::filesystem::copy_file(BenchData::SharedDatabase().toStdString(),
                                   Upgrade::DatabaseFile(dir.path()).toStdString());
        basDatabase::CreateDatabase(Upgrade::TemplateFile(dir.path()), BenchData::unratedTeesCsv());
    }
};

void BM_Upgrade_LargeDatabase(benchmark::State& state)
{
    BenchData::SharedDatabase();
    for (auto _ : state) {
        state.PauseTiming();
        UpgradeFolder folder;
        state.ResumeTiming();
        Upgrade::UpgradeDatabase(folder.dir.path(), nullptr);
        state.PauseTiming();
        if (QFile::exists(Upgrade::TemplateFile(folder.dir.path())))
            state.SkipWithError("the upgrade did not finish");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Upgrade_LargeDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

// A fresh template in a folder of its own.
struct FreshTemplate {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Update.qvr"));
    FreshTemplate() { basDatabase::CreateDatabase(path, BenchData::unratedTeesCsv()); }
};

// The rows alone, without the backup file and the renames.
void BM_Upgrade_CopyRowsOnly(benchmark::State& state)
{
    BenchData::SharedDatabase();
    for (auto _ : state) {
        state.PauseTiming();
        FreshTemplate target;
        state.ResumeTiming();
        Upgrade::CopyUserRows(BenchData::SharedDatabase(), target.path, nullptr);
    }
}
BENCHMARK(BM_Upgrade_CopyRowsOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

// Floor: the same tables copied whole by plain INSERT ... SELECT into a fresh template.
void BM_Floor_UpgradeInsertSelect(benchmark::State& state)
{
    BenchData::SharedDatabase();
    for (auto _ : state) {
        state.PauseTiming();
        FreshTemplate target;
        state.ResumeTiming();
        {
            auto cn = basDatabase::OpenRawConnection(target.path);
            basDatabase::Execute(*cn, QStringLiteral("ATTACH DATABASE ? AS old"), {BenchData::SharedDatabase()});
            {
                basDatabase::Transaction tx(*cn);
                for (const char* table : {"HandicapLog", "CourseLog", "CourseDetails", "ScoreLog", "ScoreDetails"})
                    basDatabase::Execute(
                        *cn, QStringLiteral("INSERT INTO main.%1 SELECT * FROM old.%1").arg(QLatin1String(table)));
                tx.commit();
            }
            basDatabase::Execute(*cn, QStringLiteral("DETACH DATABASE old"));
        }
    }
}
BENCHMARK(BM_Floor_UpgradeInsertSelect)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Backup_LargeDatabase(benchmark::State& state)
{
    BenchData::SharedDatabase();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Backup.qvr"));
    for (auto _ : state)
        BackupRestore::Backup(BenchData::SharedDatabase(), target);
}
BENCHMARK(BM_Backup_LargeDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

// Floor: a plain file copy, not flushed to disk.
void BM_Floor_BackupFileCopy(benchmark::State& state)
{
    BenchData::SharedDatabase();
    QTemporaryDir dir;
    const auto target = dir.filePath(QStringLiteral("Backup.qvr")).toStdString();
    for (auto _ : state)
        std::filesystem::copy_file(BenchData::SharedDatabase().toStdString(), target,
                                   std::filesystem::copy_options::overwrite_existing);
}
BENCHMARK(BM_Floor_BackupFileCopy)->Unit(benchmark::kMillisecond)->Iterations(3);

// A restore puts a checked copy in the database's place: copy, check (quick_check
// and the layout), rename. Beside the plain file copy above.
void BM_Restore_LargeDatabase(benchmark::State& state)
{
    BenchData::SharedDatabase();
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("Quorvale.qvr"));
    for (auto _ : state) {
        BackupRestore::CheckDatabaseFile(BenchData::SharedDatabase()); // the check before the question
        BackupRestore::Restore(BenchData::SharedDatabase(), database, basDatabase::kDatabaseVersion);
    }
}
BENCHMARK(BM_Restore_LargeDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

// Start-up up to the golfer dialog: the main window drawn, the update check,
// the connection and the course count, as the main window's Load handler
// does them.
void BM_Startup_ToGolferDialog(benchmark::State& state)
{
    basLogGlobals::gstrAppFolder = QFileInfo(BenchData::SharedDatabase()).absolutePath();
    for (auto _ : state) {
        MDIForm1 window;
        CheckForDatabaseUpdate();
        basLogGlobals::gcnDatabase =
            basDatabase::OpenConnection(basLogGlobals::AppFile(QStringLiteral("Quorvale.qvr")));
        auto courses = basDatabase::OpenResultset(
            basLogGlobals::db(), QStringLiteral("SELECT DISTINCT CourseName FROM CourseLog ORDER BY CourseName"));
        basLogGlobals::gintCourseCount = courses ? courses->rowCount() : 0;
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(basLogGlobals::gintCourseCount);
        state.PauseTiming();
        courses.reset();
        basLogGlobals::gcnDatabase.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Startup_ToGolferDialog)->Unit(benchmark::kMillisecond);

// The database's share of start-up alone: the connection and the course count.
void BM_Startup_ConnectionAndCourseCount(benchmark::State& state)
{
    const QString path = BenchData::SharedDatabase();
    for (auto _ : state) {
        auto cn = basDatabase::OpenConnection(path);
        auto courses = basDatabase::OpenResultset(
            cn.get(), QStringLiteral("SELECT DISTINCT CourseName FROM CourseLog ORDER BY CourseName"));
        benchmark::DoNotOptimize(courses ? courses->rowCount() : 0);
    }
}
BENCHMARK(BM_Startup_ConnectionAndCourseCount)->Unit(benchmark::kMillisecond);

// Floor: a bare Qt main window shown and drawn.
void BM_Floor_BareWindowStart(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow window;
        window.resize(1024, 768);
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Floor_BareWindowStart)->Unit(benchmark::kMillisecond);

} // namespace
