/*
 * Tests two calculator dialogs through their controls, as a user would. The Rating/Slope
 * Calculator estimates a rating and slope for unrated tees from a nearby rated set, and it can
 * write them into an open course entry window. The Course Handicap Calculator turns the stored
 * golfer's index and a typed slope into a course handicap. Each fixture builds and shows its
 * dialog after the database fixture is set up, and destroys it before teardown. Tests give the
 * recorded message boxes an answer before any action that should show one. Menu tests run the
 * registered command and inspect the modal dialog from a zero-delay timer, because the command
 * returns only after the dialog closes.
 */
#include "app/CalculatorCommandsUi.h"
#include "courses/ui/frmHdcpCalculator.h"
#include "courses/ui/frmNewCourse.h"
#include "courses/ui/frmRSCalculator.h"
#include "data/basLogGlobals.h"
#include "support/ShownBox.h"
#include "support/TestSupport.h"
#include "ui/Commands.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using TestSupport::Boxes;

namespace {

// Unlike a bare findChild, records a non-fatal failure naming the missing control, and still
// returns the null pointer.
template <class T>
T* child(QWidget* parent, const char* name)
{
    T* w = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Types into a box as a user would: the whole text is replaced.
void type(QWidget* dialog, const char* box, const QString& text)
{
    // Selecting everything first makes the typed keys or the Backspace replace the old text;
    // Backspace is needed for an empty text because keyClicks with an empty string sends no key at
    // all.
    auto* edit = child<QLineEdit>(dialog, box);
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
    // The result is checked because the box's key filter may refuse characters; this ASSERT ends
    // only the helper, not the test.
    ASSERT_EQ(edit->text(), text) << box;
}

// Looks for a label first and then a line edit, so one helper reads both result labels and input
// boxes; a name matching neither records a failure and gives an empty string.
QString text(QWidget* dialog, const char* name)
{
    if (auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name)))
        return label->text();
    if (auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(name)))
        return edit->text();
    ADD_FAILURE() << "no control " << name;
    return {};
}

// A stand-in for the course entry window: its two overall boxes and a nine's box.
std::unique_ptr<QWidget> openCourseWindow()
{
    auto window = std::make_unique<frmNewCourse>();
    window->setObjectName(QStringLiteral("frmNewCourse"));
    // The front nine's rating gets a value so that Accept can be shown to leave it untouched.
    window->findChild<QLineEdit*>(QStringLiteral("txtFrontRating"))->setText(QStringLiteral("35.1"));
    // A calculator created after this registration sees the course window: its Cancel caption
    // changes and Accept can become enabled.
    Windows::add(window.get());
    return window;
}

class RSCalculatorTest : public TestSupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The dialog is made before any course window exists, so tests that keep it start with the
        // Close caption, and Accept never becomes enabled.
        m_dlg = std::make_unique<frmRSCalculator>();
        m_dlg->show();
    }
    void TearDown() override
    {
        // The dialog is destroyed before the database fixture tears down.
        m_dlg.reset();
        DbTest::TearDown();
    }

    // Fills the four boxes and the gender, then presses Calculate.
    void calculate(int gender, const QString& rated, const QString& rating, const QString& slope,
                   const QString& unrated)
    {
        // The order is gender, then the four boxes, then a check that Calculate is enabled before
        // clicking, because a click on a disabled button would do nothing and the failure would
        // show only later.
        QTest::mouseClick(m_dlg->optGender(gender), Qt::LeftButton);
        type(m_dlg.get(), "txtRatedYards", rated);
        type(m_dlg.get(), "txtRating", rating);
        type(m_dlg.get(), "txtSlope", slope);
        type(m_dlg.get(), "txtUnratedYards", unrated);
        QPushButton* calc = button("cmdCalculate");
        ASSERT_TRUE(calc->isEnabled());
        QTest::mouseClick(calc, Qt::LeftButton);
    }

    QPushButton* button(const char* name) { return child<QPushButton>(m_dlg.get(), name); }

    std::unique_ptr<frmRSCalculator> m_dlg;
};

