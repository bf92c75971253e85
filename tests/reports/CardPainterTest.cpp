/*
 * Tests where CardPainter places a scorecard and that printed cards fit their page. placeOnPage is
 * checked directly: a design measured at 1440 units per inch is turned into printer dots and
 * shrunk, never enlarged, to fit the page with its shape kept, top-aligned and centred across. The
 * print test renders a blank and an Ultimate scorecard to PDF on A4 and Letter in both
 * orientations and reads back where every word stands.
 */
#include "reports/ui/CardPainterUi.h"

#include "reports/ui/frmPrintUltimate.h"
#include "reports/ui/frmScorecard.h"
#include "scores/PrintTestSupport.h"

#include <QPrinter>

#include <gtest/gtest.h>

TEST(CardPainterPlacement, FitsThePageWithoutEnlarging)
{
    const QSizeF design(11880, 7050); // 8.25 by about 4.9 inches
    // Pages are in dots at 1200 dpi; at natural size the card is 11880 × 1200 / 1440 = 9900 by
    // 5875 dots, so the first page takes it whole and the other two shrink it.
    struct Case {
        QRectF page;
        double expectedWidth;
    } cases[] = {
        {QRectF(0, 0, 12000, 9000), 11880 * 1200.0 / 1440},  // room enough: natural size
        {QRectF(0, 0, 9000, 12000), 9000},                   // portrait Letter at 1200 dpi: the width decides
        {QRectF(100, 50, 9000, 3000), 3000 * 11880 / 7050.}, // a short page: the height decides
    };
    // Each case also checks the shape, that the card lies within the page up to rounding, its top
    // on the page's top and its centre on the page's centre; the offset third page shows the
    // page's origin is used.
    for (const Case& c : cases) {
        const QRectF r = CardPainter::placeOnPage(design, c.page, 1200);
        EXPECT_NEAR(r.width(), c.expectedWidth, 0.01);
        EXPECT_NEAR(r.width() / r.height(), design.width() / design.height(), 1e-9);
        EXPECT_TRUE(c.page.adjusted(-0.01, -0.01, 0.01, 0.01).contains(r)) << r.width();
        EXPECT_DOUBLE_EQ(r.top(), c.page.top());
        EXPECT_NEAR(r.center().x(), c.page.center().x(), 0.01);
    }
}

TEST(CardPainterPrint, EveryCardStaysInsideA4AndLetterPages)
{
    QTemporaryDir dir;
    frmScorecard blank;
    frmPrintUltimate ultimate;
    ultimate.setHeader({QStringLiteral("Harbour Town"), QStringLiteral("Blue"), QStringLiteral("Ann Palmer"),
                        QStringLiteral("12.4"), QDate(2024, 8, 1)});
    for (const auto size : {QPageSize::A4, QPageSize::Letter}) {
        for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
            for (int layout = 0; layout < 2; ++layout) {
                const QString name = QStringLiteral("%1-%2-%3.pdf").arg(size).arg(orientation).arg(layout);
                const QString path = PrintTestSupport::printToPdf(dir, name);
                Printing::printer()->setPageSize(QPageSize(size));
                Printing::printer()->setPageOrientation(orientation);
                layout == 0 ? blank.print() : ultimate.print();
                const auto pages = PrintTestSupport::pdfWords(path);
                ASSERT_EQ(pages.size(), 1) << name.toStdString();
                const QSizeF page = pages.first().paper;
                ASSERT_GT(page.width(), 0) << name.toStdString();
                EXPECT_EQ(PrintTestSupport::pdfPages(PrintTestSupport::pdfText(path)).size(), 1);
                // Each layout's last label must appear, so a card cut short fails even when every
                // word it did print lies inside the page.
                const QString last = layout == 0 ? QStringLiteral("Net") : QStringLiteral("Total");
                bool lastSeen = false;
                for (const PrintTestSupport::Word& w : pages.first().words) {
                    EXPECT_TRUE(QRectF(QPointF(0, 0), page).contains(w.box))
                        << name.toStdString() << " " << w.text.toStdString();
                    lastSeen = lastSeen || w.text == last;
                }
                EXPECT_TRUE(lastSeen) << name.toStdString();
            }
        }
    }
}
