/*
 * Tests the Ultimate Scorecard view, which shows the best score on each hole for one course and
 * tees over the rounds entered with hole details. The fixture fixes today's date and stores two
 * 18-hole tee cards for one course. Rounds are added with parPlus; the sums checked here show it
 * gives par plus a fixed amount on each hole. Helpers read the view's labels, score-cell colours,
 * lists, year switch and print-layout texts. Tests drive the view through show(), menu commands
 * and the year switch.
 */
#include "reports/ui/frmUltimateScore.h"

#include "app/MenuState.h"
#include "app/Views.h"
#include "common/Clock.h"
#include "common/Format.h"
#include "reports/ReportFixtures.h"
#include "scores/PrintTestSupport.h"
#include "scores/ScoreTestData.h"
#include "support/LookSupport.h"
#include "support/ShownBox.h"
#include "ui/Commands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>

using MsgBox::Answer;
using ReportFixtures::addDetailedRound;
using ReportFixtures::parPlus;
using TestSupport::Boxes;

namespace {

const QString kCourse = QStringLiteral("Harbour Town");
const QString kBlue = QStringLiteral("Blue");
const QString kRed = QStringLiteral("Red");
const QString kView = QStringLiteral("frmUltimateScore");

class UltimateScoreView : public ScoreTestData::MainWindowTest {
protected:
    void SetUp() override
    {
        ScoreTestData::MainWindowTest::SetUp();
        // Today is fixed so the current-year switch and the printed date do not depend on the real
        // clock; TearDown clears it with a null date.
        Clock::setToday(QDate(2024, 8, 1));
        CourseCard::store(kCourse, kBlue, 18);
        CourseCard::store(kCourse, kRed, 18);
    }
    void TearDown() override
    {
        Clock::setToday(QDate());
        ScoreTestData::MainWindowTest::TearDown();
    }

    // Returns null when the view is not open.
    frmUltimateScore* view() const { return qobject_cast<frmUltimateScore*>(Windows::find(kView)); }
    bool show(const QString& course, const QString& tees)
    {
        // ShowUltimateScore returns false when it refuses, and the view is then left closed.
        return Windows::get<frmUltimateScore>(kView)->ShowUltimateScore(course, tees);
    }
    QString text(const QString& name) const
    {
        auto* l = view()->findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name.toStdString();
        // A missing label counts as a failure and reads as empty.
        return l ? l->text() : QString();
    }
    QString text(const char* name, int index) const { return text(QString::fromLatin1(name) + QString::number(index)); }
    QColor scoreColour(int index) const
    {
        // Each score cell's background, the palette's Window colour, marks how that score stands
        // to par.
        auto* l = view()->findChild<QLabel*>(QStringLiteral("lblScore%1").arg(index));
        return l->palette().color(QPalette::Window);
    }
    QComboBox* combo(const char* name) const { return view()->findChild<QComboBox*>(QLatin1String(name)); }
    QCheckBox* yearBox() const { return view()->findChild<QCheckBox*>(QStringLiteral("chkCurrentYear")); }
    // The print layout belongs to the view, and the tests below find it following the screen after
    // each change.
    QString layout(const QString& name) const { return view()->printLayout().text(name); }
};

} // namespace

TEST_F(UltimateScoreView, RefusesWhenThereAreNoRoundsWithDetails)
{
    Boxes::answer(Answer::OK);
    // With no detailed rounds at all, the view is refused with a box and no window.
    EXPECT_FALSE(show(QString(), QString()));
    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("You must enter scores with details before viewing the Ultimate Scorecard."),
         .icon = MsgBox::Icon::Exclamation,
         .title = QStringLiteral("Ultimate Scorecard")}));
    EXPECT_FALSE(Windows::isOpen(kView));

    addDetailedRound(kCourse, kBlue, QDate(2024, 5, 1), parPlus(0));
    Boxes::answer(Answer::OK);
    // Details exist only on Blue, so asking for Red is refused with a second box.
    EXPECT_FALSE(show(kCourse, kRed));
    EXPECT_EQ(Boxes::shown()[1].text,
              QStringLiteral("You have not entered any scores with details on the selected course."));
    EXPECT_FALSE(Windows::isOpen(kView));

    // With nothing asked for, the view opens with nothing chosen.
    EXPECT_TRUE(show(QString(), QString()));
    EXPECT_EQ(combo("dbcboCourses")->currentText(), QString());
    // No course is chosen, so the tees list stays empty and the card blank.
    EXPECT_EQ(combo("cboTees")->count(), 0);
    EXPECT_EQ(text("lblTotal"), QString());
}

