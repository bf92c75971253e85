/*
 * Tests GolferData against the test database that the GolferDbTest fixture sets up. The tests
 * cover adding a golfer, reading the golfer list in order, deleting all rows of one golfer from
 * four tables, undoing a deletion that fails partway, and deleting a stored row that has no first
 * name. Each test builds its rows through the fixture's addGolfer and GolferTest::addRound, calls
 * GolferData, and then counts rows with rows() or reads them back through a resultset.
 */
#include "golfers/GolferData.h"

#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "golfers/GolferTestSupport.h"

using GolferNames::Name;
using GolferTest::addRound;
using GolferTest::rows;

namespace {

class GolferDataTest : public GolferTest::GolferDbTest {};

// These are the tables that DeleteGolferData must clear for a golfer. The deletion tests loop over
// them and count each golfer's rows per table.
const char* const kGolferTables[] = {"ScoreDetails", "ScoreLog", "ScoringRecord", "HandicapLog"};

} // namespace

TEST_F(GolferDataTest, AddsAGolferWithoutAnIndex)
{
    // The apostrophe in the last name checks that the name is stored and matched back exactly, as
    // the bound-parameter query below shows.
    GolferData::AddGolfer(*basLogGlobals::gcnDatabase, {QStringLiteral("O'Brien"), QStringLiteral("Pat")},
                          QStringLiteral("F"));
    auto rs =
        basDatabase::OpenResultset(basLogGlobals::db(), QStringLiteral("SELECT * FROM HandicapLog WHERE LastName = ?"),
                                   {QStringLiteral("O'Brien")});
    ASSERT_TRUE(rs && !rs->eof());
    EXPECT_EQ(rs->rowCount(), 1);
    EXPECT_EQ(rs->text(QStringLiteral("FirstName")), QStringLiteral("Pat"));
    EXPECT_EQ(rs->text(QStringLiteral("Gender")), QStringLiteral("F"));
    // A golfer added without an index is expected to get a Handicap of -1000 and a null home
    // course.
    EXPECT_EQ(rs->real(QStringLiteral("Handicap")), -1000);
    EXPECT_TRUE(rs->value(QStringLiteral("HomeCourseName")).isNull());
}

TEST_F(GolferDataTest, ReadsTheGolfersInListOrder)
{
    addGolfer(QStringLiteral("smith"), QStringLiteral("Zoe"));
    addGolfer(QStringLiteral("Adams"), QStringLiteral("Ann"));
    addGolfer(QStringLiteral("Smith"), QStringLiteral("Al"));
    const QVector<Name> golfers = GolferData::ReadGolfers(basLogGlobals::db());
    // The order ignores letter case, so "Smith, Al" comes before "smith, Zoe" by first name ("al"
    // before "zoe"), not because of the capital S.
    EXPECT_EQ(golfers, (QVector<Name>{{QStringLiteral("Adams"), QStringLiteral("Ann")},
                                      {QStringLiteral("Smith"), QStringLiteral("Al")},
                                      {QStringLiteral("smith"), QStringLiteral("Zoe")}}));
    // A null database must give an empty list and not fail.
    EXPECT_TRUE(GolferData::ReadGolfers(nullptr).isEmpty());
}

TEST_F(GolferDataTest, DeletesEverythingOfOneGolferOnly)
{
    const QString smith = QStringLiteral("Smith");
    // The two golfers share a last name and each has two rounds, so the deletion must match on the
    // first name as well.
    for (const QString& first : {QStringLiteral("John"), QStringLiteral("Jane")}) {
        addGolfer(smith, first);
        addRound(smith, first);
        addRound(smith, first);
    }
    GolferData::DeleteGolferData(*basLogGlobals::gcnDatabase, {smith, QStringLiteral("John")});
    for (const char* table : kGolferTables) {
        SCOPED_TRACE(table);
        EXPECT_EQ(rows(table, smith, QStringLiteral("John")), 0);
        // Checking that Jane still has rows in each table proves that only John's rows went, and
        // that the tables were not simply emptied.
        EXPECT_GT(rows(table, smith, QStringLiteral("Jane")), 0);
    }
}

TEST_F(GolferDataTest, AFailedDeletionRemovesNothing)
{
    const QString jones = QStringLiteral("Jones");
    addGolfer(jones, QStringLiteral("Ann"));
    addRound(jones, QStringLiteral("Ann"));
    // The last of the four deletions fails, after the others have run.
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("CREATE TRIGGER KeepJones BEFORE DELETE ON HandicapLog "
                                        "BEGIN SELECT RAISE(ABORT, 'golfer is locked'); END"));
    // The expected DbError comes from the trigger's RAISE. The loop below then requires every
    // table to still hold Ann's rows, so the deletions that ran before the failure must be undone.
    EXPECT_THROW(GolferData::DeleteGolferData(*basLogGlobals::gcnDatabase, {jones, QStringLiteral("Ann")}),
                 basDatabase::DbError);
    for (const char* table : kGolferTables) {
        SCOPED_TRACE(table);
        EXPECT_GT(rows(table, jones, QStringLiteral("Ann")), 0);
    }
}

TEST_F(GolferDataTest, AGolferStoredWithoutAFirstNameCanBeDeleted)
{
    // An old database may hold a golfer row without a first name; the list
    // shows it as "Lee, " and deleting that entry must remove it.
    basDatabase::Execute(
        *basLogGlobals::gcnDatabase,
        QStringLiteral("INSERT INTO HandicapLog (LastName, Gender, Handicap) VALUES ('Lee', 'M', -1000)"));
    addGolfer(QStringLiteral("Lee"), QStringLiteral("Kim"));
    const QVector<Name> golfers = GolferData::ReadGolfers(basLogGlobals::db());
    // "Lee, " sorts before "Lee, Kim", so front() is the nameless row. The Name read back for it
    // must still match the stored row when it is passed to DeleteGolferData.
    ASSERT_EQ(golfers.size(), 2);
    GolferData::DeleteGolferData(*basLogGlobals::gcnDatabase, golfers.front());
    const QVector<Name> left = GolferData::ReadGolfers(basLogGlobals::db());
    EXPECT_EQ(left, (QVector<Name>{{QStringLiteral("Lee"), QStringLiteral("Kim")}}));
}
