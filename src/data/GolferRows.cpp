/*
 * Builds the SQL text that picks a golfer's rows by last and first name, putting the table name or
 * alias before each column when one is given, while NameIs and NameMatches supply the test for
 * each part.
 */
#include "data/GolferRows.h"

#include "data/basDatabase.h"

namespace basDatabase {

namespace {

QString column(const QString& table, const char* name)
{
    const QLatin1String bare(name);
    // With table "s", "LastName" becomes "s.LastName"; with an empty table the column stays bare.
    return table.isEmpty() ? QString(bare) : table + QLatin1Char('.') + bare;
}

} // namespace

QString GolferIs(const QString& lastName, const QString& firstName, QVariantList& params, const QString& table)
{
    const QString lastIs = NameIs(column(table, "LastName"), lastName, params);
    return lastIs + QStringLiteral(" AND ") + NameIs(column(table, "FirstName"), firstName, params);
}

QString SameGolfer(const QString& lastName, const QString& firstName, const QString& table, const QString& other)
{
    return NameMatches(column(table, "LastName"), lastName, column(other, "LastName")) + QStringLiteral(" AND ") +
           NameMatches(column(table, "FirstName"), firstName, column(other, "FirstName"));
}

bool GolferHasTwoSpellings(const QString& lastName, const QString& firstName)
{
    // As NameMatches() tests a part: without a name, NULL and empty text alike.
    return lastName.isEmpty() || firstName.isEmpty();
}

QVariant StoredName(const QString& name)
{
    // A null QString is swapped for an empty one, so a part without a name is stored as empty text
    // rather than as NULL.
    return name.isNull() ? QVariant(QString::fromLatin1("", 0)) : QVariant(name);
}

} // namespace basDatabase
