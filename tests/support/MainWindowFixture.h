#pragma once

#include "app/MDIForm1.h"
#include "support/TestSupport.h"

#include <memory>

class QAction;

namespace TestSupport {

// A fresh database and a main window (not shown; a test shows it when it
// needs to); every window is closed and destroyed again after the test.
class MainWindowFixture : public DbTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // What a test needs in the database before the main window is made.
    virtual void beforeMainWindow() {}

    QAction* menuItem(const QString& name) const;
    // A fresh main window in m_main, started as the program starts its own.
    void makeMainWindow();

    std::unique_ptr<MDIForm1> m_main;
};

} // namespace TestSupport