TEST_F(UltimateScoreView, ShowsTheBestScoreOfEveryHoleOfTheTeesAsked)
{
    // Hole 1 (par 4): 5 and 4; hole 2 (par 4): 3 twice; hole 4 (par 5): 3; hole 8 (par 5): 2.
    auto first = parPlus(1);
    // parPlus arrays are indexed by hole number, so first[1] is hole 1, whose cell is lblScore0.
    first[1] = 5;
    first[2] = 3;
    auto second = parPlus(2);
    second[1] = 4;
    second[2] = 3;
    second[4] = 3;
    second[8] = 2;
    addDetailedRound(kCourse, kRed, QDate(2023, 5, 1), first);
    addDetailedRound(kCourse, kRed, QDate(2023, 6, 1), second);
    // This Blue round must not count toward the Red card.
    addDetailedRound(kCourse, kBlue, QDate(2023, 6, 2), parPlus(0));

    setIndex(12.4);
    ASSERT_TRUE(show(kCourse, kRed));
    EXPECT_EQ(combo("dbcboCourses")->count(), 1); // the course once, though played from two tees
    EXPECT_EQ(combo("cboTees")->currentText(), kRed);
    // Both tees of the course are listed.
    EXPECT_EQ(combo("cboTees")->count(), 2);

    EXPECT_EQ(text("lblScore", 0), QStringLiteral("4"));
    EXPECT_EQ(text("lblScore", 1), QStringLiteral("3"));
    EXPECT_EQ(text("lblScore", 3), QStringLiteral("3"));
    EXPECT_EQ(text("lblScore", 7), QStringLiteral("2"));
    // Tracing the best scores: hole 1 takes the lower of 5 and 4 on a par 4; hole 2 has 3 on a par
    // 4; hole 4 has 3 on a par 5; hole 8 has 2 on a par 5. Hole 5's best is par plus 1 from the
    // first round. Only par, one under and two under get a colour of their own.
    EXPECT_EQ(scoreColour(0), QColor(255, 255, 0));                       // par
    EXPECT_EQ(scoreColour(1), QColor(0, 255, 0));                         // birdie
    EXPECT_EQ(scoreColour(3), QColor(0, 255, 255));                       // eagle
    EXPECT_EQ(scoreColour(7), view()->palette().color(QPalette::Button)); // three under
    EXPECT_EQ(scoreColour(4), view()->palette().color(QPalette::Button)); // bogey
    EXPECT_EQ(text("lblPar", 3), QStringLiteral("5"));
    // The hole handicap and yardage come from the stored card, with the yardage shown as the par
    // cell's tool tip.
    EXPECT_EQ(text("lblHdcp", 3), QString::number(CourseCard::kHdcp[3]));
    EXPECT_EQ(view()->findChild<QLabel*>(QStringLiteral("lblPar0"))->toolTip(),
              QStringLiteral("%1 yards").arg(CourseCard::kYards[0]));

    // Out and In are summed from the cells shown, so the totals must agree with whatever best
    // scores were chosen.
    int out = 0;
    for (int i = 0; i < 9; ++i)
        out += text("lblScore", i).toInt();
    int in = 0;
    for (int i = 9; i < 18; ++i)
        in += text("lblScore", i).toInt();
    EXPECT_EQ(text("lblOut"), QString::number(out));
    EXPECT_EQ(text("lblIn"), QString::number(in));
    EXPECT_EQ(text("lblTotal"), QString::number(out + in));
    EXPECT_EQ(text("lblParOut"), QStringLiteral("36"));
    EXPECT_EQ(text("lblTotalPar"), QStringLiteral("72"));
    // Two Red rounds; the Blue round is not counted, and the text takes the plural.
    EXPECT_EQ(text("lblNumRounds"), QStringLiteral("2 Rounds Played"));

    // The print layout shows the same figures; its sums end with one blank, its holes do not.
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(layout(QStringLiteral("lblScore%1").arg(i)), text("lblScore", i)) << i;
        EXPECT_EQ(layout(QStringLiteral("lblPar%1").arg(i)), text("lblPar", i)) << i;
    }
    EXPECT_EQ(layout(QStringLiteral("lblOut")), QString::number(out) + QLatin1Char(' '));
    EXPECT_EQ(layout(QStringLiteral("lblTotal")), QString::number(out + in) + QLatin1Char(' '));
    EXPECT_EQ(layout(QStringLiteral("lblParIn")), QStringLiteral("36 "));
    EXPECT_EQ(layout(QStringLiteral("lblNumRounds")), QStringLiteral("2 Rounds Played"));
    EXPECT_EQ(layout(QStringLiteral("lblCourse")), kCourse);
    EXPECT_EQ(layout(QStringLiteral("lblTees")), kRed);
    EXPECT_EQ(layout(QStringLiteral("lblGolfer")), QStringLiteral("Ann Palmer"));
    // The printed date is the fixed today, not a round's date.
    EXPECT_EQ(layout(QStringLiteral("lblDate")), QStringLiteral("8/1/2024"));
    // The printed handicap is the index set by setIndex.
    EXPECT_EQ(layout(QStringLiteral("lblHandicap")), QStringLiteral("12.4"));

    // Choosing the other tees rebuilds the whole card from them.
    combo("cboTees")->setCurrentIndex(combo("cboTees")->findText(kBlue));
    EXPECT_EQ(text("lblScore", 3), QStringLiteral("5"));
    EXPECT_EQ(text("lblNumRounds"), QStringLiteral("1 Round Played"));
    EXPECT_EQ(layout(QStringLiteral("lblTees")), kBlue);
}

