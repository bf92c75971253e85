#include "ui/TextPrinter.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(TextPrinter, PrintsAtColumnsAndWrapsWhenThePositionIsPastTheColumn)
{
    RecordingBackend rec(QSizeF(100, 20));
    TextPrinter p(rec);
    p.begin();
    p.tab(10);
    p.print(QStringLiteral("12345")); // ends at column 15
    p.tab(15);                        // exactly there: same line
    p.print(QStringLiteral("A"));
    p.tab(12); // already past: column 12 of the next line
    p.print(QStringLiteral("B"));
    p.newLine();
    p.endDoc();

    ASSERT_EQ(rec.texts().size(), 3);
    EXPECT_EQ(rec.texts()[0].column(), 10);
    EXPECT_EQ(rec.texts()[1].column(), 15);
    EXPECT_EQ(rec.texts()[1].pos.y(), rec.texts()[0].pos.y());
    EXPECT_EQ(rec.texts()[2].column(), 12);
    EXPECT_DOUBLE_EQ(rec.texts()[2].pos.y(), rec.texts()[0].pos.y() + 1.0);
    EXPECT_TRUE(rec.ended());
    EXPECT_FALSE(rec.aborted());
}

TEST(TextPrinter, MeasuresLinesAheadAndAMeasuringPassDrawsNothing)
{
    RecordingBackend rec(QSizeF(100, 20));
    TextPrinter p(rec);
    p.begin();
    // Wrapping as tab() does: "12345" at 10 ends exactly at 15 (same line), past 12 (next line).
    EXPECT_EQ(p.linesFor({{10, QStringLiteral("12345")}, {15, QStringLiteral("A")}}), 1);
    EXPECT_EQ(p.linesFor({{10, QStringLiteral("12345")}, {12, QStringLiteral("A")}, {11, QStringLiteral("B")}}), 3);
    EXPECT_EQ(p.linesLeft(), 20);
    p.newLine();
    p.skip(0.5);
    EXPECT_EQ(p.linesLeft(), 18);

    TextPrinter measure(rec, TextPrinter::Mode::Measure);
    measure.begin();
    measure.print(QStringLiteral("not drawn"));
    measure.rule(0, 10, 2);
    measure.newPage();
    measure.endDoc();
    EXPECT_EQ(measure.page(), 2);
    EXPECT_TRUE(rec.texts().isEmpty());
    EXPECT_TRUE(rec.lines().isEmpty());
    EXPECT_EQ(rec.pages(), 1);
    EXPECT_FALSE(rec.ended()) << "the job is the printing pass's";
    p.endDoc();
    EXPECT_TRUE(rec.ended());
}

TEST(TextPrinter, NarrowsColumnsOnlyWhenTheLayoutWouldNotFit)
{
    RecordingBackend wide(QSizeF(200, 20));
    TextPrinter a(wide);
    a.begin();
    a.fitLines({{151, QStringLiteral("Differential")}}, {});
    EXPECT_DOUBLE_EQ(a.columnWidth(), 1.0);

    RecordingBackend narrow(QSizeF(100, 20));
    TextPrinter b(narrow);
    b.begin();
    b.fitLines({{151, QStringLiteral("Differential")}}, {});
    // The last text ends as far from the right edge as column 10 lies from the left.
    EXPECT_DOUBLE_EQ(b.columnX(151) + b.textWidth(QStringLiteral("Differential")), 100.0 - b.columnX(10));
}

