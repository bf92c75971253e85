#include "golfers/GolferData.h"

#include "common/NoIndex.h"
#include "data/basDatabase.h"

#include <QStringList>

#include <utility>

namespace GolferData {

QVector<GolferNames::Name> ReadGolfers(const basDatabase::Connection* cn)
{
    QVector<GolferNames::Name> names;
    if (!cn)
        return names;
    auto rs = basDatabase::Rows(*cn, QStringLiteral("SELECT LastName, FirstName FROM HandicapLog"), {},
                                QStringLiteral("Unable to read the golfers."));
    names.reserve(rs->rowCount());
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        names.append({rs->text(QStringLiteral("LastName")), rs->text(QStringLiteral("FirstName"))});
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
    const QString lastTest = basDatabase::NameIs("LastName", name.last, params);
    const QString where = lastTest + QStringLiteral(" AND ") + basDatabase::NameIs("FirstName", name.first, params);
    basDatabase::Transaction transaction(cn);
    for (const char* table : kTables) {
        basDatabase::Execute(cn, QStringLiteral("DELETE FROM %1 WHERE %2").arg(QLatin1String(table), where), params);
    }
    transaction.commit();
}

} // namespace GolferData
