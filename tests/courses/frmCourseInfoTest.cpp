/*
 * Tests the course information view inside a main window fixture. show opens or reuses the window
 * and asks it for a course and tees, text reads a label, panel is the main window's ScoreDetails
 * status panel, and combo finds a list. Names match regardless of case, and figures come from the
 * chosen tees. The way back to Score Details shows only when the view is opened from there and
 * goes when other tees are chosen. Later tests cover re-reading on activation, courses whose rows
 * vanish, an empty database and a course stored without a name.
 */
#include "courses/ui/frmCourseInfo.h"

#include "app/MDIForm1.h"
#include "courses/CourseFixtures.h"
#include "support/MainWindowFixture.h"
#include "support/ShownBox.h"
#include "ui/Windows.h"

#include <QComboBox>
#include <QLabel>

using namespace CourseCard;
using MsgBox::Answer;
using TestSupport::flushDeletes;

namespace {

class CourseInfoTest : public TestSupport::MainWindowFixture {
protected:
    frmCourseInfo* show(const QString& course, const QString& tees, bool fromScoreDetails)
    {
        auto* w = Windows::get<frmCourseInfo>(QStringLiteral("frmCourseInfo"));
        w->ShowCourseInfo(course, tees, fromScoreDetails);
        return w;
    }

    static QString text(QWidget* w, const QString& name)
    {
        auto* l = w->findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name.toStdString();
        return l ? l->text() : QString();
    }

    QLabel* panel() const { return m_main->panel(QStringLiteral("ScoreDetails")); }

    static QComboBox* combo(QWidget* w, const char* name) { return w->findChild<QComboBox*>(QLatin1String(name)); }
};

} // namespace

TEST_F(CourseInfoTest, ShowsTheFiguresOfTheTeesAskedForWithTheWayBackToTheRound)
{
    // White is stored with nine holes; the checks below expect its front rating, front slope and
    // holes 10-18 to show blank.
    store(QStringLiteral("Harbour Town"), QStringLiteral("Black"), 18, 75.0, 144, 37.6, 142);
    store(QStringLiteral("Harbour Town"), QStringLiteral("White"), 9, 0.5, 113, 0, 0);

    // A lower-case course and upper-case tees still select the stored spellings.
    auto* w = show(QStringLiteral("harbour town"), QStringLiteral("WHITE"), true);
    EXPECT_EQ(combo(w, "dbcboCourses")->currentText(), QStringLiteral("Harbour Town"));
    EXPECT_EQ(combo(w, "cboTees")->currentText(), QStringLiteral("White"));
    // Opened from Score Details, the status panel offers the way back, raised like a button.
    EXPECT_EQ(panel()->text(), QStringLiteral("Score Details"));
    EXPECT_EQ(panel()->toolTip(), QStringLiteral("Returns to the Score Details screen"));
    EXPECT_EQ(panel()->frameShadow(), QFrame::Raised);

    // Ratings "###.0", the rest plain; 0 or no value shows nothing; holes 10-18 empty.
    EXPECT_EQ(text(w, QStringLiteral("lblOverallRating")), QStringLiteral(".5"));
    EXPECT_EQ(text(w, QStringLiteral("lblOverallSlope")), QStringLiteral("113"));
    EXPECT_EQ(text(w, QStringLiteral("lblFrontRating")), QString());
    EXPECT_EQ(text(w, QStringLiteral("lblFrontSlope")), QString());
    EXPECT_EQ(text(w, QStringLiteral("lblBackRating")), QString());
    EXPECT_EQ(text(w, QStringLiteral("lblParOut")), QStringLiteral("36"));
    EXPECT_EQ(text(w, QStringLiteral("lblParIn")), QString());
    EXPECT_EQ(text(w, QStringLiteral("lblTotalPar")), QStringLiteral("36"));
    // Yards out is the sum of the first nine stored yards.
    EXPECT_EQ(text(w, QStringLiteral("lblYardsOut")), QString::number(sum(kYards, 0, 9)));
    EXPECT_EQ(text(w, QStringLiteral("lblPar3")), QStringLiteral("5"));
    EXPECT_EQ(text(w, QStringLiteral("lblYards8")), QStringLiteral("420"));
    EXPECT_EQ(text(w, QStringLiteral("lblHdcp2")), QStringLiteral("9"));
    EXPECT_EQ(text(w, QStringLiteral("lblPar9")), QString());

    // Another tees: its figures, and the way back is gone for good.
    combo(w, "cboTees")->setCurrentIndex(combo(w, "cboTees")->findText(QStringLiteral("Black")));
    // Black's figures replace White's, and the Score Details panel is emptied.
    EXPECT_EQ(text(w, QStringLiteral("lblOverallRating")), QStringLiteral("75.0"));
    EXPECT_EQ(text(w, QStringLiteral("lblFrontRating")), QStringLiteral("37.6"));
    EXPECT_EQ(text(w, QStringLiteral("lblFrontSlope")), QStringLiteral("142"));
    EXPECT_EQ(text(w, QStringLiteral("lblParIn")), QStringLiteral("36"));
    EXPECT_EQ(text(w, QStringLiteral("lblTotalYards")), QString::number(sum(kYards, 0, 18)));
    EXPECT_EQ(text(w, QStringLiteral("lblHdcp17")), QStringLiteral("14"));
    EXPECT_EQ(panel()->text(), QString());
    EXPECT_EQ(panel()->toolTip(), QString());
    // Choosing White again does not bring the way back.
    combo(w, "cboTees")->setCurrentIndex(combo(w, "cboTees")->findText(QStringLiteral("White")));
    EXPECT_EQ(panel()->text(), QString());

    // Opened from the score log the panel is cleared whatever it showed.
    frmCourseInfo::setBackToDetailsPanel(true);
    show(QStringLiteral("Harbour Town"), QString(), false);
    EXPECT_EQ(panel()->text(), QString());
    EXPECT_EQ(combo(w, "cboTees")->currentText(), QStringLiteral("Black")) << "the course's first tees";
}

