#include "data/GolferRows.h"

#include "data/basDatabase.h"

namespace basDatabase {

QString GolferIs(const QString& lastName, const QString& firstName, QVariantList& params)
{
    const QString lastIs = NameIs("LastName", lastName, params);
    return lastIs + QStringLiteral(" AND ") + NameIs("FirstName", firstName, params);
}

} // namespace basDatabase
