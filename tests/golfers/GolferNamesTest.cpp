/*
 * Tests the GolferNames text helpers. These split a typed name into last and first parts, report
 * whether both parts are present, find a typed entry in a list regardless of letter case, and sort
 * names by their "Last, First" entry text. The parse cases are table driven, and SCOPED_TRACE
 * names the typed input when a check fails.
 */
#include "golfers/GolferNames.h"

#include <gtest/gtest.h>

using GolferNames::Name;

namespace {

// Each row holds the text as typed, the expected last and first parts, and whether IsComplete
// should hold for the result.
struct ParseCase {
    const char* typed;
    const char* last;
    const char* first;
    bool complete;
};

// Typed names: "Last, First" split at the first comma with the last name as
// typed, else "First Last" split at the first blank.
const ParseCase kParseCases[] = {
    {"Smith, John", "Smith", "John", true},
    {"Smith,John", "Smith", "John", true},
    {"Smith,   John   ", "Smith", "John", true},
    {"John Smith", "Smith", "John", true},
    {"John   Smith  ", "Smith", "John", true},
    {"Mary Ann Smith", "Ann Smith", "Mary", true},
    {"Smith , John", "Smith ", "John", true},
    {"  Smith, John", "  Smith", "John", true},
    {"Smith, John, Jr.", "Smith", "John, Jr.", true},
    {"John Smith, Jr.", "John Smith", "Jr.", true},
    {"O'Brien, Pat", "O'Brien", "Pat", true},
    {"Pat \"Ace\" O'Brien", "\"Ace\" O'Brien", "Pat", true},
    {"Ångström, Åsa", "Ångström", "Åsa", true},
    {"Smith", "", "", false},
    {"", "", "", false},
    {" Smith", "Smith", "", false},
    {"Smith ", "", "Smith", false},
    {"Smith,", "Smith", "", false},
    {",John", "", "John", false},
    {"   , John", "   ", "John", false},
    {",", "", "", false},
};

} // namespace

TEST(GolferNames, ParsesTypedNames)
{
    // For example, "Mary Ann Smith" has no comma, so it splits at the first blank into first
    // "Mary" and last "Ann Smith". "Smith " leaves an empty last part, so that result is not
    // complete.
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.typed);
        // fromUtf8 is needed because cases such as "Ångström" are UTF-8 bytes in plain char
        // literals.
        const Name name = GolferNames::ParseGolferName(QString::fromUtf8(c.typed));
        EXPECT_EQ(name.last, QString::fromUtf8(c.last));
        EXPECT_EQ(name.first, QString::fromUtf8(c.first));
        EXPECT_EQ(GolferNames::IsComplete(name), c.complete);
    }
}

TEST(GolferNames, FindsTheSameGolferWhateverTheLetterCase)
{
    const QStringList entries = {QStringLiteral("Adams, Ann"), QStringLiteral("Smith, John"),
                                 QStringLiteral("Ångström, Åsa"), QStringLiteral("Zoller, Zed")};
    EXPECT_EQ(GolferNames::FindEntry(entries, QStringLiteral("smith, john")), 1);
    EXPECT_EQ(GolferNames::FindEntry(entries, QStringLiteral("SMITH, JOHN")), 1);
    // Beyond ASCII too, where the database's own comparison would not fold case.
    EXPECT_EQ(GolferNames::FindEntry(entries, QStringLiteral("ÅNGSTRÖM, åsa")), 2);
    // Only letter case is ignored. An extra blank before the comma or a shortened first name finds
    // nothing and gives -1.
    EXPECT_EQ(GolferNames::FindEntry(entries, QStringLiteral("Smith , John")), -1);
    EXPECT_EQ(GolferNames::FindEntry(entries, QStringLiteral("Smith, Jo")), -1);
    // An empty list gives -1.
    EXPECT_EQ(GolferNames::FindEntry({}, QStringLiteral("Smith, John")), -1);
    // Several matches: the last in list order.
    EXPECT_EQ(
        GolferNames::FindEntry({QStringLiteral("ålund, Bo"), QStringLiteral("Berg, Al"), QStringLiteral("Ålund, Bo")},
                               QStringLiteral("ÅLUND, BO")),
        2);
}

TEST(GolferNames, SortsWithoutRegardToLetterCase)
{
    // Mixed case sets "adams" first and "carter" last, and the two Bakers are ordered by first
    // name.
    QVector<Name> names = {{QStringLiteral("carter"), QStringLiteral("Cy")},
                           {QStringLiteral("Baker"), QStringLiteral("Bo")},
                           {QStringLiteral("adams"), QStringLiteral("Al")},
                           {QStringLiteral("Baker"), QStringLiteral("Al")}};
    GolferNames::SortByEntry(names);
    QStringList order;
    for (const Name& n : names)
        order << GolferNames::EntryText(n);
    EXPECT_EQ(order, (QStringList{QStringLiteral("adams, Al"), QStringLiteral("Baker, Al"), QStringLiteral("Baker, Bo"),
                                  QStringLiteral("carter, Cy")}));

    // Entries that differ only in letter case still have one fixed order.
    const QString upper = QStringLiteral("SMITH, JOHN");
    const QString lower = QStringLiteral("smith, john");
    // EntryLess must be a strict order even for entries that are equal apart from case. Exactly
    // one of the two is less, and no entry is less than itself.
    EXPECT_NE(GolferNames::EntryLess(upper, lower), GolferNames::EntryLess(lower, upper));
    EXPECT_FALSE(GolferNames::EntryLess(upper, upper));
}
