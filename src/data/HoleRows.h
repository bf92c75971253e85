#pragma once

#include <QString>

// Which ScoreDetails rows count. A hole row belongs to the round with its
// ScoreIndex and golfer; the deletion of a round removes them by exactly that
// key. Rows whose round is gone (left behind by an older program or a
// hand-edited file, whatever their date text) count nowhere.
namespace HoleRows {

// An SQL condition, true for a hole row of `holeTable` (ScoreDetails or its
// alias in the statement) whose round is stored in ScoreLog. ScoreIndex is
// ScoreLog's own key, so the test is one key lookup per hole row. The
// statement chooses the hole rows of the golfer named (basDatabase::GolferIs).
QString OfStoredRound(const QString& lastName, const QString& firstName,
                      const QString& holeTable = QStringLiteral("ScoreDetails"));

} // namespace HoleRows
