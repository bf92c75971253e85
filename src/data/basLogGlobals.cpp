/*
 * Holds the program's one database connection, the current golfer's names and the cached
 * HandicapLog record of that golfer. SetCurrentGolfer only records the names, so ReloadGolfer must
 * follow it before grsGolfer matches them. CloseDatabase and ForgetCurrentGolfer both clear the
 * record. SetHomeCourseName writes to the row first and then updates the cached record, so the
 * record stays in step without a reload.
 */
#include "data/basLogGlobals.h"

#include "data/GolferRows.h"
#include "data/StoredValue.h"

#include <QDir>

namespace basLogGlobals {

std::unique_ptr<basDatabase::Connection> gcnDatabase;
QString gstrAppFolder;
QString gstrHelpFile;
QString gstrLastName;
QString gstrFirstName;
int gintCourseCount = 0;
GolferRecord grsGolfer;

double GolferIndex()
{
    // Without a row read, kNoIndex is returned, so a golfer with no record never shows an index of
    // zero.
    return grsGolfer.valid ? grsGolfer.Handicap : kNoIndex;
}

bool OpenDatabase(const QString& path)
{
    // Assigning destroys any earlier connection; a failed open leaves it null rather than keeping
    // the old one.
    gcnDatabase = basDatabase::OpenConnection(path);
    return gcnDatabase != nullptr;
}

void CloseDatabase()
{
    // The record goes with the connection it was read from, while the golfer's names stay set.
    grsGolfer = GolferRecord{};
    gcnDatabase.reset();
}

void SetCurrentGolfer(const QString& lastName, const QString& firstName)
{
    gstrLastName = lastName;
    gstrFirstName = firstName;
}

void ForgetCurrentGolfer()
{
    gstrLastName.clear();
    gstrFirstName.clear();
    grsGolfer = GolferRecord{};
}

void SetCourseCount(int count)
{
    gintCourseCount = count;
}

void ReloadGolfer()
{
    // Cleared first, so an early return or a throw from Rows leaves no record from before.
    grsGolfer = GolferRecord{};
    if ((gstrLastName.isEmpty() && gstrFirstName.isEmpty()) || !db())
        return;
    QVariantList params;
    // The names are read through sqlBytes and exactText, so the record keeps each name exactly as
    // stored; GolferIs appends the WHERE test and adds its values to params.
    auto rs = basDatabase::Rows(*db(),
                                QStringLiteral("SELECT %1 AS StoredLast, %2 AS StoredFirst, Gender, Handicap, "
                                               "HomeCourseName FROM HandicapLog WHERE ")
                                        .arg(StoredValue::sqlBytes(QStringLiteral("LastName")),
                                             StoredValue::sqlBytes(QStringLiteral("FirstName"))) +
                                    basDatabase::GolferIs(gstrLastName, gstrFirstName, params),
                                params, QStringLiteral("Unable to read the golfer's record."));
    // No matching row leaves the record invalid; with several matches only the first is read.
    if (rs->eof())
        return;
    grsGolfer.valid = true;
    grsGolfer.LastName = StoredValue::exactText(rs->value(QStringLiteral("StoredLast")));
    grsGolfer.FirstName = StoredValue::exactText(rs->value(QStringLiteral("StoredFirst")));
    grsGolfer.Gender = rs->text(QStringLiteral("Gender"));
    // A NULL Handicap, or one that is not a one-decimal value, reads as kNoIndex.
    grsGolfer.Handicap = rs->real(QStringLiteral("Handicap"), kNoIndex);
    grsGolfer.HomeCourseName = rs->text(QStringLiteral("HomeCourseName"));
}

void SetHomeCourseName(const QString& courseName)
{
    if (!gcnDatabase || !grsGolfer.valid)
        return;
    // courseName is bound first because its ? comes before those that GolferIs adds.
    QVariantList params{courseName};
    const QString where = basDatabase::GolferIs(gstrLastName, gstrFirstName, params);
    basDatabase::Execute(*gcnDatabase, QStringLiteral("UPDATE HandicapLog SET HomeCourseName = ? WHERE ") + where,
                         params);
    // Reached only when Execute did not throw, so a failed update leaves the cached name
    // unchanged.
    grsGolfer.HomeCourseName = courseName;
}

QString AppFile(const QString& name)
{
    return QDir(gstrAppFolder).filePath(name);
}

} // namespace basLogGlobals