// Other tees take the way back away by its state: what the panel reads plays no part.
TEST_F(CourseInfoTest, OtherTeesClearTheWayBackWhateverThePanelReads)
{
    store(QStringLiteral("Harbour Town"), QStringLiteral("Black"), 18);
    store(QStringLiteral("Harbour Town"), QStringLiteral("White"), 18);
    auto* w = show(QStringLiteral("Harbour Town"), QStringLiteral("White"), true);
    ASSERT_TRUE(m_main->backLinkShown());
    // The panel text is emptied by hand, yet choosing other tees still clears the back link, its
    // bevel and its tooltip.
    m_main->setPanelText(QStringLiteral("ScoreDetails"), QString());
    combo(w, "cboTees")->setCurrentIndex(combo(w, "cboTees")->findText(QStringLiteral("Black")));
    EXPECT_FALSE(m_main->backLinkShown());
    EXPECT_EQ(m_main->panelBevel(QStringLiteral("ScoreDetails")), MDIForm1::PanelBevel::None);
    EXPECT_EQ(panel()->toolTip(), QString());
}

TEST_F(CourseInfoTest, ActivationRereadsTheFiguresAndAnotherCourseClearsThem)
{
    store(QStringLiteral("Alpha"), QStringLiteral("Blue"), 18);
    store(QStringLiteral("Beta"), QStringLiteral("Red"), 18, 68.9, 120);
    auto* w = show(QStringLiteral("Alpha"), QStringLiteral("Blue"), false);
    EXPECT_EQ(text(w, QStringLiteral("lblOverallRating")), QStringLiteral("72.4"));

    // The stored row changes behind the view; activation alone must show the new rating.
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("UPDATE CourseLog SET OverallRating = 71.9 WHERE CourseName = 'Alpha'"));
    w->activate();
    EXPECT_EQ(text(w, QStringLiteral("lblOverallRating")), QStringLiteral("71.9"));

    // With the course's rows gone from both tables, activation blanks the figures.
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("DELETE FROM CourseLog WHERE CourseName = 'Alpha'"));
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("DELETE FROM CourseDetails WHERE CourseName = 'Alpha'"));
    w->activate();
    EXPECT_EQ(text(w, QStringLiteral("lblOverallRating")), QString());
    EXPECT_EQ(text(w, QStringLiteral("lblPar0")), QString());

    // A course whose rows went away: the message, and no figures of the course shown before.
    w->RefreshCourses();
    EXPECT_EQ(combo(w, "dbcboCourses")->count(), 1);
    combo(w, "dbcboCourses")->setCurrentIndex(0);
    EXPECT_EQ(text(w, QStringLiteral("lblOverallRating")), QStringLiteral("68.9"));
    // Gamma is stored with no holes, so it still appears in the course list.
    store(QStringLiteral("Gamma"), QStringLiteral("Gold"), 0);
    w->RefreshCourses();
    EXPECT_EQ(combo(w, "dbcboCourses")->currentText(), QStringLiteral("Beta")) << "refreshing keeps the course shown";
    // Gamma's CourseLog row goes while the list still offers it. Choosing it shows the message,
    // answered OK in advance, and leaves no figures and no tees.
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("DELETE FROM CourseLog WHERE CourseName = 'Gamma'"));
    TestSupport::Boxes::answer(Answer::OK);
    combo(w, "dbcboCourses")->setCurrentIndex(combo(w, "dbcboCourses")->findText(QStringLiteral("Gamma")));
    EXPECT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("Course data is not available."), .title = QStringLiteral("Course Information")}));
    EXPECT_EQ(text(w, QStringLiteral("lblOverallRating")), QString());
    EXPECT_EQ(text(w, QStringLiteral("lblPar0")), QString());
    EXPECT_EQ(combo(w, "cboTees")->count(), 0);
}

