/*
 * Tests the printed score-details page. Each test stores a round with the RoundTest helpers. It
 * then either fills an frmPrintScoreDetails layout for that round's key and reads its label texts,
 * or runs a print command with output sent to a PDF file and searches the extracted text with
 * regular expressions. Page fit is measured by painting the layout into a QPicture, and the
 * figures are compared with the on-screen details view. Printer trouble is checked through the
 * message boxes that TestSupport::Boxes records. TearDown resets the printing state so a printer
 * chosen in one test does not reach the next.
 */
#include "reports/ui/frmPrintScoreDetails.h"

#include "../scores/PrintTestSupport.h"
#include "../scores/ScoreDetailsTestData.h"
#include "app/Views.h"
#include "scores/ui/frmScoreLog.h"
#include "scores/ui/frmViewScoreDetails.h"
#include "support/ShownBox.h"
#include "ui/Commands.h"

#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace ScoreTestData;
using namespace ScoreDetailsTestData;

namespace {

class PrintScoreDetails : public RoundTest {
protected:
    void TearDown() override
    {
        // Printing is reset before the base teardown, which drops any printer set during the test
        // by printToPdf or setPrinter.
        Printing::reset();
        RoundTest::TearDown();
    }
    static RoundKey key(qint64 id, const Round& r)
    {
        // The key is built from the round's course, tees and date, plus the stored row id cast to
        // qint32 for its last member.
        return {r.course.toString(), r.tees.toString(), r.date.toDate(), static_cast<qint32>(id)};
    }
    // Returns a layout filled by DisplayScore, so a test can read its texts or paint it without
    // opening a window or a printer.
    static frmPrintScoreDetails filled(qint64 id, const Round& r)
    {
        frmPrintScoreDetails layout;
        layout.DisplayScore(key(id, r));
        return layout;
    }
    // A regular-expression search, so patterns can use \s+ to match whatever spaces or line breaks
    // the PDF text extraction leaves between cells.
    static bool has(const QString& text, const QString& pattern) { return text.contains(QRegularExpression(pattern)); }
};

TEST_F(PrintScoreDetails, TheRoundPrintsFromTheLogAsTextOnOnePage)
{
    Round r;
    r.score = 75;
    r.adjusted = 74;
    r.type = QStringLiteral("H");
    const qint64 id = addRound(r);
    QVector<Hole> holes = parRound();
    // Hole 2 now scores 4 with 1 putt and hole 5 scores 7 with 3 putts. The rows checked below
    // bear this out: the front-nine scores are 4+4+3+4+7+4+3+5+4 = 38 and the putts sum to 18.
    holes[1] = {2, 4, 1, 1}; // a birdie
    holes[4] = {5, 7, 3, 0}; // a triple bogey
    addHoles(id, r, holes);
    setRecorded(id, 2, -1, 0, 1, 3);
    // The score log is opened so its print command has a current round to print.
    Views::ShowScoreLog();

    const QString pdf = PrintTestSupport::printToPdf(m_dir, QStringLiteral("details.pdf"));
    // mnuSLPrintScoreDetails is the score log's print entry; an empty list of shown boxes
    // afterwards means the job ran without a message.
    ASSERT_TRUE(Commands::run(QStringLiteral("mnuSLPrintScoreDetails")));
    EXPECT_TRUE(TestSupport::Boxes::shown().isEmpty());
    // pdfPages splits the extracted text into pages, and a single page is required.
    const QStringList pages = PrintTestSupport::pdfPages(PrintTestSupport::pdfText(pdf));
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages.first();
    EXPECT_TRUE(has(page, QStringLiteral("Score Details")));
    EXPECT_TRUE(has(page, QStringLiteral("Golfer:\\s+Ann Palmer")));
    EXPECT_TRUE(has(page, QStringLiteral("Date:\\s+5/1/2024")));
    EXPECT_TRUE(has(page, QStringLiteral("Course:\\s+Pine Hollow")));
    EXPECT_TRUE(has(page, QStringLiteral("Type:\\s+Home")));
    EXPECT_TRUE(has(page, QStringLiteral("Adjusted Score:\\s+74"))) << page.toStdString();
    // The hole captions are matched as one run, so each grid must print its holes in order, with
    // Out after 9 and In and Total after 18.
    EXPECT_TRUE(has(page, QStringLiteral("1\\s+2\\s+3\\s+4\\s+5\\s+6\\s+7\\s+8\\s+9\\s+Out")));
    EXPECT_TRUE(has(page, QStringLiteral("10\\s+11\\s+12\\s+13\\s+14\\s+15\\s+16\\s+17\\s+18\\s+In\\s+Total")));
    EXPECT_TRUE(has(page, QStringLiteral("Score\\s+4\\s+4\\s+3\\s+4\\s+7\\s+4\\s+3\\s+5\\s+4\\s+38")));
    EXPECT_TRUE(has(page, QStringLiteral("Putts\\s+2\\s+1\\s+2\\s+2\\s+3\\s+2\\s+2\\s+2\\s+2\\s+18")));
    // The back nine is unchanged at 36, and the Total of 74 is 38 + 36.
    EXPECT_TRUE(has(page, QStringLiteral("Score\\s+4\\s+4\\s+3\\s+5\\s+4\\s+4\\s+3\\s+5\\s+4\\s+36\\s+74")));
    EXPECT_TRUE(has(page, QStringLiteral("Chip In's\\s+0")));
    EXPECT_TRUE(has(page, QStringLiteral("Triple Bogeys\\s+1")));
    // 92.9% is 13 of 14 rounded to one decimal, the 14 being the holes of this round that are not
    // par 3s.
    EXPECT_TRUE(has(page, QStringLiteral("Fairways in Reg.\\s+92.9%")));
    EXPECT_TRUE(has(page, QStringLiteral("Quorvale for Golf\\s+-\\s+Copyright \\(c\\) 2024 Orvantis")));

    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_LT(file.size(), 200 * 1024) << "a page of text and lines, not a picture";
}

// Every text of the layout is drawn as the screen shows it: a stored
// direction control prints as the replacement mark and cannot turn the rest
// of its line around.
TEST_F(PrintScoreDetails, ADirectionControlInANameCannotTurnThePrintedTextAround)
{
    Round r;
    // U+202E is the right-to-left override; placed in mid-name, it tests that the characters after
    // it are not printed reversed.
    r.course = QStringLiteral("Pine \u202EHollow");
    r.tees = QStringLiteral("Blue \u202ETees");
    const qint64 id = addParRoundAt(r);

    const QString pdf = PrintTestSupport::printToPdf(m_dir, QStringLiteral("override.pdf"));
    ASSERT_TRUE(frmPrintScoreDetails::PrintDetails(key(id, r)));
    const QString page = PrintTestSupport::pdfText(pdf);
    // \S? accepts one non-space character where the control stood (the replacement mark), or
    // nothing if extraction drops it.
    EXPECT_TRUE(has(page, QStringLiteral("Course:\\s+Pine \\S?Hollow"))) << page.toStdString();
    EXPECT_TRUE(has(page, QStringLiteral("Tees:\\s+Blue \\S?Tees"))) << page.toStdString();
    EXPECT_TRUE(has(page, QStringLiteral("Score\\s+4\\s+5\\s+3\\s+4\\s+4\\s+4\\s+3\\s+5\\s+4\\s+36")));
    // The reversed spellings would appear in the extracted text only if the override had taken
    // effect.
    for (const char* turned : {"wolloH", "seeT"})
        EXPECT_FALSE(page.contains(QLatin1String(turned))) << turned;
}

TEST_F(PrintScoreDetails, TheLayoutFitsThePrintableAreaOfA4AndLetter)
{
    Round r;
    // The name is longer than its field, so any text running over would enlarge the drawn bounding
    // box.
    r.course = QStringLiteral("A course with a name long enough to run past its place on the page, and further");
    addCourseWithHoles(r.course.toString(), r.tees.toString());
    const qint64 id = addRound(r);
    addHoles(id, r, parRound());
    const frmPrintScoreDetails layout = filled(id, r);
    // Four cases in all: A4 and Letter, each in portrait and landscape.
    for (const auto size : {QPageSize::A4, QPageSize::Letter}) {
        for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setPageSize(QPageSize(size));
            printer.setPageOrientation(orientation);
            // The area is the page size in the printer's device pixels at high resolution.
            const QRectF area(0, 0, printer.width(), printer.height());
            QPicture picture;
            QPainter painter(&picture);
            layout.paint(painter, area);
            painter.end();
            // QPicture records everything painted, so its bounding rect is the true extent of the
            // drawing, including any text that runs over.
            const QRectF drawn = picture.boundingRect();
            // One unit of slack on each side allows for rounding at the edges.
            EXPECT_TRUE(area.adjusted(-1, -1, 1, 1).contains(drawn))
                << size << " " << orientation << ": drawn " << drawn.width() << "x" << drawn.height() << " in "
                << area.width() << "x" << area.height();
            // Scaled to fit, not shrunk to a corner: the layout fills the tighter side.
            EXPECT_GT(std::max(drawn.width() / area.width(), drawn.height() / area.height()), 0.85);
        }
    }
}

