#include "reports/ui/CardPainterUi.h"

#include "reports/ui/frmPrintUltimate.h"
#include "reports/ui/frmScorecard.h"
#include "scores/PrintTestSupport.h"

#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct Word {
    QString text;
    QRectF box;
};

// The page size and the words of a one-page PDF, in points, as pdftotext places them.
QSizeF pdfWords(const QString& path, QList<Word>& words)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const auto page =
        QRegularExpression(QString::fromLatin1(R"re(<page width="([\d.]+)" height="([\d.]+)")re")).match(html);
    static const QRegularExpression word(QString::fromLatin1(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return {page.captured(1).toDouble(), page.captured(2).toDouble()};
}

} // namespace

TEST(CardPainterPlacement, FitsThePageWithoutEnlarging)
{
    const QSizeF design(11880, 7050); // 8.25 by about 4.9 inches
    struct Case {
        QRectF page;
        double expectedWidth;
    } cases[] = {
        {QRectF(0, 0, 12000, 9000), 11880 * 1200.0 / 1440},  // room enough: natural size
        {QRectF(0, 0, 9000, 12000), 9000},                   // portrait Letter at 1200 dpi: the width decides
        {QRectF(100, 50, 9000, 3000), 3000 * 11880 / 7050.}, // a short page: the height decides
    };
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
                QList<Word> words;
                const QSizeF page = pdfWords(path, words);
                ASSERT_GT(page.width(), 0) << name.toStdString();
                EXPECT_EQ(PrintTestSupport::pdfPages(PrintTestSupport::pdfText(path)).size(), 1);
                const QString last = layout == 0 ? QStringLiteral("Net") : QStringLiteral("Total");
                bool lastSeen = false;
                for (const Word& w : words) {
                    EXPECT_TRUE(QRectF(QPointF(0, 0), page).contains(w.box))
                        << name.toStdString() << " " << w.text.toStdString();
                    lastSeen = lastSeen || w.text == last;
                }
                EXPECT_TRUE(lastSeen) << name.toStdString();
            }
        }
    }
}
