/*
 * Checks the StoredValue readers, which turn a value as SQLite returns it into a golf figure,
 * tenths, a key or a real, or into none when it does not fit, never a wrapped number. One table of
 * cases drives the pure readers and also a round trip through ScoreDetails, where the SQL
 * condition from sqlIsFigure() must pick the same rows as figure() in C++. The last test stores
 * texts that are not UTF-8. It reads them through sqlBytes() and exactText() and checks how
 * Format::shown() displays them. It then checks that bytesOf(), binding in both statement paths
 * and writing the text back all keep the stored bytes.
 */
#include "data/StoredValue.h"

#include "common/Format.h"
#include "data/SqliteRows.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "support/TestSupport.h"

#include <limits>

using namespace StoredValue;

namespace {

// An invalid QVariant, unlike the typed NULL in the table, stands for no value at all; the SQL
// test leaves it out.
const QVariant kNone;

// A value as SQLite hands it back for a column, and what each reader makes of it.
struct Case {
    // Written as LastName in the SQL test and printed with each failing check.
    const char* what;
    QVariant stored;
    // Expected results of figure(), tenths() and key(), or nullopt where the value does not fit or
    // is no number.
    std::optional<int> figure;
    std::optional<int> tenths;
    std::optional<qint32> key;
};

// Worked limits: figure() takes 16-bit values, so 32768 gives none, and rounds reals, 85.5 to 86.
// tenths() takes up to ±9999999 tenths, so 999999.9 gives 9999999 and 1000000.0 none. key() takes
// any whole 32-bit value, so 1000000.0 gives 1000000 but 71.2 gives none.
const Case kCases[] = {
    {"whole", qlonglong(72), 72, 720, 72},
    {"negative", qlonglong(-1), -1, -10, -1},
    {"16-bit top", qlonglong(32767), 32767, 327670, 32767},
    {"16-bit bottom", qlonglong(-32768), -32768, -327680, -32768},
    {"above 16 bits", qlonglong(32768), std::nullopt, 327680, 32768},
    {"below 16 bits", qlonglong(-32769), std::nullopt, -327690, -32769},
    {"32-bit top", qlonglong(2147483647), std::nullopt, std::nullopt, 2147483647},
    {"just beyond 32 bits", qlonglong(2147483648LL), std::nullopt, std::nullopt, std::nullopt},
    {"far beyond", qlonglong(5000000000LL), std::nullopt, std::nullopt, std::nullopt},
    {"a rating", 71.2, 71, 712, std::nullopt},
    {"half a stroke", 85.5, 86, 855, std::nullopt},
    {"one-decimal top", 999999.9, std::nullopt, 9999999, std::nullopt},
    {"one-decimal bottom", -999999.9, std::nullopt, -9999999, std::nullopt},
    {"beyond one decimal", 1000000.0, std::nullopt, std::nullopt, 1000000},
    {"1e308", 1e308, std::nullopt, std::nullopt, std::nullopt},
    {"-1e308", -1e308, std::nullopt, std::nullopt, std::nullopt},
    {"infinity", std::numeric_limits<double>::infinity(), std::nullopt, std::nullopt, std::nullopt},
    {"NaN", std::numeric_limits<double>::quiet_NaN(), std::nullopt, std::nullopt, std::nullopt},
    {"text NaN", QStringLiteral("NaN"), std::nullopt, std::nullopt, std::nullopt},
    {"text nan", QStringLiteral("nan"), std::nullopt, std::nullopt, std::nullopt},
    {"text inf", QStringLiteral("-inf"), std::nullopt, std::nullopt, std::nullopt},
    {"text 1e999", QStringLiteral("1e999"), std::nullopt, std::nullopt, std::nullopt},
    {"text number", QStringLiteral(" 12 "), 12, 120, 12},
    {"text 2147483648", QStringLiteral("2147483648"), std::nullopt, std::nullopt, std::nullopt},
    {"text", QStringLiteral("abc"), std::nullopt, std::nullopt, std::nullopt},
    {"empty text", QStringLiteral(""), std::nullopt, std::nullopt, std::nullopt},
    {"NULL", QVariant(QMetaType::fromType<qlonglong>()), std::nullopt, std::nullopt, std::nullopt},
    {"nothing", kNone, std::nullopt, std::nullopt, std::nullopt},
};

class StoredValueInSql : public TestSupport::DbTest {};

} // namespace

