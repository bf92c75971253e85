/*
 * Checks the scoring record view and its printout against rows that the ScoringRecordView fixture
 * writes straight into ScoringRecord. The fixture stores three of the golfer's rounds out of date
 * order, plus one row for another golfer that must never show. The view is opened through its menu
 * command and found by object name, and its model's display texts, heading clicks and sort order
 * text are read back. The printout goes through frmScoringRecord::PrintScoringRecord either to a
 * RecordingBackend, whose text pieces and columns are compared, or to a PDF, whose extracted text
 * is matched. When the view is open the printout follows the view's current order; otherwise it
 * reads the record itself.
 */
#include "scores/ui/frmScoringRecord.h"

#include "PrintTestSupport.h"
#include "ScoreTestData.h"
#include "app/Views.h"
#include "common/Clock.h"
#include "common/Format.h"
#include "scores/GridModel.h"
#include "scores/HandicapUpdate.h"
#include "ui/Commands.h"
#include "ui/TextPrinter.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace ScoreTestData;

namespace {

class ScoringRecordView : public MainWindowTest {
protected:
    // Sets today and the golfer's index of 9.6, then stores the golfer's three rows out of date
    // order. The one row with Details text, a combination of two nines, is given the course
    // Combined.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Clock::setToday(QDate(2024, 12, 1));
        setIndex(9.6);
        const struct {
            QDate date;
            int score;
            double rating;
            int slope;
            double differential;
            const char* used;
            const char* details;
        } rows[] = {
            {QDate(2024, 3, 1), 90, 71.2, 130, 16.5, "N", ""},
            {QDate(2024, 5, 20), 84, 70.4, 125, 0.4, "Y", ""},
            {QDate(2024, 4, 2), 88, 72.0, 140, 12.9, "Y", "Combined 9-hole rounds from 4/2/2024 and 4/9/2024"},
        };
        for (const auto& r : rows) {
            RecordRow row;
            row.date = r.date;
            row.score = r.score;
            row.rating = r.rating;
            row.slope = r.slope;
            row.differential = r.differential;
            row.used = QString::fromLatin1(r.used);
            row.details = QString::fromLatin1(r.details);
            row.course = row.details.isEmpty() ? QStringLiteral("Pine Hollow") : QStringLiteral("Combined");
            addRecordRow(row);
        }
        RecordRow other; // another golfer's row never shows
        other.first = QStringLiteral("Bob");
        other.date = QDate(2024, 6, 1);
        addRecordRow(other);
    }
    // Runs the view's menu command and returns the window found by object name, or null if the
    // lookup or the cast fails.
    frmScoringRecord* open()
    {
        Commands::run(QStringLiteral("mnuViewScoringRecord"));
        return qobject_cast<frmScoringRecord*>(Windows::find(QStringLiteral("frmScoringRecord")));
    }
    // Column 3 is Date. Its display text is read for each model row in the order the view shows.
    static QStringList dates(frmScoringRecord* w)
    {
        QStringList out;
        for (int r = 0; r < w->model()->rowCount(); ++r)
            out << w->model()->displayText(r, 3);
        return out;
    }
    static void clickHeading(frmScoringRecord* w, int column) { ScoreTestData::clickHeading(w->grid(), column); }
};

TEST_F(ScoringRecordView, ShowsTheGolfersRowsNewestFirstInItsElevenColumns)
{
    main->resize(1700, 800); // wide enough for every column at its set width
    frmScoringRecord* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Scoring Record"));
    // Each pair is a heading and a flag. The columns marked true are exactly the ones the printout
    // carries.
    expectColumns(w->grid(), w->model(),
                  {
                      {"LastName", false},
                      {"FirstName", false},
                      {"Course", false},
                      {"Date", true},
                      {"ScoreIndex", false},
                      {"Adj. Score", true},
                      {"Course\nRating", true},
                      {"Slope\nRating", true},
                      {"Differential", true},
                      {"Used", true},
                      {"Details", true},
                  });
    // Rows are newest first, and the other golfer's row is left out.
    EXPECT_EQ(dates(w),
              (QStringList{QStringLiteral("5/20/2024"), QStringLiteral("4/2/2024"), QStringLiteral("3/1/2024")}));
    QStringList row0;
    for (int c : {5, 6, 7, 8, 9, 10})
        row0 << w->model()->displayText(0, c);
    // The differential 0.4 shows without its leading zero, and a row with no details shows an
    // empty cell.
    EXPECT_EQ(row0, (QStringList{QStringLiteral("84"), QStringLiteral("70.4"), QStringLiteral("125"),
                                 QStringLiteral(".4"), QStringLiteral("Y"), QString()}));
    EXPECT_EQ(w->model()->displayText(1, 10), QStringLiteral("Combined 9-hole rounds from 4/2/2024 and 4/9/2024"));
    // Opening the record checks its menu item and leaves the score log closed.
    EXPECT_TRUE(checked("mnuViewScoringRecord"));
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmScoreLog")));
}