TEST_F(PrintScoreDetails, SumsCountsAndAveragesEndWithABlankHoleValuesAndPercentagesDoNot)
{
    Round front;
    // A front-nine round with hole rows only for holes 1 to 9, which leaves the back-nine cells
    // empty.
    front.holes = QStringLiteral("9-holes (front)");
    front.score = 36;
    front.adjusted = 36;
    const qint64 id = addRound(front);
    addHoles(id, front, parRound(1, 9));
    const frmPrintScoreDetails layout = filled(id, front);
    // lblIn reads "0 " because no back-nine hole was played. lblPenalties is empty because no
    // recorded figures were set. Par-4 average 4.0 comes from nine holes played at par.
    const std::pair<const char*, const char*> expected[] = {
        {"lblScore0", "4"},          {"lblPutts8", "2"},      {"lblScore9", ""},
        {"lblPutts17", ""},          {"lblOut", "36 "},       {"lblIn", "0 "},
        {"lblInPutts", "0 "},        {"lblTotal", "36 "},     {"lblTotalPutts", "18 "},
        {"lblAdjustedScore", "36 "}, {"lblTwoPutts", "9 "},   {"lblThreePlusPutts", "0 "},
        {"lblAvgPar4", "4.0 "},      {"lblGreens", "100.0%"}, {"lblFairways", "100.0%"},
        {"lblPenalties", ""},
    };
    for (const auto& [name, text] : expected)
        EXPECT_EQ(layout.text(QString::fromLatin1(name)), QLatin1String(text)) << name;
    // Fairway boxes are indexed from 0 by hole: index 2 is hole 3, a par 3, so it has no box,
    // while index 0 (hole 1) is ticked.
    EXPECT_FALSE(layout.fairwayShown(2));
    EXPECT_TRUE(layout.fairwayChecked(0));
    EXPECT_FALSE(layout.fairwayShown(11)); // the unplayed nine's par 3 hides its box too
    EXPECT_TRUE(layout.fairwayShown(10));
    // Hole 11 is a par 4 and keeps its box, which is unticked because the hole was not played.
    EXPECT_FALSE(layout.fairwayChecked(10));

    // Without hole rows: the round's score without a blank, the recorded figures with one.
    Round plain;
    plain.date = QDate(2024, 4, 1);
    plain.score = 88;
    plain.type = QStringLiteral("X");
    const qint64 plainId = addRound(plain);
    // In the results below, the -1 figures print empty while 0 and 2 print as "0 " and "2 ", so an
    // unrecorded figure stays blank.
    setRecorded(plainId, 0, -1, 2, -1, -1);
    const frmPrintScoreDetails p = filled(plainId, plain);
    // With no hole rows, the total comes from the round's own score and prints without the
    // trailing blank.
    EXPECT_EQ(p.text(QStringLiteral("lblTotal")), QStringLiteral("88"));
    // The type code X has no name to print, so the field is empty.
    EXPECT_EQ(p.text(QStringLiteral("lblType")), QString());
    EXPECT_EQ(p.text(QStringLiteral("lblPenalties")), QStringLiteral("0 "));
    EXPECT_EQ(p.text(QStringLiteral("lblLostBalls")), QString());
    EXPECT_EQ(p.text(QStringLiteral("lblTotalBunkers")), QStringLiteral("2 "));
    for (const char* name : {"lblOut", "lblIn", "lblScore0", "lblGreens", "lblFairways", "lblPars"})
        EXPECT_EQ(p.text(QString::fromLatin1(name)), QString()) << name;
    EXPECT_FALSE(p.fairwayChecked(0));
}

