/*
 * Tests the score log printout by loading the main window's score log view with stored rounds and
 * passing its rows to frmScoreLog's print routines. Most tests print to a RecordingBackend of a
 * chosen page size. Its recorded texts, lines, pages and ended or aborted state are then checked
 * for paging, column positions, header text and where the footer falls. Other tests print to PDF
 * files and read back their text or inked area. The fixture fixes today's date and the golfer's
 * stored index before each test, and addRounds names each round by its number, so a course name
 * shows which page a row landed on.
 */
#include "scores/ui/frmScoreLog.h"

#include "PrintTestSupport.h"
#include "ScoreTestData.h"
#include "app/Views.h"
#include "common/Clock.h"
#include "common/Format.h"
#include "scores/ScoreLogRows.h"
#include "support/ShownBox.h"
#include "ui/Commands.h"
#include "ui/Printing.h"
#include "ui/TextPrinter.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace ScoreTestData;

namespace {

class ScoreLogPrint : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The log's load is given Clock::today(), so a fixed date keeps the rows the same whenever
        // the test runs.
        Clock::setToday(QDate(2024, 12, 1));
        // 12.4 is the index the header tests expect to read as 'Current Handicap: 12.4'.
        setIndex(12.4);
    }
    // Rounds number first to last, one a day from 1 January 2024, course "Course <i>".
    void addRounds(int last, int first = 1)
    {
        // first lets a later call extend the same log: with 35 stored, addRounds(36, 36) adds only
        // Course 36, dated one day after Course 35. The rows are added in one transaction that is
        // committed after the last one.
        basDatabase::Transaction t(*basLogGlobals::gcnDatabase);
        for (int i = first; i <= last; ++i) {
            Round r;
            r.course = QStringLiteral("Course %1").arg(i);
            r.date = QDate(2024, 1, 1).addDays(i - 1);
            addRound(r);
        }
        t.commit();
    }
    static void loadLog(ScoreLogQuery::Sort sort = {ScoreLogQuery::Column::Date, ScoreLogQuery::Direction::Ascending})
    {
        // By default every round is loaded, oldest first, so Course 1 prints first.
        load(ScoreLogQuery::Filter::All, sort);
    }
    // The score log's rows (as the main window keeps them) under a filter and order.
    static void load(ScoreLogQuery::Filter filter, const ScoreLogQuery::Sort& sort)
    {
        Views::ScoreLog().setFilter(filter);
        ASSERT_NO_THROW(Views::ScoreLog().load(basLogGlobals::db(), basLogGlobals::gstrLastName,
                                               basLogGlobals::gstrFirstName, sort, Clock::today()));
    }
    // PrintLogTo is given these rows directly, so the printout holds exactly the rows the view
    // loaded.
    static const ScoreLogSelection* shown() { return Views::ScoreLog().rows().get(); }
    // The row lines of a page: lines whose first text stands at column 10 and names a course.
    static QStringList courseLines(const RecordingBackend& rec, int page)
    {
        QStringList out;
        for (const auto& line : rec.pageLines(page)) {
            // Column 10 is where both the course column and the footer start; the 'Course ' prefix
            // leaves out the golfer, index and footer lines that also start there.
            if (line.first().column() == 10 && line.first().text.startsWith(QLatin1String("Course ")))
                out << line.first().text;
        }
        return out;
    }
    static QString pageHeading(const RecordingBackend& rec, int page)
    {
        // Searches every recorded text for the page and returns an empty string when no 'Page '
        // text was drawn on it.
        for (const auto& t : rec.texts()) {
            if (t.page == page && t.text.startsWith(QLatin1String("Page ")))
                return t.text;
        }
        return {};
    }
};

