// A golfer prints one printout after another on the one printer chosen for
// the session: each must come out as it does on a printer that printed
// nothing before it, whatever was printed last.

#include "app/Refresh.h"
#include "app/Views.h"
#include "courses/CourseFixtures.h"
#include "reports/ui/frmPrintScorecard.h"
#include "scores/PrintTestSupport.h"
#include "scores/ScoreTestData.h"
#include "scores/ui/frmScoreLog.h"
#include "support/ShownBox.h"
#include "ui/Commands.h"
#include "ui/Printing.h"
#include "ui/Windows.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const QString kCourse = QStringLiteral("Pine Hollow");
const QString kTees = QStringLiteral("Blue");

// Every printout, each from the view it is printed from.
struct Kind {
    const char* name;
    std::function<void()> print;
};

// A sequence of the kinds 0..k-1 in which every ordered pair (a, b), a
// printout of b right after one of a, occurs exactly once: a de Bruijn
// sequence of order 2, closed by its first element.
std::vector<int> everyPairOnce(int k)
{
    std::vector<int> a(3, 0), seq;
    const std::function<void(int, int)> db = [&](int t, int p) {
        if (t > 2) {
            if (2 % p == 0)
                seq.insert(seq.end(), a.begin() + 1, a.begin() + p + 1);
            return;
        }
        a[t] = a[t - p];
        db(t + 1, p);
        for (int j = a[t - p] + 1; j < k; ++j) {
            a[t] = j;
            db(t + 1, t);
        }
    };
    db(1, 1);
    seq.push_back(seq.front());
    return seq;
}

class PrintoutsInTurn : public ScoreTestData::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Clock::setToday(QDate(2024, 12, 1));
        CourseCard::store(kCourse, kTees, 18, 71.2, 130, 35.5, 128);
        // Five rounds with hole details: a bogey here and there, putts, fairways.
        for (int i = 0; i < 5; ++i) {
            ScoreTestData::Round r;
            r.date = QDate(2024, 5, 1 + i);
            r.details = 1;
            int score = 0;
            for (int h = 0; h < 18; ++h) {
                const int par = CourseCard::kPar[static_cast<size_t>(h)];
                const int strokes = par + ((h + i) % 4 == 0 ? 1 : 0);
                score += strokes;
                r.holeRows << TestSupport::StoredHole{h + 1, strokes, 2, par, par == 3 ? -1 : (h + i) % 2, 1};
            }
            r.score = score;
            r.penalties = i;
            ScoreTestData::addRound(r);
        }
        Refresh::UpdateHandicap();
        Views::ShowScoreLog();
    }

    void TearDown() override
    {
        Printing::reset();
        MainWindowTest::TearDown();
    }

    static void run(const char* command) { ASSERT_TRUE(Commands::run(QString::fromLatin1(command))) << command; }

    static void fromTheLog(const char* command)
    {
        run("mnuViewScoreLog");
        auto* log = qobject_cast<frmScoreLog*>(Windows::find(QStringLiteral("frmScoreLog")));
        ASSERT_NE(log, nullptr);
        log->setCurrentRow(0);
        run(command);
    }

    static void scorecard(bool ofTheCourse)
    {
        run("mnuViewScoreLog");
        auto* d = Windows::get<frmPrintScorecard>(QStringLiteral("frmPrintScorecard"));
        d->PrintScorecard(kCourse, kTees);
        if (!ofTheCourse)
            d->findChild<QRadioButton*>(QStringLiteral("optGenericCourse"))->click();
        d->findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
        TestSupport::flushDeletes();
    }

    const std::vector<Kind> m_kinds{
        {"score log", [] { fromTheLog("mnuPrintScoreLog"); }},
        {"scoring record", [] { run("mnuViewScoringRecord"), run("mnuPrintScoringRecord"); }},
        {"score details", [] { fromTheLog("mnuSLPrintScoreDetails"); }},
        {"statistics", [] { run("mnuViewGolferStatistics"), run("mnuPrintStatistics"); }},
        {"graph", [] { run("mnuViewGraphs"), run("mnuPrintGraph"); }},
        {"Ultimate Scorecard", [] { fromTheLog("mnuSLViewUltimateScorecard"), run("mnuPrintUltimateScorecard"); }},
        {"course scorecard", [] { scorecard(true); }},
        {"blank scorecard", [] { scorecard(false); }},
    };

    // The printer Print Setup chooses when the golfer prints to PDF files.
    static void newPrinter(QPageSize::PageSizeId paper)
    {
        auto* printer = new Printing::ChosenPrinter;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(paper));
        Printing::setPrinter(printer);
    }

    // Prints a kind into a file of its own, named when the printout asks for
    // it, and returns where every word stands on its pages.
    QString print(int kind)
    {
        const QString file = QDir(m_dir.path()).filePath(QStringLiteral("%1.pdf").arg(++m_files));
        TestSupport::FileDialogs::answer(file);
        m_kinds[static_cast<size_t>(kind)].print();
        EXPECT_TRUE(TestSupport::Boxes::shown().isEmpty())
            << m_kinds[static_cast<size_t>(kind)].name << ": "
            << TestSupport::Boxes::texts().join(QLatin1Char('|')).toStdString();
        return PrintTestSupport::wordBoxes(file);
    }

    QTemporaryDir m_dir;
    int m_files = 0;
};

// Found when a scorecard, scaled to fit the page, left its scale with the
// printer: every later printout drawn without a scale of its own came out at
// about four fifths of its size in the top left corner.
TEST_F(PrintoutsInTurn, EachPrintoutComesOutAsAloneWhateverWasPrintedBeforeIt)
{
    const int kinds = static_cast<int>(m_kinds.size());
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        SCOPED_TRACE(QPageSize::name(paper).toStdString());
        std::vector<QString> alone;
        for (int k = 0; k < kinds; ++k) {
            newPrinter(paper);
            alone.push_back(print(k));
            ASSERT_FALSE(alone.back().isEmpty()) << m_kinds[static_cast<size_t>(k)].name << " printed no text";
        }

        newPrinter(paper);
        const std::vector<int> order = everyPairOnce(kinds);
        ASSERT_EQ(order.size(), static_cast<size_t>(kinds * kinds + 1));
        for (size_t i = 0; i < order.size(); ++i) {
            const QString words = print(order[i]);
            if (i == 0)
                continue;
            EXPECT_EQ(words, alone[static_cast<size_t>(order[i])])
                << m_kinds[static_cast<size_t>(order[i])].name << " after the "
                << m_kinds[static_cast<size_t>(order[i - 1])].name;
        }
    }
}

} // namespace
