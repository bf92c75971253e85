/*
 * Gives each test a fresh database and a main window started as the program starts its own, with a
 * hook to seed data first. TearDown destroys every child window, then the main window, then the
 * database.
 */
#include "support/MainWindowFixture.h"

#include "app/Program.h"
#include "ui/Windows.h"

#include <QAction>

namespace TestSupport {

void MainWindowFixture::SetUp()
{
    DbTest::SetUp();
    beforeMainWindow();
    makeMainWindow();
}

void MainWindowFixture::makeMainWindow()
{
    m_main = std::make_unique<MDIForm1>();
    StartMainWindow(*m_main);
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
