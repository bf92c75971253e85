#include "handicap/basLogGlobals.h"

#include "scores/ScoreLogRows.h"

#include <QDir>

namespace basLogGlobals {

std::unique_ptr<basDatabase::Connection> gcnDatabase;
QString gstrAppFolder;
QString gstrHelpFile;
QString gstrLastName;
QString gstrFirstName;
int gintCourseCount = 0;
GolferRecord grsGolfer;
std::shared_ptr<const ScoreLogSelection> grsScoreLog;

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

QString AppFile(const QString& name)
{
    return QDir(gstrAppFolder).filePath(name);
}

} // namespace basLogGlobals
