/*
 * Tests frmGender::GetGender, which shows a modal gender dialog and returns a one-letter code.
 * Male is preselected, and closing the dialog by OK, Esc or its close box still returns the option
 * showing at that moment, never a cancel. With no names given, the question names the current
 * golfer from the name globals.
 */
#include "golfers/ui/frmGender.h"

#include "data/basLogGlobals.h"
#include "golfers/GolferTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace GolferTest;

namespace {

class GenderTest : public WindowTest {};

} // namespace

TEST_F(GenderTest, AlwaysAnswersAndStartsWithMale)
{
    // One case per way of closing, each with the option left at Male or changed to Female first,
    // and the code GetGender must return.
    struct Case {
        const char* how;
        bool chooseFemale;
        std::function<void(QWidget*)> close;
        const char* expected;
    };
    const auto ok = [](QWidget* g) { QTest::mouseClick(control<QPushButton>(g, "cmdOK"), Qt::LeftButton); };
    const auto escape = [](QWidget* g) { QTest::keyClick(g, Qt::Key_Escape); };
    const auto closeBox = [](QWidget* g) { g->close(); };
    const Case cases[] = {
        {"OK", false, ok, "M"},
        {"OK", true, ok, "F"},
        {"Esc", false, escape, "M"},
        {"Esc", true, escape, "F"},
        {"close box", false, closeBox, "M"},
        {"close box", true, closeBox, "F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + (c.chooseFemale ? " after Female" : " unchanged"));
        // Armed before GetGender, which runs the dialog and returns only after it closes; the
        // lambda reads c by reference while that call is still running.
        whenShown(QStringLiteral("frmGender"), [&](QWidget* g) {
            EXPECT_EQ(g->windowTitle(), QStringLiteral("Gender"));
            EXPECT_EQ(
                control<QLabel>(g, "lblInstructions")->text(),
                QStringLiteral("Please indicate the gender of golfer Mary Ann O'Neil.  This information is needed "
                               "for the handicap calculations."));
            EXPECT_TRUE(control<QRadioButton>(g, "optMale")->isChecked());
            EXPECT_FALSE(control<QRadioButton>(g, "optFemale")->isChecked());
            EXPECT_TRUE(centredOnMain(g));
            if (c.chooseFemale)
                chooseOption(control<QRadioButton>(g, "optFemale"));
            c.close(g);
        });
        // The first name has a blank and the last an apostrophe; both must appear as given in the
        // instruction text.
        EXPECT_EQ(frmGender::GetGender(QStringLiteral("Mary Ann"), QStringLiteral("O'Neil")),
                  QLatin1String(c.expected));
    }
}

TEST_F(GenderTest, AsksAboutTheCurrentGolferWhenNoNameIsGiven)
{
    // Only the name globals are set; the instruction text is all the test checks of them.
    basLogGlobals::gstrLastName = QStringLiteral("Doe");
    basLogGlobals::gstrFirstName = QStringLiteral("Jane");
    whenShown(QStringLiteral("frmGender"), [](QWidget* g) {
        EXPECT_TRUE(control<QLabel>(g, "lblInstructions")
                        ->text()
                        .startsWith(QStringLiteral("Please indicate the gender of golfer Jane Doe.")));
        chooseOption(control<QRadioButton>(g, "optFemale"));
        // Return accepts the dialog through its default button, keeping the Female choice.
        QTest::keyClick(g, Qt::Key_Return);
    });
    EXPECT_EQ(frmGender::GetGender(), QStringLiteral("F"));
}
