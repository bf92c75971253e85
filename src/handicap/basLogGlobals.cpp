/*
 * Holds the program's shared state: the open connection, the chosen golfer's names, that golfer's
 * HandicapLog row and the score-log selection. ReloadGolfer refreshes grsGolfer from the names. It
 * must run after the names or the golfer's row change, because readers of grsGolfer see only its
 * last read.
 */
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
    // Cleared first, so no golfer, a failed read or a missing row all leave valid false.
    grsGolfer = GolferRecord{};
    if (gstrLastName.isEmpty() && gstrFirstName.isEmpty())
        return;
    auto rs = basDatabase::OpenResultset(
        db(),
        QStringLiteral("SELECT LastName, FirstName, Gender, Handicap, HomeCourseName FROM HandicapLog "
                       "WHERE LastName = ? AND FirstName = ?"),
        {gstrLastName, gstrFirstName});
    if (!rs || rs->eof())
        return;
    grsGolfer.valid = true;
    grsGolfer.LastName = rs->text(QStringLiteral("LastName"));
    grsGolfer.FirstName = rs->text(QStringLiteral("FirstName"));
    grsGolfer.Gender = rs->text(QStringLiteral("Gender"));
    // A Handicap that holds no number reads as kNoIndex, the same as no index.
    grsGolfer.Handicap = rs->real(QStringLiteral("Handicap"), kNoIndex);
    grsGolfer.HomeCourseName = rs->text(QStringLiteral("HomeCourseName"));
}

QString AppFile(const QString& name)
{
    return QDir(gstrAppFolder).filePath(name);
}

} // namespace basLogGlobals
