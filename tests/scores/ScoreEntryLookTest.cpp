// How the score entry window looks: readable computed totals and course and
// tees lists that show whole names on a small screen.
#include "scores/ui/frmScore.h"

#include "app/Views.h"
#include "scores/RoundFixtures.h"
#include "scores/ScoreTestData.h"
#include "support/LookSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kLongCourse = QStringLiteral("The Royal and Ancient Golf Club of Pine Hollow Ridge");
const QString kLongTees = QStringLiteral("Championship Black and Gold");

class ScoreEntryLook : public ScoreTestData::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        RoundFixtures::storeLongNamed(kLongCourse, kLongTees);
        basLogGlobals::ReloadGolfer();
        // The main window filling a 1024 x 600 screen.
        main->resize(1024, 600);
        QApplication::processEvents();
    }
    frmScore* openNew(const QString& course)
    {
        main->runMenuCommand(QStringLiteral("mnuNewScore"));
        auto* w = qobject_cast<frmScore*>(Windows::find(QStringLiteral("frmScore")));
        EXPECT_NE(w, nullptr);
        if (!w)
            return nullptr;
        auto* courses = w->findChild<QComboBox*>(QStringLiteral("cboCourses"));
        courses->setCurrentIndex(courses->findText(course));
        QApplication::processEvents();
        return w;
    }
    static QLineEdit* box(QWidget* w, const QString& name) { return w->findChild<QLineEdit*>(name); }
};

} // namespace

TEST_F(ScoreEntryLook, ComputedTotalsAreDrawnAsReadableFigures)
{
    frmScore* w = openNew(QStringLiteral("Pine Hollow"));
    ASSERT_NE(w, nullptr);
    QTest::keyClicks(box(w, QStringLiteral("txtScore0")), QStringLiteral("8"));
    QTest::keyClicks(box(w, QStringLiteral("txtScore9")), QStringLiteral("8"));
    for (const char* name : {"txtOut", "txtIn", "txtTotal"}) {
        QLineEdit* total = box(w, QString::fromLatin1(name));
        ASSERT_NE(total, nullptr);
        // Computed, so shut to typing...
        EXPECT_FALSE(total->isEnabled()) << name;
        EXPECT_FALSE(total->text().isEmpty()) << name;
        // ...yet drawn as dark as the figure typed in a hole's box.
        EXPECT_LE(LookSupport::darkestGrey(total), LookSupport::darkestGrey(box(w, QStringLiteral("txtScore0"))) + 30)
            << name;
    }
}

TEST_F(ScoreEntryLook, LongCourseAndTeesNamesShowWhole)
{
    frmScore* w = openNew(kLongCourse);
    ASSERT_NE(w, nullptr);
    auto* courses = w->findChild<QComboBox*>(QStringLiteral("cboCourses"));
    auto* tees = w->findChild<QComboBox*>(QStringLiteral("cboTees"));
    ASSERT_EQ(tees->currentText(), kLongTees);
    LookSupport::expectEntriesWhole(courses);
    LookSupport::expectEntriesWhole(tees);
    LookSupport::expectWithinWindow(courses, w);
    LookSupport::expectWithinWindow(tees, w);
}

// At 1024 x 600 the whole window shows without a vertical scroll bar, whether
// it opens on its own or beside a maximised view (it is maximised too then).
TEST_F(ScoreEntryLook, TheWholeWindowFitsASmallScreenWithoutScrolling)
{
    for (const bool besideView : {false, true}) {
        SCOPED_TRACE(besideView ? "beside the score log" : "on its own");
        if (besideView)
            Views::ShowScoreLog();
        frmScore* w = openNew(kLongCourse);
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        QScrollArea* scroll = nullptr;
        for (QWidget* p = w->parentWidget(); p && !scroll; p = p->parentWidget())
            scroll = qobject_cast<QScrollArea*>(p);
        ASSERT_NE(scroll, nullptr);
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
        for (const char* name : {"cmdSave", "cmdCancel", "txtSandSaves", "txtTotal", "txtPutts17", "chkExclude"})
            LookSupport::expectWithinWindow(w->findChild<QWidget*>(QLatin1String(name)), w);
        Windows::close(w);
        TestSupport::flushDeletes();
    }
}
