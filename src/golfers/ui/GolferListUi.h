#pragma once

#include "golfers/GolferNames.h"

class QListWidget;
class QListWidgetItem;

// The golfer lists of the golfer dialogs: one "Last, First" entry per
// HandicapLog row, in list order.
namespace GolferList {

// Refills the list from the database.
void Fill(QListWidget* list);
// The golfer of an entry, spelt exactly as stored.
GolferNames::Name GolferOf(const QListWidgetItem* item);

} // namespace GolferList
