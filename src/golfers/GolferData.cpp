#include "golfers/GolferData.h"

#include "common/NoIndex.h"
#include "data/GolferRows.h"
#include "data/StoredValue.h"
#include "data/basDatabase.h"

#include <QStringList>

#include <utility>

namespace GolferData {

QVector<GolferNames::Name> ReadGolfers(const basDatabase::Connection* cn)
{
    QVector<GolferNames::Name> names;
    if (!cn)
        return names;
    // Read as stored, so that each entry finds its own rows again.
    auto rs = basDatabase::Rows(
        *cn,
        QStringLiteral("SELECT %1, %2 FROM HandicapLog")
            .arg(StoredValue::sqlBytes(QStringLiteral("LastName")), StoredValue::sqlBytes(QStringLiteral("FirstName"))),
        {}, QStringLiteral("Unable to read the golfers."));
    names.reserve(rs->rowCount());
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        names.append({StoredValue::exactText(rs->value(0)), StoredValue::exactText(rs->value(1))});
    GolferNames::SortByEntry(names);
    return names;
}

void AddGolfer(const basDatabase::Connection& cn, const GolferNames::Name& name, const QString& gender)
{
    basDatabase::Execute(cn,
                         QStringLiteral("INSERT INTO HandicapLog (LastName, FirstName, Gender, Handicap) "
                                        "VALUES (?, ?, ?, ?)"),
                         {name.last, name.first, gender, kNoIndex});
}

void DeleteGolferData(const basDatabase::Connection& cn, const GolferNames::Name& name)
{
    // The scoring record goes too: left behind, a later golfer of the same name
    // would be shown the deleted golfer's rounds until the next recomputation.
    static const char* const kTables[] = {"ScoreDetails", "ScoreLog", "ScoringRecord", "HandicapLog"};
    // A name part stored without a value (rows of an old database) is listed
    // as empty text; an empty part matches such rows as well.
    QVariantList params;
    const QString where = basDatabase::GolferIs(name.last, name.first, params);
    basDatabase::Transaction transaction(cn);
    int removed = 0;
    for (const char* table : kTables) {
        removed = basDatabase::Execute(cn, QStringLiteral("DELETE FROM %1 WHERE %2").arg(QLatin1String(table), where),
                                       params);
    }
    // The golfer's own row is the last removed: without it the name found
    // nothing, and nothing is taken.
    if (removed == 0)
        throw basDatabase::DbError(
            ReportedError::kNoNumber,
            QStringLiteral("Golfer %1 %2 was not found; nothing was deleted.").arg(name.first, name.last));
    transaction.commit();
}

} // namespace GolferData
