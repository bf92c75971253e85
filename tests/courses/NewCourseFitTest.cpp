// The course entry window on a small screen: a new course shows whole in a
// 1024 x 600 main window, as a new round does.
#include "courses/ui/frmNewCourse.h"

#include "scores/ScoreTestData.h"
#include "support/LookSupport.h"

#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

class NewCourseFit : public ScoreTestData::MainWindowTest {
protected:
    void fitsIn(QSize size);
};

} // namespace

// Nothing of the card needs scrolling: the overall rating and the buttons
// stand within the window's frame, with no control below its size hint.
TEST_F(NewCourseFit, ANewCourseFitsASmallScreen)
{
    // A 1024 x 600 main window, and the 92% of a 1024 x 600 screen the program
    // opens at (a new round fits both).
    for (const QSize size : {QSize(1024, 600), QSize(942, 552)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        fitsIn(size);
        Windows::closeAllExcept({QStringLiteral("MDIForm1")});
        TestSupport::flushDeletes();
    }
}

void NewCourseFit::fitsIn(QSize size)
{
    main->resize(size);
    QApplication::processEvents();
    main->runMenuCommand(QStringLiteral("mnuNewCourse"));
    QApplication::processEvents();
    auto* w = qobject_cast<frmNewCourse*>(Windows::find(QStringLiteral("frmNewCourse")));
    ASSERT_NE(w, nullptr);
    QScrollArea* scroll = nullptr;
    for (QWidget* p = w->parentWidget(); p && !scroll; p = p->parentWidget())
        scroll = qobject_cast<QScrollArea*>(p);
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    for (const char* name : {"fraOverall", "txtOverallRating", "txtOverallSlope", "cmdSave", "cmdCancel"}) {
        auto* c = w->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(c, nullptr) << name;
        LookSupport::expectWithinWindow(c, w);
    }
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (c->isVisible() && c->sizePolicy().verticalPolicy() != QSizePolicy::Ignored) {
            EXPECT_GE(c->height(), c->minimumSizeHint().height()) << c->objectName().toStdString();
        }
    }
}