// The printed card gives the golfer's index as stored, in the status bar's
// form without its "Handicap: "; the panel's text at the moment plays no part.
TEST_F(UltimateScoreView, ThePrintedCardGivesTheStoredIndexNotTheStatusBar)
{
    addDetailedRound(kCourse, kRed, QDate(2024, 5, 1), parPlus(0));
    const struct {
        double index;
        const char* printed;
    } cases[] = {
        {12.4, "12.4"},
        {0.4, ".4"},
        {-1.2, "-1.2"},
        {kNoIndex, "(not calculated)"},
    };
    // Each case sets the index, overwrites the status panel and reopens the view. 0.4 prints as .4
    // without a leading zero, and kNoIndex prints as the not-calculated phrase.
    for (const auto& c : cases) {
        setIndex(c.index);
        main->setPanelText(QStringLiteral("Handicap"), QStringLiteral("Handicap: 99.9"));
        ASSERT_TRUE(show(kCourse, kRed));
        EXPECT_EQ(layout(QStringLiteral("lblHandicap")), QString::fromLatin1(c.printed)) << c.index;
    }
}

TEST_F(UltimateScoreView, OneNineOnlyAndTheCurrentYearSwitch)
{
    // Two full rounds last year, three front nines this year: five rounds in all.
    addDetailedRound(kCourse, kBlue, QDate(2023, 4, 1), parPlus(0));
    addDetailedRound(kCourse, kBlue, QDate(2023, 5, 1), parPlus(1));
    for (int d = 1; d <= 3; ++d)
        addDetailedRound(kCourse, kBlue, QDate(2024, 6, d), parPlus(d, 1, 9));

    ASSERT_TRUE(show(kCourse, kBlue));
    EXPECT_EQ(text("lblNumRounds"), QStringLiteral("5 Rounds Played"));
    // Over all rounds, the best on each hole comes from last year's par round, for a total of 72.
    EXPECT_EQ(text("lblTotal"), QStringLiteral("72"));
    ASSERT_TRUE(yearBox()->isEnabled());
    EXPECT_FALSE(yearBox()->isChecked());

    // This year only: the front nine, its Out and par; the back nine, the Total and the 18-hole par blank.
    yearBox()->click();
    EXPECT_EQ(text("lblNumRounds"), QStringLiteral("3 Rounds Played"));
    EXPECT_EQ(text("lblOut"), QStringLiteral("45"));
    EXPECT_EQ(text("lblParOut"), QStringLiteral("36"));
    EXPECT_EQ(text("lblScore", 0), QStringLiteral("5"));
    EXPECT_EQ(scoreColour(0), view()->palette().color(QPalette::Button));
    for (const char* blank : {"lblIn", "lblTotal", "lblParIn", "lblTotalPar", "lblScore9", "lblPar9", "lblHdcp17"})
        EXPECT_EQ(text(QString::fromLatin1(blank)), QString()) << blank;
    EXPECT_EQ(layout(QStringLiteral("lblIn")), QString());
    EXPECT_EQ(layout(QStringLiteral("lblPar9")), QString());

    // Back to all rounds: the whole card again, no score of this year's set left over.
    yearBox()->click();
    EXPECT_EQ(text("lblScore", 0), QStringLiteral("4"));
    EXPECT_EQ(scoreColour(0), QColor(255, 255, 0));
    EXPECT_EQ(text("lblPar", 9), QStringLiteral("4"));
    EXPECT_EQ(text("lblTotal"), QStringLiteral("72"));

    // Tees without a round this year: the switch is off and cannot be used.
    yearBox()->click();
    addDetailedRound(kCourse, kRed, QDate(2023, 4, 1), parPlus(0, 10, 18));
    ASSERT_TRUE(show(kCourse, kRed));
    EXPECT_FALSE(yearBox()->isChecked());
    EXPECT_FALSE(yearBox()->isEnabled());
    // Only the back nine has a round on Red, so In is 36 while Out and the front pars stay blank.
    EXPECT_EQ(text("lblIn"), QStringLiteral("36"));
    EXPECT_EQ(text("lblOut"), QString());
    EXPECT_EQ(text("lblPar", 0), QString());
    EXPECT_EQ(text("lblNumRounds"), QStringLiteral("1 Round Played"));
}