TEST_F(ScoreLogPrint, ThirtyFiveRoundsAPageWithPageNumbersAndTheFooterAfterTheLastRow)
{
    // The cases grow one log through 0, 1, 35, 36 and 70 rounds, with 35 rows to a page. An empty
    // log still prints one page with no rows.
    const struct {
        int rounds;
        QList<int> rowsPerPage;
    } cases[] = {
        {0, {0}}, {1, {1}}, {35, {35}}, {36, {35, 1}}, {70, {35, 35}},
    };
    int added = 0;
    for (const auto& c : cases) {
        // added holds the previous count, so each case adds only the new rounds; for example, the
        // 70 case adds rounds 37 to 70.
        addRounds(c.rounds, added + 1);
        added = c.rounds;
        loadLog();
        RecordingBackend rec(QSizeF(170, 60));
        frmScoreLog::PrintLogTo(rec, shown());
        const int pages = static_cast<int>(c.rowsPerPage.size());
        ASSERT_EQ(rec.pages(), pages) << c.rounds << " rounds";
        EXPECT_TRUE(rec.ended());
        // first is the course number expected at the top of each page: with 36 rounds, page 2 must
        // start with Course 36.
        int first = 1;
        for (int p = 1; p <= pages; ++p) {
            EXPECT_EQ(pageHeading(rec, p), QStringLiteral("Page %1 of %2").arg(p).arg(pages)) << c.rounds;
            const QStringList rows = courseLines(rec, p);
            ASSERT_EQ(rows.size(), c.rowsPerPage[p - 1]) << c.rounds << " rounds, page " << p;
            if (!rows.isEmpty()) {
                EXPECT_EQ(rows.first(), QStringLiteral("Course %1").arg(first));
            }
            first += static_cast<int>(rows.size());
        }
        // The last page ends with an empty line and the footer at column 10.
        const auto lines = rec.pageLines(pages);
        const auto& footer = lines.last();
        ASSERT_EQ(footer.size(), 1);
        EXPECT_EQ(footer.first().text, Format::footerLine());
        EXPECT_EQ(footer.first().column(), 10);
        // One empty line between the last row (or the heads and their rule) and the footer.
        const double lastY = lines[lines.size() - 2].first().pos.y();
        EXPECT_NEAR(footer.first().pos.y() - lastY, c.rounds > 0 ? 2.0 : 2.25, 1e-9) << c.rounds;
        // No page before the last may carry the footer text.
        for (int p = 1; p < pages; ++p) {
            for (const auto& t : rec.texts())
                EXPECT_FALSE(t.page == p && t.text == Format::footerLine()) << "footer on page " << p;
        }
    }
}

// The header gives the golfer's index as stored, in the status bar's form;
// what the status bar's panel reads at the moment plays no part.
TEST_F(ScoreLogPrint, TheHeaderGivesTheStoredIndexNotTheStatusBar)
{
    // 0.4 prints without a leading zero as '.4', and kNoIndex prints as '(not calculated)'.
    const struct {
        double index;
        const char* line;
    } cases[] = {
        {9.6, "Current Handicap: 9.6"},
        {0.4, "Current Handicap: .4"},
        {-1.2, "Current Handicap: -1.2"},
        {kNoIndex, "Current Handicap: (not calculated)"},
    };
    loadLog();
    for (const auto& c : cases) {
        setIndex(c.index);
        // The panel is set to 99.9, so a header that read the status bar would show that figure
        // instead of the stored index.
        main->setPanelText(QStringLiteral("Handicap"), QStringLiteral("Handicap: 99.9"));
        RecordingBackend rec(QSizeF(180, 60));
        frmScoreLog::PrintLogTo(rec, shown());
        const auto lines = rec.pageLines(1);
        ASSERT_GE(lines.size(), 3);
        ASSERT_EQ(lines[2].size(), 1);
        EXPECT_EQ(lines[2].first().text, QString::fromLatin1(c.line)) << c.index;
    }
}

