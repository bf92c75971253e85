#include "support/MainWindowFixture.h"

#include "ui/Windows.h"

#include <QAction>

namespace TestSupport {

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
    DbTest::TearDown();
}

QAction* MainWindowFixture::menuItem(const QString& name) const
{
    return m_main->menuItem(name);
}

} // namespace TestSupport