TEST_F(UltimateScoreView, TeesWithoutHoleDataShowOnlyTheirParTotals)
{
    // Ash Valley's White tees have no hole rows; the update sets their front-nine par in CourseLog
    // alone.
    CourseCard::store(QStringLiteral("Ash Valley"), QStringLiteral("White"), 0);
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("UPDATE CourseLog SET ParOut = 35 WHERE CourseName = 'Ash Valley'"));
    addDetailedRound(QStringLiteral("Ash Valley"), QStringLiteral("White"), QDate(2024, 5, 1), parPlus(0));
    Boxes::answer(Answer::OK);
    ASSERT_TRUE(show(QStringLiteral("Ash Valley"), QStringLiteral("White")));
    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("Course details for the White tees at Ash Valley are incomplete.  Unable to display an "
                                "ultimate scorecard.  Please select Edit Course off the menu to enter course details."),
         .icon = MsgBox::Icon::Information}));
    // The par sum comes from CourseLog even without hole rows, while the scores and round count
    // stay blank.
    EXPECT_EQ(text("lblParOut"), QStringLiteral("35"));
    EXPECT_EQ(text("lblScore", 0), QString());
    EXPECT_EQ(text("lblNumRounds"), QString());
}

TEST_F(UltimateScoreView, ViewCommandMenusAndRefreshAfterASave)
{
    addDetailedRound(kCourse, kBlue, QDate(2024, 5, 1), parPlus(1));
    Views::ShowScoreLog();
    // Setting the score log's menu state enables the view item.
    basLogGlobals::SetMenuState(QStringLiteral("frmScoreLog"));
    EXPECT_TRUE(item("mnuViewUltimateScorecard")->isEnabled());

    // From the score log: its current round's course and tees.
    Commands::run(QStringLiteral("mnuSLViewUltimateScorecard"));
    TestSupport::flushDeletes();
    ASSERT_NE(view(), nullptr);
    EXPECT_TRUE(checked("mnuViewUltimateScorecard"));
    EXPECT_FALSE(checked("mnuViewScoreLog"));
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmScoreLog")));
    EXPECT_EQ(combo("cboTees")->currentText(), kBlue);
    view()->activate();
    // The print items follow the active view: the ultimate-card print is on and the score-details
    // print is off.
    EXPECT_TRUE(item("mnuPrintUltimateScorecard")->isEnabled());
    EXPECT_FALSE(item("mnuPrintScoreDetails")->isEnabled());

    // Again while it is the current view: nothing changes.
    Commands::run(QStringLiteral("mnuViewUltimateScorecard"));
    EXPECT_TRUE(checked("mnuViewUltimateScorecard"));
    EXPECT_EQ(Windows::open().size(), 1);

    // A round saved meanwhile is on the card after the refresh.
    auto better = parPlus(1);
    // better[18] is hole 18, shown in lblScore17.
    better[18] = 2;
    addDetailedRound(kCourse, kBlue, QDate(2024, 7, 1), better);
    // A round on another course adds a second entry to the course list.
    addDetailedRound(QStringLiteral("Ash Valley"), kBlue, QDate(2024, 7, 2), parPlus(0));
    // ShowCurrentView refreshes the open view: the new best on hole 18 and the round count appear,
    // the list gains the new course, and the chosen course is kept.
    Views::ShowCurrentView();
    EXPECT_EQ(text("lblScore", 17), QStringLiteral("2"));
    EXPECT_EQ(text("lblNumRounds"), QStringLiteral("2 Rounds Played"));
    EXPECT_EQ(combo("dbcboCourses")->count(), 2);
    EXPECT_EQ(combo("dbcboCourses")->currentText(), kCourse);

    // Closed meanwhile with its mark kept (as New Golfer closes every window),
    // the view comes back with its lists filled.
    Windows::close(kView);
    TestSupport::flushDeletes();
    // The window is gone but the item is checked, so ShowCurrentView reopens the view with its
    // lists filled and nothing chosen.
    Views::CheckView(QStringLiteral("mnuViewUltimateScorecard"));
    Views::ShowCurrentView();
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(combo("dbcboCourses")->count(), 2);
    EXPECT_EQ(combo("dbcboCourses")->currentText(), QString());
}

