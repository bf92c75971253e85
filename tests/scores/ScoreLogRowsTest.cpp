/*
 * Checks ScoreLogRows, the in-memory copy of one golfer's rounds, against plain SQL over the same
 * ScoreLog table. addOddRounds fills the table with usual, NULL and mistyped values; Read loads
 * them under an ORDER BY clause. The tests then compare each value, formatted text and text
 * length, what ScoreLogQuery::Select keeps for each filter, and what without leaves, to what the
 * database gives. One test drives GetScoreLogData through m_log to show when a call reads the
 * table again and when it reuses the rows it has.
 */
#include "scores/ScoreLogRows.h"

#include "ScoreTestData.h"
#include "common/Clock.h"
#include "scores/ScoreLogModel.h"
#include "scores/ScoreLogQuery.h"

using namespace ScoreTestData;
using basDatabase::Execute;
using F = GridModel::Format;

namespace {

using TestSupport::cn;

// Newest date first with ties by ScoreIndex descending; every read here uses it, so ScoreLogRows
// and plain queries line up row for row.
const QString kByDate = QStringLiteral("ORDER BY Date DESC, ScoreIndex DESC");

// Rows of every kind a ScoreLog row can hold: the usual, NULLs, and values
// that do not fit their column's type.
void addOddRounds()
{
    addRound(Round{});
    // Only the names are set, so every other column of this row is NULL.
    Execute(cn(), QStringLiteral("INSERT INTO ScoreLog (LastName, FirstName) VALUES ('Palmer', 'Ann')"));
    // Names in other letter case, a doubled quote and characters beyond ASCII, a date without
    // leading zeros, text in numeric columns, fractions in Slope and SandSaves, and 5000000000,
    // which exceeds 32 bits.
    Execute(cn(), QStringLiteral(
                      "INSERT INTO ScoreLog (LastName, FirstName, CourseName, Tees, Date, Holes, Score, AdjustedScore, "
                      "Rating, Slope, Differential, Used, Details, Type, Penalties, LostBalls, Bunkers, SandSaves, "
                      "AttemptedSaves, CombinedIndex) VALUES ('palmer', 'ANN', 'Søren''s Links 🏌', '', "
                      "'2024-3-5', 'x', 'abc', 85.6, 'n/a', 125.5, 3, 'y', 1, 'h', 5000000000, -7, 0, 2.5, "
                      "'none', 99)"));
    Execute(cn(), QStringLiteral("INSERT INTO ScoreLog (LastName, FirstName, Date, Rating, Differential, Used) "
                                 "VALUES ('Palmer', 'Ann', '2024-01-01 10:00', 70, -1.25, 'C')"));
    // Used values that differ from 'Y' and 'C' only by case or length, and dates that as text fall
    // on either side of 2024-01-01.
    Execute(cn(), QStringLiteral("INSERT INTO ScoreLog (LastName, FirstName, Date, Used) VALUES "
                                 "('Palmer', 'Ann', '2023-12-31', 'YY'), ('Palmer', 'Ann', '2024-01-01', 'c'), "
                                 "('Palmer', 'Ann', '0999-05-01', 'E'), ('Palmer', 'Ann', 'tomorrow', 'Y')"));
}

// The ScoreIndex values a plain query gives, in its order.
QList<qint64> queried(const QString& where)
{
    // The names and the extra condition are literal SQL, so the expected order comes from the
    // database itself.
    auto rs = basDatabase::OpenResultset(
        basLogGlobals::db(),
        QStringLiteral("SELECT ScoreIndex FROM ScoreLog WHERE LastName = 'Palmer' AND FirstName = 'Ann' ") + where +
            QStringLiteral(" ") + kByDate);
    QList<qint64> out;
    for (const auto& row : rs->rows())
        out << row[0].toLongLong();
    return out;
}

QList<qint64> selected(const ScoreLogSelection& rows)
{
    QList<qint64> out;
    for (int i = 0; i < rows.rowCount(); ++i)
        out << rows.value(i, QStringLiteral("ScoreIndex")).toLongLong();
    return out;
}

} // namespace

class ScoreLogRowsTest : public ScoreLogModelTest {};

