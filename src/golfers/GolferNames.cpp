/*
 * Reads typed golfer names, builds their "Last, First" list entries, and compares and orders those
 * entries without regard to letter case. SortByEntry orders names by the same entry text that
 * FindEntry matches against.
 */
#include "golfers/GolferNames.h"

#include <QCollator>

#include <algorithm>

namespace GolferNames {

Name ParseGolferName(const QString& text)
{
    // "Smith, John" has its comma at 5, giving last "Smith" and first "John"; a comma wins even
    // when a blank comes before it.
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma >= 0)
        return {text.left(comma), text.mid(comma + 1).trimmed()};
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    // "John Smith" has its blank at 4, giving last "Smith" and first "John".
    if (blank >= 0)
        return {text.mid(blank + 1).trimmed(), text.left(blank)};
    return {};
}

bool IsComplete(const Name& name)
{
    return !name.last.trimmed().isEmpty() && !name.first.trimmed().isEmpty();
}

QString EntryText(const Name& name)
{
    return name.last + QStringLiteral(", ") + name.first;
}

int FindEntry(const QStringList& entries, const QString& candidate)
{
    // Searching from the end makes the last match win.
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (QString::compare(entries.at(i), candidate, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

bool EntryLess(const QString& a, const QString& b)
{
    // Built once, on the first call, then shared by every comparison.
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    const int byCollation = collator.compare(a, b);
    if (byCollation != 0)
        return byCollation < 0;
    // Equal to the collator (letter case, or nothing at all): a fixed order.
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

void SortByEntry(QVector<Name>& names)
{
    // A stable sort keeps names with identical entry text in the order they were read.
    std::stable_sort(names.begin(), names.end(),
                     [](const Name& a, const Name& b) { return EntryLess(EntryText(a), EntryText(b)); });
}

} // namespace GolferNames
