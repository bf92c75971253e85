// The course entry window on a small screen: a new course shows whole in a
// 1024 x 600 main window, as a new round does.
#include "courses/ui/frmNewCourse.h"

#include "scores/ScoreTestData.h"
#include "support/LookSupport.h"

#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

class NewCourseFit : public ScoreTestData::MainWindowTest {};

} // namespace

// Nothing of the card needs scrolling: the overall rating and the buttons
// stand within the window's frame, with no control below its size hint.
TEST_F(NewCourseFit, ANewCourseFitsASmallScreen)
{
    main->resize(1024, 600);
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
