#pragma once

#include "BenchData.h"

#include "app/MDIForm1.h"
#include "data/basDatabase.h"
#include "handicap/basLogGlobals.h"
#include "ui/Windows.h"

#include <QApplication>

#include <memory>

namespace BenchData {

// The shared database as the program's connection, its first golfer current,
// and a main window for the views to live in.
struct Program {
    std::unique_ptr<MDIForm1> main;

    Program()
    {
        basLogGlobals::gcnDatabase = basDatabase::OpenConnection(SharedDatabase());
        basLogGlobals::gstrLastName = FirstGolferLastName();
        basLogGlobals::gstrFirstName = FirstGolferFirstName();
        main = std::make_unique<MDIForm1>();
        main->resize(1280, 960);
        main->show();
    }
    ~Program()
    {
        Windows::closeAllExcept({});
        flush();
        main.reset();
        flush();
        basLogGlobals::grsScoreLog.reset();
        basLogGlobals::gcnDatabase.reset();
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    static void flush()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    bool ok() const { return basLogGlobals::gcnDatabase != nullptr; }
};

} // namespace BenchData
