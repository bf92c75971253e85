#include "support/MainWindowFixture.h"

#include "handicap/basLogGlobals.h"
#include "ui/Windows.h"

#include <QAction>
#include <QApplication>

namespace TestSupport {

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void MainWindowFixture::SetUp()
{
    DbTest::SetUp();
    beforeMainWindow();
    m_main = std::make_unique<MDIForm1>();
}

void MainWindowFixture::TearDown()
{
    Windows::closeAllExcept({});
    flushDeletes();
    m_main.reset();
    flushDeletes();
    basLogGlobals::grsScoreLog.reset();
    DbTest::TearDown();
}

QAction* MainWindowFixture::menuItem(const QString& name) const
{
    return m_main->menuItem(name);
}

} // namespace TestSupport
