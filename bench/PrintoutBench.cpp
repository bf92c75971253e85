// Every printout of the first golfer of the lifetime database (3,000 rounds),
// as the user waits for it: from the print command (File > Print > ..., or the
// Print button of the Print Scorecard dialog) with its view already open, until
// the PDF file is written in a temporary folder: the printer check, whatever
// the printout reads, its pages laid out and drawn, the file closed. The chart
// printout is timed for one representative chart, the 18-hole scoring trend
// (every chart prints through the same layout; each chart's view is timed in
// GraphBench.cpp).
//
// Each floor, BM_Floor_Print_X: the rows the printout reads (none for the
// score log, the statistics, the chart and the Ultimate Scorecard, which print
// what their view already holds) read by one plain SQLite query, and a plain
// QPdfWriter document on the same paper that shows what the program's pages
// show (read back once, untimed, from the program's own PDF; PrintedPages.h):
// each run of text drawn with one drawText at its place, in the same face,
// size and colour (an upright or turned text, as on the page), and every
// rule, box, shading and chart line drawn as a plain path with its pen or
// fill. The chart's lines and points are drawn as those paths, without a
// chart object.
#include "BenchData.h"
#include "BenchProgram.h"
#include "PrintedPages.h"

#include "app/MDIForm1.h"
#include "app/Refresh.h"
#include "app/Views.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "graphs/ui/frmGraphs.h"
#include "reports/ui/frmPrintScorecard.h"
#include "reports/ui/frmUltimateScore.h"
#include "scores/ScoreDetailsQuery.h"
#include "scores/ui/frmScoreLog.h"
#include "ui/Commands.h"
#include "ui/MsgBox.h"
#include "ui/Printing.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

const auto flush = &BenchProgram::flush;

// The shared database copied once per process, its first golfer's handicap
// recomputed once, so that the scoring record is filled.
QString RecomputedDatabase()
{
    static std::unique_ptr<BenchData::WritableCopy> copy;
    if (!copy) {
        copy = std::make_unique<BenchData::WritableCopy>(BenchData::SharedDatabase());
        basLogGlobals::gcnDatabase = basDatabase::OpenConnection(copy->path);
        basLogGlobals::gstrLastName = BenchData::FirstGolferLastName();
        basLogGlobals::gstrFirstName = BenchData::FirstGolferFirstName();
        {
            MDIForm1 main;
            StartMainWindow(main);
            Refresh::UpdateHandicap();
            Windows::closeAllExcept({});
        }
        flush();
        basLogGlobals::gcnDatabase.reset();
    }
    return copy->path;
}

// The program with its first golfer current and a main window; every message
// box is counted (a printout that ends in one has failed).
struct Program {
    std::unique_ptr<MDIForm1> main;
    MsgBox::Handler previous = MsgBox::currentHandler();
    int boxes = 0;
    QTemporaryDir dir;

    Program()
    {
        basLogGlobals::gcnDatabase = basDatabase::OpenConnection(RecomputedDatabase());
        basLogGlobals::gstrLastName = BenchData::FirstGolferLastName();
        basLogGlobals::gstrFirstName = BenchData::FirstGolferFirstName();
        MsgBox::setHandler([this](const MsgBox::Message&) {
            ++boxes;
            return MsgBox::Answer::OK;
        });
        main = std::make_unique<MDIForm1>();
        StartMainWindow(*main);
        main->resize(1280, 960);
        main->show();
        Refresh::UpdateHandicap(); // the index shown, the score log's rows read
        flush();
    }
    ~Program()
    {
        Windows::closeAllExcept({});
        flush();
        main.reset();
        flush();
        Printing::reset();
        MsgBox::setHandler(previous);
        basLogGlobals::gcnDatabase.reset();
        basLogGlobals::gstrLastName.clear();
        basLogGlobals::gstrFirstName.clear();
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    bool ok() const { return basLogGlobals::gcnDatabase != nullptr; }

    // The program prints into this file from now on (a PDF file printer, Letter).
    QString printTo(const QString& name)
    {
        auto* printer = new QPrinter(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::Letter));
        const QString path = dir.filePath(name);
        printer->setOutputFileName(path);
        Printing::setPrinter(printer);
        return path;
    }
};

