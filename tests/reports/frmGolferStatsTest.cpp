/*
 * Tests the golfer statistics window against rounds whose figures are worked out by hand. Each
 * test fills the database through the StatsFixture helpers, opens the window, and compares label
 * texts looked up by object name. The year check box, activate(), Clock::setToday and a renamed
 * table drive recomputation, the zero state and the error path. Further tests check which pages
 * are enabled, the page captions and tool tips, and that a recalculation posts no layout request
 * to any page. The last test covers how the menu command, the toolbar button and closing other
 * windows work together.
 */
#include "reports/ui/frmGolferStats.h"

#include "StatsFixture.h"
#include "support/ShownBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace StatsFixture;

namespace {

// Pairs a label's object name with the exact text it must show; both are Latin-1 literals, and an
// empty text means the label must be blank.
struct Expected {
    const char* label;
    const char* text;
};

// Uses EXPECT rather than ASSERT, so every wrong label in a group is reported in one run, and
// streams the label name into the failure message so a mismatch names the label.
void expectTexts(const frmGolferStats* w, std::initializer_list<Expected> expected)
{
    for (const Expected& e : expected)
        EXPECT_EQ(text(w, e.label), QString::fromLatin1(e.text)) << e.label;
}

// The four rounds of StatsFixture::addFourRounds, worked out by hand. Pars are
// 4 4 3 5 4 4 3 5 4 out and 4 3 5 4 4 4 3 5 4 in.
//   R1 (18, 9/10/2023)  out 4 5 2 5 6 4 4 6 3 = 39, putts 2 2 1 2 2 2 2 3 1 = 17
//                       in  5 3 4 4 7 5 3 6 4 = 41, putts 2 2 1 2 3 2 2 2 1 = 17
//       against par: 0 +1 -1 0 +2 0 +1 +1 -1 | +1 0 -1 0 +3 +1 0 +1 0
//       greens (strokes - putts <= par - 2): holes 1 3 4 6 8 9 11 12 13 16 = 10 of 18
//       fairways hit 7 of 14
//   R2 (front, 4/2/2024) 5 3 3 6 4 5 5 5 5 = 41, putts 2 1 2 2 1 2 3 2 2 = 17
//       against par: +1 -1 0 +1 0 +1 +2 0 +1; greens holes 2 3 8 = 3 of 9; fairways 3 of 7
//   R3 (18, 95) and R4 (back, 38): no details.
// Hole figures over 27 holes: birdies 3+1 = 4, pars 7+3 = 10, bogeys 6+4 = 10,
// doubles 1+1 = 2, triples 1; greens 13, missed 14 of which 2 in par (R1 18, R2 5);
// birdies on greens: R1 3, 9, 12 and R2 2 = 4; putts 1-putt 6, 2-putt 18, 3-putt 3,
// on greens 18 + 5 = 23; bounce backs R1 3 and 9, R2 2 = 3.
// Runs across R1 then R2: no double bogey from R1 15 to R2 6 = 4 + 6 = 10 holes; no
// 3-putt from R1 15 to R2 6 = 10 holes.
// Par 3s (6): strokes 2 4 3 3 | 3 5 = 20, putts 1 2 2 2 | 2 3 = 12, over par +2;
// par 5s (6): strokes 5 6 4 6 | 6 5 = 32, putts 2 3 1 2 | 2 2 = 12;
// par 4s (15): strokes 121 - 52 = 69, putts 51 - 24 = 27.
TEST_F(StatsWindowTest, AHandWorkedSetOfRoundsShowsExactlyItsFigures)
{
    // The rounds are added before open(), so the window's first computation already sees all four.
    addFourRounds();
    // Checked before use because every later line dereferences the window.
    frmGolferStats* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Statistics"));
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuViewGolferStatistics"))->isChecked());
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuPrintStatistics"))->isEnabled());
    // All five pages are enabled because detailed rounds exist; the tests with no detail rows
    // expect only the third page, Scoring, to be enabled.
    EXPECT_EQ(tabStates(w), QList<bool>({true, true, true, true, true}));

    // The 18 and 9 averages are split by round length: penalties 2 over the one detailed 18 give
    // 2.0, and 1 + 0 over the two nines give 0.5. Fairways are 7 of 14 plus 3 of 7, which is 10 /
    // 21.
    expectTexts(w, {
                       // Penalties 2 (18) + 1 + 0 (nines); lost balls 1 (18) + 0 (one nine).
                       {"lblTotalPenalties", "3"},
                       {"lblAvgPenalties18", "2.0"},
                       {"lblAvgPenalties9", "0.5"},
                       {"lblTotalLostBalls", "1"},
                       {"lblAvgLostBalls18", "1.0"},
                       {"lblAvgLostBalls9", "0.0"},
                       {"lblGreensInRegPercentage", "48.1%"},   // 13 / 27
                       {"lblFairwaysInRegPercentage", "47.6%"}, // 10 / 21
                       {"lblTotalBunkers", "4"},
                       {"lblAverageBunkers18", "3.0"},
                       {"lblAverageBunkers9", "0.5"},
                       {"lblAttemptedSandSavePercentage", "75.0%"}, // 2 + 1 + 0 of 3 + 1 + 0
                       {"lblSandSavePercentage", "33.3%"},          // 1 of 3
                       {"lblBestGRPercentage", "55.6%"},            // R1 10 / 18
                       {"lblBestGRDate", "9/10/2023"},
                       {"lblBestFairwaysPercentage", "50.0%"}, // R1 7 / 14
                       {"lblBestFairwaysDate", "9/10/2023"},
                   });
    // Front putts average R1's 17 and R2's 17 to 17.0, while back and 18-hole putts come from R1
    // alone. Putt percentages are taken over 27 detailed holes: 6, 18 and 3 give 22.2%, 66.7% and
    // 11.1%. By par the averages are 12 / 6 = 2.0, 27 / 15 = 1.8 and 12 / 6 = 2.0.
    expectTexts(w, {
                       {"lblAvgFront9Putts", "17.0"}, // 34 / 2
                       {"lblAvgBack9Putts", "17.0"},
                       {"lblAvg18HolePutts", "34.0"},
                       {"lblAvgPuttsPerHole", "1.9"}, // 34 / 18
                       {"lblAvgPuttsGR", "1.8"},      // 23 / 13
                       {"lblPar3Putts", "2.0"},
                       {"lblPar4Putts", "1.8"},
                       {"lblPar5Putts", "2.0"},
                       {"lblLowPuttsFront", "17"},
                       {"lblLowPuttsBack", "17"},
                       {"lblLowPutts18", "34"},
                       {"lblChipInsPercentage", "0.0%"},
                       {"lblOnePuttsPercentage", "22.2%"},
                       {"lblTwoPuttsPercentage", "66.7%"},
                       {"lblThreePuttsPercentage", "11.1%"},
                       {"lblConsecutivePutts", "10"},
                   });
    // Scoring counts rounds without details as well. The 18-hole rounds are R1 80 and R3 95,
    // giving an average of 87.5, Broke100 2 of 2 and Broke90 1 of 2. Broke80 is 0 because 80 does
    // not count as below 80. Front nines 39 and 41 average 40.0; back nines 41 and 38 average
    // 39.5.
    expectTexts(w, {
                       {"lbl18HoleRoundsPlayed", "2"},
                       {"lbl9HoleRoundsPlayed", "2"},
                       {"lblBest18HoleScore", "80"},
                       {"lblWorst18HoleScore", "95"},
                       {"lblBestFrontScore", "39"}, // R2 41 and R1's 39
                       {"lblWorstFrontScore", "41"},
                       {"lblBestBackScore", "38"}, // R4 38 and R1's 41
                       {"lblWorstBackScore", "41"},
                       {"lblStrokeAvgFront", "40.0"},
                       {"lblStrokeAvgBack", "39.5"},
                       {"lblStrokeAvg18", "87.5"},
                       {"lblBroke40Front", "1"},
                       {"lblBroke40FrontPercentage", "50.0%"},
                       {"lblBroke40Back", "1"},
                       {"lblBroke40BackPercentage", "50.0%"},
                       {"lblBroke100", "2"},
                       {"lblBroke100Percentage", "100.0%"},
                       {"lblBroke90", "1"},
                       {"lblBroke90Percentage", "50.0%"},
                       {"lblBroke80", "0"},
                       {"lblBroke80Percentage", "0.0%"},
                       {"lblBroke70", "0"},
                       {"lblBroke70Percentage", "0.0%"},
                   });
    // The 9-hole bests can only come from R2, the one detailed nine. Its above-par holes are +1 +1
    // +2 +1 +1, which is 5. Par averages round to one place: 20 / 6 = 3.3, 69 / 15 = 4.6 and 32 /
    // 6 = 5.3. Par3Performance is 20 strokes minus 6 × 3 par, which is +2, shown as 2.
    expectTexts(w, {
                       {"lblSubParHoles9", "1"},
                       {"lblMostSubPars9Date", "4/2/2024"},
                       {"lblMostPars9", "3"},
                       {"lblMostPars9Date", "4/2/2024"},
                       {"lblAboveParHoles9", "5"},
                       {"lblMostAbovePars9Date", "4/2/2024"},
                       {"lblSubParHoles18", "3"},
                       {"lblMostSubPars18Date", "9/10/2023"},
                       {"lblMostPars18", "7"},
                       {"lblMostPars18Date", "9/10/2023"},
                       {"lblAboveParHoles18", "8"},
                       {"lblMostAbovePars18Date", "9/10/2023"},
                       {"lblConsecutiveStrokes", "10"},
                       {"lblPar3StrokeAvg", "3.3"},
                       {"lblPar4StrokeAvg", "4.6"},
                       {"lblPar5StrokeAvg", "5.3"},
                       {"lblBounceBack", "3"},
                       {"lblPar3Performance", "2"},
                       {"lblScrambling", "14.3%"},       // 2 / 14
                       {"lblParBreakers", "14.8%"},      // 4 / 27
                       {"lblBirdieConversion", "30.8%"}, // 4 / 13
                   });
    // The percentages are over 27 detailed holes, so 4 birdies give 14.8% and 2 doubles give 7.4%.
    // The per-round averages split by length: R1's 3 birdies and 6 bogeys give the 18 figures, and
    // R2's 1 and 4 give the 9 figures.
    expectTexts(w, {
                       {"lblTotalEagles", "0"},
                       {"lblEaglePercentage", "0.0%"},
                       {"lblTotalBirdies", "4"},
                       {"lblBirdiePercentage", "14.8%"},
                       {"lblTotalPars", "10"},
                       {"lblParPercentage", "37.0%"},
                       {"lblTotalBogeys", "10"},
                       {"lblBogeyPercentage", "37.0%"},
                       {"lblTotalDoubleBogeys", "2"},
                       {"lblDoubleBogeyPercentage", "7.4%"},
                       {"lblTotalTripleBogeys", "1"},
                       {"lblTripleBogeyPercentage", "3.7%"},
                       {"lblTotalOthers", "0"},
                       {"lblOtherPercentage", "0.0%"},
                       {"lblAvgBirdies18", "3.0"},
                       {"lblAvgBirdies9", "1.0"},
                       {"lblAvgPars18", "7.0"},
                       {"lblAvgPars9", "3.0"},
                       {"lblAvgBogeys18", "6.0"},
                       {"lblAvgBogeys9", "4.0"},
                       {"lblPar3BirdiePercentage", "16.7%"}, // 1 / 6
                       {"lblPar4BirdiePercentage", "13.3%"}, // 2 / 15
                       {"lblPar5BirdiePercentage", "16.7%"}, // 1 / 6
                       {"lblPar3ParPercentage", "50.0%"},    // 3 / 6
                       {"lblPar4ParPercentage", "33.3%"},    // 5 / 15
                       {"lblPar5ParPercentage", "33.3%"},    // 2 / 6
                       {"lblPar3BogeyPercentage", "16.7%"},  // 1 / 6
                       {"lblPar4BogeyPercentage", "40.0%"},  // 6 / 15
                       {"lblPar5BogeyPercentage", "50.0%"},  // 3 / 6
                   });
}

TEST_F(StatsWindowTest, TheYearBoxRecomputesForThisYearAndBack)
{
    addFourRounds();
    frmGolferStats* w = open();
    auto* box = w->findChild<QCheckBox*>(QStringLiteral("chkCurrentYear"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Show stats for current year only"));
    EXPECT_FALSE(box->isChecked());
    // The ASSERT above guards against a missing box.
    EXPECT_TRUE(box->isEnabled()); // the latest round is from this year

    // Checking the box recomputes at once, with no reopening.
    box->click();
    // R2, R3, R4: one 18-hole round without details, two nines.
    expectTexts(w, {
                       {"lbl18HoleRoundsPlayed", "1"},
                       {"lbl9HoleRoundsPlayed", "2"},
                       {"lblBest18HoleScore", "95"},
                       {"lblBestFrontScore", "41"},
                       {"lblTotalPenalties", "1"},
                       {"lblAvgFront9Putts", "17.0"},
                       {"lblAvg18HolePutts", ""}, // no detailed 18: cleared, not last set's 34.0
                       {"lblLowPutts18", ""},
                       {"lblMostPars18Date", ""},
                       {"lblBestGRDate", "4/2/2024"},
                   });
    // Clearing the box recomputes over all rounds again, so the box works in both directions.
    box->click();
    expectTexts(w, {{"lbl18HoleRoundsPlayed", "2"}, {"lblAvg18HolePutts", "34.0"}, {"lblBestGRDate", "9/10/2023"}});
}

TEST_F(StatsWindowTest, TheYearBoxIsOfferedOnlyWhileTheLatestRoundIsFromThisYear)
{
    // A single round from last year leaves the box disabled, and with no details only the Scoring
    // page is enabled.
    addRound(QDate(2023, 12, 31), "18-holes", 90, kNoneRecorded, false);
    frmGolferStats* w = open();
    auto* box = w->findChild<QCheckBox*>(QStringLiteral("chkCurrentYear"));
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(tabStates(w), QList<bool>({false, false, true, false, false}));

    // The new round is not shown until activate(); after that the box is enabled and the best
    // score becomes 88.
    addRound(QDate(2024, 1, 1), "18-holes", 88, kNoneRecorded, false);
    w->activate();
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(text(w, "lblBest18HoleScore"), QStringLiteral("88"));
}

TEST_F(StatsWindowTest, ACheckedYearWithoutRoundsShowsTheZeroState)
{
    addFourRounds();
    frmGolferStats* w = open();
    auto* box = w->findChild<QCheckBox*>(QStringLiteral("chkCurrentYear"));
    box->click();
    ASSERT_EQ(text(w, "lbl18HoleRoundsPlayed"), QStringLiteral("1"));

    // Moving today into 2025 leaves the checked year with no rounds.
    Clock::setToday(QDate(2025, 1, 5)); // the new year has no round yet
    w->activate();
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(box->isEnabled()); // so the box can be cleared again
    EXPECT_EQ(tabStates(w), QList<bool>({false, false, true, false, false}));
    // Scoring figures show "N/A" in the zero state, while detail-only figures are blank.
    expectTexts(w, {
                       {"lbl18HoleRoundsPlayed", "0"},
                       {"lbl9HoleRoundsPlayed", "0"},
                       {"lblBest18HoleScore", "N/A"},
                       {"lblBroke100", "N/A"},
                       {"lblBestFrontScore", "N/A"},
                       {"lblStrokeAvgBack", "N/A"},
                       {"lblTotalPenalties", ""},
                       {"lblAvgFront9Putts", ""},
                   });
}

TEST_F(StatsWindowTest, RoundsWithoutDetailsFillTheScoringPageOnly)
{
    // A front nine of 44 with figures but no detail rows.
    addRound(QDate(2024, 3, 1), "9-holes (front)", 44, {2, 1, 0, 0, 0}, false);
    // With no stored score this round still counts as an 18-hole round, yet it gives no best
    // score. Its percentages are therefore "N/A", while the front nine's Broke40 is 0 of 1, shown
    // as 0.0%, since 44 is not below 40.
    addRound(QDate(2024, 3, 8), "18-holes", QVariant(), kNoneRecorded, false); // no score stored
    frmGolferStats* w = open();
    EXPECT_FALSE(w->HasDetails());
    EXPECT_EQ(tabStates(w), QList<bool>({false, false, true, false, false}));
    expectTexts(w, {
                       {"lbl18HoleRoundsPlayed", "1"},
                       {"lbl9HoleRoundsPlayed", "1"},
                       {"lblBest18HoleScore", "N/A"},
                       {"lblBroke70Percentage", "N/A"},
                       {"lblBestFrontScore", "44"},
                       {"lblBroke40FrontPercentage", "0.0%"},
                       {"lblBestBackScore", "N/A"},
                       {"lblTotalPenalties", ""},
                   });
}

TEST_F(StatsWindowTest, PagesCaptionsAndToolTips)
{
    addFourRounds();
    frmGolferStats* w = open();
    const auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("tabStats"));
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    // The captions are checked in page order; index 3 is the Hole-by-Hole page.
    EXPECT_EQ(captions, QStringList({"Accuracy", "Putting", "Scoring", "Hole-by-Hole", "Overall Totals"}));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->widget(3)->objectName(), QStringLiteral("picHolebyHole"));

    const struct {
        const char* value;
        const char* caption;
        const char* tip;
    } tips[] = {
        {"lblFairwaysInRegPercentage", "lblAccuracyLabel0",
         "The number of times the ball landed in the fairway off the tee (excluding par 3's)."},
        {"lblGreensInRegPercentage", "lblAccuracyLabel1",
         "The number of times the ball reached the putting surface in two or more strokes under par."},
        {"lblTotalBunkers", "lblAccuracyLabel6", "The number of times the ball landed in a bunker."},
        {"lblAttemptedSandSavePercentage", "lblAccuracyLabel7",
         "Green-side bunker shots made while it was still possible to score par or better on the hole."},
        {"lblSandSavePercentage", "lblAccuracyLabel8",
         "The percentage of time par or better was achieved after playing from a green-side bunker."},
        {"lblAvgPuttsGR", "lblPuttingLabel4", "Putting average when the green was reached in regulation."},
        {"lblBounceBack", "lblHolebyHoleLabel7",
         "The number of times you were over par on one hole and under par on the next."},
        {"lblBirdieConversion", "lblHolebyHoleLabel8",
         "The percent of time you scored a birdie after reaching the green in regulation."},
        {"lblScrambling", "lblHolebyHoleLabel9",
         "The percent of time you missed the green in regulation but still scored par or better."},
        {"lblParBreakers", "lblHolebyHole10", "The percent of time you scored under par on a hole."},
        {"lblPar3Performance", "lblHolebyHole11",
         "The total number of strokes under or over par for all par 3's played to date."},
    };
    // The value label and its caption label must carry the same tip, and the value must be plain
    // text so no figure is read as markup.
    for (const auto& t : tips) {
        const auto* value = w->findChild<QLabel*>(QString::fromLatin1(t.value));
        const auto* caption = w->findChild<QLabel*>(QString::fromLatin1(t.caption));
        ASSERT_TRUE(value && caption) << t.value;
        EXPECT_EQ(value->toolTip(), QString::fromLatin1(t.tip)) << t.value;
        EXPECT_EQ(caption->toolTip(), QString::fromLatin1(t.tip)) << t.caption;
        EXPECT_EQ(value->textFormat(), Qt::PlainText);
    }
    // A caption's own text, as distinct from its tip.
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblHolebyHole10"))->text(), QStringLiteral("Par Breakers"));
}

TEST_F(StatsWindowTest, AFailingReadIsReportedAndTheFiguresStay)
{
    addFourRounds();
    frmGolferStats* w = open();
    ASSERT_EQ(text(w, "lblTotalPars"), QStringLiteral("10"));
    // Renaming ScoreDetails makes the next read of hole rows fail.
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("ALTER TABLE ScoreDetails RENAME TO Gone"));
    // The OK answer is queued before the click, so the message box it raises can return.
    TestSupport::Boxes::answer(MsgBox::Answer::OK);
    w->findChild<QCheckBox*>(QStringLiteral("chkCurrentYear"))->click();
    // Exactly one critical box must show, with text starting "Error ".
    ASSERT_TRUE(
        TestSupport::ShowedOneBox({.text = QLatin1String("Error "), .icon = MsgBox::Icon::Critical, .prefix = true}));
    EXPECT_TRUE(TestSupport::Boxes::texts().first().contains(QLatin1String("ScoreDetails")));
    // After the failed read the labels keep the earlier figures. That includes the round count,
    // which comes from ScoreLog and is still readable, so no label is left half updated.
    EXPECT_EQ(text(w, "lblTotalPars"), QStringLiteral("10"));
    EXPECT_EQ(text(w, "lbl18HoleRoundsPlayed"), QStringLiteral("2"));
}

