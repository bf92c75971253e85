/*
 * Checks GetScoreLogData end to end through the ScoreLogModelTest fixture. Each test records
 * rounds with addRound, runs GetScoreLogData with a Filter and a Sort, and reads the ScoreIndex of
 * each shown row from m_log in order. The golfer whose rounds are read comes from
 * basLogGlobals::gstrLastName and gstrFirstName, which SetUp sets. The tests cover which rounds
 * each filter keeps, sorting by each column with ScoreIndex breaking ties, names holding quotes,
 * and what a failed read leaves behind. A last plain test covers Sort text, orderBy and toggled.
 */
#include "scores/ScoreLogQuery.h"
#include "scores/ScoreLogModel.h"

#include "ScoreTestData.h"
#include "common/Clock.h"

#include <gtest/gtest.h>

using namespace ScoreLogQuery;
using ScoreTestData::addRound;
using ScoreTestData::Round;

namespace {

class ScoreLogQueryTest : public ScoreTestData::ScoreLogModelTest {
protected:
    void SetUp() override
    {
        ScoreLogModelTest::SetUp();
        // Rounds added from a default Round belong to this golfer, so GetScoreLogData finds them
        // unless a test changes these names.
        basLogGlobals::gstrLastName = QStringLiteral("Palmer");
        basLogGlobals::gstrFirstName = QStringLiteral("Ann");
    }
    // The ScoreIndex values of the rows shown, in order.
    QList<qint64> shownIndexes() const
    {
        QList<qint64> out;
        const auto& rows = *m_log.rows();
        for (int i = 0; i < rows.rowCount(); ++i)
            out << rows.value(i, QStringLiteral("ScoreIndex")).toLongLong();
        return out;
    }
};

TEST_F(ScoreLogQueryTest, FiltersSelectTheGolfersRoundsByUseAndYear)
{
    // Today is fixed so CurrentYear means 2024: the round on 2023-12-31 is left out, and the one
    // on 2024-01-01 is the first kept.
    Clock::setToday(QDate(2024, 3, 10));
    Round r;
    r.date = QDate(2023, 12, 31);
    r.used = QStringLiteral("Y");
    const qint64 lastYearUsed = addRound(r);
    r.date = QDate(2024, 1, 1);
    r.used = QStringLiteral("N");
    const qint64 newYearsDay = addRound(r);
    r.date = QDate(2024, 2, 1);
    r.used = QStringLiteral("C");
    const qint64 combinedHalf = addRound(r);
    r.date = QDate(2024, 2, 2);
    r.used = QStringLiteral("E");
    const qint64 excluded = addRound(r);
    Round other = r;
    // Bob shares the last name but must appear under no filter, so both names have to match.
    other.first = QStringLiteral("Bob"); // same last name, another golfer
    other.used = QStringLiteral("Y");
    addRound(other);

    const Sort oldestFirst{Column::Date, Direction::Ascending};
    struct Case {
        Filter filter;
        QList<qint64> expected;
    } cases[] = {
        {Filter::All, {lastYearUsed, newYearsDay, combinedHalf, excluded}},
        {Filter::Used, {lastYearUsed, combinedHalf}},
        {Filter::CurrentYear, {newYearsDay, combinedHalf, excluded}},
    };
    // Used keeps only 'Y' and 'C', so 'N' and 'E' drop out; All keeps each of Ann Palmer's rounds
    // whatever its Used value.
    for (const Case& c : cases) {
        ASSERT_NO_THROW(GetScoreLogData(c.filter, oldestFirst));
        EXPECT_EQ(shownIndexes(), c.expected) << static_cast<int>(c.filter);
    }
}

TEST_F(ScoreLogQueryTest, SortsByEachColumnBothWays)
{
    Round a;
    a.course = QStringLiteral("apple Links");
    a.tees = QStringLiteral("White");
    a.date = QDate(2024, 4, 2);
    a.holes = QStringLiteral("9-holes (front)");
    a.adjusted = 45;
    a.rating = 35.1;
    a.slope = 120;
    a.differential = 9.5;
    Round b;
    b.course = QStringLiteral("Birch Run");
    b.tees = QStringLiteral("Blue");
    b.date = QDate(2024, 10, 30);
    b.holes = QStringLiteral("18-holes");
    b.adjusted = 101;
    b.rating = 72.8;
    b.slope = 141;
    b.differential = -1.2;
    const qint64 ia = addRound(a);
    const qint64 ib = addRound(b);

    // For each column, which of the two rounds comes first in ascending order.
    const struct {
        Column column;
        qint64 firstAscending;
    } cases[] = {
        {Column::CourseName, ia}, // letter case does not count
        {Column::Tees, ib},       {Column::Date, ia},  {Column::Holes, ib},        {Column::AdjustedScore, ia},
        {Column::Rating, ia},     {Column::Slope, ia}, {Column::Differential, ib},
    };
    // Holes compares as text, so '18-holes' precedes '9-holes (front)' and b comes first;
    // Differential -1.2 is below 9.5 and 'Blue' precedes 'White', so b again. On date, score,
    // rating and slope a is the smaller.
    for (const auto& c : cases) {
        const qint64 other = c.firstAscending == ia ? ib : ia;
        ASSERT_NO_THROW(GetScoreLogData(Filter::All, {c.column, Direction::Ascending}));
        EXPECT_EQ(shownIndexes(), (QList<qint64>{c.firstAscending, other})) << columnName(c.column).toStdString();
        ASSERT_NO_THROW(GetScoreLogData(Filter::All, {c.column, Direction::Descending}));
        EXPECT_EQ(shownIndexes(), (QList<qint64>{other, c.firstAscending})) << columnName(c.column).toStdString();
    }
}

TEST_F(ScoreLogQueryTest, TiesFollowTheOrderOfRecording)
{
    // Three identical rounds tie on Date, so ScoreIndex decides in the sort's own direction:
    // descending reverses the recording order rather than keeping it.
    Round r;
    const qint64 first = addRound(r);
    const qint64 second = addRound(r);
    const qint64 third = addRound(r);
    ASSERT_NO_THROW(GetScoreLogData(Filter::All, {Column::Date, Direction::Ascending}));
    EXPECT_EQ(shownIndexes(), (QList<qint64>{first, second, third}));
    ASSERT_NO_THROW(GetScoreLogData(Filter::All, {Column::Date, Direction::Descending}));
    EXPECT_EQ(shownIndexes(), (QList<qint64>{third, second, first}));
}

TEST_F(ScoreLogQueryTest, NamesWithQuotesAreValuesNotSql)
{
    // An apostrophe pasted into SQL text would end the quoted literal; the read must still return
    // exactly the O'Hara round.
    basLogGlobals::gstrLastName = QStringLiteral("O'Hara");
    Round r;
    r.last = QStringLiteral("O'Hara");
    const qint64 id = addRound(r);
    addRound(Round{}); // Palmer's round must not come back
    ASSERT_NO_THROW(GetScoreLogData(Filter::All, Sort{}));
    EXPECT_EQ(shownIndexes(), QList<qint64>{id});
}

TEST_F(ScoreLogQueryTest, AFailedQueryLeavesAnEmptyLogAndSaysSo)
{
    addRound(Round{});
    ASSERT_NO_THROW(GetScoreLogData(Filter::All, Sort{}));
    ASSERT_EQ(m_log.rowCount(), 1);
    // Dropping the table makes the next read fail inside the database; the message joins a fixed
    // prefix to the database's own error.
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DROP TABLE ScoreLog"));
    try {
        GetScoreLogData(Filter::All, Sort{});
        ADD_FAILURE() << "no failure";
    } catch (const basDatabase::DbError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("Unable to read the rounds: no such table: ScoreLog"));
    }
    // After the failure the log still holds a row set, empty but with its columns, so ScoreIndex
    // still resolves.
    ASSERT_NE(m_log.rows(), nullptr);
    EXPECT_TRUE(m_log.rows()->isEmpty());
    EXPECT_GE(m_log.rows()->columnIndex(QStringLiteral("ScoreIndex")), 0);
}

