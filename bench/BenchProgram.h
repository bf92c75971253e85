#pragma once

#include "BenchData.h"

#include "app/MDIForm1.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "ui/Windows.h"

#include <QApplication>

#include <memory>

// The shared database as the program's connection, its first golfer current,
// and a main window for the views to live in.
struct BenchProgram {
    std::unique_ptr<MDIForm1> main;

    BenchProgram()
    {
        basLogGlobals::gcnDatabase = basDatabase::OpenConnection(BenchData::SharedDatabase());
        basLogGlobals::gstrLastName = BenchData::FirstGolferLastName();
        basLogGlobals::gstrFirstName = BenchData::FirstGolferFirstName();
        main = std::make_unique<MDIForm1>();
        main->resize(1280, 960);
        main->show();
    }
    ~BenchProgram()
    {
        Windows::closeAllExcept({});
        flush();
        main.reset();
        flush();
        basLogGlobals::gcnDatabase.reset();
    }
    BenchProgram(const BenchProgram&) = delete;
    BenchProgram& operator=(const BenchProgram&) = delete;
    static void flush()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    bool ok() const { return basLogGlobals::gcnDatabase != nullptr; }
};
