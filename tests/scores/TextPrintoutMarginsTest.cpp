// The score log and the scoring record printed at the margins a golfer sets
// in Print Setup. Wider margins leave less room across the page; the
// printouts must still read as tables: the heads on one line, every value
// standing clear of the next, and nothing outside the margins.

#include "PrintTestSupport.h"
#include "ScoreTestData.h"
#include "app/Views.h"
#include "common/Clock.h"
#include "ui/Commands.h"
#include "ui/Printing.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ScoreTestData;
using PrintTestSupport::Word;

namespace {

// The words of a page as lines of text, top to bottom, each left to right.
QList<QList<Word>> linesOf(const PrintTestSupport::Page& page)
{
    QList<Word> words = page.words;
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.box.top() < b.box.top(); });
    QList<QList<Word>> lines;
    for (const Word& w : words) {
        // Words of one line share their top; the next line is a good way below.
        if (lines.isEmpty() || w.box.top() - lines.last().first().box.top() > 2)
            lines.push_back({});
        lines.last().push_back(w);
    }
    for (QList<Word>& line : lines)
        std::sort(line.begin(), line.end(), [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
    return lines;
}

QString textOf(const QList<Word>& line)
{
    QStringList texts;
    for (const Word& w : line)
        texts << w.text;
    return texts.join(QLatin1Char(' '));
}

struct Margins {
    const char* name;
    QPageSize::PageSizeId paper;
    double millimetres; // on all four sides; 0: the printer's own
    friend void PrintTo(const Margins& m, std::ostream* out) { *out << m.name; }
};

class TextPrintoutMargins : public MainWindowTest, public ::testing::WithParamInterface<Margins> {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Clock::setToday(QDate(2026, 12, 1));
        setIndex(12.4);
        Round a;
        a.course = QStringLiteral("Pine Hollow");
        a.tees = QStringLiteral("Blue");
        a.date = QDate(2026, 3, 29);
        a.adjusted = 89;
        a.rating = 71.2;
        a.slope = 130;
        a.differential = 14.8;
        addRound(a);
        Round b;
        b.course = QStringLiteral("Zebra Downs");
        b.tees = QStringLiteral("Championship");
        b.date = QDate(2025, 12, 28);
        b.holes = QStringLiteral("9-holes (front)");
        b.adjusted = 101;
        b.rating = 74.6;
        b.slope = 155;
        b.differential = -12.5;
        addRound(b);
        RecordRow single;
        single.date = QDate(2026, 3, 29);
        single.score = 89;
        single.differential = 14.8;
        addRecordRow(single);
        RecordRow pair;
        pair.course = QStringLiteral("Combined");
        pair.date = QDate(2025, 12, 29);
        pair.score = 82;
        pair.rating = 71.1;
        pair.slope = 116;
        pair.differential = 11.3;
        pair.used = QStringLiteral("N");
        pair.details = QStringLiteral("Combined 9-hole rounds from 12/28/2025 and 12/29/2025");
        addRecordRow(pair);
        Views::ShowScoreLog();
    }

    void TearDown() override
    {
        Printing::reset();
        MainWindowTest::TearDown();
    }

    // Prints a command's printout to PDF at the case's paper and margins.
    QList<QList<Word>> print(const char* command)
    {
        const Margins& m = GetParam();
        const QString pdf =
            PrintTestSupport::printToPdf(m_dir, QStringLiteral("%1-%2.pdf").arg(m.name, command), m.paper);
        if (m.millimetres > 0) {
            const double mm = m.millimetres;
            Printing::printer()->setPageMargins(QMarginsF(mm, mm, mm, mm), QPageLayout::Millimeter);
        }
        EXPECT_TRUE(Commands::run(QString::fromLatin1(command))) << command;
        const auto pages = PrintTestSupport::pdfWords(pdf);
        if (pages.size() != 1) {
            ADD_FAILURE() << command << ": " << pages.size() << " pages";
            return {};
        }
        const PrintTestSupport::Page& page = pages.first();
        EXPECT_GT(page.paper.width(), page.paper.height()) << "landscape";
        // Nothing in the margins (the printouts keep at least a quarter inch).
        const double margin = std::max(m.millimetres * 72 / 25.4, Printing::kLeastMarginPoints) - 0.5;
        const QRectF inside = QRectF(QPointF(0, 0), page.paper).adjusted(margin, margin, -margin, -margin);
        for (const Word& w : page.words)
            EXPECT_TRUE(inside.contains(w.box)) << command << ": " << w.text.toStdString() << " in the margin";
        const auto lines = linesOf(page);
        // Every word stands clear of the next: a word run into its neighbour
        // would come back from the PDF as one word.
        for (const auto& line : lines) {
            for (qsizetype i = 1; i < line.size(); ++i) {
                EXPECT_GT(line[i].box.left() - line[i - 1].box.right(), 1.0)
                    << command << ": " << line[i - 1].text.toStdString() << " touches " << line[i].text.toStdString();
            }
        }
        return lines;
    }

    static QStringList texts(const QList<QList<Word>>& lines)
    {
        QStringList out;
        for (const auto& line : lines)
            out << textOf(line);
        return out;
    }

    QTemporaryDir m_dir;
};

TEST_P(TextPrintoutMargins, TheHeadsStayOnOneLineAndEveryValueClearOfTheNext)
{
    const QStringList log = texts(print("mnuPrintScoreLog"));
    EXPECT_TRUE(
        log.contains(QStringLiteral("Course Tees Date Holes Adj. Score Course Rating Slope Rating Differential")))
        << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Pine Hollow Blue 3/29/2026 18-holes 89 71.2 130 14.8")))
        << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Zebra Downs Championship 12/28/2025 9-holes (front) 101 74.6 155 -12.5")))
        << log.join(QLatin1Char('\n')).toStdString();

    const QStringList record = texts(print("mnuPrintScoringRecord"));
    EXPECT_TRUE(record.contains(QStringLiteral("Date Adj. Score Course Rating Slope Rating Differential Used Details")))
        << record.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(record.contains(QStringLiteral("3/29/2026 89 71.2 130 14.8 Y")))
        << record.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(record.contains(
        QStringLiteral("12/29/2025 82 71.1 116 11.3 N Combined 9-hole rounds from 12/28/2025 and 12/29/2025")))
        << record.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    PrintSetup, TextPrintoutMargins,
    ::testing::Values(Margins{"LetterAsItComes", QPageSize::Letter, 0}, Margins{"A4AsItComes", QPageSize::A4, 0},
                      Margins{"LetterOneInch", QPageSize::Letter, 25.4}, Margins{"A4OneInch", QPageSize::A4, 25.4},
                      Margins{"Letter19mm", QPageSize::Letter, 19}, Margins{"Letter12mm", QPageSize::Letter, 12},
                      Margins{"A4Wide", QPageSize::A4, 40}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
