#include "golfers/GolferData.h"

#include "data/basDatabase.h"

namespace GolferData {

QVector<GolferNames::Name> ReadGolfers(const basDatabase::Connection* cn)
{
    QVector<GolferNames::Name> names;
    auto rs = basDatabase::OpenResultset(cn, QStringLiteral("SELECT LastName, FirstName FROM HandicapLog"));
    if (!rs)
        return names;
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
                                        "VALUES (?, ?, ?, -1000)"),
                         {name.last, name.first, gender});
}

void DeleteGolferData(const basDatabase::Connection& cn, const GolferNames::Name& name)
{
    // The scoring record goes too: left behind, a later golfer of the same name
    // would be shown the deleted golfer's rounds until the next recomputation.
    static const char* const kTables[] = {"ScoreDetails", "ScoreLog", "ScoringRecord", "HandicapLog"};
    basDatabase::Transaction transaction(cn);
    for (const char* table : kTables) {
        basDatabase::Execute(cn,
                             QStringLiteral("DELETE FROM %1 WHERE LastName = ? AND FirstName = ?")
                                 .arg(QLatin1String(table)),
                             {name.last, name.first});
    }
    transaction.commit();
}

} // namespace GolferData