TEST_F(ScoreLogRowsTest, EveryValueReadsAndShowsAsThePlainQueryGivesIt)
{
    addOddRounds();
    const auto rows = ScoreLogRows::Read(cn(), QStringLiteral("Palmer"), QStringLiteral("Ann"), kByDate);
    auto plain = basDatabase::OpenResultset(
        basLogGlobals::db(),
        QStringLiteral("SELECT * FROM ScoreLog WHERE LastName = 'Palmer' AND FirstName = 'Ann' ") + kByDate);
    ASSERT_NE(plain, nullptr);
    // Read must keep every row the plain query gives, with exactly FieldCount fields in SELECT *
    // order.
    ASSERT_EQ(rows->size(), plain->rowCount());
    ASSERT_EQ(plain->columnCount(), ScoreLogRows::FieldCount);
    for (int r = 0; r < rows->size(); ++r) {
        for (int f = 0; f < ScoreLogRows::FieldCount; ++f) {
            const QVariant expected = plain->rows()[r][f];
            const QVariant got = rows->value(r, f);
            const std::string where = QStringLiteral("row %1 %2").arg(r).arg(plain->columnName(f)).toStdString();
            // Values stay as stored: same nullness, same string form, and text stays text, so
            // 'abc' in Score is not turned into a number.
            EXPECT_EQ(got.isNull(), expected.isNull()) << where;
            EXPECT_EQ(got.toString(), expected.toString()) << where;
            if (!expected.isNull()) {
                EXPECT_EQ(got.typeId() == QMetaType::QString, expected.typeId() == QMetaType::QString) << where;
            }
            for (const F format : {F::Plain, F::OneDecimal, F::Date, F::Number})
                EXPECT_EQ(rows->text(r, f, format), GridModel::format(expected, format)) << where;
        }
    }
}

// A column is measured by the lengths of its texts: each length is the length
// of the very text the cell shows, at every rounding, power of ten, sign and
// date of one or two digits.
TEST_F(ScoreLogRowsTest, TheLengthOfEveryTextIsTheLengthOfTheTextShown)
{
    addOddRounds();
    // Values near where rounding to one decimal may add a digit or lose a minus sign, such as
    // 9.95, 99.95 and -0.04.
    const QList<double> tenths{0,    0.04,  -0.04, -0.05,  0.05,  0.95,     9.95,      -9.95,  99.95, 99.94,
                               5.65, -5.65, 70.25, 999.95, -0.96, 999999.9, -999999.9, 123.45, 0.5};
    const QStringList dates{QStringLiteral("2024-01-01"), QStringLiteral("2024-12-31"), QStringLiteral("2024-09-09"),
                            QStringLiteral("2024-10-01"), QStringLiteral("1999-01-10"), QStringLiteral("9999-12-31")};
    // Row i takes dates[i % 6], Rating tenths[i] and Differential its negation; Score runs from
    // -9000 at i = 0 to 8946 at i = 18, crossing zero.
    for (int i = 0; i < tenths.size(); ++i)
        Execute(cn(),
                QStringLiteral("INSERT INTO ScoreLog (LastName, FirstName, Date, Rating, Differential, Score, Slope, "
                               "Penalties) VALUES ('Palmer', 'Ann', ?, ?, ?, ?, ?, ?)"),
                {dates[i % dates.size()], tenths[i], -tenths[i], i * 997 - 9000, 32767 - i, -32768 + i});
    const auto rows = ScoreLogRows::Read(cn(), QStringLiteral("Palmer"), QStringLiteral("Ann"), kByDate);
    const ScoreLogSelection selection(rows);
    // The odd rounds come on top of these 19 rows.
    ASSERT_GT(rows->size(), tenths.size());
    for (int r = 0; r < rows->size(); ++r) {
        for (int f = 0; f < ScoreLogRows::FieldCount; ++f) {
            for (const F format : {F::Plain, F::OneDecimal, F::Date, F::Number}) {
                const std::string where =
                    QStringLiteral("row %1 field %2 format %3").arg(r).arg(f).arg(int(format)).toStdString();
                // textLength must match the text actually shown, both for the rows and for a
                // selection over them.
                EXPECT_EQ(rows->textLength(r, f, format), rows->text(r, f, format).size()) << where;
                EXPECT_EQ(selection.textLength(r, f, format), selection.text(r, f, format).size()) << where;
            }
        }
    }
}

TEST_F(ScoreLogRowsTest, TheFiltersPickWhatTheQueriesPickedInTheSameOrder)
{
    addOddRounds();
    Round late;
    late.date = QDate(2024, 12, 31);
    late.used = QStringLiteral("C");
    addRound(late);
    const auto rows = ScoreLogRows::Read(cn(), QStringLiteral("Palmer"), QStringLiteral("Ann"), kByDate);
    const QDate today(2024, 6, 1);
    using ScoreLogQuery::Filter;
    // Select takes the date as an argument, so CurrentYear here means 2024 whatever the clock
    // says.
    EXPECT_EQ(selected(*ScoreLogQuery::Select(rows, Filter::All, today)), queried(QString()));
    // The SQL equality is case-sensitive, so 'y', 'c' and 'YY' must not count as used.
    EXPECT_EQ(selected(*ScoreLogQuery::Select(rows, Filter::Used, today)),
              queried(QStringLiteral("AND (Used = 'Y' OR Used = 'C')")));
    // Compared as text, '2024-3-5', '2024-01-01 10:00' and 'tomorrow' fall on or after
    // '2024-01-01', while '0999-05-01' and '2023-12-31' do not.
    EXPECT_EQ(selected(*ScoreLogQuery::Select(rows, Filter::CurrentYear, today)),
              queried(QStringLiteral("AND Date >= '2024-01-01'")));
    EXPECT_EQ(selected(*ScoreLogQuery::Select(rows, Filter::CurrentYear, today)).size(), 6);
}