TEST_F(ScoreLogPrint, HeaderAndRowsStandAtTheirColumns)
{
    Round r;
    r.course = QStringLiteral("Pine Hollow");
    r.tees = QStringLiteral("Blue");
    r.date = QDate(2024, 7, 4);
    r.holes = QStringLiteral("9-holes (front)");
    r.adjusted = 44;
    r.rating = 35.7;
    r.slope = 126;
    r.differential = 0.4;
    addRound(r);
    // The second round differs in date and has a negative differential, so both number forms are
    // checked in the Differential column.
    r.differential = -1.2;
    r.date = QDate(2024, 7, 5);
    addRound(r);
    loadLog();

    // A page wide enough for the columns and the right margin: no column is narrowed.
    RecordingBackend rec(QSizeF(180, 60));
    frmScoreLog::PrintLogTo(rec, shown());
    const auto lines = rec.pageLines(1);
    ASSERT_GE(lines.size(), 7);

    // Title: 12 point bold, centred.
    const auto& title = lines[0].first();
    EXPECT_EQ(title.text, QStringLiteral("Score Log"));
    EXPECT_TRUE(title.bold);
    EXPECT_EQ(title.pointSize, 12);
    // The title is 9 characters at 1.2 units each, so 10.8 wide; centred on a page 180 wide, it
    // starts at 90 - 5.4 = 84.6.
    EXPECT_DOUBLE_EQ(title.pos.x() + 9 * 1.2 / 2, 90.0);

    auto textsAndColumns = [](const QList<RecordingBackend::Text>& line) {
        QStringList out;
        for (const auto& t : line)
            out << QStringLiteral("%1@%2").arg(t.text).arg(t.column());
        return out.join(QLatin1Char(' '));
    };
    EXPECT_EQ(textsAndColumns(lines[1]), QStringLiteral("Golfer: Ann Palmer@10 Page 1 of 1@130"));
    EXPECT_EQ(textsAndColumns(lines[2]), QStringLiteral("Current Handicap: 12.4@10"));
    EXPECT_EQ(textsAndColumns(lines[3]), QStringLiteral("Course@10 Tees@55 Date@73 Holes@87 Adj. Score@105 "
                                                        "Course Rating@118 Slope Rating@135 Differential@151"));
    // The numbers stand right of their heads: 44 at 109 under Adj. Score at 105, and .4 at 155
    // under Differential at 151.
    EXPECT_EQ(textsAndColumns(lines[4]), QStringLiteral("Pine Hollow@10 Blue@55 7/4/2024@73 9-holes (front)@87 44@109 "
                                                        "35.7@124 126@140 .4@155"));
    EXPECT_EQ(lines[5].last().text, QStringLiteral("-1.2"));

    // The rule: 2 pixels, from column 10 to the end of "Differential", under the heads.
    ASSERT_EQ(rec.lines().size(), 1);
    const auto& rule = rec.lines().first();
    EXPECT_DOUBLE_EQ(rule.from.x(), 9.0);
    EXPECT_DOUBLE_EQ(rule.to.x(), 150.0 + 12.0);
    EXPECT_DOUBLE_EQ(rule.width, 2 * 0.01);
    // The rule's y lies after the heads' line and no lower than the first row.
    EXPECT_GT(rule.from.y(), lines[3].first().pos.y());
    EXPECT_LE(rule.from.y(), lines[4].first().pos.y());
}

TEST_F(ScoreLogPrint, ALongCourseNamePushesTheTeesToTheNextLine)
{
    Round r;
    // A 50-character name is wider than the Course column, so the row takes two lines: the course
    // alone, then the tees at column 55.
    r.course = QString(50, QLatin1Char('X'));
    addRound(r);
    loadLog();
    RecordingBackend rec(QSizeF(170, 60));
    frmScoreLog::PrintLogTo(rec, shown());
    const auto lines = rec.pageLines(1);
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[4].size(), 1);
    EXPECT_EQ(lines[4].first().text, r.course.toString());
    EXPECT_EQ(lines[5].first().text, QStringLiteral("Blue"));
    EXPECT_EQ(lines[5].first().column(), 55);
}