TEST_F(PrintScoreDetails, OnlyParThreesPrintNAForFairways)
{
    Round r;
    r.holes = QStringLiteral("9-holes (front)");
    const qint64 id = addRound(r);
    // Only par 3s are played. Hole 3 in 3 with 2 putts reaches the green in 1 stroke, while hole 7
    // in 4 with 2 putts takes 2. Greens are therefore 1 of 2, or 50.0%, and no hole counts toward
    // fairways.
    addHoles(id, r, {{3, 3, 2, -1}, {7, 4, 2, -1}});
    const frmPrintScoreDetails layout = filled(id, r);
    EXPECT_EQ(layout.text(QStringLiteral("lblFairways")), QStringLiteral("N/A"));
    EXPECT_EQ(layout.text(QStringLiteral("lblGreens")), QStringLiteral("50.0%"));
}

TEST_F(PrintScoreDetails, ScreenAndPaperShowTheSameFigures)
{
    Round r;
    r.type = QStringLiteral("T");
    const qint64 id = addRound(r);
    QVector<Hole> holes = parRound();
    // Hole 1 is scored 3 with 1 putt, hole 7 is 5 with 3 putts, and hole 13 is 3 with no putt, so
    // both the screen and the print carry figures other than par.
    holes[0] = {1, 3, 1, 1};
    holes[6] = {7, 5, 3, -1};
    holes[12] = {13, 3, 0, 0};
    addHoles(id, r, holes);
    setRecorded(id, 1, 2, 3, 1, 2);
    Views::ShowScoreLog();
    auto* log = qobject_cast<frmScoreLog*>(Windows::find(QStringLiteral("frmScoreLog")));
    log->ShowScoreDetails();
    frmViewScoreDetails* view = frmViewScoreDetails::find();
    ASSERT_NE(view, nullptr);
    const frmPrintScoreDetails layout = filled(id, r);

    QStringList names{"lblCourse",        "lblTees",         "lblDate",       "lblType",
                      "lblAdjustedScore", "lblOut",          "lblIn",         "lblTotal",
                      "lblOutPutts",      "lblInPutts",      "lblTotalPutts", "lblPenalties",
                      "lblLostBalls",     "lblTotalBunkers", "lblSandSaves",  "lblAttemptedSaves"};
    // An empty Figures value serves only to list the names of the statistic labels.
    for (const RoundStats::Value& v : RoundStats::StatisticTexts(RoundStats::Figures{}))
        names << QString::fromLatin1(v.name);
    // Adds the 36 per-hole labels: a score and a putts label for each of 18 holes.
    for (int i = 0; i < 18; ++i)
        names << QStringLiteral("lblScore%1").arg(i) << QStringLiteral("lblPutts%1").arg(i);
    for (const QString& name : names) {
        const QLabel* label = view->findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name.toStdString();
        EXPECT_FALSE(label->text().isEmpty()) << name.toStdString();
        // Each screen label must be filled and must equal the layout's text once trimmed; trimming
        // removes the trailing blank that the printed sums carry.
        EXPECT_EQ(label->text(), layout.text(name).trimmed()) << name.toStdString();
    }
    // The golfer is not in the compared list, so it is checked on the layout only.
    EXPECT_EQ(layout.text(QStringLiteral("lblGolfer")), QStringLiteral("Ann Palmer"));
}

