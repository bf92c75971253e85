#include "data/basLogGlobals.h"

#include <QDir>

namespace basLogGlobals {

std::unique_ptr<basDatabase::Connection> gcnDatabase;
QString gstrAppFolder;
QString gstrHelpFile;
QString gstrLastName;
QString gstrFirstName;
int gintCourseCount = 0;
GolferRecord grsGolfer;

bool OpenDatabase(const QString& path)
{
    gcnDatabase = basDatabase::OpenConnection(path);
    return gcnDatabase != nullptr;
}

void CloseDatabase()
{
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
    grsGolfer = GolferRecord{};
    if ((gstrLastName.isEmpty() && gstrFirstName.isEmpty()) || !db())
        return;
    auto rs = basDatabase::Rows(
        *db(),
        QStringLiteral("SELECT LastName, FirstName, Gender, Handicap, HomeCourseName FROM HandicapLog "
                       "WHERE LastName = ? AND FirstName = ?"),
        {gstrLastName, gstrFirstName}, QStringLiteral("Unable to read the golfer's record."));
    if (rs->eof())
        return;
    grsGolfer.valid = true;
    grsGolfer.LastName = rs->text(QStringLiteral("LastName"));
    grsGolfer.FirstName = rs->text(QStringLiteral("FirstName"));
    grsGolfer.Gender = rs->text(QStringLiteral("Gender"));
    grsGolfer.Handicap = rs->real(QStringLiteral("Handicap"), kNoIndex);
    grsGolfer.HomeCourseName = rs->text(QStringLiteral("HomeCourseName"));
}

void SetHomeCourseName(const QString& courseName)
{
    if (!gcnDatabase || !grsGolfer.valid)
        return;
    basDatabase::Execute(
        *gcnDatabase, QStringLiteral("UPDATE HandicapLog SET HomeCourseName = ? WHERE LastName = ? AND FirstName = ?"),
        {courseName, grsGolfer.LastName, grsGolfer.FirstName});
    grsGolfer.HomeCourseName = courseName;
}

QString AppFile(const QString& name)
{
    return QDir(gstrAppFolder).filePath(name);
}

} // namespace basLogGlobals
