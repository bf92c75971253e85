// The database upgrade, the backup and the restore of the lifetime database,
// each beside the floor it cannot beat: the same work by the plainest means.
#include "BenchData.h"

#include "data/BackupRestore.h"
#include "data/Upgrade.h"
#include "data/basDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>

#include <unistd.h>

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

// The whole upgrade at start-up: the user rows copied into a copy of the
// template in one transaction, the old database kept as the backup file, the
// new one renamed into place and the template deleted.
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

// The rows alone, without the backup file and the renames: the part of the
// upgrade its floor below does.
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

// The user tables of `from` copied whole by plain INSERT ... SELECT into the
// database at `to`, in one transaction.
void insertSelect(const QString& from, const QString& to)
{
    auto cn = basDatabase::OpenRawConnection(to);
    basDatabase::Execute(*cn, QStringLiteral("ATTACH DATABASE ? AS old"), {from});
    {
        basDatabase::Transaction tx(*cn);
        for (const char* table : {"HandicapLog", "CourseLog", "CourseDetails", "ScoreLog", "ScoreDetails"})
            basDatabase::Execute(*cn,
                                 QStringLiteral("INSERT INTO main.%1 SELECT * FROM old.%1").arg(QLatin1String(table)));
        tx.commit();
    }
    basDatabase::Execute(*cn, QStringLiteral("DETACH DATABASE old"));
}

// Floor of the rows alone: the same tables copied by plain INSERT ... SELECT
// into a fresh template.
void BM_Floor_UpgradeInsertSelect(benchmark::State& state)
{
    BenchData::SharedDatabase();
    for (auto _ : state) {
        state.PauseTiming();
        FreshTemplate target;
        state.ResumeTiming();
        insertSelect(BenchData::SharedDatabase(), target.path);
    }
}
BENCHMARK(BM_Floor_UpgradeInsertSelect)->Unit(benchmark::kMillisecond)->Iterations(3);

// A plain copy of the file that is also flushed to disk.
void flushedCopy(const QString& source, const QString& target)
{
    std::filesystem::copy_file(source.toStdString(), target.toStdString(),
                               std::filesystem::copy_options::overwrite_existing);
    QFile file(target);
    if (file.open(QIODevice::ReadWrite))
        ::fsync(file.handle());
}

// Floor of the whole upgrade by plain means: the template copied (flushed), the
// rows by INSERT ... SELECT, the old database copied aside (flushed), the new
// one renamed into place, the template deleted.
void BM_Floor_Upgrade(benchmark::State& state)
{
    BenchData::SharedDatabase();
    for (auto _ : state) {
        state.PauseTiming();
        UpgradeFolder folder;
        state.ResumeTiming();
        const QString work = folder.dir.filePath(QStringLiteral("work.qvr"));
        const QString database = Upgrade::DatabaseFile(folder.dir.path());
        flushedCopy(Upgrade::TemplateFile(folder.dir.path()), work);
        insertSelect(database, work);
        flushedCopy(database, Upgrade::BackupFile(folder.dir.path()));
        std::filesystem::rename(work.toStdString(), database.toStdString());
        std::filesystem::remove(Upgrade::TemplateFile(folder.dir.path()).toStdString());
    }
}
BENCHMARK(BM_Floor_Upgrade)->Unit(benchmark::kMillisecond)->Iterations(3);

// Tools > Database > Backup: the database copied to a new file beside the
// target, flushed to disk, renamed over the target and the folder flushed.
void BM_Backup_LargeDatabase(benchmark::State& state)
{
    BenchData::SharedDatabase();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Backup.qvr"));
    for (auto _ : state)
        BackupRestore::Backup(BenchData::SharedDatabase(), target);
}
BENCHMARK(BM_Backup_LargeDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

// Floor: a plain file copy, flushed to disk.
void BM_Floor_BackupFileCopy(benchmark::State& state)
{
    BenchData::SharedDatabase();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Backup.qvr"));
    for (auto _ : state)
        flushedCopy(BenchData::SharedDatabase(), target);
}
BENCHMARK(BM_Floor_BackupFileCopy)->Unit(benchmark::kMillisecond)->Iterations(3);

// Tools > Database > Restore as the user waits for it: the chosen file checked
// before the question (the layout, quick_check, the version), then copied
// beside the database and flushed, the copy's layout and version checked (its
// pages were read through before the question, and the backup has not been
// written since), and the copy renamed into place.
void BM_Restore_LargeDatabase(benchmark::State& state)
{
    BenchData::SharedDatabase();
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("Quorvale.qvr"));
    for (auto _ : state) {
        // The check before the question.
        const BackupRestore::Checked checked = BackupRestore::CheckFile(BenchData::SharedDatabase());
        BackupRestore::Restore(BenchData::SharedDatabase(), database, checked);
    }
}
BENCHMARK(BM_Restore_LargeDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

// Floor: a plain copy flushed to disk, and one integrity check of it.
void BM_Floor_RestoreCopyAndCheck(benchmark::State& state)
{
    BenchData::SharedDatabase();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Quorvale.qvr"));
    for (auto _ : state) {
        flushedCopy(BenchData::SharedDatabase(), target);
        auto cn = basDatabase::OpenRawConnection(target);
        benchmark::DoNotOptimize(basDatabase::Scalar(*cn, QStringLiteral("PRAGMA quick_check")));
    }
}
BENCHMARK(BM_Floor_RestoreCopyAndCheck)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