TEST_F(ScoringRecordView, HeadingsSortAndActivationReturnsToNewestFirst)
{
    frmScoringRecord* w = open();
    ASSERT_NE(w, nullptr);
    // Column 8 is Differential: the first click sorts ascending and the second descending.
    clickHeading(w, 8);
    EXPECT_EQ(w->sortOrder().text(), QStringLiteral("ORDER BY Differential ASC"));
    EXPECT_EQ(w->model()->displayText(0, 8), QStringLiteral(".4"));
    clickHeading(w, 8);
    EXPECT_EQ(w->sortOrder().text(), QStringLiteral("ORDER BY Differential DESC"));
    EXPECT_EQ(w->model()->displayText(0, 8), QStringLiteral("16.5"));

    // activate puts the view back to Date descending, whatever heading was last clicked.
    w->activate();
    EXPECT_EQ(w->sortOrder().text(), QStringLiteral("ORDER BY Date DESC"));
    // The first click on Date after activation sorts oldest first.
    clickHeading(w, 3);
    EXPECT_EQ(w->sortOrder().text(), QStringLiteral("ORDER BY Date ASC"));
    EXPECT_EQ(dates(w).first(), QStringLiteral("3/1/2024"));
    clickHeading(w, 9);
    // Used ascending puts the only N row first.
    EXPECT_EQ(w->sortOrder().text(), QStringLiteral("ORDER BY Used ASC"));
    EXPECT_EQ(w->model()->displayText(0, 9), QStringLiteral("N"));
}

TEST_F(ScoringRecordView, PrintoutPutsEachValueAtItsColumnAndDetailsOnlyWhenThere)
{
    frmScoringRecord* w = open();
    ASSERT_NE(w, nullptr);
    clickHeading(w, 8); // printed in the order the view shows: differential ascending
    RecordingBackend rec;
    frmScoringRecord::PrintScoringRecord(&rec);
    ASSERT_TRUE(rec.ended());
    EXPECT_EQ(rec.pages(), 1);
    const QStringList lines = [&] {
        QStringList out;
        for (const auto& line : rec.pageLines(1)) {
            QStringList parts;
            for (const auto& t : line)
                parts << QStringLiteral("%1@%2").arg(t.text).arg(t.column());
            out << parts.join(QLatin1Char(' '));
        }
        return out;
    }();
    // Each piece is its text and the column it starts at. Figures start a few columns right of
    // their headings (Adj. Score at 24, its 84 at 27), and a Details piece appears only on the
    // combined row.
    const QStringList expected{
        QStringLiteral("Scoring Record@78"),
        QStringLiteral("Golfer: Ann Palmer@10"),
        QStringLiteral("Current Handicap: 9.6@10"),
        QStringLiteral("Date@10 Adj. Score@24 Course Rating@37 Slope Rating@53 Differential@69 Used@84 Details@94"),
        QStringLiteral("5/20/2024@10 84@27 70.4@41 125@57 .4@72 Y@84"),
        QStringLiteral("4/2/2024@10 88@27 72.0@41 140@57 12.9@72 Y@84 "
                       "Combined 9-hole rounds from 4/2/2024 and 4/9/2024@94"),
        QStringLiteral("3/1/2024@10 90@27 71.2@41 130@57 16.5@72 N@84"),
        Format::footerLine() + QStringLiteral("@10"),
    };
    EXPECT_EQ(lines, expected);
    ASSERT_EQ(rec.lines().size(), 1);
    EXPECT_DOUBLE_EQ(rec.lines().first().from.x(), 9.0);
    EXPECT_DOUBLE_EQ(rec.lines().first().to.x(), 151.0);
}