TEST_F(ScoreLogPrint, RowsThatWrapBreakThePageEarlierAndThePageCountStaysTrue)
{
    // 36 rounds whose course names push their tees to a second line: 72 lines of
    // rows do not fit the 60-line page, so a page holds fewer than 35 of them, and
    // every page still has its header with the count of the pages printed.
    basDatabase::Transaction t(*basLogGlobals::gcnDatabase);
    for (int i = 1; i <= 36; ++i) {
        Round r;
        // Two-digit numbers (01 to 36) keep 'Course 1 ' from also matching names such as 'Course
        // 10 ' in the startsWith check below.
        r.course = QStringLiteral("Course %1 ").arg(i, 2, 10, QLatin1Char('0')) + QString(50, QLatin1Char('X'));
        r.date = QDate(2024, 1, 1).addDays(i - 1);
        addRound(r);
    }
    t.commit();
    loadLog();
    RecordingBackend rec(QSizeF(170, 60));
    frmScoreLog::PrintLogTo(rec, shown());
    const int pages = rec.pages();
    ASSERT_EQ(pages, 2);
    int printed = 0;
    for (int p = 1; p <= pages; ++p) {
        EXPECT_EQ(pageHeading(rec, p), QStringLiteral("Page %1 of %2").arg(p).arg(pages));
        const QStringList rows = courseLines(rec, p);
        EXPECT_GT(rows.size(), 0) << "page " << p;
        if (!rows.isEmpty()) {
            EXPECT_TRUE(rows.first().startsWith(QStringLiteral("Course %1 ").arg(printed + 1, 2, 10, QLatin1Char('0'))))
                << rows.first().toStdString();
        }
        printed += static_cast<int>(rows.size());
        // No text on the page may reach below the 60-unit page height, taken as its y plus one
        // unit.
        for (const auto& text : rec.texts())
            EXPECT_FALSE(text.page == p && text.pos.y() + 1 > 60)
                << "page " << p << " runs off at " << text.text.toStdString();
    }
    // All 36 rows must be printed across the two pages, none lost at the page break.
    EXPECT_EQ(printed, 36);
    // The footer follows the last row on the last page.
    EXPECT_EQ(rec.pageLines(pages).last().first().text, Format::footerLine());
}

TEST_F(ScoreLogPrint, PrintsTheRowsTheLogShowsInItsOrder)
{
    // Course 3 (11.0) is marked N, so the Used filter drops it; the rest sort as 3.1, 7.7 and
    // 20.5, which are Courses 2, 4 and 1.
    const double differentials[] = {20.5, 3.1, 11.0, 7.7};
    for (int i = 0; i < 4; ++i) {
        Round r;
        r.course = QStringLiteral("Course %1").arg(i + 1);
        r.differential = differentials[i];
        r.used = i == 2 ? QStringLiteral("N") : QStringLiteral("Y");
        addRound(r);
    }
    load(ScoreLogQuery::Filter::Used, {ScoreLogQuery::Column::Differential, ScoreLogQuery::Direction::Ascending});
    RecordingBackend rec;
    frmScoreLog::PrintLogTo(rec, shown());
    EXPECT_EQ(courseLines(rec, 1),
              (QStringList{QStringLiteral("Course 2"), QStringLiteral("Course 4"), QStringLiteral("Course 1")}));
    EXPECT_EQ(Views::ScoreLog().rowCount(), 3) << "printing leaves the log's rows as they were";
}

TEST_F(ScoreLogPrint, AFailingPrinterCancelsTheJobAndShowsTheErrorReport)
{
    addRounds(36);
    loadLog();
    RecordingBackend rec;
    // With 36 rounds the printout has two pages, and the backend fails at the second. The job must
    // then be aborted rather than ended, show one critical box and never reach the footer.
    rec.failAtPage(2);
    // The queued OK answers the error box, so the test does not wait on it.
    TestSupport::Boxes::answer(MsgBox::Answer::OK);
    frmScoreLog::PrintLog(shown(), &rec);
    ASSERT_TRUE(TestSupport::ShowedOneBox({.text = QStringLiteral("Error 482: Printer error"),
                                           .icon = MsgBox::Icon::Critical,
                                           .title = QStringLiteral("Quorvale for Golf")}));
    EXPECT_TRUE(rec.aborted());
    EXPECT_FALSE(rec.ended());
    for (const auto& t : rec.texts())
        EXPECT_NE(t.text, Format::footerLine());
}

