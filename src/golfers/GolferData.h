#pragma once

#include "golfers/GolferNames.h"

#include <QVector>

namespace basDatabase {
class Connection;
}

// The golfer rows: reading the list, adding a golfer, removing one with all
// that was recorded for them.
namespace GolferData {

// Every HandicapLog golfer, in list order. Empty when there is no connection;
// throws basDatabase::DbError when the table cannot be read.
QVector<GolferNames::Name> ReadGolfers(const basDatabase::Connection* cn);

// Adds the golfer's HandicapLog row with its gender and no index yet (kNoIndex).
// Throws basDatabase::DbError.
void AddGolfer(const basDatabase::Connection& cn, const GolferNames::Name& name, const QString& gender);

// Removes the golfer's hole rows, rounds, scoring record and HandicapLog row,
// all or nothing. Throws basDatabase::DbError; then nothing was removed.
void DeleteGolferData(const basDatabase::Connection& cn, const GolferNames::Name& name);

} // namespace GolferData
