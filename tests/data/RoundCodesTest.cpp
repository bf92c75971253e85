#include "data/RoundCodes.h"

#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "support/TestSupport.h"

using namespace RoundCodes;

namespace {

struct Spelling {
    QVariant stored; // a null QVariant is stored as NULL
    Holes holes;
};

// Stored Holes texts and what every reader takes them for.
const Spelling kHolesSpellings[] = {
    {QStringLiteral("18-holes"), Holes::Eighteen},
    {QStringLiteral("18-HOLES"), Holes::Eighteen},
    {QStringLiteral(" 18-Holes\t"), Holes::Eighteen},
    {QStringLiteral("18-holes\r\n"), Holes::Eighteen},
    {QStringLiteral("9-holes (front)"), Holes::Front},
    {QStringLiteral("9-Holes (Front)"), Holes::Front},
    {QStringLiteral("9-HOLES (FRONT) "), Holes::Front},
    {QStringLiteral("9-holes (back)"), Holes::Back},
    {QStringLiteral("9-holes (BACK)"), Holes::Back},
    {QStringLiteral("9-holes  (back)"), Holes::None}, // a blank inside is part of the text
    {QStringLiteral("9-holes (front"), Holes::None},
    {QStringLiteral("18 holes"), Holes::None},
    {QStringLiteral("18-hole"), Holes::None},
    // A letter beyond ASCII is never folded onto an ASCII one, as NOCASE never does.
    {QString::fromUtf8("18-hoLe\u017F"), Holes::None},
    {QString::fromUtf8("\u00A018-holes"), Holes::None}, // a no-break space is no blank here
    {QString(), Holes::None},
    {QStringLiteral(""), Holes::None},
    {QVariant(18), Holes::None},
    {QVariant(), Holes::None},
};

class RoundCodesInSql : public TestSupport::DbTest {};

} // namespace

TEST(RoundCodes, HolesTypeAndUsedReadByOneRule)
{
    for (const Spelling& s : kHolesSpellings)
        EXPECT_EQ(holesOf(s.stored.toString()), s.holes) << s.stored.toString().toStdString();

    const std::pair<const char*, Type> types[] = {
        {"A", Type::Away},         {"a", Type::Away}, {" h ", Type::Home}, {"T", Type::Tournament},
        {"t\n", Type::Tournament}, {"X", Type::None}, {"AH", Type::None},  {"", Type::None}};
    for (const auto& [stored, type] : types)
        EXPECT_EQ(typeOf(QString::fromLatin1(stored)), type) << stored;

    const std::pair<const char*, Used> used[] = {{"N", Used::NotUsed},   {"y", Used::Used},     {"C", Used::UsedHalf},
                                                 {" c", Used::UsedHalf}, {"E", Used::Excluded}, {"e ", Used::Excluded},
                                                 {"YY", Used::None},     {"", Used::None}};
    for (const auto& [stored, mark] : used) {
        const QString text = QString::fromLatin1(stored);
        EXPECT_EQ(usedOf(text), mark) << stored;
        EXPECT_EQ(isExcluded(text), mark == Used::Excluded) << stored;
        EXPECT_EQ(isUsed(text), mark == Used::Used || mark == Used::UsedHalf) << stored;
    }

    // Written as the program has always written them.
    EXPECT_EQ(text(Holes::Front), QStringLiteral("9-holes (front)"));
    EXPECT_EQ(text(Holes::Back), QStringLiteral("9-holes (back)"));
    EXPECT_EQ(text(Holes::Eighteen), QStringLiteral("18-holes"));
    EXPECT_EQ(text(Type::Home), QStringLiteral("H"));
    EXPECT_EQ(text(Used::Excluded), QStringLiteral("E"));
    EXPECT_EQ(text(Holes::None), QString());
}

// The SQL condition picks exactly the rows the C++ reader takes for the code,
// in a real file whatever the column's own collation.
TEST_F(RoundCodesInSql, TheConditionAgreesWithTheReaderRowForRow)
{
    const auto& cn = *basLogGlobals::gcnDatabase;
    // A column without NOCASE, as a hand-made file may have it, beside ours.
    basDatabase::Execute(cn, QStringLiteral("CREATE TEMP TABLE Plain (Holes TEXT)"));
    for (const Spelling& s : kHolesSpellings) {
        for (const char* table : {"ScoreLog", "temp.Plain"}) {
            basDatabase::Execute(cn, QStringLiteral("INSERT INTO %1 (Holes) VALUES (?)").arg(QLatin1String(table)),
                                 {s.stored.isNull() ? QVariant(QMetaType::fromType<QString>()) : s.stored});
        }
    }
    for (const Holes code : {Holes::Eighteen, Holes::Front, Holes::Back}) {
        for (const char* table : {"ScoreLog", "temp.Plain"}) {
            auto rs = basDatabase::OpenResultset(basLogGlobals::db(),
                                                 QStringLiteral("SELECT Holes, %1, NOT %1 FROM %2 ORDER BY rowid")
                                                     .arg(sqlIs(QStringLiteral("Holes"), code), QLatin1String(table)));
            ASSERT_NE(rs, nullptr);
            ASSERT_EQ(rs->rowCount(), static_cast<int>(std::size(kHolesSpellings)));
            for (int i = 0; i < rs->rowCount(); ++i) {
                const QVariantList row(rs->rows()[i].begin(), rs->rows()[i].end());
                const bool expected = kHolesSpellings[i].holes == code;
                const std::string where = (row[0].toString() + QLatin1Char(' ') + text(code)).toStdString() + table;
                EXPECT_EQ(row[1].toInt(), expected ? 1 : 0) << where;
                // Never NULL, so NOT of it picks every other row.
                EXPECT_FALSE(row[2].isNull()) << where;
                EXPECT_EQ(row[2].toInt(), expected ? 0 : 1) << where;
            }
        }
    }
}