TEST_F(ScoreLogPrint, WithoutAPrinterBothPrintCommandsShowTheSecondMessage)
{
    // Any printer found earlier is cleared before the check; on a machine with a default printer
    // this message cannot appear, so the test is skipped.
    Printing::reset();
    if (Printing::printer())
        GTEST_SKIP() << "this machine has a default printer";
    // Each command runs with a fresh record of boxes, so ShowedOneBox checks only the message that
    // command showed.
    for (const char* command :
         {"mnuPrintScoreLog", "mnuSLPrintScoreLog", "mnuPrintScoringRecord", "mnuSLPrintScoringRecord"}) {
        TestSupport::Boxes::reset();
        TestSupport::Boxes::answer(MsgBox::Answer::OK);
        ASSERT_TRUE(Commands::run(QString::fromLatin1(command)));
        ASSERT_TRUE(TestSupport::ShowedOneBox(
            {.text = QStringLiteral("Unable to obtain printer information from the system.  Make sure the printer is "
                                    "set up correctly.  To print to a PDF file instead, choose Print Setup on the "
                                    "File menu and select \"Print to File (PDF)\"."),
             .icon = MsgBox::Icon::Critical,
             .title = QStringLiteral("Quorvale for Golf"),
             .buttons = MsgBox::Buttons::OK}))
            << command;
    }
}

TEST_F(ScoreLogPrint, PdfOfTwoPagesReadsBackWithItsColumns)
{
    addRounds(36);
    Round r;
    r.course = QStringLiteral("Zebra Downs");
    r.tees = QStringLiteral("Championship");
    r.date = QDate(2024, 12, 31);
    r.holes = QStringLiteral("9-holes (back)");
    r.adjusted = 101;
    r.rating = 74.6;
    r.slope = 155;
    r.differential = -0.4;
    addRound(r);
    Views::ShowScoreLog(); // newest first: Zebra Downs on top of page 1
    // The PDF target is set before the command runs, so the print goes to that file, and no
    // message box may appear.
    const QString pdf = PrintTestSupport::printToPdf(m_dir, QStringLiteral("log.pdf"));
    ASSERT_TRUE(Commands::run(QStringLiteral("mnuPrintScoreLog")));
    EXPECT_TRUE(TestSupport::Boxes::shown().isEmpty());

    const QString text = PrintTestSupport::pdfText(pdf);
    const QStringList pages = PrintTestSupport::pdfPages(text);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Score Log")));
    EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral("Golfer: Ann Palmer\\s+Page 1 of 2"))));
    EXPECT_TRUE(pages[1].contains(QRegularExpression(QStringLiteral("Golfer: Ann Palmer\\s+Page 2 of 2"))));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Current Handicap: 12.4")));
    EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral(
        "Course\\s+Tees\\s+Date\\s+Holes\\s+Adj. Score\\s+Course Rating\\s+Slope Rating\\s+Differential"))));
    EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral(
        "Zebra Downs\\s+Championship\\s+12/31/2024\\s+9-holes \\(back\\)\\s+101\\s+74.6\\s+155\\s+-.4"))))
        << pages[0].toStdString();
    // pdftotext closes up the double blanks of the footer.
    const QRegularExpression footer(QStringLiteral("Quorvale for Golf\\s+-\\s+Copyright \\(c\\) 2024 Orvantis"));
    EXPECT_FALSE(pages[0].contains(footer));
    EXPECT_TRUE(pages[1].contains(footer));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Course 1 ")));
    // There are 37 rows, newest first: page 1 holds Zebra Downs and 34 numbered rows (Course 36
    // down to Course 3), and page 2 holds Course 2 and Course 1.
    EXPECT_EQ(pages[0].count(QRegularExpression(QStringLiteral("\\n\\s*Course \\d+ "))), 34);
}

