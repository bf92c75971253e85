/*
 * Runs report reads on basLogGlobals::gcnDatabase. When no connection is open, it throws DbError
 * instead of using a null pointer.
 */
#include "reports/ReportQuery.h"

#include "handicap/basLogGlobals.h"

namespace ReportQuery {

std::unique_ptr<basDatabase::Resultset> rows(const QString& sql, const QVariantList& params, const QString& failure)
{
    if (!basLogGlobals::gcnDatabase)
        throw basDatabase::DbError(-1, QStringLiteral("The database is not open."));
    return basDatabase::ReadRows(*basLogGlobals::gcnDatabase, sql, params, failure);
}

QStringList firstColumn(const QString& sql, const QVariantList& params, const QString& failure)
{
    auto rs = rows(sql, params, failure);
    QStringList out;
    // Every row gives its first column as text, so a NULL becomes an empty string.
    for (; !rs->eof(); rs->moveNext())
        out << rs->value(0).toString();
    return out;
}

} // namespace ReportQuery