// Opened from the score log, the card shows once the log has closed: shown
// maximised over the open log, it made the log lay itself out again at its
// restored size first (thousands of rounds) for nothing.
TEST_F(UltimateScoreView, TheViewsItReplacesCloseBeforeItShows)
{
    addDetailedRound(kCourse, kBlue, QDate(2024, 5, 1), parPlus(1));
    Views::ShowScoreLog();
    ASSERT_TRUE(Windows::isOpen(QStringLiteral("frmScoreLog")));
    // An application-wide filter counts Show events for the view and records whether the score log
    // was open at any of them.
    struct LogAtShow : QObject {
        int shows = 0;
        bool logOpen = false;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show && watched->objectName() == kView) {
                ++shows;
                logOpen = logOpen || Windows::isOpen(QStringLiteral("frmScoreLog"));
            }
            return QObject::eventFilter(watched, event);
        }
    } atShow;
    qApp->installEventFilter(&atShow);
    Commands::run(QStringLiteral("mnuSLViewUltimateScorecard"));
    // The filter is removed right after the command so later events are not counted.
    qApp->removeEventFilter(&atShow);
    TestSupport::flushDeletes();
    ASSERT_NE(view(), nullptr);
    EXPECT_GE(atShow.shows, 1);
    EXPECT_FALSE(atShow.logOpen);
    // One round at par plus 1 on each hole gives 72 + 18 = 90.
    EXPECT_EQ(text("lblTotal"), QStringLiteral("90"));
}

TEST_F(UltimateScoreView, ARoundWithoutDetailsLeavesTheViewsAsTheyWere)
{
    addDetailedRound(kCourse, kBlue, QDate(2024, 5, 1), parPlus(0));
    ScoreTestData::Round plain;
    plain.course = QStringLiteral("Ash Valley");
    plain.date = QDate(2024, 7, 1);
    ScoreTestData::addRound(plain);
    Views::ShowScoreLog();
    // The log's selection for the card command is the plain round's course, which has no detailed
    // rounds.
    ASSERT_EQ(Views::SelectedCourseAndTees(Views::CourseCommand::UltimateScorecard).course,
              QStringLiteral("Ash Valley"));

    Boxes::answer(Answer::OK);
    // trigger() marks the item as a click would, so the test can see the mark restored after the
    // refusal.
    item("mnuViewUltimateScorecard")->trigger(); // a click marks the item before the command runs
    TestSupport::flushDeletes();
    EXPECT_EQ(Boxes::texts(),
              QStringList{QStringLiteral("You have not entered any scores with details on the selected course.")});
    // The refusal puts the check back on the score log, leaves the log open and keeps the card
    // closed.
    EXPECT_FALSE(checked("mnuViewUltimateScorecard"));
    EXPECT_TRUE(checked("mnuViewScoreLog"));
    EXPECT_TRUE(Windows::isOpen(QStringLiteral("frmScoreLog")));
    EXPECT_FALSE(Windows::isOpen(kView));
}

