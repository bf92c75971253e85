#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

namespace benchmark {
class State;
}
namespace basDatabase {
class Connection;
}

// A golfer's lifetime of data, written fast, for the benchmarks: 30 golfers,
// 100 courses with two sets of tees and 18 hole rows each, and N rounds per
// golfer over 20 years, nearly all with hole details.
namespace BenchData {

struct Options {
    int golfers = 30;
    int courses = 100;          // course names; each has two sets of tees
    int roundsPerGolfer = 3000; // spread over `years` years ending today
    int years = 20;
    unsigned seed = 20240611; // the same options always give the same rows
};

struct Summary {
    int golfers = 0;
    int courseTees = 0;  // CourseLog rows
    int courseHoles = 0; // CourseDetails rows
    int rounds = 0;      // ScoreLog rows
    int holeRows = 0;    // ScoreDetails rows
};

// The reference rows the database layout is made with (data/unrated-tees.csv
// of the source tree).
QString unratedTeesCsv();

// Makes a new database of ours at `path` (which must not exist) and fills it in
// one transaction. Throws basDatabase::DbError on failure.
Summary Generate(const QString& path, const Options& options = {});

// The path of a database generated with the default options once per process
// (in a temporary folder that lives until the process ends). Benchmarks that
// only read use it directly; those that write copy it first.
QString SharedDatabase();

// A database whose first golfer has `rounds` rounds: the shared database for
// 3,000, else one generated once per process with that golfer alone.
QString DatabaseWithRounds(int rounds);

// A copy of a database in a temporary folder, for the benchmarks that write.
struct WritableCopy {
    explicit WritableCopy(const QString& source);
    ~WritableCopy();
    QString path;
    std::unique_ptr<QTemporaryDir> dir;
};

// The heap memory in use now (allocated and not freed), in bytes.
qint64 HeapBytes();

// The first golfer's names in generated data (a golfer with a full lifetime).
QString FirstGolferLastName();
QString FirstGolferFirstName();

// The floor of a per-golfer figure: `sql`, which takes the first golfer's last
// and first names as its first two parameters (then `more`), run by one plain
// SQLite query on the shared database, every column of every row read; reports
// the row count.
void FloorReadFirstGolfer(benchmark::State& state, const QString& sql, const QStringList& more = {});
// The floor of any figure: `sql` with its parameters, by one plain SQLite query
// on the shared database, every column of every row read.
void FloorRead(benchmark::State& state, const QString& sql, const QVariantList& params);
// One plain SQLite query of `sql` on `cn`, every column of every row read;
// returns the row count.
int ReadAll(const basDatabase::Connection& cn, const QString& sql, const QVariantList& params = {});

} // namespace BenchData