// Writing the figures of a recalculation lays no page out again: the value
// labels keep their size, whatever they show, so only they are repainted.
TEST_F(StatsWindowTest, ARecalculationLaysNoPageOutAgain)
{
    // Counts the LayoutRequest events that reach each page widget, then passes every event on to
    // the base filter, which does not block it.
    class LayoutCounter : public QObject {
    public:
        int requests = 0;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::LayoutRequest)
                ++requests;
            return QObject::eventFilter(watched, event);
        }
    };
    addFourRounds();
    frmGolferStats* w = open();
    ASSERT_NE(w, nullptr);
    // Pending events from opening are delivered first, so the layout of the first show is not
    // counted.
    QCoreApplication::processEvents();
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("tabStats"));
    LayoutCounter counter;
    // The filter is installed on each page widget.
    for (int i = 0; i < tabs->count(); ++i)
        tabs->widget(i)->installEventFilter(&counter);
    auto* box = w->findChild<QCheckBox*>(QStringLiteral("chkCurrentYear"));
    box->click(); // other figures, other widths
    // Delivers any posted layout request before the count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(text(w, "lbl18HoleRoundsPlayed"), QStringLiteral("1"));
    box->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(text(w, "lbl18HoleRoundsPlayed"), QStringLiteral("2"));
    // Two recalculations with different figures must post no layout request at all.
    EXPECT_EQ(counter.requests, 0);
    // Every figure fits its label.
    for (const QLabel* label : tabs->findChildren<QLabel*>()) {
        // Labels with a Panel frame are taken as the value labels; captions are skipped.
        if (label->frameShape() != QFrame::Panel)
            continue;
        // The text advance plus the frame on both sides must fit the label's width. For example, a
        // frame width of 1 needs text advance + 2 ≤ width.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->frameWidth(), label->width())
            << label->objectName().toStdString() << " " << label->text().toStdString();
    }
}

