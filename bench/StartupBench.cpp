// Start-up as the user waits for it: a whole new process of the program, from
// its start until its golfer dialog has been painted over the main window
// (loading the libraries, the application object, the one-copy lock, the main
// window with its menus, toolbar and status bar, the update check, the
// connection to the lifetime database, the course count, the golfer list).
// Its floor, BM_Floor_BareDialogStart: a bare Qt program (Qt Widgets alone)
// that shows a bare main window of the same size, menus, toolbar buttons and
// status bar labels and over it one dialog of the same kind, timed the same way. "peakMB" is the
// process's peak resident memory when its dialog was shown.
//
// Both run on the platform the benchmark runs on (offscreen unless
// QT_QPA_PLATFORM says otherwise; under Xvfb: QT_QPA_PLATFORM=xcb DISPLAY=:N).
#include "BenchData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct ProbeRun {
    double seconds = 0;
    double peakMB = 0;
    bool shown = false;
};

// Starts the probe and waits for its "shown" line; then for its end, untimed.
ProbeRun runProbe(const QString& executable)
{
    ProbeRun run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string path = executable.toStdString();
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    close(out[1]);
    posix_spawn_file_actions_destroy(&actions);
    std::string line;
    char c = 0;
    while (spawned == 0 && read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    const auto end = std::chrono::steady_clock::now();
    close(out[0]);
    if (spawned != 0)
        return run;
    int status = 0;
    waitpid(pid, &status, 0);
    run.seconds = std::chrono::duration<double>(end - start).count();
    run.shown = line.rfind("shown ", 0) == 0;
    if (run.shown)
        run.peakMB = std::stod(line.substr(6)) / 1024.0;
    return run;
}

void timeProbe(benchmark::State& state, const QString& executable)
{
    double peak = 0;
    for (auto _ : state) {
        const ProbeRun run = runProbe(executable);
        if (!run.shown) {
            state.SkipWithError("the dialog was not shown");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMB);
    }
    state.counters["peakMB"] = peak;
}

QString besideBench(const char* name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name));
}

void BM_Startup_ToGolferDialog(benchmark::State& state)
{
    // The program looks for its database beside itself: a folder with a copy of
    // the program and the lifetime database linked in.
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("quorvale"));
    if (!QFile::copy(besideBench("quorvale_startup_probe"), program) ||
        !QFile::link(BenchData::SharedDatabase(), folder.filePath(QStringLiteral("Quorvale.qvr")))) {
        state.SkipWithError("no program folder");
        return;
    }
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    timeProbe(state, program);
}
BENCHMARK(BM_Startup_ToGolferDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Floor_BareDialogStart(benchmark::State& state)
{
    timeProbe(state, besideBench("bare_dialog_probe"));
}
BENCHMARK(BM_Floor_BareDialogStart)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