TEST(ScoreLogSort, TextOrderAndHeadingToggles)
{
    EXPECT_EQ(Sort{}.text(), QStringLiteral("Date DESC"));
    // Each sortable column orders by its own stored column, either way; rows
    // that tie follow the order of recording in the same direction.
    QStringList ascending;
    QStringList descending;
    for (Column c : {Column::CourseName, Column::Tees, Column::Date, Column::Holes, Column::AdjustedScore,
                     Column::Rating, Column::Slope, Column::Differential}) {
        ascending << Sort{c, Direction::Ascending}.text();
        descending << Sort{c, Direction::Descending}.text();
    }
    EXPECT_EQ(ascending.join(QLatin1Char('|')),
              QStringLiteral("CourseName ASC|Tees ASC|Date ASC|Holes ASC|"
                             "AdjustedScore ASC|Rating ASC|Slope ASC|Differential ASC"));
    EXPECT_EQ(descending.join(QLatin1Char('|')),
              QStringLiteral("CourseName DESC|Tees DESC|Date DESC|Holes DESC|"
                             "AdjustedScore DESC|Rating DESC|Slope DESC|Differential DESC"));
    // orderBy appends ScoreIndex in the chosen column's direction, which is what makes ties follow
    // the recording order.
    EXPECT_EQ(orderBy({Column::AdjustedScore, Direction::Ascending}),
              QStringLiteral("ORDER BY AdjustedScore ASC, ScoreIndex ASC"));
    EXPECT_EQ(orderBy({Column::Tees, Direction::Descending}), QStringLiteral("ORDER BY Tees DESC, ScoreIndex DESC"));

    // From the initial order, the first click on Date sorts oldest first.
    Sort s;
    // toggled flips the direction of the current column and starts a new column ascending; Date is
    // current in the default sort, so its first toggle turns DESC into ASC.
    s = toggled(s, Column::Date);
    EXPECT_EQ(s.text(), QStringLiteral("Date ASC"));
    s = toggled(s, Column::Tees);
    EXPECT_EQ(s.text(), QStringLiteral("Tees ASC"));
    s = toggled(s, Column::Tees);
    EXPECT_EQ(s.text(), QStringLiteral("Tees DESC"));
    s = toggled(s, Column::Tees);
    EXPECT_EQ(s.text(), QStringLiteral("Tees ASC"));
    s = toggled(s, Column::Holes);
    EXPECT_EQ(s.text(), QStringLiteral("Holes ASC"));
}

} // namespace
