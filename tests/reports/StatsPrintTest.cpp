#include "reports/ui/frmGolferStats.h"

#include "StatsFixture.h"
#include "common/Format.h"
#include "scores/PrintTestSupport.h"
#include "support/ShownBox.h"
#include "ui/Printing.h"
#include "ui/TextPrinter.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace StatsFixture;

namespace {

using Lines = QList<QList<RecordingBackend::Text>>;

// The line that holds a text, and that text.
std::pair<int, RecordingBackend::Text> find(const Lines& lines, const QString& text)
{
    for (int i = 0; i < lines.size(); ++i) {
        for (const auto& t : lines[i]) {
            if (t.text == text)
                return {i, t};
        }
    }
    return {-1, {}};
}

class StatsPrint : public StatsWindowTest {};

TEST_F(StatsPrint, TheFullReportStandsInTwoColumnsAtItsCharacterColumns)
{
    addFourRounds();
    frmGolferStats* w = open();
    RecordingBackend rec(QSizeF(140, 90)); // room for every column at full size, and the margins
    w->PrintStats(&rec);
    EXPECT_TRUE(rec.ended());
    EXPECT_EQ(rec.pages(), 1);
    const Lines lines = rec.pageLines(1);
    // The columns count from the left edge of the report, where the handicap
    // line starts.
    const double left = find(lines, QStringLiteral("Current Handicap: 9.6")).second.pos.x();
    const auto col = [left](const RecordingBackend::Text& t) {
        return static_cast<int>(std::lround(t.pos.x() - left)) + 1;
    };

    const auto accuracy = find(lines, QStringLiteral("Accuracy"));
    const auto holeByHole = find(lines, QStringLiteral("Hole-by-Hole"));
    EXPECT_EQ(col(accuracy.second), 5);
    EXPECT_EQ(col(holeByHole.second), 65);
    EXPECT_EQ(accuracy.first, holeByHole.first);

    const QStringList all = rec.pageLineTexts(1);
    EXPECT_EQ(all.indexOf(QStringLiteral("Golf Statistics for Ann Palmer")), 0); // after three empty lines
    EXPECT_TRUE(all.contains(QStringLiteral("Date: 6/15/2024")));
    EXPECT_TRUE(all.contains(QStringLiteral("Current Handicap: 9.6")));
    EXPECT_EQ(left, TextPrinter::kFirstColumn - 1.0); // the left margin of the text printouts
    // A row: caption, value and the share between parentheses; the right column beside it.
    EXPECT_TRUE(all.contains(QStringLiteral("Total Penalties | 3 | Most sub-par holes")));
    EXPECT_TRUE(all.contains(
        QStringLiteral("Best Greens in Regulation | 55.6% | 9/10/2023 | Single 9-hole round | 5 | 4/2/2024")));
    EXPECT_TRUE(all.contains(QStringLiteral("Total Scores Under 100 | 2 | (100.0%)")));
    EXPECT_TRUE(all.contains(QStringLiteral("18 Hole Rounds | 2 | Pars on Par 5's | 33.3%")));
    EXPECT_EQ(col(find(lines, QStringLiteral("(100.0%)")).second), 50);
    EXPECT_EQ(col(find(lines, QStringLiteral("Percentage (single round)")).second), 12);
    EXPECT_EQ(col(find(lines, QStringLiteral("Single 18-hole round")).second), 72);
    EXPECT_EQ(col(find(lines, QStringLiteral("(37.0%)")).second), 110);
    // Overall Totals follows Hole-by-Hole after one empty line; the footer three lines below it.
    const auto overall = find(lines, QStringLiteral("Overall Totals"));
    const auto lastHoleRow = find(lines, QStringLiteral("a double bogey or greater"));
    EXPECT_EQ(overall.second.pos.y() - lastHoleRow.second.pos.y(), 2.0);
    const auto footer = find(lines, Format::footerLine());
    const auto lastTotals = find(lines, QStringLiteral("Bogeys on Par 5's"));
    EXPECT_EQ(col(footer.second), 70);
    EXPECT_EQ(footer.second.pos.y() - lastTotals.second.pos.y(), 4.0);
    EXPECT_EQ(all.last(), QStringLiteral("Total Scores Under 70 | 0 | (0.0%)"));
}

TEST_F(StatsPrint, WithoutDetailsTheReducedReportHasTheScoringSectionAlone)
{
    addRound(QDate(2024, 3, 1), "18-holes", 91, kNoneRecorded, false);
    setIndex(kNoIndex);
    frmGolferStats* w = open();
    RecordingBackend rec(QSizeF(130, 90));
    w->PrintStats(&rec);
    const QStringList all = rec.pageLineTexts(1);
    EXPECT_TRUE(all.contains(QStringLiteral("Current Handicap: (not calculated)")));
    EXPECT_EQ(all.indexOf(QStringLiteral("Scoring")), 3); // title, date, handicap, then the section
    EXPECT_TRUE(all.contains(QStringLiteral("Number of 18 Hole Rounds | 1")));
    EXPECT_TRUE(all.contains(QStringLiteral("Number of 9 Hole Rounds | 0")));
    EXPECT_TRUE(all.contains(QStringLiteral("Best Front 9 Score | N/A")));
    EXPECT_TRUE(all.contains(QStringLiteral("Total Scores Under 40 (Front 9) | N/A | (N/A)")));
    EXPECT_EQ(all.last(), QStringLiteral("Total Scores Under 70 | 0 | (0.0%)"));
    EXPECT_FALSE(all.contains(QStringLiteral("Accuracy")));
    EXPECT_FALSE(all.join(QLatin1Char('\n')).contains(QLatin1String("Copyright")));

    const QString pdf = PrintTestSupport::printToPdf(m_dir, QStringLiteral("reduced.pdf"));
    ASSERT_TRUE(Commands::run(QStringLiteral("mnuPrintStatistics")));
    const QString page = PrintTestSupport::pdfText(pdf);
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Number of 18 Hole Rounds\\s+1\\n"))));
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Total Scores Under 90\\s+0\\s+\\(0.0%\\)"))));
    EXPECT_FALSE(page.contains(QLatin1String("Copyright")));
}

TEST_F(StatsPrint, TheReportFitsOnePageOfEveryPaperAsText)
{
    addFourRounds();
    ASSERT_NE(open(), nullptr);
    const struct {
        QPageSize::PageSizeId size;
        QPageLayout::Orientation orientation;
    } papers[] = {{QPageSize::A4, QPageLayout::Portrait},
                  {QPageSize::Letter, QPageLayout::Portrait},
                  {QPageSize::A4, QPageLayout::Landscape}};
    int n = 0;
    for (const auto& paper : papers) {
        const QString pdf = PrintTestSupport::printToPdf(m_dir, QStringLiteral("stats%1.pdf").arg(++n));
        Printing::printer()->setPageSize(QPageSize(paper.size));
        Printing::printer()->setPageOrientation(paper.orientation);
        ASSERT_TRUE(Commands::run(QStringLiteral("mnuPrintStatistics")));
        EXPECT_TRUE(TestSupport::Boxes::shown().isEmpty());
        // The printer keeps the orientation it was given.
        EXPECT_EQ(Printing::printer()->pageLayout().orientation(), paper.orientation);

        const QStringList pages = PrintTestSupport::pdfPages(PrintTestSupport::pdfText(pdf));
        ASSERT_EQ(pages.size(), 1) << n;
        const QString& page = pages.first();
        EXPECT_TRUE(page.contains(QStringLiteral("Golf Statistics for Ann Palmer"))) << n;
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Accuracy\\s+Hole-by-Hole")))) << n;
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Total Scores Under 70\\s+0\\s+\\(0.0%\\)")))) << n;
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Bogeys on Par 5's\\s+50.0%")))) << n;
        // The text reader makes one blank of the footer's double blanks.
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Quorvale for Golf\\s+-\\s+Copyright")))) << n;
    }
}

// The report prints the figures the view was given and the golfer's stored
// index: what a label or the status bar holds at the moment plays no part.
TEST_F(StatsPrint, PrintsTheComputedFiguresNotTheLabelsOrTheStatusBar)
{
    addFourRounds();
    frmGolferStats* w = open();
    w->findChild<QLabel*>(QStringLiteral("lblTotalPenalties"))->setText(QStringLiteral("changed"));
    main->setPanelText(QStringLiteral("Handicap"), QStringLiteral("Handicap: 99.9"));
    RecordingBackend rec(QSizeF(130, 90));
    w->PrintStats(&rec);
    const QStringList all = rec.pageLineTexts(1);
    EXPECT_TRUE(all.contains(QStringLiteral("Total Penalties | 3 | Most sub-par holes")));
    EXPECT_TRUE(all.contains(QStringLiteral("Current Handicap: 9.6")));
}

// The report keeps the margins of the score log printout: its columns count
// from the text printouts' first column, as many columns stay free at the
// right, and its title stands centred over the page.
TEST_F(StatsPrint, TheReportKeepsTheMarginsOfTheOtherPrintouts)
{
    addFourRounds();
    frmGolferStats* w = open();
    // The margin: the columns before the first, at full size (one unit each here).
    const double margin = TextPrinter::kFirstColumn - 1;
    for (const double width : {140.0, 170.0}) {
        RecordingBackend rec(QSizeF(width, 90));
        w->PrintStats(&rec);
        double left = width;
        double right = 0;
        for (const RecordingBackend::Text& t : rec.texts()) {
            left = std::min(left, t.pos.x());
            right = std::max(right, t.pos.x() + t.text.size() * t.pointSize / 10);
        }
        EXPECT_EQ(left, margin) << width;
        EXPECT_LE(right, width - margin) << width;
        EXPECT_EQ(find(rec.pageLines(1), QStringLiteral("Current Handicap: 9.6")).second.pos.x(), margin) << width;
        const auto title = find(rec.pageLines(1), QStringLiteral("Golf Statistics for Ann Palmer")).second;
        EXPECT_NEAR(title.pos.x() + title.text.size() / 2.0, width / 2, 0.6) << width;
    }

    // On paper, the text lies within the margins the score log printout keeps
    // on the same paper, on either side, and reaches across the page between
    // them as far as the paper allows.
    Views::GetScoreLogData();
    const QPageSize::PageSizeId papers[] = {QPageSize::A4, QPageSize::Letter};
    for (const auto paper : papers) {
        const QString log = PrintTestSupport::printToPdf(m_dir, QStringLiteral("log%1.pdf").arg(int(paper)), paper);
        ASSERT_TRUE(Commands::run(QStringLiteral("mnuPrintScoreLog")));
        const QList<PrintTestSupport::InkBox> logPages = PrintTestSupport::inkBoxes(log);
        ASSERT_EQ(logPages.size(), 1);
        const double logLeft = logPages.first().ink.left();
        const double logRight = logPages.first().paper.width() - logPages.first().ink.right();

        const QString pdf = PrintTestSupport::printToPdf(m_dir, QStringLiteral("margins%1.pdf").arg(int(paper)), paper);
        ASSERT_TRUE(Commands::run(QStringLiteral("mnuPrintStatistics")));
        const QList<PrintTestSupport::InkBox> pages = PrintTestSupport::inkBoxes(pdf);
        ASSERT_EQ(pages.size(), 1);
        const PrintTestSupport::InkBox& page = pages.first();
        EXPECT_LT(page.paper.width(), page.paper.height()) << "paper " << int(paper);
        const double left = page.ink.left();
        const double right = page.paper.width() - page.ink.right();
        // A glyph's box may start a hair before its advance; the report,
        // shrunk to fit, may end a little short of the right margin.
        EXPECT_GE(left, logLeft - 1.0) << "paper " << int(paper);
        EXPECT_GE(right, logRight - 1.0) << "paper " << int(paper);
        EXPECT_LE(left, logLeft + 0.25 * 72) << "paper " << int(paper);
        EXPECT_LE(right, logRight + 0.25 * 72) << "paper " << int(paper);
    }
}

TEST_F(StatsPrint, WithoutAPrinterTheCommandSaysSoAndPrintsNothing)
{
    addFourRounds();
    open();
    Printing::reset();
    if (Printing::printer())
        GTEST_SKIP() << "this machine has a default printer";
    TestSupport::Boxes::answer(MsgBox::Answer::OK);
    ASSERT_TRUE(Commands::run(QStringLiteral("mnuPrintStatistics")));
    ASSERT_TRUE(TestSupport::ShowedOneBox(PrintTestSupport::kNoPrinterBox));
}

} // namespace
