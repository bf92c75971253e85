/*
 * Builds the EXISTS test that ties a hole row to a ScoreLog round with the same ScoreIndex and the
 * same golfer.
 */
#include "data/HoleRows.h"

#include "data/GolferRows.h"

namespace HoleRows {

QString OfStoredRound(const QString& lastName, const QString& firstName, const QString& holeTable)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM ScoreLog AS stored WHERE stored.ScoreIndex = %1.ScoreIndex AND %2)")
        .arg(holeTable, basDatabase::SameGolfer(lastName, firstName, QStringLiteral("stored"), holeTable));
}

} // namespace HoleRows