TEST_F(ScoringRecordView, WithoutTheViewOrRowsThePrintoutReadsTheRecordItself)
{
    RecordingBackend rec;
    // No view is open, so the rows come from the table itself, newest first.
    frmScoringRecord::PrintScoringRecord(&rec);
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmScoringRecord"))) << "printing opens no window";
    const QStringList lines = rec.pageLineTexts(1);
    // There are eight lines: title, golfer, handicap, headings, three rows and the footer. A row
    // line starts with its date and the separator that pageLineTexts puts between pieces.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("5/20/2024 | ")));
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("3/1/2024 | ")));

    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM ScoringRecord"));
    RecordingBackend empty;
    frmScoringRecord::PrintScoringRecord(&empty);
    const QStringList emptyLines = empty.pageLineTexts(1);
    ASSERT_EQ(emptyLines.size(), 5); // title, golfer, handicap, heads, footer
    EXPECT_EQ(emptyLines.last(), Format::footerLine());
    EXPECT_TRUE(empty.ended());
}

TEST_F(ScoringRecordView, AViewLeftOpenBehindTheLogPrintsTheRecordAsItIsNowInTheViewsOrder)
{
    frmScoringRecord* w = open();
    ASSERT_NE(w, nullptr);
    clickHeading(w, 8); // differential ascending
    // The scoring record stays open behind the log while the handicap is
    // recomputed (a round saved or deleted there) and its rows change.
    Commands::run(QStringLiteral("mnuViewScoreLog"));
    ASSERT_TRUE(Windows::isOpen(QStringLiteral("frmScoringRecord")));
    // The oldest row is deleted and a row with differential 5.5 is added, both after the view was
    // sorted.
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("DELETE FROM ScoringRecord WHERE Date = '2024-03-01'"));
    RecordRow added;
    added.date = QDate(2024, 7, 4);
    added.differential = 5.5;
    addRecordRow(added);

    RecordingBackend rec;
    frmScoringRecord::PrintScoringRecord(&rec);
    QStringList rowDates;
    for (const QString& line : rec.pageLineTexts(1)) {
        if (line.contains(QStringLiteral("/2024 | ")))
            rowDates << line.section(QStringLiteral(" | "), 0, 0);
    }
    // Ascending differentials 0.4, 5.5 and 12.9 put the new row between the two older ones, and
    // the deleted 16.5 row is gone.
    EXPECT_EQ(rowDates.join(QLatin1Char(' ')), QStringLiteral("5/20/2024 7/4/2024 4/2/2024"));
}

TEST_F(ScoringRecordView, PdfReadsBackWithItsColumns)
{
    // The PDF's path is prepared before the print command runs, and the print must show no box.
    const QString pdf = PrintTestSupport::printToPdf(m_dir, QStringLiteral("record.pdf"));
    ASSERT_TRUE(Commands::run(QStringLiteral("mnuSLPrintScoringRecord")));
    EXPECT_TRUE(TestSupport::Boxes::shown().isEmpty());
    const QStringList pages = PrintTestSupport::pdfPages(PrintTestSupport::pdfText(pdf));
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages.first();
    EXPECT_TRUE(page.contains(QStringLiteral("Scoring Record")));
    EXPECT_TRUE(page.contains(QStringLiteral("Golfer: Ann Palmer")));
    EXPECT_TRUE(page.contains(QStringLiteral("Current Handicap: 9.6")));
    // The \\s+ between values lets the extracted text hold any run of spaces between columns.
    EXPECT_TRUE(page.contains(QRegularExpression(
        QStringLiteral("Date\\s+Adj. Score\\s+Course Rating\\s+Slope Rating\\s+Differential\\s+Used\\s+Details"))));
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral(
        "4/2/2024\\s+88\\s+72.0\\s+140\\s+12.9\\s+Y\\s+Combined 9-hole rounds from 4/2/2024 and 4/9/2024"))))
        << page.toStdString();
    // The trailing \\n checks that nothing follows the Used value on a row that has no details.
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("5/20/2024\\s+84\\s+70.4\\s+125\\s+.4\\s+Y\\n"))));
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Quorvale for Golf\\s+-\\s+Copyright \\(c\\) 2024"))));
}

} // namespace