TEST_F(CourseInfoTest, NoCourseClosesTheViewAndAnEmptyCourseShowsNothing)
{
    // The box's answer is set before the call that shows it.
    TestSupport::Boxes::answer(Answer::OK);
    show(QStringLiteral("Anything"), QString(), false);
    EXPECT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("There are no course statistics in the database.  Please select New Course from the "
                                "File menu to enter course statistics."),
         .icon = MsgBox::Icon::Critical}));
    // With no course in the database the view does not stay open.
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmCourseInfo")));
    flushDeletes();

    store(QStringLiteral("Alpha"), QStringLiteral("Blue"), 18);
    // Empty names open the view with no course chosen and nothing shown.
    auto* w = show(QString(), QString(), false);
    EXPECT_TRUE(Windows::isOpen(QStringLiteral("frmCourseInfo")));
    EXPECT_EQ(combo(w, "dbcboCourses")->currentText(), QString());
    EXPECT_EQ(combo(w, "cboTees")->count(), 0);
    EXPECT_EQ(text(w, QStringLiteral("lblOverallRating")), QString());
}

TEST_F(CourseInfoTest, ACourseStoredWithoutANameShowsItsFigures)
{
    // A course stored with an empty name is listed as an empty entry and can be chosen like any
    // other.
    store(QString(), QStringLiteral("Blue"), 9, 70.1, 121);
    store(QStringLiteral("Alpha"), QStringLiteral("Blue"), 18);
    auto* w = show(QString(), QString(), false);
    auto* courses = combo(w, "dbcboCourses");
    courses->setCurrentIndex(courses->findText(QString()));
    EXPECT_EQ(combo(w, "cboTees")->currentText(), QStringLiteral("Blue"));
    EXPECT_EQ(text(w, QStringLiteral("lblOverallRating")), QStringLiteral("70.1"));
    EXPECT_EQ(text(w, QStringLiteral("lblPar0")), QStringLiteral("4"));
}
