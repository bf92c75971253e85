/*
 * Tests the Print Scorecard dialog. open() fetches the dialog through Windows::get and calls
 * PrintScorecard with a course and tees. Tests store course cards with a set number of hole rows
 * and check which options and lists are enabled. They then change the lists and click Print, with
 * output sent to a PDF file whose extracted text is checked. The dialog closes after Print or
 * Escape, so tests call flushDeletes before asking whether it is still open.
 */
#include "reports/ui/frmPrintScorecard.h"

#include "app/MDIForm1.h"
#include "common/Format.h"
#include "courses/CourseFixtures.h"
#include "scores/PrintTestSupport.h"
#include "scores/ScoreTestData.h"
#include "support/ShownBox.h"
#include "ui/Windows.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using MsgBox::Answer;
using TestSupport::Boxes;

namespace {

class PrintScorecardTest : public ScoreTestData::MainWindowTest {
protected:
    // Empty course and tees are the defaults, for opening without a choice.
    frmPrintScorecard* open(const QString& course = {}, const QString& tees = {})
    {
        auto* d = Windows::get<frmPrintScorecard>(QStringLiteral("frmPrintScorecard"));
        d->PrintScorecard(course, tees);
        return d;
    }
    template <class T>
    static T* control(QWidget* w, const char* name)
    {
        // A missing control is reported as a failure with its name, and the null pointer is still
        // returned.
        auto* c = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static bool dialogOpen() { return Windows::isOpen(QStringLiteral("frmPrintScorecard")); }
};

} // namespace

TEST_F(PrintScorecardTest, WithoutHoleDataOnlyTheGenericCardIsOffered)
{
    // The last argument 0 stores these tees with no hole rows, so no course on record can print
    // its own card.
    CourseCard::store(QStringLiteral("Harbour Town"), QStringLiteral("Blue"), 0);
    auto* d = open(QStringLiteral("Harbour Town"), QStringLiteral("Blue"));
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Print Scorecard"));
    EXPECT_FALSE(control<QRadioButton>(d, "optSelectedCourse")->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(d, "optGenericCourse")->isChecked());
    EXPECT_FALSE(control<QComboBox>(d, "dbcboCourses")->isEnabled());
    EXPECT_FALSE(control<QComboBox>(d, "cboTees")->isEnabled());
    EXPECT_TRUE(control<QPushButton>(d, "cmdPrint")->isEnabled());
    EXPECT_EQ(
        control<QLabel>(d, "lblInstructions")->text(),
        QStringLiteral("To print a scorecard for a specific course, choose the Selected Course option and specify "
                       "the course name and tees. Choose the Generic Course option to print a blank scorecard."));

    // The blank card: captions, grid and footer, nothing of a course.
    QTemporaryDir dir;
    const QString pdf = PrintTestSupport::printToPdf(dir, QStringLiteral("generic.pdf"));
    // Clicking Print prints and closes the dialog; flushDeletes runs the pending deletion before
    // the check.
    control<QPushButton>(d, "cmdPrint")->click();
    TestSupport::flushDeletes();
    EXPECT_FALSE(dialogOpen());
    const QString text = PrintTestSupport::pdfText(pdf);
    EXPECT_EQ(PrintTestSupport::pdfPages(text).size(), 1);
    for (const char* caption : {"Course:", "Tees:", "Golfer:", "Date:", "Scorer:", "Attest:", "Front Rating/Slope:",
                                "Back Rating/Slope:", "Overall Rating/Slope:", "Distance", "Handicap", "Att. Saves",
                                "Lost Balls", "Hole", "Out", "Tot", "Hcp", "Net"})
        EXPECT_TRUE(text.contains(QLatin1String(caption))) << caption;
    // pdftotext closes up the footer's double blanks.
    EXPECT_TRUE(text.simplified().contains(Format::footerLine().simplified()));
    // The blank card has no par 3s, so no N/A appears in its Fairway row.
    EXPECT_FALSE(text.contains(QLatin1String("N/A")));
    EXPECT_FALSE(text.contains(QLatin1String("Harbour")));

    // Esc closes it like Cancel.
    d = open();
    // Escape is sent to the reopened dialog, which must then close.
    QTest::keyClick(d, Qt::Key_Escape);
    TestSupport::flushDeletes();
    EXPECT_FALSE(dialogOpen());
}

TEST_F(PrintScorecardTest, OpensOnTheCourseAndTeesGivenAndPrintsTheirCard)
{
    // Blue gets 18 hole rows and two rating and slope pairs, checked in the print below. White
    // gets 18 rows, and Ash Valley's Red tees get 9.
    CourseCard::store(QStringLiteral("Harbour Town"), QStringLiteral("Blue"), 18, 71.5, 125, 36.0, 113);
    CourseCard::store(QStringLiteral("Harbour Town"), QStringLiteral("White"), 18);
    CourseCard::store(QStringLiteral("Ash Valley"), QStringLiteral("Red"), 9);

    // Empty course or tees: Selected, nothing chosen, Print off until both are.
    auto* d = open(QStringLiteral("Harbour Town"), QString());
    auto* courses = control<QComboBox>(d, "dbcboCourses");
    auto* tees = control<QComboBox>(d, "cboTees");
    auto* print = control<QPushButton>(d, "cmdPrint");
    EXPECT_TRUE(control<QRadioButton>(d, "optSelectedCourse")->isChecked());
    EXPECT_EQ(courses->currentText(), QString());
    EXPECT_EQ(courses->count(), 2);
    EXPECT_FALSE(print->isEnabled());
    // The first course in the list is the one with Red tees; choosing it fills the tees and
    // enables Print.
    courses->setCurrentIndex(0);
    EXPECT_EQ(tees->currentText(), QStringLiteral("Red"));
    EXPECT_TRUE(print->isEnabled());

    // The choice of the active view, letter case as typed elsewhere.
    d = open(QStringLiteral("harbour town"), QStringLiteral("white"));
    EXPECT_EQ(courses->currentText(), QStringLiteral("Harbour Town"));
    EXPECT_EQ(tees->currentText(), QStringLiteral("White"));
    tees->setCurrentIndex(tees->findText(QStringLiteral("Blue")));
    EXPECT_TRUE(print->isEnabled());

    QTemporaryDir dir;
    const QString pdf = PrintTestSupport::printToPdf(dir, QStringLiteral("card.pdf"));
    print->click();
    TestSupport::flushDeletes();
    EXPECT_FALSE(dialogOpen());
    const QString text = PrintTestSupport::pdfText(pdf);
    EXPECT_EQ(PrintTestSupport::pdfPages(text).size(), 1);
    EXPECT_TRUE(text.contains(QLatin1String("Harbour Town")));
    EXPECT_TRUE(text.contains(QLatin1String("71.5 / 125")));
    // 36.0 prints as 36, without a decimal part.
    EXPECT_TRUE(text.contains(QLatin1String("36 / 113")));
    // Four par 3s, each with "N/A" in the Fairway row.
    EXPECT_EQ(text.count(QLatin1String("N/A")), 4);
    // The first two holes' yardages appear side by side in the distance row, and the 18-hole sum
    // appears elsewhere on the card.
    const QString yards = QStringLiteral("%1 %2").arg(CourseCard::kYards[0]).arg(CourseCard::kYards[1]);
    EXPECT_TRUE(text.simplified().contains(yards)) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::number(CourseCard::sum(CourseCard::kYards, 0, 18))));
    // pdftotext closes up the footer's double blanks.
    EXPECT_TRUE(text.simplified().contains(Format::footerLine().simplified()));
}

