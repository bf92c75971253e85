#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console output as usual, then one markdown table: every operation the
// user waits for beside its floor (the same work by the plainest means) and
// their ratio. A figure is the median of its repetitions when there are
// several, else its one run; an operation whose figure or floor did not run
// (filtered out, or skipped) is left out.
class BenchTableReporter : public benchmark::ConsoleReporter {
public:
    // In colour on a terminal only, as the library's own console output.
    BenchTableReporter();
    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

    struct Figure {
        double ms = 0;
        std::map<std::string, double> counters;
    };

private:
    // By the benchmark's name and arguments ("BM_ChooseGolfer/3000").
    std::map<std::string, Figure> m_medians;
    std::map<std::string, std::vector<Figure>> m_runs;
};
