#pragma once

#include "common/NoIndex.h"
#include "data/basDatabase.h"

#include <QString>

#include <memory>

// The run-time state every part of the program shares. Each piece is written
// only by the functions below (and ReloadGolfer); the rest of the program reads it.
namespace basLogGlobals {

// The one connection to Quorvale.qvr; null while there is none.
extern std::unique_ptr<basDatabase::Connection> gcnDatabase;
// The program's folder (beside the executable; tests point it at a temporary folder).
extern QString gstrAppFolder;
// Full path of the help index.
extern QString gstrHelpFile;
// The current golfer; both empty when there is none.
extern QString gstrLastName;
extern QString gstrFirstName;
// Only zero versus non-zero is used: no course, no new score.
extern int gintCourseCount;

// The current golfer's HandicapLog row as last read.
struct GolferRecord {
    bool valid = false;
    QString LastName;
    QString FirstName;
    QString Gender; // "M", "F" or empty when not known yet
    double Handicap = kNoIndex;
    QString HomeCourseName;
};
extern GolferRecord grsGolfer;
// The current golfer's index as last read; kNoIndex when there is no row.
double GolferIndex();

// The connection, or null.
inline const basDatabase::Connection* db()
{
    return gcnDatabase.get();
}
// The connection; DbError when there is none.
inline const basDatabase::Connection& database()
{
    return basDatabase::Required(gcnDatabase.get());
}

// Opens the database file as the one connection (replacing any); false when it
// could not be opened, and then there is no connection.
bool OpenDatabase(const QString& path);
// Drops the connection and the golfer's record read from it.
void CloseDatabase();

// Makes the golfer of these names current; grsGolfer is left to ReloadGolfer.
void SetCurrentGolfer(const QString& lastName, const QString& firstName);
// No golfer is current: no names, no record.
void ForgetCurrentGolfer();

// The count of courses (or tees) as the last read or change left it.
void SetCourseCount(int count);

// Re-reads grsGolfer for the current golfer; clears it when there is none or
// the row is gone. A failed read leaves it clear and throws basDatabase::DbError.
void ReloadGolfer();

// Stores a course as the current golfer's home course, when the golfer has a row.
void SetHomeCourseName(const QString& courseName);

// Path of a file in the program's folder.
QString AppFile(const QString& name);

} // namespace basLogGlobals
