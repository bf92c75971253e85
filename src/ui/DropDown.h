#pragma once

#include <QStringList>

class QComboBox;
class QListWidget;
class QListWidgetItem;

// Drop-down lists of names (courses, tees) that show the whole name.
namespace DropDown {

// The list grows to its longest entry from `minimum` pixels, and gives way
// again, down to `minimum`, when its window has less room; its popup is always
// wide enough for the longest entry.
void fitEntries(QComboBox* list, int minimum);
// A plain list as wide as its longest entry (at least `minimum` pixels, at
// most what its screen shows); run again after its entries change.
void fitEntries(QListWidget* list, int minimum);

// Replaces the entries with stored names and chooses entry `current` (-1:
// none), the list's handlers held. Each entry shows its name as
// PlainText::shown() shows it and keeps the name as stored, which name() and
// nameAt() give back: a name is looked up by what is stored, never by what is shown.
void setNames(QComboBox* list, const QStringList& names, int current);
// The stored name of the chosen entry; empty when none is chosen. For a list
// not filled by setNames(), the entry's text.
QString name(const QComboBox* list);
QString nameAt(const QComboBox* list, int index);

// The same for a plain list: each entry shows its name as shown() shows it
// and keeps the name as stored, which name() gives back.
void setNames(QListWidget* list, const QStringList& names);
QString name(const QListWidgetItem* item);

} // namespace DropDown