TEST_F(RSCalculatorTest, OpensWithDesignTextsAndCloseCaptionWithoutCourseWindow)
{
    EXPECT_EQ(m_dlg->windowTitle(), QStringLiteral("Rating/Slope Calculator"));
    // A freshly shown dialog holds the design defaults of 72.0 and 113.
    EXPECT_EQ(text(m_dlg.get(), "txtRating"), QStringLiteral("72.0"));
    EXPECT_EQ(text(m_dlg.get(), "txtSlope"), QStringLiteral("113"));
    EXPECT_EQ(text(m_dlg.get(), "lblRatings"),
              QStringLiteral("Enter the yardage, course rating, and slope rating for the nearest set of rated tees on "
                             "this course for your gender."));
    EXPECT_EQ(text(m_dlg.get(), "lblUnratedYards"), QStringLiteral("Enter the yardage for the unrated tees."));
    EXPECT_EQ(button("cmdCancel")->text(), QStringLiteral("Cl&ose"));
    // With no gender and empty yardages, Calculate is off, and Accept is off until an estimate
    // exists.
    EXPECT_FALSE(button("cmdCalculate")->isEnabled());
    EXPECT_FALSE(button("cmdAccept")->isEnabled());
    // The step buttons take no focus, so clicking one leaves the keyboard focus in whichever box
    // held it.
    for (const char* name : {"cmdRYardageDec", "cmdRYardageInc", "cmdRatingDec", "cmdRatingInc", "cmdSlopeDec",
                             "cmdSlopeInc", "cmdUYardageDec", "cmdUYardageInc"})
        EXPECT_EQ(button(name)->focusPolicy(), Qt::NoFocus) << name;
    EXPECT_EQ(m_dlg->optGender(0)->text(), QStringLiteral("&Male"));
    // The second option button carries the plain name "optGender".
    EXPECT_EQ(m_dlg->optGender(1)->objectName(), QStringLiteral("optGender"));

    // Calculate needs a gender and all four boxes.
    type(m_dlg.get(), "txtRatedYards", QStringLiteral("6500"));
    type(m_dlg.get(), "txtUnratedYards", QStringLiteral("6225"));
    // Two yardages plus the default rating and slope are still not enough without a gender.
    EXPECT_FALSE(button("cmdCalculate")->isEnabled());
    QTest::mouseClick(m_dlg->optGender(1), Qt::LeftButton);
    EXPECT_TRUE(button("cmdCalculate")->isEnabled());
    // Emptying any one box turns Calculate off again.
    type(m_dlg.get(), "txtSlope", QString());
    EXPECT_FALSE(button("cmdCalculate")->isEnabled());
    QTest::mouseClick(button("cmdSlopeInc"), Qt::LeftButton); // an empty slope steps to 1
    EXPECT_EQ(text(m_dlg.get(), "txtSlope"), QStringLiteral("1"));
    EXPECT_TRUE(button("cmdCalculate")->isEnabled());
}