// The printed card draws every text as the screen shows it: a stored
// direction control prints as the replacement mark.
TEST_F(UltimateScoreView, ADirectionControlInANameCannotTurnThePrintedCardAround)
{
    const QString course = QStringLiteral("Harbour \u202ETown");
    const QString tees = QStringLiteral("Gold \u202ETees");
    // Both names carry U+202E, the right-to-left override, and are stored with 18 hole rows.
    CourseCard::store(course, tees, 18);
    addDetailedRound(course, tees, QDate(2024, 5, 1), parPlus(0));
    ASSERT_TRUE(show(course, tees));

    QTemporaryDir dir;
    const QString pdf = PrintTestSupport::printToPdf(dir, QStringLiteral("override.pdf"));
    Commands::run(QStringLiteral("mnuPrintUltimateScorecard"));
    // The extracted text is simplified so the patterns can rely on single spaces.
    const QString flat = PrintTestSupport::pdfText(pdf).simplified();
    EXPECT_TRUE(flat.contains(QRegularExpression(QStringLiteral("Course: Harbour \\S?Town")))) << flat.toStdString();
    EXPECT_TRUE(flat.contains(QRegularExpression(QStringLiteral("Tees: Gold \\S?Tees")))) << flat.toStdString();
    // A reversed spelling would mean the override had turned the rest of the name around.
    EXPECT_FALSE(flat.contains(QLatin1String("nwoT")));
    EXPECT_FALSE(flat.contains(QLatin1String("seeT")));
}

TEST_F(UltimateScoreView, PrintsTheCardOrSaysThereIsNoPrinter)
{
    addDetailedRound(kCourse, kBlue, QDate(2024, 5, 1), parPlus(0));
    ASSERT_TRUE(show(kCourse, kBlue));

    Boxes::answer(Answer::OK);
    // Before printToPdf sets a printer, the print command shows the no-printer box.
    Commands::run(QStringLiteral("mnuPrintUltimateScorecard"));
    ASSERT_TRUE(TestSupport::ShowedOneBox(PrintTestSupport::kNoPrinterBox));

    QTemporaryDir dir;
    const QString pdf = PrintTestSupport::printToPdf(dir, QStringLiteral("ultimate.pdf"));
    Commands::run(QStringLiteral("mnuPrintUltimateScorecard"));
    const QString pageText = PrintTestSupport::pdfText(pdf);
    EXPECT_EQ(PrintTestSupport::pdfPages(pageText).size(), 1);
    const QString flat = pageText.simplified();
    // The page must carry the captions, names, round count, one nine's Score row with its sum, and
    // the footer line.
    for (const QString& s :
         {QStringLiteral("Ultimate Scorecard"), QStringLiteral("Golfer: Ann Palmer"),
          QStringLiteral("Current Handicap:"), QStringLiteral("Tees: Blue"), QStringLiteral("Front Nine"),
          QStringLiteral("Back Nine"), QStringLiteral("1 Round Played"), QStringLiteral("Course: Harbour Town"),
          QStringLiteral("Score 4 4 3 5 4 4 3 5 4 36"), Format::footerLine().simplified()})
        EXPECT_TRUE(flat.contains(s)) << s.toStdString() << "\n" << pageText.toStdString();
}

TEST_F(UltimateScoreView, LongCourseAndTeesNamesShowWholeOnASmallScreen)
{
    const QString course = QStringLiteral("The Royal and Ancient Golf Club of Pine Hollow Ridge");
    const QString tees = QStringLiteral("Championship Black and Gold");
    CourseCard::store(course, tees, 18);
    addDetailedRound(course, tees, QDate(2024, 5, 1), parPlus(0));
    addDetailedRound(kCourse, kBlue, QDate(2024, 5, 2), parPlus(0));
    // The main window filling a 1024 x 600 screen, the view maximised in it.
    main->resize(1024, 600);
    ASSERT_TRUE(show(course, tees));
    QApplication::processEvents();
    // Each list's entries must show in full, and below, each control must lie inside the view.
    LookSupport::expectEntriesWhole(combo("dbcboCourses"));
    LookSupport::expectEntriesWhole(combo("cboTees"));
    LookSupport::expectWithinWindow(combo("dbcboCourses"), view());
    LookSupport::expectWithinWindow(combo("cboTees"), view());
    LookSupport::expectWithinWindow(yearBox(), view());
}
