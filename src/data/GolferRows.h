#pragma once

#include <QString>
#include <QVariantList>

namespace basDatabase {

// "LastName = ? AND FirstName = ?" for a golfer's rows, with the names bound,
// each part matched as NameIs() matches it: the lists show a part stored
// without a value (an older file) as empty, and such a golfer is still found.
QString GolferIs(const QString& lastName, const QString& firstName, QVariantList& params);

} // namespace basDatabase
