#include "data/HoleRows.h"

namespace HoleRows {

QString OfStoredRound(const QString& holeTable)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM ScoreLog AS stored WHERE stored.ScoreIndex = %1.ScoreIndex "
                          "AND stored.LastName = %1.LastName AND stored.FirstName = %1.FirstName)")
        .arg(holeTable);
}

} // namespace HoleRows
