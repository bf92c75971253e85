#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace basDatabase {

// "LastName = ? AND FirstName = ?" for a golfer's rows, with the names bound,
// each part matched as NameIs() matches it: the lists show a part stored
// without a value (an older file) as empty, and such a golfer is still found.
// `table`: the name or alias the statement gives the table ("s" tests
// "s.LastName"); none for the bare columns.
QString GolferIs(const QString& lastName, const QString& firstName, QVariantList& params,
                 const QString& table = QString());

// The rows of `table` that belong to the golfer's rows of `other` (chosen by
// GolferIs in the same statement): "d.LastName = s.LastName AND d.FirstName =
// s.FirstName", each part matched as NameMatches() matches it, so the rows of
// a part stored without a value meet too. Binds nothing.
QString SameGolfer(const QString& lastName, const QString& firstName, const QString& table, const QString& other);

// Whether GolferIs() and SameGolfer() match a part of the name in two stored
// spellings: a part without a name is NULL in an older file and empty text in
// a newer one, and a file another program wrote may hold both in one round's
// rows. An index on the names keeps the spellings apart, so rows read by it
// come in one run for each. A golfer with both names has one spelling.
bool GolferHasTwoSpellings(const QString& lastName, const QString& firstName);

// A part of a golfer's name as new rows store it: a part without a name is
// empty text, never NULL, however the program came to hold it.
QVariant StoredName(const QString& name);

} // namespace basDatabase