TEST_F(PrintScoreDetails, FromTheDetailsViewItPrintsTheRoundOnDisplay)
{
    Round shown;
    shown.course = QStringLiteral("Shown Course");
    shown.date = QDate(2024, 6, 1);
    addRound(shown);
    Round other;
    other.course = QStringLiteral("Other Course");
    other.date = QDate(2024, 5, 1);
    addRound(other);
    Views::ShowScoreLog();
    auto* log = qobject_cast<frmScoreLog*>(Windows::find(QStringLiteral("frmScoreLog")));
    // Row 0 is opened in the details view; afterwards the log's selection moves to row 1.
    log->setCurrentRow(0);
    log->ShowScoreDetails();
    ASSERT_EQ(Windows::activeChildName(), QStringLiteral("frmViewScoreDetails"));
    log->setCurrentRow(1); // the log behind has moved on

    const QString pdf = PrintTestSupport::printToPdf(m_dir, QStringLiteral("shown.pdf"));
    // mnuPrintScoreDetails prints from the details view, so the output must name the course on
    // display and not the round in the log's new current row.
    ASSERT_TRUE(Commands::run(QStringLiteral("mnuPrintScoreDetails")));
    const QString text = PrintTestSupport::pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Shown Course")));
    EXPECT_FALSE(text.contains(QStringLiteral("Other Course")));
}

TEST_F(PrintScoreDetails, WithoutAPrinterTheFirstMessageAndAFailingPrinterTheErrorReport)
{
    addRound(Round{});
    Views::ShowScoreLog();
    Printing::reset();
    // The no-printer box can only be checked where no printer is available, so this part is
    // skipped on machines that have one.
    if (!Printing::printer()) {
        for (const char* command : {"mnuPrintScoreDetails", "mnuSLPrintScoreDetails"}) {
            TestSupport::Boxes::reset();
            TestSupport::Boxes::answer(MsgBox::Answer::OK);
            ASSERT_TRUE(Commands::run(QString::fromLatin1(command)));
            ASSERT_TRUE(TestSupport::ShowedOneBox(PrintTestSupport::kNoPrinterBox)) << command;
        }
    }

    // A printer that cannot start its job: a PDF file in a folder that does not exist.
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    // The output path points into a folder that is never created, so the PDF printer cannot begin
    // its job.
    printer->setOutputFileName(QDir(m_dir.path()).filePath(QStringLiteral("missing/folder/out.pdf")));
    Printing::setPrinter(printer);
    TestSupport::Boxes::reset();
    TestSupport::Boxes::answer(MsgBox::Answer::OK);
    ASSERT_TRUE(Commands::run(QStringLiteral("mnuPrintScoreDetails")));
    // This failure is reported through the common error box rather than the no-printer message.
    ASSERT_TRUE(TestSupport::ShowedOneBox({.text = QStringLiteral("Error 482: Printer error")}));
}

} // namespace