// One printout: what opens its view first, what prints it, and the rows its
// floor reads (empty when the printout reads none).
struct Printout {
    std::function<void(Program&)> prepare;
    std::function<void(Program&)> print;
    std::function<std::pair<QString, QVariantList>()> rows;
};

QVariantList golfer()
{
    return {BenchData::FirstGolferLastName(), BenchData::FirstGolferFirstName()};
}

void showScoreLog(Program&)
{
    Views::ShowScoreLog();
    flush();
    if (auto* log = qobject_cast<frmScoreLog*>(Windows::find(QString::fromLatin1(frmScoreLog::kName))))
        log->setCurrentRow(0);
}

Printout command(const char* name, std::function<void(Program&)> prepare,
                 std::function<std::pair<QString, QVariantList>()> rows)
{
    return {std::move(prepare), [name](Program&) { Commands::run(QString::fromLatin1(name)); }, std::move(rows)};
}

// The Print Scorecard dialog opened on the golfer's most-played tees, or on
// the generic card; Print clicked (timed).
Printout scorecard(bool generic)
{
    auto prepare = [generic](Program&) {
        const QStringList tees = generic ? QStringList{QString(), QString()} : MostPlayedTees();
        auto* dialog = Windows::get<frmPrintScorecard>(QStringLiteral("frmPrintScorecard"));
        dialog->PrintScorecard(tees.value(0), tees.value(1));
        if (generic)
            dialog->findChild<QRadioButton*>(QStringLiteral("optGenericCourse"))->click();
    };
    auto print = [](Program&) {
        if (auto* dialog = Windows::find(QStringLiteral("frmPrintScorecard")))
            dialog->findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
    };
    auto rows = [generic]() -> std::pair<QString, QVariantList> {
        if (generic)
            return {};
        return {QStringLiteral("SELECT * FROM CourseDetails WHERE CourseName = ? AND Tees = ? ORDER BY Hole"),
                QVariantList{MostPlayedTees().value(0), MostPlayedTees().value(1)}};
    };
    return {prepare, print, rows};
}

// Printouts drawn from what their view holds already read nothing.
std::pair<QString, QVariantList> nothingRead()
{
    return {};
}

Printout printout(const QString& which)
{
    if (which == QLatin1String("ScoreLog")) // the rows the log shows
        return command("mnuPrintScoreLog", showScoreLog, nothingRead);
    if (which == QLatin1String("ScoringRecord"))
        return command("mnuPrintScoringRecord", showScoreLog, [] {
            return std::make_pair(
                QStringLiteral("SELECT * FROM ScoringRecord WHERE LastName = ? AND FirstName = ? ORDER BY Date DESC"),
                golfer());
        });
    if (which == QLatin1String("ScoreDetails"))
        return command("mnuPrintScoreDetails", showScoreLog, [] {
            const auto round = frmScoreLog::CurrentRound();
            QVariantList params;
            QString sql;
            if (round)
                sql = ScoreDetailsQuery::RoundSql({round->courseName, round->tees, round->date, round->scoreIndex},
                                                  params);
            return std::make_pair(sql, params);
        });
    if (which == QLatin1String("Statistics")) // the figures the view shows
        return command(
            "mnuPrintStatistics", [](Program&) { Commands::run(QStringLiteral("mnuViewGolferStatistics")); },
            nothingRead);
    if (which == QLatin1String("Graph")) // the chart the view holds
        return command(
            "mnuPrintGraph",
            [](Program&) {
                Commands::run(QStringLiteral("mnuViewGraphs"));
                if (auto* view = qobject_cast<frmGraphs*>(Windows::find(QString::fromLatin1(frmGraphs::kName)))) {
                    auto* list = view->findChild<QComboBox*>(QStringLiteral("cboGraphs"));
                    list->setCurrentIndex(list->findText(QStringLiteral("18 Hole Scoring Trend")));
                    view->cboGraphs_Click();
                }
            },
            nothingRead);
    if (which == QLatin1String("UltimateScorecard")) // the card the view shows
        return command(
            "mnuPrintUltimateScorecard",
            [](Program&) {
                const QStringList tees = MostPlayedTees();
                Windows::get<frmUltimateScore>(QStringLiteral("frmUltimateScore"))
                    ->ShowUltimateScore(tees.value(0), tees.value(1));
            },
            nothingRead);
    if (which == QLatin1String("Scorecard"))
        return scorecard(false);
    return scorecard(true);
}