TEST(StoredValue, ANumberThatDoesNotFitIsNotAvailableNeverWrapped)
{
    for (const Case& c : kCases) {
        EXPECT_EQ(figure(c.stored), c.figure) << c.what;
        EXPECT_EQ(tenths(c.stored), c.tenths) << c.what;
        EXPECT_EQ(key(c.stored), c.key) << c.what;
        // real() gives a value exactly where tenths() does, so both share one range.
        EXPECT_EQ(real(c.stored).has_value(), c.tenths.has_value()) << c.what;
        // figureOrNull() and realOrNull() give a null QVariant where figure() and tenths() give
        // none.
        EXPECT_EQ(figureOrNull(c.stored).isNull(), !c.figure) << c.what;
        if (c.figure) {
            EXPECT_EQ(figureOrNull(c.stored).toInt(), *c.figure) << c.what;
        }
        EXPECT_EQ(realOrNull(c.stored).isNull(), !c.tenths) << c.what;
    }
    EXPECT_DOUBLE_EQ(*real(71.2), 71.2);
    EXPECT_EQ(key(5.0), 5);
    // A real with no fraction, such as 5.0, gives a key; 5.5 gives none.
    EXPECT_EQ(key(5.5), std::nullopt) << "a key is a whole number or none";
    // fitsTenths() at its edge: 9999999 fits and one more does not.
    EXPECT_TRUE(fitsTenths(9999999));
    EXPECT_FALSE(fitsTenths(10000000));
}

// The condition statements use where they sum or take the least of stored
// scores picks exactly the values figure() reads.
TEST_F(StoredValueInSql, TheFigureConditionAgreesWithTheReader)
{
    const auto& cn = *basLogGlobals::gcnDatabase;
    for (const Case& c : kCases) {
        // The case with no value at all is not inserted.
        if (!c.stored.isValid())
            continue;
        // Each case is stored in Score with its label in LastName, so a failing row names its
        // case.
        basDatabase::Execute(cn, QStringLiteral("INSERT INTO ScoreDetails (LastName, Score) VALUES (?, ?)"),
                             {QString::fromLatin1(c.what), c.stored});
    }
    auto rs = basDatabase::OpenResultset(
        basLogGlobals::db(),
        QStringLiteral("SELECT LastName, Score, %1 FROM ScoreDetails").arg(sqlIsFigure(QStringLiteral("Score"))));
    ASSERT_NE(rs, nullptr);
    // The lower bound stops a query that returned few rows from passing while checking little.
    ASSERT_GT(rs->rowCount(), 20);
    // The comparison uses figure() of the value as read back, not as inserted, because storing can
    // change it.
    for (const auto& row : rs->rows()) {
        const std::string what = row[0].toString().toStdString();
        // As the file gives it back (NaN is stored as NULL, the text "12" as 12).
        EXPECT_EQ(row[2].toInt() == 1, figure(row[1]).has_value()) << what;
    }
}

// A text written by another tool that is no UTF-8 reads back as a name that
// finds its own row again, through both ways statements run, and shows the
// mark for what cannot be shown.
TEST_F(StoredValueInSql, ATextThatIsNoUtf8IsReadAndBoundAsStored)
{
    const auto& cn = *basLogGlobals::gcnDatabase;
    const struct {
        const char* hex;
        QString shown;
    } cases[] = {
        {"4DFC6C6C6572", QStringLiteral("M\uFFFDller")},                  // Latin-1
        {"4DC3BC6C6C6572", QStringLiteral("M\u00FCller")},                // UTF-8
        {"F09F8F8C20E282", QStringLiteral("\U0001F3CC \uFFFD\uFFFD")},    // a cut character
        {"EDA080C0AF", QStringLiteral("\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD")}, // a surrogate, an overlong "/"
        {"27FC3F", QStringLiteral("'\uFFFD?")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        const QByteArray bytes = QByteArray::fromHex(c.hex);
        // The table is emptied so that the count below sees only this case's row.
        basDatabase::Execute(cn, QStringLiteral("DELETE FROM HandicapLog"));
        // CAST(? AS TEXT) stores the bound bytes as a text value without converting them.
        basDatabase::Execute(cn, QStringLiteral("INSERT INTO HandicapLog (LastName) VALUES (CAST(? AS TEXT))"),
                             {bytes});
        const QString text = exactText(basDatabase::Scalar(
            cn, QStringLiteral("SELECT %1 FROM HandicapLog").arg(sqlBytes(QStringLiteral("LastName")))));
        EXPECT_EQ(Format::shown(text), c.shown);
        EXPECT_EQ(bytesOf(text), bytes);
        // The quoted '?' is a literal, not a parameter, so the two bound texts fill the other two
        // placeholders. No case is a lone question mark, so the count rests on LastName matching.
        const QString matching = QStringLiteral("SELECT COUNT(*) FROM HandicapLog WHERE '?' <> ? AND LastName = ?");
        EXPECT_EQ(basDatabase::Scalar(cn, matching, {text, text}).toInt(), 1);
        // The same query through SqliteRows must bind the text to the same bytes and find the row.
        basDatabase::SqliteRows rows(cn, matching, {text, text}, QStringLiteral("Unable to read."));
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.whole(0), 1);
        // Written by the program, the text is stored as those bytes again.
        basDatabase::Execute(cn, QStringLiteral("UPDATE HandicapLog SET FirstName = ?"), {text});
        // Read back as a blob, the stored bytes must equal the originals exactly.
        EXPECT_EQ(
            basDatabase::Scalar(cn, QStringLiteral("SELECT CAST(FirstName AS BLOB) FROM HandicapLog")).toByteArray(),
            bytes);
    }
}