TEST_F(RSCalculatorTest, EstimatesFromTheBandsIncludingHalvedDifferences)
{
    const struct {
        int gender;
        const char* rated;
        const char* rating;
        const char* slope;
        const char* unrated;
        const char* estRating;
        const char* estSlope;
    } cases[] = {
        {0, "6500", "72.0", "113", "6225", "70.7", "110"}, // 275 shorter: 1.3 and 3 off
        {0, "6500", "72.0", "113", "6500", "72.0", "113"}, // equal: the band holding 0
        {0, "6500", "72.0", "113", "6900", "73.8", "117"}, // 400 longer: added
        {0, "7302", "72.0", "113", "6500", "68.4", "106"}, // 802: not halved
        {0, "7303", "72.0", "113", "6500", "68.4", "105"}, // 803: 402 looked up, doubled
        {1, "6750", "72.0", "113", "5500", "65.1", "98"},  // 1250: not halved
        {1, "6751", "72.0", "113", "5500", "65.0", "99"},  // 1251: 626, doubled
        {1, "6753", "72.0", "113", "5500", "65.0", "99"},  // 1253: 626 too
        {0, "6600", "1.0", "113", "6500", ".5", "112"},    // below 1: no leading zero
        {0, "6500", "7.2.", "120", "6489", "7.1", "120"},  // read by the numeric prefix
    };
    // First case worked through: the unrated tees are 6500 - 6225 = 275 yards shorter, and that
    // band gives 1.3 and 3, so 72.0 - 1.3 = 70.7 and 113 - 3 = 110. In the case where the tees are
    // 400 yards longer, the band's 1.8 and 4 are added instead, giving 73.8 and 117.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rated) + " vs " + c.unrated);
        // Every case runs on the same dialog, so each one also shows that a new Calculate replaces
        // the earlier estimate.
        calculate(c.gender, QString::fromLatin1(c.rated), QString::fromLatin1(c.rating), QString::fromLatin1(c.slope),
                  QString::fromLatin1(c.unrated));
        // A rating below one is written without its leading zero, like the ".5" that comes from
        // 1.0 - 0.5 for a 100-yard difference.
        EXPECT_EQ(text(m_dlg.get(), "lblRating"), QString::fromLatin1(c.estRating));
        EXPECT_EQ(text(m_dlg.get(), "lblSlope"), QString::fromLatin1(c.estSlope));
        EXPECT_FALSE(button("cmdAccept")->isEnabled()); // no course entry window open
        EXPECT_TRUE(Boxes::shown().isEmpty());
    }
}

TEST_F(RSCalculatorTest, SlopeOutOfRangeWarnsAndStillComputes)
{
    Boxes::answer(MsgBox::Answer::OK);
    // A slope of 54 is one below the accepted range.
    calculate(0, QStringLiteral("6500"), QStringLiteral("72.0"), QStringLiteral("54"), QStringLiteral("6225"));
    ASSERT_TRUE(
        TestSupport::ShowedOneBox({.text = QStringLiteral("Invalid slope!  Please enter a value from 55 to 155."),
                                   .icon = MsgBox::Icon::Exclamation,
                                   .title = QStringLiteral("Rating/Slope Calculator")}));
    // After the warning, the estimate is still made from 54: the rating is the same 70.7 as with
    // slope 113, and 54 - 3 = 51.
    EXPECT_EQ(text(m_dlg.get(), "lblRating"), QStringLiteral("70.7"));
    EXPECT_EQ(text(m_dlg.get(), "lblSlope"), QStringLiteral("51"));
}

TEST_F(RSCalculatorTest, ZeroYardagesAreRefused)
{
    Boxes::answer(MsgBox::Answer::OK);
    type(m_dlg.get(), "txtRatedYards", QStringLiteral("1"));
    // Typing 1 and then stepping down is how the box gets a zero.
    QTest::mouseClick(button("cmdRYardageDec"), Qt::LeftButton);
    EXPECT_EQ(text(m_dlg.get(), "txtRatedYards"), QStringLiteral("0"));
    type(m_dlg.get(), "txtUnratedYards", QStringLiteral("6500"));
    QTest::mouseClick(m_dlg->optGender(0), Qt::LeftButton);
    // When the rated box is zero it is the only one reported.
    QTest::mouseClick(button("cmdCalculate"), Qt::LeftButton);
    EXPECT_EQ(Boxes::texts(),
              QStringList{QStringLiteral("Invalid value for rated yards.  Please enter a number greater than zero.")});

    Boxes::reset();
    Boxes::answer(MsgBox::Answer::OK);
    type(m_dlg.get(), "txtRatedYards", QStringLiteral("6500"));
    type(m_dlg.get(), "txtUnratedYards", QStringLiteral("1"));
    QTest::mouseClick(button("cmdUYardageDec"), Qt::LeftButton);
    QTest::mouseClick(button("cmdCalculate"), Qt::LeftButton);
    EXPECT_EQ(Boxes::texts(), QStringList{QStringLiteral(
                                  "Invalid value for unrated yards.  Please enter a number greater than zero.")});
    // Neither refusal produces an estimate.
    EXPECT_EQ(text(m_dlg.get(), "lblRating"), QString());
}

