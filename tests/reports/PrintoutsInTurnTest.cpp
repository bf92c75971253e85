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
#include <optional>
#include <vector>

namespace {

const QString kCourse = QStringLiteral("Pine Hollow");
const QString kTees = QStringLiteral("Blue");

// Every printout, each from the view it is printed from. Its steps run in
// turn; a step that fails ends them, with a failure that names it.
struct Kind {
    const char* name;
    std::function<bool()> print;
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

    // A command of the session: false, with a failure naming it, when it does not run.
    static bool run(const char* command)
    {
        const bool ran = Commands::run(QString::fromLatin1(command));
        EXPECT_TRUE(ran) << command << " did not run";
        return ran;
    }

    static bool fromTheLog(const char* command)
    {
        if (!run("mnuViewScoreLog"))
            return false;
        auto* log = qobject_cast<frmScoreLog*>(Windows::find(QStringLiteral("frmScoreLog")));
        if (!log) {
            ADD_FAILURE() << "no score log to run " << command << " from";
            return false;
        }
        log->setCurrentRow(0);
        return run(command);
    }

    static bool scorecard(bool ofTheCourse)
    {
        if (!run("mnuViewScoreLog"))
            return false;
        auto* d = Windows::get<frmPrintScorecard>(QStringLiteral("frmPrintScorecard"));
        d->PrintScorecard(kCourse, kTees);
        if (!ofTheCourse)
            d->findChild<QRadioButton*>(QStringLiteral("optGenericCourse"))->click();
        d->findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
        TestSupport::flushDeletes();
        return true;
    }

    const std::vector<Kind> m_kinds{
        {"score log", [] { return fromTheLog("mnuPrintScoreLog"); }},
        {"scoring record", [] { return run("mnuViewScoringRecord") && run("mnuPrintScoringRecord"); }},
        {"score details", [] { return fromTheLog("mnuSLPrintScoreDetails"); }},
        {"statistics", [] { return run("mnuViewGolferStatistics") && run("mnuPrintStatistics"); }},
        {"graph", [] { return run("mnuViewGraphs") && run("mnuPrintGraph"); }},
        {"Ultimate Scorecard",
         [] { return fromTheLog("mnuSLViewUltimateScorecard") && run("mnuPrintUltimateScorecard"); }},
        {"course scorecard", [] { return scorecard(true); }},
        {"blank scorecard", [] { return scorecard(false); }},
    };

    // The printer Print Setup chooses when the golfer prints to PDF files.
    static QPrinter* newPrinter(QPageSize::PageSizeId paper)
    {
        auto* printer = new Printing::ChosenPrinter;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(paper));
        Printing::setPrinter(printer);
        return printer;
    }

    // Prints a kind into a file of its own, named when the printout asks for
    // it, and returns where every word stands on its pages; nothing when a
    // step of the printout failed.
    std::optional<QString> print(int kind)
    {
        const Kind& k = m_kinds[static_cast<size_t>(kind)];
        const QString file = QDir(m_dir.path()).filePath(QStringLiteral("%1.pdf").arg(++m_files));
        TestSupport::FileDialogs::answer(file);
        if (!k.print())
            return std::nullopt;
        EXPECT_TRUE(TestSupport::Boxes::shown().isEmpty())
            << k.name << ": " << TestSupport::Boxes::texts().join(QLatin1Char('|')).toStdString();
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
            const auto words = print(k);
            ASSERT_TRUE(words) << m_kinds[static_cast<size_t>(k)].name << " was not printed";
            ASSERT_FALSE(words->isEmpty()) << m_kinds[static_cast<size_t>(k)].name << " printed no text";
            alone.push_back(*words);
        }

        newPrinter(paper);
        const std::vector<int> order = everyPairOnce(kinds);
        ASSERT_EQ(order.size(), static_cast<size_t>(kinds * kinds + 1));
        for (size_t i = 0; i < order.size(); ++i) {
            const auto words = print(order[i]);
            ASSERT_TRUE(words) << m_kinds[static_cast<size_t>(order[i])].name << ", printout " << i + 1
                               << " of the sequence, was not printed";
            if (i == 0)
                continue;
            EXPECT_EQ(*words, alone[static_cast<size_t>(order[i])])
                << m_kinds[static_cast<size_t>(order[i])].name << " after the "
                << m_kinds[static_cast<size_t>(order[i - 1])].name;
        }
    }
}

// Print Setup's page settings are the golfer's: each printout balances its
// margins and turns the page as it needs, then gives the settings back as
// they were, so Print Setup shows them as set and every later printout starts
// from them.
TEST_F(PrintoutsInTurn, EveryPrintoutLeavesThePageSettingsAsPrintSetupChoseThem)
{
    const struct {
        const char* name;
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        QMarginsF millimetres;
    } cases[] = {
        {"A4, left 30, the others 10", QPageSize::A4, QPageLayout::Portrait, {30, 10, 10, 10}},
        {"Letter, below the least margin", QPageSize::Letter, QPageLayout::Landscape, {2, 3, 4, 5}},
        {"Letter, 12 mm", QPageSize::Letter, QPageLayout::Portrait, {12, 12, 12, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPrinter* printer = newPrinter(c.paper);
        printer->setPageOrientation(c.orientation);
        printer->setPageMargins(c.millimetres, QPageLayout::Millimeter);
        const QPageLayout chosen = printer->pageLayout();
        for (size_t k = 0; k < m_kinds.size(); ++k) {
            ASSERT_TRUE(print(static_cast<int>(k))) << m_kinds[k].name << " was not printed";
            const QPageLayout now = printer->pageLayout();
            EXPECT_EQ(now.units(), QPageLayout::Millimeter) << m_kinds[k].name;
            EXPECT_EQ(now.margins(), c.millimetres) << m_kinds[k].name;
            EXPECT_EQ(now.orientation(), c.orientation) << m_kinds[k].name;
            EXPECT_TRUE(now.pageSize().isEquivalentTo(QPageSize(c.paper))) << m_kinds[k].name;
        }
    }
}

} // namespace