// A page too narrow for the 10-point text at its columns: the columns narrow
// while each text still ends a blank before the next column; past that the
// whole printout shrinks, as narrower columns alone would run it together.
TEST(TextPrinter, ShrinksThePrintoutOnlyWhenNarrowerColumnsWouldRunItsTextsTogether)
{
    const QList<TextPrinter::Cell> heads{{10, QStringLiteral("Course Rating")},
                                         {27, QStringLiteral("Slope Rating")},
                                         {43, QStringLiteral("Differential")}};
    const QList<QList<TextPrinter::Cell>> values{{{10, QStringLiteral("12/28/2025")}, {23, QStringLiteral("X")}}};
    const struct {
        double pageWidth;
        double columnWidth; // 0: narrowed further, with the text smaller
    } cases[] = {{80, 1.0}, {57.9, 0.9}, {45, 0}, {30, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pageWidth);
        RecordingBackend rec(QSizeF(c.pageWidth, 20));
        TextPrinter p(rec);
        p.begin();
        p.fitLines(heads, values);
        if (c.columnWidth > 0) {
            EXPECT_EQ(p.scale(), 1.0);
            EXPECT_NEAR(p.columnWidth(), c.columnWidth, 1e-9);
        } else {
            EXPECT_LT(p.scale(), 1.0);
        }
        // Each text ends a blank before the next column, the heads end
        // kFirstColumn - 1 columns inside the page, and the title shrinks alike.
        const double blank = p.textWidth(QStringLiteral(" "));
        for (const auto& line : {heads, values.first()}) {
            for (qsizetype i = 1; i < line.size(); ++i)
                EXPECT_GE(p.columnX(line[i].column) - p.columnX(line[i - 1].column),
                          p.textWidth(line[i - 1].text) + blank - 1e-9)
                    << line[i - 1].text.toStdString();
        }
        EXPECT_LE(p.columnX(43 + TextPrinter::kFirstColumn - 1) + p.textWidth(QStringLiteral("Differential")),
                  c.pageWidth + 1e-9);
        p.setFont(12, true);
        p.print(QStringLiteral("Title"));
        EXPECT_DOUBLE_EQ(rec.texts().last().pointSize, 12 * p.scale());
    }
}

TEST(TextPrinter, ALineBelowThePageBottomStartsANewPage)
{
    RecordingBackend rec(QSizeF(100, 3));
    TextPrinter p(rec);
    p.begin();
    for (int i = 1; i <= 4; ++i) {
        p.tab(5);
        p.print(QString::number(i));
        p.newLine();
    }
    p.endDoc();
    EXPECT_EQ(rec.pages(), 2);
    EXPECT_EQ(rec.pageLineTexts(1), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(rec.pageLineTexts(2), QStringList{QStringLiteral("4")});
    EXPECT_EQ(rec.texts().last().column(), 5);
}

TEST(TextPrinter, AnUnfinishedJobIsAbortedAndPrinterFailuresThrow)
{
    RecordingBackend rec;
    {
        TextPrinter p(rec);
        p.begin();
        p.print(QStringLiteral("half a page"));
    }
    EXPECT_TRUE(rec.aborted());
    EXPECT_FALSE(rec.ended());

    RecordingBackend failing;
    failing.failAtPage(2);
    TextPrinter p(failing);
    p.begin();
    EXPECT_THROW(p.newPage(), PrintError);

    PainterBackend noPrinter(nullptr);
    TextPrinter q(noPrinter);
    EXPECT_THROW(q.begin(), PrintError);
}

// The printer keeps what it has measured: every width stays the one the
// printer's own measures give for the font current at the time, however the
// printout switches between fonts and measures the same text again.
TEST(PainterBackend, KeptWidthsBelongToTheirFontAndThePageToTheDocument)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("widths.pdf")));
    PainterBackend backend(&printer);
    ASSERT_TRUE(backend.begin());
    const QSizeF page(printer.width(), printer.height());
    EXPECT_GT(page.width(), page.height()); // landscape while it prints

    QFont plain(TextPrinter::fontFamily());
    plain.setPointSizeF(10);
    QFont title = plain;
    title.setPointSizeF(12);
    title.setBold(true);
    const QString texts[] = {QStringLiteral("Harbour Town"), QStringLiteral("71.5"), QStringLiteral("Harbour Town")};
    for (int round = 0; round < 2; ++round) {
        for (const QFont& font : {plain, title, plain}) {
            backend.setFont(font);
            const QFontMetricsF expected(font, &printer);
            for (const QString& text : texts)
                EXPECT_DOUBLE_EQ(backend.textWidth(text), expected.horizontalAdvance(text)) << text.toStdString();
            EXPECT_DOUBLE_EQ(backend.lineHeight(), expected.lineSpacing());
        }
    }
    EXPECT_EQ(backend.pageSize(), page);
    EXPECT_TRUE(backend.end());
    // Given back: the printer's own orientation and its page again.
    EXPECT_EQ(backend.pageSize(), QSizeF(printer.width(), printer.height()));
    EXPECT_LT(printer.width(), printer.height());
}

} // namespace