TEST_F(ScoreLogPrint, ThePrintoutsLieInsideThePrintableAreaWithBalancedMarginsOnA4AndLetter)
{
    Round r;
    r.course = QStringLiteral("Pine Hollow Country Club");
    r.tees = QStringLiteral("Championship");
    r.differential = -12.5;
    const qint64 index = addRound(r);
    // A scoring record row on the same round gives the scoring record printout something to print
    // as well.
    RecordRow row;
    row.scoreIndex = index;
    row.details = QStringLiteral("Details");
    addRecordRow(row);
    loadLog();
    // On each paper size both printouts go to their own PDF, and the inked box of each page is
    // measured.
    for (const auto paper : {QPageSize::A4, QPageSize::Letter}) {
        const QString name = paper == QPageSize::A4 ? QStringLiteral("A4") : QStringLiteral("Letter");
        const QString log = PrintTestSupport::printToPdf(m_dir, name + QStringLiteral("-log.pdf"), paper);
        frmScoreLog::PrintLog(shown());
        const QString record = PrintTestSupport::printToPdf(m_dir, name + QStringLiteral("-record.pdf"), paper);
        Commands::run(QStringLiteral("mnuPrintScoringRecord"));
        for (const QString& pdf : {log, record}) {
            const auto pages = PrintTestSupport::inkBoxes(pdf);
            ASSERT_EQ(pages.size(), 1) << pdf.toStdString();
            const auto& [paperSize, ink] = pages.first();
            // Landscape, and no ink within a quarter inch of any edge.
            EXPECT_GT(paperSize.width(), paperSize.height());
            const double left = ink.left();
            const double right = paperSize.width() - ink.right();
            EXPECT_GE(left, Printing::kLeastMarginPoints) << pdf.toStdString();
            EXPECT_GE(right, Printing::kLeastMarginPoints) << pdf.toStdString();
            EXPECT_GE(ink.top(), Printing::kLeastMarginPoints) << pdf.toStdString();
            EXPECT_GE(paperSize.height() - ink.bottom(), Printing::kLeastMarginPoints) << pdf.toStdString();
            // The score log's columns reach across the page: its margins match.
            if (pdf == log) {
                // PDF points are 72 to the inch, so 0.15 * 72 allows the left and right margins to
                // differ by up to 10.8 points.
                EXPECT_NEAR(left, right, 0.15 * 72) << pdf.toStdString();
            }
        }
    }
}

// A printout of thousands of rows lays its pages out before it prints them:
// each value is measured once for both passes, not once in each.
TEST_F(ScoreLogPrint, EachValueIsMeasuredOnce)
{
    // Counts every width measurement; the counter is mutable because textWidth is a const method.
    class CountingBackend : public RecordingBackend {
    public:
        using RecordingBackend::RecordingBackend;
        double textWidth(const QString& text) const override
        {
            ++measured;
            return RecordingBackend::textWidth(text);
        }
        mutable int measured = 0;
    };
    addRounds(70);
    loadLog();
    CountingBackend rec(QSizeF(170, 60));
    frmScoreLog::PrintLogTo(rec, shown());
    ASSERT_EQ(rec.pages(), 2);
    // 70 rows of 8 values make 560 measurements; adding at most 20 texts of heads, title and
    // footer per page, for two pages and two passes, gives a bound of 640.
    constexpr int kValues = 70 * 8;
    // Besides the values: the heads, titles and footer of two pages, in two passes.
    EXPECT_LE(rec.measured, kValues + 2 * 2 * 20) << rec.measured;
}

} // namespace