// A rating box that holds no digit (pasted past its key filter) is an empty
// one: Calculate shows the message an empty rating gets and no estimate. A
// rating of 0 is a number, and the estimate is made from it.
TEST_F(RSCalculatorTest, ARatingWithoutADigitIsAnEmptyOne)
{
    // The course window is opened first, and a new dialog then replaces the fixture's one, so that
    // dialog is made while the course window exists.
    auto course = openCourseWindow();
    m_dlg = std::make_unique<frmRSCalculator>();
    m_dlg->show();
    QTest::mouseClick(m_dlg->optGender(0), Qt::LeftButton);
    type(m_dlg.get(), "txtRatedYards", QStringLiteral("6600"));
    type(m_dlg.get(), "txtUnratedYards", QStringLiteral("6500"));
    for (const char* pasted : {".", "-", " ", "-.", " . "}) {
        SCOPED_TRACE(std::string("'") + pasted + "'");
        Boxes::reset();
        Boxes::answer(MsgBox::Answer::OK);
        child<QLineEdit>(m_dlg.get(), "txtRating")->setText(QLatin1String(pasted));
        // Calculate stays enabled because the box is not empty; the refusal happens only when the
        // button is pressed.
        ASSERT_TRUE(button("cmdCalculate")->isEnabled());
        QTest::mouseClick(button("cmdCalculate"), Qt::LeftButton);
        EXPECT_TRUE(TestSupport::ShowedOneBox(
            {.text = QStringLiteral("Please enter the rating for the nearest set of rated tees."),
             .icon = MsgBox::Icon::Exclamation,
             .title = QStringLiteral("Rating/Slope Calculator")}));
        EXPECT_EQ(text(m_dlg.get(), "lblRating"), QString());
        EXPECT_EQ(text(m_dlg.get(), "lblSlope"), QString());
        EXPECT_FALSE(button("cmdAccept")->isEnabled());
    }

    Boxes::reset();
    type(m_dlg.get(), "txtRating", QStringLiteral("0"));
    QTest::mouseClick(button("cmdCalculate"), Qt::LeftButton);
    EXPECT_TRUE(Boxes::shown().isEmpty());
    // Worked example: 6600 against 6500 is the 100-yard band of 0.5 and 1, so 0 - 0.5 gives "-.5"
    // and 113 - 1 gives 112.
    EXPECT_EQ(text(m_dlg.get(), "lblRating"), QStringLiteral("-.5"));
    EXPECT_EQ(text(m_dlg.get(), "lblSlope"), QStringLiteral("112"));
    // With a course window open, a good estimate enables Accept.
    EXPECT_TRUE(button("cmdAccept")->isEnabled());
}