TEST_F(ScoreLogRowsTest, TheRowsAreReadAgainOnlyWhenTheDatabaseMayHaveChanged)
{
    using ScoreLogQuery::Column;
    using ScoreLogQuery::Direction;
    using ScoreLogQuery::Filter;
    using ScoreLogQuery::Sort;
    basLogGlobals::gstrLastName = QStringLiteral("Palmer");
    basLogGlobals::gstrFirstName = QStringLiteral("Ann");
    addRound(Round{});
    ASSERT_NO_THROW(GetScoreLogData(Filter::All, Sort{}));
    // A later all() unequal to this one means the table was read again.
    auto read = m_log.rows()->all();

    // Another filter of the same rows needs no read.
    ASSERT_NO_THROW(GetScoreLogData(Filter::Used, Sort{}));
    EXPECT_EQ(m_log.rows()->all(), read);
    EXPECT_TRUE(m_log.rows()->isEmpty());

    auto other = basDatabase::OpenConnection(dbPath());
    ASSERT_NE(other, nullptr);
    const Sort byCourse{Column::CourseName, Direction::Ascending};
    struct Change {
        const char* what;
        std::function<void()> make;
        Sort sort;
    };
    // Each change must cause one fresh read and the call right after it none: rows added or
    // changed elsewhere, a new table, a new sort, a name in other letter case.
    const Change changes[] = {
        {"a round added here", [] { addRound(Round{}); }, Sort{}},
        {"a round changed by another connection",
         [&] { Execute(*other, QStringLiteral("UPDATE ScoreLog SET Tees = 'Red'")); }, Sort{}},
        {"a change of the layout", [] { Execute(cn(), QStringLiteral("CREATE TABLE Extra (x)")); }, Sort{}},
        {"another order", [] {}, byCourse},
        {"another golfer with the same rows", [] { basLogGlobals::gstrLastName = QStringLiteral("PALMER"); }, byCourse},
    };
    for (const Change& c : changes) {
        c.make();
        ASSERT_NO_THROW(GetScoreLogData(Filter::All, c.sort)) << c.what;
        EXPECT_NE(m_log.rows()->all(), read) << c.what;
        read = m_log.rows()->all();
        ASSERT_NO_THROW(GetScoreLogData(Filter::All, c.sort)) << c.what;
        EXPECT_EQ(m_log.rows()->all(), read) << c.what << ": then no read";
    }
    // The other connection's update shows, and both rounds are still found under 'PALMER', so the
    // name match ignores letter case.
    EXPECT_EQ(m_log.rows()->value(0, QStringLiteral("Tees")).toString(), QStringLiteral("Red"));
    EXPECT_EQ(m_log.rows()->rowCount(), 2);
}

// The rows without a round are, value for value, what a read gives once the
// round is deleted: the rows after it move up with their odd values.
TEST_F(ScoreLogRowsTest, TheRowsWithoutARoundAreWhatAReadGivesAfterItsDeletion)
{
    basLogGlobals::gstrLastName = QStringLiteral("Palmer");
    basLogGlobals::gstrFirstName = QStringLiteral("Ann");
    addOddRounds();
    const auto rows = ScoreLogRows::Read(cn(), QStringLiteral("Palmer"), QStringLiteral("Ann"), kByDate);
    ASSERT_GT(rows->size(), 5);
    // Each field becomes type name, string and one-decimal text, so a value that changed type
    // fails as surely as one that changed content.
    const auto all = [](const ScoreLogRows& r) {
        QList<QStringList> out;
        for (int i = 0; i < r.size(); ++i) {
            QStringList row;
            for (int f = 0; f < ScoreLogRows::FieldCount; ++f) {
                const QVariant v = r.value(i, f);
                row << QStringLiteral("%1:%2:%3").arg(v.typeName(), v.toString(), r.text(i, f, F::OneDecimal));
            }
            out << row;
        }
        return out;
    };
    for (int i = 0; i < rows->size(); ++i) {
        const qint64 key = rows->value(i, ScoreLogRows::ScoreIndex).toLongLong();
        SCOPED_TRACE(key);
        int removed = 0;
        // without returns a new row set lacking the key and reports how many rows it dropped.
        const auto rest = rows->without(key, &removed);
        EXPECT_EQ(removed, 1);
        // Each pass expects every other round still stored, so the deletion must not outlast tx.
        basDatabase::Transaction tx(cn());
        Execute(cn(), QStringLiteral("DELETE FROM ScoreLog WHERE ScoreIndex = ?"), {key});
        const auto read = ScoreLogRows::Read(cn(), QStringLiteral("Palmer"), QStringLiteral("Ann"), kByDate);
        EXPECT_EQ(all(*rest), all(*read));
    }
    int removed = -1;
    // A key no row holds leaves every row and reports zero removed.
    EXPECT_EQ(all(*rows->without(-5, &removed)), all(*rows));
    EXPECT_EQ(removed, 0);
}