TEST_F(ScoringRecordView, OnANarrowWindowTheDetailsGiveWaySoTheFiguresStayInSight)
{
    main->resize(1700, 800);
    frmScoringRecord* w = open();
    ASSERT_NE(w, nullptr);
    QTableView* grid = w->grid();
    const int details = 10;
    // These are the widths of the ten columns before Details on the wide window, compared again
    // after the narrow resize.
    QList<int> wide;
    for (int c = 0; c < details; ++c)
        wide << grid->columnWidth(c);
    const int fullDetails = grid->columnWidth(details);
    // On a wide window the details are as wide as their text needs.
    const QFontMetrics fm(grid->font());
    EXPECT_GE(fullDetails, fm.horizontalAdvance(QStringLiteral("Combined 9-hole rounds from 4/2/2024 and 4/9/2024")));

    main->resize(700, 800);
    // processEvents lets the resize reach the grid before its widths are read.
    QCoreApplication::processEvents();
    int shown = 0;
    for (int c = 0; c < details; ++c) {
        EXPECT_EQ(grid->columnWidth(c), wide[c]) << c; // the figures keep their widths
        if (!grid->isColumnHidden(c))
            shown += grid->columnWidth(c);
    }
    EXPECT_LT(grid->columnWidth(details), fullDetails);
    // The shown columns plus the narrowed Details fit inside the viewport, so no figure is pushed
    // out of sight.
    EXPECT_LE(shown + grid->columnWidth(details), grid->viewport()->width());

    main->resize(1700, 800);
    QCoreApplication::processEvents();
    // Widening the window again gives Details back its full width.
    EXPECT_EQ(grid->columnWidth(details), fullDetails);
}

// A round of an older file whose adjusted score is not stored (NULL): the record
// the recomputation writes keeps it NULL, and the view and its printout show it
// blank, as the score log does; the other figures of its row show as ever.
TEST_F(ScoringRecordView, ARoundWithoutAnAdjustedScoreShowsItBlankInTheViewAndThePrintout)
{
    // The fixture's rows are removed, so only the recomputation's five rows are in the record.
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM ScoringRecord"));
    // The differentials are 11 to 15 by day, and the third day's adjusted score is left NULL.
    for (int day = 1; day <= 5; ++day) {
        Round r;
        r.date = QDate(2024, 6, day);
        r.differential = 10.0 + day;
        if (day == 3)
            r.adjusted = QVariant();
        addRound(r);
    }
    // Recompute rewrites ScoringRecord for the golfer from the stored rounds, with an empty
    // GenderQuestion passed.
    HandicapUpdate::Recompute(*basLogGlobals::gcnDatabase, QStringLiteral("Palmer"), QStringLiteral("Ann"),
                              HandicapEngine::GenderQuestion{});
    EXPECT_TRUE(basDatabase::Scalar(*basLogGlobals::gcnDatabase,
                                    QStringLiteral("SELECT Score FROM ScoringRecord WHERE Date = '2024-06-03'"))
                    .isNull());

    frmScoringRecord* w = open();
    ASSERT_NE(w, nullptr);
    // In newest-first order, row 2 is the third day's round.
    ASSERT_EQ(dates(w), (QStringList{QStringLiteral("6/5/2024"), QStringLiteral("6/4/2024"), QStringLiteral("6/3/2024"),
                                     QStringLiteral("6/2/2024"), QStringLiteral("6/1/2024")}));
    QStringList row;
    for (int c : {5, 6, 7, 8})
        row << w->model()->displayText(2, c);
    // Its Adj. Score is blank, while rating, slope and the differential 13.0 show. The next row's
    // 88 shows as usual.
    EXPECT_EQ(row, (QStringList{QString(), QStringLiteral("71.2"), QStringLiteral("130"), QStringLiteral("13.0")}));
    EXPECT_EQ(w->model()->displayText(1, 5), QStringLiteral("88"));

    RecordingBackend rec;
    frmScoringRecord::PrintScoringRecord(&rec);
    QStringList lines;
    for (const auto& line : rec.pageLines(1)) {
        QStringList parts;
        for (const auto& t : line)
            parts << QStringLiteral("%1@%2").arg(t.text).arg(t.column());
        lines << parts.join(QLatin1Char(' '));
    }
    // Its cell is empty, as the score log prints a value it shows blank.
    EXPECT_TRUE(lines.contains(QStringLiteral("6/3/2024@10 @27 71.2@41 130@57 13.0@72 N@84")))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("6/4/2024@10 88@27 71.2@41 130@57 14.0@72 N@84")))
        << lines.join('\n').toStdString();
}
