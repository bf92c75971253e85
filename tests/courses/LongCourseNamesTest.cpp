// A long course or tees name shows whole wherever a course is chosen, as in
// score entry and the Ultimate Scorecard, on a 1024 x 600 screen.
#include "courses/ui/frmCourseInfo.h"
#include "courses/ui/frmDeleteCourse.h"
#include "courses/ui/frmNewCourse.h"
#include "reports/ui/frmPrintScorecard.h"

#include "scores/RoundFixtures.h"
#include "scores/ScoreTestData.h"
#include "support/LookSupport.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// SetUp stores one course under these names; the tests look entries up by this exact text, so a
// change must keep it as stored.
const QString kLongCourse = QStringLiteral("The Royal and Ancient Golf Club of Pine Hollow Ridge at Lake Wentworth");
const QString kLongTees = QStringLiteral("Championship Black and Gold Tees");

class LongCourseNames : public ScoreTestData::MainWindowTest {
protected:
    // Stores the long-named course before the main window is set to 1024 x 600, then lets pending
    // events run so each window opens at that size.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        RoundFixtures::storeLongNamed(kLongCourse, kLongTees);
        main->resize(1024, 600);
        QApplication::processEvents();
    }
    // Selects an entry by its exact text; a fatal assertion here returns from choose only.
    // Processing events afterwards lets the lists that follow the choice refill.
    static void choose(QComboBox* list, const QString& entry)
    {
        ASSERT_NE(list, nullptr);
        const int i = list->findText(entry);
        ASSERT_GE(i, 0) << entry.toStdString();
        list->setCurrentIndex(i);
        QApplication::processEvents();
    }
};

TEST_F(LongCourseNames, EveryCourseAndTeesListShowsTheLongestNameWhole)
{
    // Each window to check: a name for the trace, a function that opens and returns it, and the
    // object name of its course list.
    struct Case {
        const char* window;
        std::function<QWidget*()> open;
        const char* courses;
    };
    const Case cases[] = {
        {"Print Scorecard",
         [] {
             auto* d = Windows::get<frmPrintScorecard>(QStringLiteral("frmPrintScorecard"));
             d->PrintScorecard(QString(), QString());
             return d;
         },
         "dbcboCourses"},
        {"Course Information",
         [] {
             auto* w = Windows::get<frmCourseInfo>(QStringLiteral("frmCourseInfo"));
             w->ShowCourseInfo(QString(), QString(), false);
             return w;
         },
         "dbcboCourses"},
        // Edit Course takes its size before a course's tees are listed.
        {"Edit Course",
         [] {
             auto* w = Windows::get<frmNewCourse>(QStringLiteral("frmNewCourse"));
             w->EditCourse(QString(), QString());
             return w;
         },
         "cboCourses"},
    };
    // The course is chosen before the tees, so the tees list holds the long tees name by the time
    // it is looked up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        QWidget* w = c.open();
        ASSERT_NE(w, nullptr);
        auto* courses = w->findChild<QComboBox*>(QLatin1String(c.courses));
        auto* tees = w->findChild<QComboBox*>(QStringLiteral("cboTees"));
        choose(courses, kLongCourse);
        choose(tees, kLongTees);
        for (QComboBox* list : {courses, tees}) {
            LookSupport::expectEntriesWhole(list);
            LookSupport::expectWithinWindow(list, w);
        }
        // Grown for the names, a window with wrapped text keeps no blank band.
        if (w->hasHeightForWidth()) {
            // Allows 2 pixels of slack over the height the window needs at its width.
            EXPECT_LE(w->height(), w->heightForWidth(w->width()) + 2);
        }
        // Closing and flushing deletes makes Windows::get build a new window for the next case.
        Windows::close(w);
        TestSupport::flushDeletes();
    }
}

TEST_F(LongCourseNames, TheDeleteCourseListsShowTheLongestNameWhole)
{
    bool acted = false;
    // The timer fires inside the event loop DeleteCourse runs while its dialog is shown; acted
    // shows that the checks ran before DeleteCourse returned.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<frmDeleteCourse*>(Windows::find(QStringLiteral("frmDeleteCourse")));
        ASSERT_NE(d, nullptr);
        acted = true;
        auto* courses = d->findChild<QListWidget*>(QStringLiteral("dblstCourses"));
        auto* tees = d->findChild<QListWidget*>(QStringLiteral("lstTees"));
        courses->setCurrentItem(courses->findItems(kLongCourse, Qt::MatchExactly).value(0));
        QApplication::processEvents();
        // The long course was stored with one tees, which choosing the course lists.
        ASSERT_EQ(tees->count(), 1);
        for (QListWidget* list : {courses, tees}) {
            // Each entry's drawn width must fit the visible width, with no horizontal scroll bar.
            EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << list->objectName().toStdString();
            const QFontMetrics fm(list->font());
            for (int i = 0; i < list->count(); ++i)
                EXPECT_LE(fm.horizontalAdvance(list->item(i)->text()), list->viewport()->width())
                    << list->item(i)->text().toStdString();
        }
        // Rejecting ends the dialog, so DeleteCourse returns and the test can finish.
        d->done(QDialog::Rejected);
    });
    Windows::get<frmDeleteCourse>(QStringLiteral("frmDeleteCourse"))->DeleteCourse();
    EXPECT_TRUE(acted);
    TestSupport::flushDeletes();
}

// A name far longer than any screen never takes Course Information past the
// area: the window opens within it and its card still shows whole.
TEST_F(LongCourseNames, AVeryLongNameNeverWidensCourseInformationPastTheArea)
{
    // A name four times a long phrase, far wider than the 1024-pixel area, stored beside the long
    // course.
    RoundFixtures::Tees huge;
    huge.course = QStringLiteral("The Royal and Ancient Golf and Country Club of the Northern Highlands and Islands, ")
                      .repeated(4);
    huge.tees = kLongTees;
    RoundFixtures::store(huge);
    auto* w = Windows::get<frmCourseInfo>(QStringLiteral("frmCourseInfo"));
    // The long course is shown, so the huge name appears only as an entry in the course list.
    w->ShowCourseInfo(kLongCourse, kLongTees, false);
    QApplication::processEvents();
    // Walks up to the enclosing MDI subwindow, whose geometry must lie inside its parent area.
    const QWidget* sub = w->parentWidget();
    while (sub && !qobject_cast<const QMdiSubWindow*>(sub))
        sub = sub->parentWidget();
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->parentWidget()->rect().contains(sub->geometry()))
        << sub->width() << " of " << sub->parentWidget()->width();
    for (const char* name : {"cboTees", "Frame1_1"})
        LookSupport::expectWithinWindow(w->findChild<QWidget*>(QLatin1String(name)), w);
}

} // namespace