TEST_F(RSCalculatorTest, AcceptWritesTheOverallBoxesOfTheCourseWindowOnly)
{
    auto course = openCourseWindow();
    m_dlg = std::make_unique<frmRSCalculator>(); // loaded while the course window is open
    m_dlg->show();
    // The dialog was loaded while the course window was open, so its button reads Cancel instead
    // of Close.
    EXPECT_EQ(button("cmdCancel")->text(), QStringLiteral("Ca&ncel"));

    calculate(0, QStringLiteral("6500"), QStringLiteral("72.0"), QStringLiteral("113"), QStringLiteral("6225"));
    EXPECT_TRUE(button("cmdAccept")->isEnabled());
    // Any edit makes the estimate stale.
    QTest::mouseClick(button("cmdRatingDec"), Qt::LeftButton);
    EXPECT_FALSE(button("cmdAccept")->isEnabled());
    QTest::mouseClick(button("cmdCalculate"), Qt::LeftButton);
    // The step took the rating from 72.0 to 71.9, and the same 275-yard band gives 71.9 - 1.3 =
    // 70.6.
    EXPECT_EQ(text(m_dlg.get(), "lblRating"), QStringLiteral("70.6"));
    ASSERT_TRUE(button("cmdAccept")->isEnabled());

    QTest::mouseClick(button("cmdAccept"), Qt::LeftButton);
    // Accept copies the estimate into the course window's overall rating and slope, then closes
    // the dialog as accepted.
    EXPECT_EQ(course->findChild<QLineEdit*>(QStringLiteral("txtOverallRating"))->text(), QStringLiteral("70.6"));
    EXPECT_EQ(course->findChild<QLineEdit*>(QStringLiteral("txtOverallSlope"))->text(), QStringLiteral("110"));
    // The front nine's box keeps the value it had before.
    EXPECT_EQ(course->findChild<QLineEdit*>(QStringLiteral("txtFrontRating"))->text(), QStringLiteral("35.1"));
    EXPECT_FALSE(m_dlg->isVisible());
    EXPECT_EQ(m_dlg->result(), QDialog::Accepted);
}

TEST_F(RSCalculatorTest, NoBandClosesTheDialog)
{
    Boxes::answer(MsgBox::Answer::OK);
    // 1700 yards: halved to 850, beyond the men's bands.
    calculate(0, QStringLiteral("8200"), QStringLiteral("72.0"), QStringLiteral("113"), QStringLiteral("6500"));
    ASSERT_TRUE(
        TestSupport::ShowedOneBox({.text = QStringLiteral("Unable to calculate the rating and slope for these tees."),
                                   .icon = MsgBox::Icon::Critical,
                                   .title = QStringLiteral("Rating/Slope Calculator")}));
    // When no band fits, the critical box is followed by closing the dialog as rejected.
    EXPECT_FALSE(m_dlg->isVisible());
    EXPECT_EQ(m_dlg->result(), QDialog::Rejected);
}

TEST_F(RSCalculatorTest, CalculationErrorKeepsThePreviousEstimate)
{
    calculate(0, QStringLiteral("6500"), QStringLiteral("72.0"), QStringLiteral("113"), QStringLiteral("6225"));
    ASSERT_EQ(text(m_dlg.get(), "lblRating"), QStringLiteral("70.7"));

    // A yardage the program wrote past the box's limit: the difference overflows.
    child<QLineEdit>(m_dlg.get(), "txtRatedYards")->setText(QStringLiteral("99999"));
    type(m_dlg.get(), "txtUnratedYards", QStringLiteral("1"));
    Boxes::answer(MsgBox::Answer::OK);
    QTest::mouseClick(button("cmdCalculate"), Qt::LeftButton);
    // The bands cannot be read.
    type(m_dlg.get(), "txtRatedYards", QStringLiteral("6400"));
    // Dropping the shared connection makes the band lookup fail.
    basLogGlobals::gcnDatabase.reset();
    Boxes::answer(MsgBox::Answer::OK);
    QTest::mouseClick(button("cmdCalculate"), Qt::LeftButton);

    // Both failures show the same box, and it carries the program's title rather than the
    // dialog's.
    ASSERT_EQ(Boxes::shown().size(), 2);
    for (const auto& box : Boxes::shown()) {
        EXPECT_TRUE(TestSupport::BoxIs(box, {.text = QStringLiteral("Calculation error."),
                                             .icon = MsgBox::Icon::Exclamation,
                                             .title = MsgBox::programTitle()}));
    }
    EXPECT_TRUE(m_dlg->isVisible());
    // Unlike the no-band case, the dialog stays open and keeps the 70.7 and 110 from before the
    // failures.
    EXPECT_EQ(text(m_dlg.get(), "lblRating"), QStringLiteral("70.7"));
    EXPECT_EQ(text(m_dlg.get(), "lblSlope"), QStringLiteral("110"));
}