TEST_F(StatsWindowTest, TheViewSwitchClosesTheOtherViewsAndTheToolbarButtonOpensIt)
{
    addFourRounds();
    // The score log is opened first so the test can show that the switch closes it.
    Views::ShowScoreLog();
    ASSERT_TRUE(Windows::isOpen(QStringLiteral("frmScoreLog")));
    QAction* button = main->toolButton(QStringLiteral("Statistics"));
    ASSERT_TRUE(button && button->isEnabled());
    // Triggers the toolbar action rather than the menu item.
    button->trigger();
    ASSERT_NE(view(), nullptr);
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmScoreLog")));
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuViewGolferStatistics"))->isChecked());
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnuViewScoreLog"))->isChecked());
    const int activations = view()->activations();
    // Running the command while the view is already current must not activate it again; the
    // activation count shows this.
    Commands::run(QStringLiteral("mnuViewGolferStatistics")); // already current: nothing
    EXPECT_EQ(view()->activations(), activations);
    // Closed with every other window (as New Golfer does), the checked item opens it again.
    Windows::closeAllExcept({});
    // Deferred deletions are processed so that view() returns null.
    TestSupport::flushDeletes();
    ASSERT_EQ(view(), nullptr);
    Commands::run(QStringLiteral("mnuViewGolferStatistics"));
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(text(view(), "lbl18HoleRoundsPlayed"), QStringLiteral("2"));
    // Switching to the score log closes the statistics view.
    Commands::run(QStringLiteral("mnuViewScoreLog"));
    EXPECT_EQ(view(), nullptr);
}

} // namespace
