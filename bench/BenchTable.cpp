/*
 * A Google Benchmark console reporter that prints the usual output and also collects each run's
 * time and counters, then ends with a Markdown table pairing each program figure with its floor
 * benchmark and the ratio between them. ReportRuns stores repetition medians and plain runs keyed
 * by "function/args". Finalize walks pairs() in order and prints only the lines whose figure and
 * floor both ran without error. pairs() combines fixed entries with ones generated from the graph
 * catalogue and the printout list.
 */
#include "BenchTable.h"

#include "graphs/GraphCatalogue.h"

#include <QString>

#include <cstdio>

#include <unistd.h>

namespace {

// One line of the table: a figure and its floor, by benchmark name and arguments.
// "Shown as a view": the floor's bare window is shown as the program shows its
// views, maximised in an MDI area (a bare one, in a window shown before).
struct Pair {
    // The table's first column, a description of the figure.
    std::string what;
    // A benchmark key in the form key() produces, for example "BM_ChooseGolfer/3000"; a key that
    // matches no run drops its line.
    std::string figure;
    // The third column, a description of the floor's plain work.
    std::string floorWhat;
    std::string floor;
};

// Descriptions shared by several lines.
const char* kShowRounds = "the same rows by one plain query in a bare table view, shown as a view";
const char* kReadRounds = "the golfer's rows by one plain query";
const char* kPlainPrint = "the rows it reads by one plain query, the same text, faces and lines on a plain PDF page";
const char* kPlainPage = "the same text, faces and lines on a plain PDF page";
const char* kStatsFloor =
    "the golfer's hole rows by one plain query in a bare tab widget of as many labels, shown as a view";
const char* kChartFloor = "its rows by one plain query in a new plain chart";

// In the order a golfer meets them.
std::vector<Pair> pairs()
{
    std::vector<Pair> list{
        {"Start-up to the golfer dialog (whole process)", "BM_Startup_ToGolferDialog",
         "a bare Qt program showing a bare main window and one dialog over it", "BM_Floor_BareDialogStart"},
        {"Choosing a golfer, 3,000 rounds (Return to log painted, index shown)", "BM_ChooseGolfer/3000", kShowRounds,
         "BM_Floor_ShowGolferRounds/3000"},
        {"Choosing a golfer, 30,000 rounds", "BM_ChooseGolfer/30000", "the same, 30,000 rows",
         "BM_Floor_ShowGolferRounds/30000"},
        {"Saving a round, 3,000 rounds (Save in the entry window to the log painted)", "BM_SaveRound_FromEntry/3000",
         "the same inserts in one plain transaction, the rounds read plainly into a bare table view",
         "BM_Floor_SaveRound_Shown/3000"},
        {"Saving a round, 30,000 rounds", "BM_SaveRound_FromEntry/30000", "the same, 30,000 rounds",
         "BM_Floor_SaveRound_Shown/30000"},
        {"Saving a round, the work alone (checks, transaction, recomputation, log rows)", "BM_SaveRound",
         "the same inserts in one plain transaction, the rounds read plainly", "BM_Floor_SaveRound"},
        {"Deleting a round (transaction, recomputation, log painted)", "BM_DeleteScore",
         "the same deletes in one plain transaction, the rounds read plainly into a bare table view",
         "BM_Floor_DeleteScore"},
        {"Recomputing the index (read shared with the log)", "BM_UpdateHandicap", kReadRounds,
         "BM_Floor_ReadGolferScoreLog"},
        {"The same when every round's mark is rewritten", "BM_UpdateHandicap_AllMarksChanged",
         "the same rows read plainly, each round's marks written by one prepared UPDATE in one plain transaction",
         "BM_Floor_RewriteGolferMarks"},
        {"Opening the score log (window built, painted)", "BM_OpenScoreLog", kShowRounds,
         "BM_Floor_ShowGolferRounds/3000"},
        {"Sorting the score log by a heading (read again, painted)", "BM_ResortScoreLog", kShowRounds,
         "BM_Floor_ShowGolferRounds/3000"},
        {"Filtering the score log (painted)", "BM_FilterScoreLog", kShowRounds, "BM_Floor_ShowGolferRounds/3000"},
        {"Score details of a round (double click in the log to the view painted)", "BM_ScoreDetails_FromLog",
         "the round's rows by one plain query in a bare window of as many labels, boxes and check boxes, shown as a "
         "view over the log's rows in a bare table view",
         "BM_Floor_ScoreDetails_Shown"},
        {"Statistics view, 3,000 rounds (View > Statistics to painted)", "BM_StatsView/3000", kStatsFloor,
         "BM_Floor_StatsView/3000"},
        {"Statistics view, 30,000 rounds", "BM_StatsView/30000", "the same, 30,000 rounds", "BM_Floor_StatsView/30000"},
        {"Statistics view, the year box clicked (painted)", "BM_StatsViewYearBox", kStatsFloor,
         "BM_Floor_StatsView/3000"},
        {"Graphs view opened with its first chart (View > Graphs to painted)", "BM_GraphsView/3000",
         "the chart's rows by one plain query in a new plain chart, in a new bare window with the list and the "
         "description, shown as a view",
         "BM_Floor_GraphsView/3000"},
        {"Graphs view, 30,000 rounds", "BM_GraphsView/30000", "the same, 30,000 rounds", "BM_Floor_GraphsView/30000"},
    };
    // The benchmark names come from the caption with its spaces removed, so a caption "A B" looks
    // for "BM_Chart_AB/3000" and "BM_Floor_Chart_AB/3000".
    for (const Graphs::GraphInfo& g : Graphs::AllGraphs()) {
        const std::string name = QString::fromLatin1(g.caption).remove(QLatin1Char(' ')).toStdString();
        list.push_back({std::string("Chart: ") + g.caption + " (chosen, painted)", "BM_Chart_" + name + "/3000",
                        kChartFloor, "BM_Floor_Chart_" + name + "/3000"});
        // Only these two graphs get a second line at 30,000 rounds.
        if (g.id == Graphs::GraphId::ScoringBreakdownByHole || g.id == Graphs::GraphId::Front9ScoringBreakdown)
            list.push_back({std::string("Chart: ") + g.caption + ", 30,000 rounds", "BM_Chart_" + name + "/30000",
                            "the same, 30,000 rounds", "BM_Floor_Chart_" + name + "/30000"});
        // The "chosen again" figures are compared with the same floor as the first choice.
        if (g.id == Graphs::GraphId::ScoringBreakdownByHole) {
            list.push_back({std::string("Chart: ") + g.caption + " chosen again (rows kept)",
                            "BM_ChartAgain_" + name + "/3000", kChartFloor, "BM_Floor_Chart_" + name + "/3000"});
            list.push_back({std::string("Chart: ") + g.caption + " chosen again, 30,000 rounds",
                            "BM_ChartAgain_" + name + "/30000", "the same, 30,000 rounds",
                            "BM_Floor_Chart_" + name + "/30000"});
        }
    }
    list.push_back({"Ultimate Scorecard, 3,000 rounds (View > Ultimate Scorecard from the log to painted)",
                    "BM_UltimateScorecard/3000",
                    "the tees' hole rows by one plain query in a bare window of the card's lists, boxes and labels, "
                    "shown as a view",
                    "BM_Floor_UltimateScorecard/3000"});
    list.push_back({"Ultimate Scorecard, 30,000 rounds", "BM_UltimateScorecard/30000", "the same, 30,000 rounds",
                    "BM_Floor_UltimateScorecard/30000"});
    // The printouts that print what their view holds read nothing.
    struct Printout {
        const char* name;
        const char* what;
        const char* floor;
    };
    // Each printout gives a figure named BM_Print_<name> and a floor named BM_Floor_Print_<name>.
    for (const Printout& p :
         {Printout{"ScoreLog", "score log (its rows as shown)", kPlainPage},
          Printout{"ScoringRecord", "scoring record", kPlainPrint},
          Printout{"ScoreDetails", "score details", kPlainPrint},
          Printout{"Statistics", "statistics (as shown)", kPlainPage},
          Printout{"Graph", "chart (18 Hole Scoring Trend, as shown)", kPlainPage},
          Printout{"UltimateScorecard", "Ultimate Scorecard (as shown)", kPlainPage},
          Printout{"Scorecard", "course scorecard", kPlainPrint}, Printout{"GenericCard", "generic card", kPlainPage}})
        list.push_back({std::string("Printout to PDF: ") + p.what, std::string("BM_Print_") + p.name, p.floor,
                        std::string("BM_Floor_Print_") + p.name});
    // The file operations on the whole database come last in the table.
    list.insert(list.end(), {{"Backup of the lifetime database", "BM_Backup_LargeDatabase",
                              "a file copy flushed to disk", "BM_Floor_BackupFileCopy"},
                             {"Restore (checked before the question and after the copy)", "BM_Restore_LargeDatabase",
                              "a flushed copy and one integrity check", "BM_Floor_RestoreCopyAndCheck"},
                             {"Upgrade at start-up (rows, backup file, renames)", "BM_Upgrade_LargeDatabase",
                              "the same steps by plain copies and INSERT ... SELECT", "BM_Floor_Upgrade"},
                             {"Upgrade, the rows alone", "BM_Upgrade_CopyRowsOnly",
                              "INSERT ... SELECT into a fresh template", "BM_Floor_UpgradeInsertSelect"}});
    return list;
}

// Joins function name and arguments with a slash, or gives the bare name when there are no
// arguments, so both forms used in pairs() match.
std::string key(const benchmark::BenchmarkReporter::Run& run)
{
    return run.run_name.args.empty() ? run.run_name.function_name
                                     : run.run_name.function_name + "/" + run.run_name.args;
}

// Keeps about three significant figures: 250.4 gives "250 ms", 12.34 gives "12.3 ms", 3.456 gives
// "3.46 ms" and 0.5 gives "0.500 ms".
std::string milliseconds(double ms)
{
    char text[32];
    std::snprintf(text, sizeof text,
                  ms >= 100  ? "%.0f ms"
                  : ms >= 10 ? "%.1f ms"
                  : ms >= 1  ? "%.2f ms"
                             : "%.3f ms",
                  ms);
    return text;
}

// The memory counters worth a word in the table.
std::string memory(const BenchTableReporter::Figure& figure, const BenchTableReporter::Figure& floor)
{
    std::string text;
    char part[64];
    for (const auto& [counter, format] :
         {std::pair<const char*, const char*>{"heapMB", "heap +%.1f MB; floor +%.1f MB"},
          std::pair<const char*, const char*>{"peakMB", "peak %.0f MB; floor %.0f MB"}}) {
        const auto mine = figure.counters.find(counter);
        const auto theirs = floor.counters.find(counter);
        if (mine != figure.counters.end() && theirs != floor.counters.end()) {
            std::snprintf(part, sizeof part, format, mine->second, theirs->second);
            text += std::string(" (") + part + ")";
        }
    }
    return text;
}

} // namespace