TEST_F(PrintScorecardTest, TeesWithoutHoleDataAreRefusedAndNothingIsPrinted)
{
    CourseCard::store(QStringLiteral("Harbour Town"), QStringLiteral("Blue"), 18);
    // Red has no hole rows while Blue has 18.
    CourseCard::store(QStringLiteral("Harbour Town"), QStringLiteral("Red"), 0);

    // Given tees without hole rows: the generic card is offered.
    auto* d = open(QStringLiteral("Harbour Town"), QStringLiteral("Red"));
    EXPECT_TRUE(control<QRadioButton>(d, "optGenericCourse")->isChecked());
    // Selected stays enabled because the course has other tees with hole data.
    EXPECT_TRUE(control<QRadioButton>(d, "optSelectedCourse")->isEnabled());

    // Chosen by hand they can be, and Print then says why it prints nothing.
    control<QRadioButton>(d, "optSelectedCourse")->click();
    EXPECT_TRUE(control<QComboBox>(d, "dbcboCourses")->isEnabled());
    control<QComboBox>(d, "dbcboCourses")->setCurrentIndex(0);
    auto* tees = control<QComboBox>(d, "cboTees");
    tees->setCurrentIndex(tees->findText(QStringLiteral("Red")));
    QTemporaryDir dir;
    const QString pdf = PrintTestSupport::printToPdf(dir, QStringLiteral("none.pdf"));
    Boxes::answer(Answer::OK);
    control<QPushButton>(d, "cmdPrint")->click();
    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("Course details for the Red tees at Harbour Town are incomplete.  Unable to print a "
                                "scorecard for this course.  Please select Edit Course off the menu to enter course "
                                "details."),
         .icon = MsgBox::Icon::Information,
         .title = QStringLiteral("Print Scorecard")}));
    TestSupport::flushDeletes();
    EXPECT_FALSE(dialogOpen());
    // No PDF file exists, so no print job was started.
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(PrintScorecardTest, ACourseWithoutTeesSaysSoAndPrintingWithoutPrinterIsReported)
{
    CourseCard::store(QStringLiteral("Harbour Town"), QStringLiteral("Blue"), 18);
    // Hole rows left behind by tees whose CourseLog row is gone.
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("INSERT INTO CourseDetails (CourseName, Tees, Hole, PAR) VALUES "
                                        "('Lost Links', 'Blue', 1, 4)"));
    auto* d = open();
    Boxes::answer(Answer::OK);
    auto* courses = control<QComboBox>(d, "dbcboCourses");
    courses->setCurrentIndex(courses->findText(QStringLiteral("Lost Links")));
    // Choosing it shows the critical box, leaves Print off and keeps the dialog open.
    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("Course data is not available."), .icon = MsgBox::Icon::Critical}));
    EXPECT_FALSE(control<QPushButton>(d, "cmdPrint")->isEnabled());
    EXPECT_TRUE(dialogOpen());

    // No printer at all: the common error report, and the dialog closes.
    control<QRadioButton>(d, "optGenericCourse")->click();
    Boxes::answer(Answer::OK);
    control<QPushButton>(d, "cmdPrint")->click();
    // There are two boxes in all: the first from choosing the course above, the second the error
    // report for printing without a printer.
    ASSERT_EQ(Boxes::shown().size(), 2);
    EXPECT_TRUE(Boxes::shown()[1].text.startsWith(QLatin1String("Error 482: ")));
    TestSupport::flushDeletes();
    EXPECT_FALSE(dialogOpen());
}
