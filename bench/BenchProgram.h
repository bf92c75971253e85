#pragma once

#include "BenchData.h"

#include "app/MDIForm1.h"
#include "app/Program.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "ui/Windows.h"

#include <QApplication>

#include <memory>

// The course and tees the current golfer played most with hole details
// (empty when none).
inline QStringList MostPlayedTees()
{
    auto rs = basDatabase::OpenResultset(
        basLogGlobals::db(),
        QStringLiteral("SELECT CourseName, Tees FROM ScoreLog WHERE LastName = ? AND FirstName = ? AND Details = 1 "
                       "GROUP BY CourseName, Tees ORDER BY COUNT(*) DESC LIMIT 1"),
        {basLogGlobals::gstrLastName, basLogGlobals::gstrFirstName});
    if (!rs || rs->eof())
        return {};
    return {rs->text(QStringLiteral("CourseName")), rs->text(QStringLiteral("Tees"))};
}

// The shared database as the program's connection, its first golfer current,
// and a main window for the views to live in.
struct BenchProgram {
    std::unique_ptr<MDIForm1> main;

    explicit BenchProgram(const QString& path = BenchData::SharedDatabase())
    {
        basLogGlobals::gcnDatabase = basDatabase::OpenConnection(path);
        basLogGlobals::gstrLastName = BenchData::FirstGolferLastName();
        basLogGlobals::gstrFirstName = BenchData::FirstGolferFirstName();
        main = std::make_unique<MDIForm1>();
        StartMainWindow(*main);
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
