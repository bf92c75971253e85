#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// How golfers' names are typed, listed and compared. A golfer is the pair
// (last name, first name) as stored; lists show "Last, First".
namespace GolferNames {

struct Name {
    QString last;
    QString first;
    bool operator==(const Name&) const = default;
};

// Reads a typed name. With a comma, the text before the first comma is the last
// name exactly as typed and the rest, trimmed, the first name ("Smith, John").
// Otherwise, with a blank, the text before the first blank is the first name
// and the rest, trimmed, the last name ("John Smith"). Otherwise both are empty.
Name ParseGolferName(const QString& text);

// True when both parts hold something other than blanks: a blank last name
// would give a golfer nobody can tell from "no golfer".
bool IsComplete(const Name& name);

// "Last, First": how a golfer appears in the lists and how a typed name is
// compared with them.
QString EntryText(const Name& name);

// The entry in `entries` that names the same golfer as `candidate`, letter
// case ignored (in every script, not only ASCII); when several do, the last
// one. -1 when none does.
int FindEntry(const QStringList& entries, const QString& candidate);

// The order of the golfer lists: alphabetical without regard to letter case;
// entries differing only in case keep a fixed order among themselves.
bool EntryLess(const QString& a, const QString& b);
void SortByEntry(QVector<Name>& names);

} // namespace GolferNames