TEST_F(RSCalculatorTest, ClearAndShowingResetTheirParts)
{
    // The women's option is used here, so showing the dialog again must clear the second option
    // button too.
    calculate(1, QStringLiteral("6500"), QStringLiteral("71.5"), QStringLiteral("120"), QStringLiteral("6225"));
    ASSERT_FALSE(text(m_dlg.get(), "lblRating").isEmpty());

    // Showing again: yardages, gender and estimate go, rating and slope stay.
    m_dlg->hide();
    m_dlg->show();
    EXPECT_EQ(text(m_dlg.get(), "txtRatedYards"), QString());
    EXPECT_EQ(text(m_dlg.get(), "txtUnratedYards"), QString());
    EXPECT_EQ(text(m_dlg.get(), "txtRating"), QStringLiteral("71.5"));
    EXPECT_EQ(text(m_dlg.get(), "txtSlope"), QStringLiteral("120"));
    EXPECT_EQ(text(m_dlg.get(), "lblRating"), QString());
    EXPECT_FALSE(m_dlg->optGender(0)->isChecked());
    EXPECT_FALSE(m_dlg->optGender(1)->isChecked());

    calculate(0, QStringLiteral("6500"), QStringLiteral("71.5"), QStringLiteral("120"), QStringLiteral("6225"));
    // Unlike showing the dialog again, Clear also puts the rating and slope back to 72.0 and 113.
    QTest::mouseClick(button("cmdClear"), Qt::LeftButton);
    EXPECT_EQ(text(m_dlg.get(), "txtRating"), QStringLiteral("72.0"));
    EXPECT_EQ(text(m_dlg.get(), "txtSlope"), QStringLiteral("113"));
    EXPECT_EQ(text(m_dlg.get(), "txtRatedYards"), QString());
    EXPECT_EQ(text(m_dlg.get(), "lblRating"), QString());
    EXPECT_EQ(text(m_dlg.get(), "lblSlope"), QString());
    EXPECT_FALSE(m_dlg->optGender(0)->isChecked());
    EXPECT_FALSE(button("cmdCalculate")->isEnabled());
    EXPECT_FALSE(button("cmdAccept")->isEnabled());
}

TEST_F(RSCalculatorTest, ToolsMenuOpensItModallyAndAfreshEachTime)
{
    // The fixture's dialog is dropped, so the only frmRSCalculator the registry can find is the
    // one the command opens.
    m_dlg.reset();
    RegisterCalculatorCommands();
    // The second pass expects 72.0 again even though the first pass changed the rating to 70.1
    // before cancelling, which shows that each command run builds a new dialog.
    for (int opening = 0; opening < 2; ++opening) {
        bool seen = false;
        QTimer::singleShot(0, [&seen] {
            auto* dlg = qobject_cast<frmRSCalculator*>(Windows::find(QStringLiteral("frmRSCalculator")));
            ASSERT_NE(dlg, nullptr);
            seen = true;
            EXPECT_TRUE(dlg->isModal());
            EXPECT_EQ(dlg->findChild<QLineEdit*>(QStringLiteral("txtRating"))->text(), QStringLiteral("72.0"));
            dlg->findChild<QLineEdit*>(QStringLiteral("txtRating"))->setText(QStringLiteral("70.1"));
            dlg->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        });
        ASSERT_TRUE(Commands::run(QStringLiteral("mnuToolsRSCalculator")));
        EXPECT_TRUE(seen);
        // Flushes deferred deletions, so a dialog removed through deleteLater is gone before the
        // registry is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmRSCalculator")));
    }
}