// Colour is used only when standard output is a terminal, so output piped to a file gets no escape
// codes.
BenchTableReporter::BenchTableReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None)
{
}

void BenchTableReporter::ReportRuns(const std::vector<Run>& reports)
{
    // The base reporter prints its usual lines before anything is collected.
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
        // Failed or skipped runs are never stored, so their lines drop out of the table.
        if (run.error_occurred)
            continue;
        Figure figure;
        // The adjusted time is in the run's own unit; dividing by that unit's per-second
        // multiplier gives seconds, then milliseconds. For example 2500 microseconds gives 2500 /
        // 1e6 * 1e3 = 2.5 ms.
        figure.ms = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
        for (const auto& [name, counter] : run.counters)
            figure.counters[name] = counter.value;
        // Of the aggregates only the median is kept; mean and deviation rows are ignored. Plain
        // runs are appended, one per repetition.
        if (run.run_type == Run::RT_Aggregate) {
            if (run.aggregate_name == "median")
                m_medians[key(run)] = figure;
        } else {
            m_runs[key(run)].push_back(figure);
        }
    }
}

void BenchTableReporter::Finalize()
{
    ConsoleReporter::Finalize();
    // A figure without repetitions has its one run (the last, should there be more).
    const auto find = [this](const std::string& name) -> const Figure* {
        if (const auto m = m_medians.find(name); m != m_medians.end())
            return &m->second;
        if (const auto r = m_runs.find(name); r != m_runs.end() && !r->second.empty())
            return &r->second.back();
        return nullptr;
    };
    std::string table = "\n| What the user waits for | Time | Floor: the same work by plain means | Floor | Ratio |\n"
                        "|---|---:|---|---:|---:|\n";
    int lines = 0;
    for (const Pair& pair : pairs()) {
        const Figure* figure = find(pair.figure);
        const Figure* floor = find(pair.floor);
        // A line needs both sides; a floor of zero or less is skipped so the ratio never divides
        // by it.
        if (!figure || !floor || floor->ms <= 0)
            continue;
        char ratio[32];
        const double r = figure->ms / floor->ms;
        // Ratios below 0.1 get two decimals and others one: 0.05 gives "0.05x" and 3.27 gives
        // "3.3x".
        std::snprintf(ratio, sizeof ratio, r < 0.1 ? "%.2fx" : "%.1fx", r);
        table += "| " + pair.what + memory(*figure, *floor) + " | " + milliseconds(figure->ms) + " | " +
                 pair.floorWhat + " | " + milliseconds(floor->ms) + " | " + ratio + " |\n";
        ++lines;
    }
    // The table is printed only when at least one line was found, but output is always flushed.
    if (lines > 0)
        std::fputs(table.c_str(), stdout);
    std::fflush(stdout);
}
