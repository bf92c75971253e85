#include "BenchData.h"
#include "BenchTable.h"

#include "data/basDatabase.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

// The benchmarks drive real windows and the Qt SQL driver, so a QApplication
// exists before any of them runs.
//   quorvale_bench --generate PATH [ROUNDS]   writes a large database to PATH and ends
//                                             (for trying the program on a lifetime of data)
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--generate") == 0) {
        BenchData::Options options;
        if (argc >= 4)
            options.roundsPerGolfer = std::atoi(argv[3]);
        try {
            const BenchData::Summary s = BenchData::Generate(QString::fromLocal8Bit(argv[2]), options);
            std::printf("%d golfers, %d tees, %d course holes, %d rounds, %d hole rows\n", s.golfers, s.courseTees,
                        s.courseHoles, s.rounds, s.holeRows);
            return 0;
        } catch (const basDatabase::DbError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The usual output, then every operation beside its floor in one table.
    BenchTableReporter reporter;
    ::benchmark::RunSpecifiedBenchmarks(&reporter);
    ::benchmark::Shutdown();
    return 0;
}