class HdcpCalculatorTest : public TestSupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The golfer's name is set before the dialog is built; setIndex stores its index under
        // this same name.
        basLogGlobals::gstrLastName = QStringLiteral("Doe");
        basLogGlobals::gstrFirstName = QStringLiteral("Jane");
        m_dlg = std::make_unique<frmHdcpCalculator>();
        m_dlg->show();
    }
    void TearDown() override
    {
        m_dlg.reset();
        DbTest::TearDown();
    }
    void setIndex(double index)
    {
        // Deleting every HandicapLog row before adding one row leaves exactly one index for the
        // dialog to read.
        basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM HandicapLog"));
        addGolfer(QStringLiteral("Doe"), QStringLiteral("Jane"), QStringLiteral("F"), index);
    }
    QPushButton* calc() { return child<QPushButton>(m_dlg.get(), "cmdCalculate"); }

    std::unique_ptr<frmHdcpCalculator> m_dlg;
};

TEST_F(HdcpCalculatorTest, CourseHandicapOfTheStoredIndex)
{
    EXPECT_EQ(m_dlg->windowTitle(), QStringLiteral("Course Handicap Calculator"));
    EXPECT_EQ(text(m_dlg.get(), "txtSlope"), QStringLiteral("113"));
    EXPECT_EQ(text(m_dlg.get(), "lblHandicap"), QString());
    EXPECT_TRUE(text(m_dlg.get(), "lblInstructions")
                    .startsWith(QStringLiteral("The Course Handicap Calculator will calculate your handicap on a "
                                               "specific course.  Enter the slope")));
    const struct {
        double index;
        const char* slope;
        const char* handicap;
    } cases[] = {{2.5, "113", "2"}, {3.5, "113", "4"}, {12.3, "113", "12"}, {12.3, "130", "14"}, {-1.2, "120", "-1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " at " + c.slope);
        // The dialog is not rebuilt between cases, so it must read the stored index again on each
        // Calculate.
        setIndex(c.index);
        type(m_dlg.get(), "txtSlope", QString::fromLatin1(c.slope));
        QTest::mouseClick(calc(), Qt::LeftButton);
        EXPECT_EQ(text(m_dlg.get(), "lblHandicap"), QString::fromLatin1(c.handicap));
    }
    EXPECT_TRUE(Boxes::shown().isEmpty());

    // Out of range: warned, then computed with the slope as typed.
    setIndex(12.3);
    Boxes::answer(MsgBox::Answer::OK);
    type(m_dlg.get(), "txtSlope", QStringLiteral("160"));
    // 12.3 * 160 / 113 is about 17.4, so 17.
    QTest::mouseClick(calc(), Qt::LeftButton);
    EXPECT_TRUE(
        TestSupport::ShowedOneBox({.text = QStringLiteral("Invalid slope!  Please enter a value from 55 to 155."),
                                   .title = QStringLiteral("Course Handicap Calculator")}));
    EXPECT_EQ(text(m_dlg.get(), "lblHandicap"), QStringLiteral("17"));
    // An out-of-range slope warns but does not close the dialog.
    EXPECT_TRUE(m_dlg->isVisible());
}

TEST_F(HdcpCalculatorTest, EmptySlopeDisablesCalculate)
{
    EXPECT_TRUE(calc()->isEnabled());
    type(m_dlg.get(), "txtSlope", QString());
    EXPECT_FALSE(calc()->isEnabled());
    type(m_dlg.get(), "txtSlope", QStringLiteral("9"));
    EXPECT_TRUE(calc()->isEnabled());
    // Stepping down from 9 and stepping up from 155 both leave the text unchanged.
    QTest::mouseClick(child<QPushButton>(m_dlg.get(), "cmdSlopeDec"), Qt::LeftButton);
    EXPECT_EQ(text(m_dlg.get(), "txtSlope"), QStringLiteral("9"));
    type(m_dlg.get(), "txtSlope", QStringLiteral("155"));
    QTest::mouseClick(child<QPushButton>(m_dlg.get(), "cmdSlopeInc"), Qt::LeftButton);
    EXPECT_EQ(text(m_dlg.get(), "txtSlope"), QStringLiteral("155"));
}

TEST_F(HdcpCalculatorTest, NoIndexClosesWithoutAResult)
{
    // A stored index of -1000 and a missing golfer row both count as having no index.
    for (const bool hasRow : {true, false}) {
        SCOPED_TRACE(hasRow ? "index -1000" : "no golfer row");
        // Each pass needs a new dialog, because the refusal closes the dialog.
        m_dlg = std::make_unique<frmHdcpCalculator>();
        m_dlg->show();
        basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM HandicapLog"));
        if (hasRow)
            addGolfer(QStringLiteral("Doe"), QStringLiteral("Jane"), QStringLiteral("F"), -1000);
        Boxes::reset();
        Boxes::answer(MsgBox::Answer::OK);
        QTest::mouseClick(calc(), Qt::LeftButton);
        ASSERT_TRUE(TestSupport::ShowedOneBox(
            {.text = QStringLiteral("Unable to calculate a course handicap.  You must establish a handicap before "
                                    "calculating your handicap on a specific course."),
             .icon = MsgBox::Icon::Exclamation,
             .title = QStringLiteral("Course Handicap Calculator")}));
        EXPECT_EQ(text(m_dlg.get(), "lblHandicap"), QString());
        EXPECT_FALSE(m_dlg->isVisible());
    }
}

TEST_F(HdcpCalculatorTest, OverflowIsACalculationErrorThatCloses)
{
    setIndex(36.4);
    // setText writes a slope that typing could not enter.
    child<QLineEdit>(m_dlg.get(), "txtSlope")->setText(QStringLiteral("99999999"));
    Boxes::answer(MsgBox::Answer::OK); // the range warning
    Boxes::answer(MsgBox::Answer::OK);
    QTest::mouseClick(calc(), Qt::LeftButton);
    // Two boxes appear: first the range warning for a slope above 155, then the calculation error.
    ASSERT_EQ(Boxes::shown().size(), 2);
    EXPECT_TRUE(TestSupport::BoxIs(Boxes::shown()[1],
                                   {.text = QStringLiteral("Calculation error."), .title = MsgBox::programTitle()}));
    EXPECT_EQ(text(m_dlg.get(), "lblHandicap"), QString());
    // Unlike the rating calculator's calculation error, this one closes the dialog without a
    // result.
    EXPECT_FALSE(m_dlg->isVisible());
}

TEST_F(HdcpCalculatorTest, FocusStartsOnCalculateAndTabReachesTheSlope)
{
    setIndex(10.0);
    m_dlg.reset();
    // The fixture's dialog is gone and the commands are registered, so the menu name opens a
    // dialog that the registry can find.
    RegisterCalculatorCommands();
    bool seen = false;
    QTimer::singleShot(0, [&seen] {
        auto* dlg = qobject_cast<frmHdcpCalculator*>(Windows::find(QStringLiteral("frmHdcpCalculator")));
        ASSERT_NE(dlg, nullptr);
        seen = true;
        // Activating the dialog makes the focus checks see its own focus widget.
        QApplication::setActiveWindow(dlg);
        auto* calc = dlg->findChild<QPushButton*>(QStringLiteral("cmdCalculate"));
        auto* slope = dlg->findChild<QLineEdit*>(QStringLiteral("txtSlope"));
        EXPECT_TRUE(calc->hasFocus());
        // Two Tabs from Calculate reach the slope box, which fixes that part of the tab order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(slope->hasFocus());
        // Lets queued events run before the selection is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(slope->selectedText(), QStringLiteral("113"));
        // The typed digits replace the selected 113; 10.0 * 126 / 113 is about 11.15, so 11.
        QTest::keyClicks(slope, QStringLiteral("126"));
        QTest::keyClick(slope, Qt::Key_Return); // Enter presses Calculate
        EXPECT_EQ(dlg->findChild<QLabel*>(QStringLiteral("lblHandicap"))->text(), QStringLiteral("11"));
        dlg->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    ASSERT_TRUE(Commands::run(QStringLiteral("mnuToolsCourseHdcpCalculator")));
    EXPECT_TRUE(seen);
}

} // namespace