// The command run once into a file; the file's size (0 when none was written).
qint64 printOnce(Program& program, const Printout& p, const QString& file, qint64* ns = nullptr)
{
    const QString path = program.printTo(file);
    p.prepare(program);
    flush();
    QElapsedTimer clock;
    clock.start();
    p.print(program);
    if (ns)
        *ns = clock.nsecsElapsed();
    flush();
    return QFileInfo(path).size();
}

void BM_Print(benchmark::State& state, const QString& which)
{
    Program program;
    if (!program.ok()) {
        state.SkipWithError("no database");
        return;
    }
    const Printout p = printout(which);
    qint64 bytes = 0;
    int n = 0;
    for (auto _ : state) {
        qint64 ns = 0;
        bytes = printOnce(program, p, QStringLiteral("printout%1.pdf").arg(n++), &ns);
        state.SetIterationTime(static_cast<double>(ns) / 1e9);
        if (bytes <= 0 || program.boxes > 0) {
            state.SkipWithError("nothing was printed");
            break;
        }
    }
    state.counters["kB"] = static_cast<double>(bytes) / 1024.0;
}

// With QV_KEEP_PRINTOUTS set to a folder, the program's printout and the
// floor's last page are copied there (as Which.pdf and Which-floor.pdf), to
// compare what the two show.
void keep(const QString& path, const QString& name)
{
    const QString folder = qEnvironmentVariable("QV_KEEP_PRINTOUTS");
    if (folder.isEmpty())
        return;
    const QString target = QDir(folder).filePath(name + QStringLiteral(".pdf"));
    QFile::remove(target);
    QFile::copy(path, target);
}

void BM_Floor_Print(benchmark::State& state, const QString& which)
{
    const Printout p = printout(which);
    QList<PrintedPages::Page> pages;
    std::pair<QString, QVariantList> rows;
    QTemporaryDir dir;
    {
        Program program;
        if (!program.ok()) {
            state.SkipWithError("no database");
            return;
        }
        const QString file = QStringLiteral("program.pdf");
        printOnce(program, p, file);
        pages = PrintedPages::read(program.dir.filePath(file));
        rows = p.rows();
        keep(program.dir.filePath(file), which);
    }
    if (pages.isEmpty() || pages.first().texts.isEmpty()) {
        state.SkipWithError("the program printed no text");
        return;
    }
    const QSizeF paper = pages.first().paper;
    const bool landscape = paper.width() > paper.height();
    const QPageLayout layout(QPageSize(landscape ? paper.transposed() : paper, QPageSize::Point),
                             landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
    auto cn = basDatabase::OpenConnection(RecomputedDatabase());
    int read = 0;
    int n = 0;
    for (auto _ : state) {
        if (!rows.first.isEmpty())
            read = BenchData::ReadAll(*cn, rows.first, rows.second);
        QPdfWriter writer(dir.filePath(QStringLiteral("floor%1.pdf").arg(n++)));
        writer.setPageLayout(layout);
        writer.setResolution(1200);
        QPainter painter(&writer);
        for (int i = 0; i < pages.size(); ++i) {
            if (i > 0)
                writer.newPage();
            PrintedPages::draw(painter, pages[i]);
        }
        painter.end();
    }
    keep(dir.filePath(QStringLiteral("floor%1.pdf").arg(n - 1)), which + QStringLiteral("-floor"));
    state.counters["rows"] = read;
    state.counters["pages"] = static_cast<double>(pages.size());
}

const bool registered = [] {
    for (const char* which : {"ScoreLog", "ScoringRecord", "ScoreDetails", "Statistics", "Graph", "UltimateScorecard",
                              "Scorecard", "GenericCard"}) {
        const std::string name(which);
        benchmark::RegisterBenchmark(("BM_Print_" + name).c_str(), BM_Print, QString::fromLatin1(which))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_Floor_Print_" + name).c_str(), BM_Floor_Print, QString::fromLatin1(which))
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
