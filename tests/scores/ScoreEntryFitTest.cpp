// The score entry window on a small screen and as it opens: an edit fits
// 1024 x 600 as a new round does, the focus starts in the window, and the
// grid's totals take typing again where a nine has no hole score.
#include "scores/ui/frmScore.h"

#include "app/Views.h"
#include "scores/RoundFixtures.h"
#include "scores/ScoreTestData.h"
#include "support/LookSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kLongCourse = QStringLiteral("The Royal and Ancient Golf Club of Pine Hollow Ridge");
const QString kLongTees = QStringLiteral("Championship Black and Gold");

class ScoreEntryFit : public ScoreTestData::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        RoundFixtures::storeLongNamed(kLongCourse, kLongTees);
        ScoreTestData::Round round;
        round.course = kLongCourse;
        round.tees = kLongTees;
        ScoreTestData::addRound(round);
        basLogGlobals::ReloadGolfer();
        // The main window filling a 1024 x 600 screen.
        main->resize(1024, 600);
        QApplication::processEvents();
    }
    static frmScore* window() { return qobject_cast<frmScore*>(Windows::find(QStringLiteral("frmScore"))); }
    // The round opened for editing from the score log, as Edit Score does.
    frmScore* openEdit()
    {
        Views::ShowScoreLog();
        main->runMenuCommand(QStringLiteral("mnuEditScore"));
        QApplication::processEvents();
        frmScore* w = window();
        EXPECT_NE(w, nullptr);
        return w;
    }
    frmScore* openNew()
    {
        main->runMenuCommand(QStringLiteral("mnuNewScore"));
        QApplication::processEvents();
        frmScore* w = window();
        EXPECT_NE(w, nullptr);
        return w;
    }
    template <class T = QWidget>
    static T* child(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

} // namespace

// The labels of an edit stand where the drop-downs of a new round stand, no
// taller: the whole window shows without a vertical scroll bar.
TEST_F(ScoreEntryFit, AnEditFitsASmallScreenAsANewRoundDoes)
{
    frmScore* w = openEdit();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->editMode());
    QScrollArea* scroll = nullptr;
    for (QWidget* p = w->parentWidget(); p && !scroll; p = p->parentWidget())
        scroll = qobject_cast<QScrollArea*>(p);
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    for (const char* name : {"cmdSave", "cmdCancel", "txtSandSaves", "txtTotal", "txtPutts17", "lblCourse", "lblTees"})
        LookSupport::expectWithinWindow(child(w, name), w);
    const std::pair<const char*, const char*> places[] = {
        {"lblCourse", "cboCourses"}, {"lblTees", "cboTees"}, {"lblHoles", "cboHoles"}, {"lblDate", "txtDate"}};
    for (const auto& [label, input] : places)
        EXPECT_LE(child(w, label)->height(),
                  std::max(child(w, input)->sizeHint().height(), child(w, "cmdCalendar")->sizeHint().height()))
            << label;
}

// The window opens with the focus on its first control that can take it:
// the date box of a new round; in an edit, where the date is a label, the
// exclude mark after it.
TEST_F(ScoreEntryFit, TheFirstControlTakesTheFocusAsTheWindowOpens)
{
    struct Case {
        bool edit;
        const char* focused;
    };
    for (const Case& c : {Case{false, "txtDate"}, Case{true, "chkExclude"}}) {
        SCOPED_TRACE(c.edit ? "Edit Score" : "New Score");
        frmScore* w = c.edit ? openEdit() : openNew();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->editMode(), c.edit);
        EXPECT_EQ(w->focusWidget(), child(w, c.focused));
        EXPECT_EQ(QApplication::focusWidget(), child(w, c.focused));
        Windows::close(w);
        TestSupport::flushDeletes();
    }
}

// A nine played, then all 18 holes: each nine's total takes typing again
// while its holes have no score, and the 18-hole total while none has.
TEST_F(ScoreEntryFit, EighteenHolesAfterANineOpensTheOtherNinesTotal)
{
    struct Case {
        const char* nine;
        const char* scoredHole; // nullptr: no hole scored
        bool out, in, total;
    };
    const Case cases[] = {
        {"9-holes (front)", nullptr, true, true, true},
        {"9-holes (back)", nullptr, true, true, true},
        {"9-holes (front)", "txtScore0", false, true, false},
        {"9-holes (back)", "txtScore9", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nine) + (c.scoredHole ? " scored" : ""));
        frmScore* w = openNew();
        ASSERT_NE(w, nullptr);
        auto* courses = child<QComboBox>(w, "cboCourses");
        courses->setCurrentIndex(courses->findText(QStringLiteral("Pine Hollow")));
        auto* holes = child<QComboBox>(w, "cboHoles");
        holes->setCurrentIndex(holes->findText(QLatin1String(c.nine)));
        if (c.scoredHole)
            QTest::keyClicks(child<QLineEdit>(w, c.scoredHole), QStringLiteral("4"));
        holes->setCurrentIndex(holes->findText(QStringLiteral("18-holes")));
        EXPECT_EQ(child(w, "txtOut")->isEnabled(), c.out);
        EXPECT_EQ(child(w, "txtIn")->isEnabled(), c.in);
        EXPECT_EQ(child(w, "txtTotal")->isEnabled(), c.total);
        if (c.in && c.out) {
            // Typed as a total of the back nine, it makes the round's score.
            QTest::keyClicks(child<QLineEdit>(w, "txtIn"), QStringLiteral("38"));
            EXPECT_EQ(child<QLineEdit>(w, "txtTotalScore")->text(), QStringLiteral("38"));
        }
        Windows::close(w);
        TestSupport::flushDeletes();
    }
}
