#include "QvrFiles.h"

#include "app/DatabaseCommands.h"
#include "app/frmProgress.h"
#include "data/Upgrade.h"
#include "data/basLogGlobals.h"
#include "support/ShownBox.h"
#include "ui/Windows.h"

#include <QDir>
#include <QHash>
#include <QLabel>
#include <QProgressBar>

#include <functional>

using namespace QvrFiles;

namespace {

const QString kUpdateFailed =
    QStringLiteral("Unable to update the Quorvale database.  Please contact Orvantis for assistance.");

// A program folder of its own: each test puts in it the files it is about.
class UpgradeTest : public TestSupport::DbTest {
protected:
    void makeDatabase() override {}

    QString file(const QString& name) const { return m_dir.filePath(name); }
    QString db() const { return dbPath(); }
    QString update() const { return file(QStringLiteral("Update.qvr")); }
    QString bak() const { return file(QStringLiteral("quorvale.bak")); }

    void makeSampleDatabase()
    {
        create(db());
        fillSample(db());
    }

    // Runs the start's update, which must fail: it says so, and leaves the
    // database, the template and the folder exactly as they were.
    void expectTheUpdateToFailLeavingAllAsItWas()
    {
        const QByteArray dbBefore = bytes(db());
        const QByteArray updateBefore = bytes(update());
        const QStringList filesBefore = listing(m_dir.path());

        TestSupport::Boxes::answer(MsgBox::Answer::OK);
        CheckForDatabaseUpdate();

        EXPECT_TRUE(TestSupport::ShowedOneBox(
            {.text = kUpdateFailed, .icon = MsgBox::Icon::Critical, .title = QStringLiteral("Quorvale for Golf")}));
        EXPECT_EQ(bytes(db()), dbBefore);
        EXPECT_EQ(bytes(update()), updateBefore);
        EXPECT_EQ(listing(m_dir.path()), filesBefore) << "no working copy or other file left behind";
        EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmProgress")));
    }
};

// Records what the upgrade tells its progress window.
struct Recorder : Upgrade::Progress {
    QStringList statuses;
    int maximum = -1;
    int value = -1;
    bool rose = true;
    void setStatus(const QString& text) override { statuses << text; }
    void setMaximum(int m) override { maximum = m; }
    void setValue(int v) override
    {
        rose = rose && v >= value;
        value = v;
    }
};

TEST_F(UpgradeTest, TemplateBecomesTheDatabaseWhenThereIsNone)
{
    create(update());
    const QByteArray templateBytes = bytes(update());

    CheckForDatabaseUpdate();

    EXPECT_EQ(bytes(db()), templateBytes);
    EXPECT_EQ(listing(m_dir.path()), QStringList{QStringLiteral("Quorvale.qvr")}) << "no backup, no template left";
    EXPECT_TRUE(TestSupport::Boxes::shown().isEmpty());
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmProgress")));
    EXPECT_NE(basDatabase::OpenConnection(db()), nullptr);
}

// The database made from the template or by the upgrade is the user's file
// with the ordinary permissions or those of the database it replaces, not the
// template's (a template installed read-only).
TEST_F(UpgradeTest, TheDatabaseNeverTakesTheTemplatesPermissions)
{
    create(update());
    setMode(update(), 0444);
    CheckForDatabaseUpdate();
    EXPECT_EQ(mode(db()), newFileMode());
    EXPECT_EQ(listing(m_dir.path()), QStringList{QStringLiteral("Quorvale.qvr")});

    create(update());
    setMode(update(), 0444);
    setMode(db(), 0640);
    CheckForDatabaseUpdate();
    EXPECT_TRUE(TestSupport::Boxes::shown().isEmpty());
    EXPECT_EQ(mode(db()), 0640);
}

TEST_F(UpgradeTest, NothingHappensWithoutTemplate)
{
    makeSampleDatabase();
    const QByteArray before = bytes(db());
    CheckForDatabaseUpdate();
    EXPECT_EQ(bytes(db()), before);
    EXPECT_EQ(listing(m_dir.path()), QStringList{QStringLiteral("Quorvale.qvr")});
}

TEST_F(UpgradeTest, UpgradeKeepsEveryRowAndKeyAndOnlyDetailedRoundsHoles)
{
    makeSampleDatabase();
    create(update());
    const QByteArray oldBytes = bytes(db());
    const QString byRow = QStringLiteral("SELECT * FROM %1 ORDER BY rowid");
    const auto oldGolfers = rows(db(), byRow.arg(QStringLiteral("HandicapLog")));
    const auto oldTees = rows(db(), byRow.arg(QStringLiteral("CourseLog")));
    const auto oldHoles = rows(db(), byRow.arg(QStringLiteral("CourseDetails")));
    const auto oldRounds = rows(db(), byRow.arg(QStringLiteral("ScoreLog")));
    const auto oldDetailedHoles = rows(db(), QStringLiteral("SELECT * FROM ScoreDetails WHERE ScoreIndex IN (3, 7, 12) "
                                                            "ORDER BY ScoreIndex, Hole"));
    ASSERT_EQ(oldRounds.size(), 4);
    ASSERT_EQ(oldDetailedHoles.size(), 18 + 9 + 18);

    CheckForDatabaseUpdate();

    EXPECT_TRUE(TestSupport::Boxes::shown().isEmpty())
        << TestSupport::Boxes::texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(listing(m_dir.path()), (QStringList{QStringLiteral("Quorvale.qvr"), QStringLiteral("quorvale.bak")}));
    EXPECT_EQ(bytes(bak()), oldBytes) << "the backup is the old database as it was";
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmProgress")));

    EXPECT_EQ(rows(db(), byRow.arg(QStringLiteral("HandicapLog"))), oldGolfers);
    EXPECT_EQ(rows(db(), byRow.arg(QStringLiteral("CourseLog"))), oldTees);
    EXPECT_EQ(rows(db(), byRow.arg(QStringLiteral("CourseDetails"))), oldHoles);
    auto expectedRounds = oldRounds;
    expectedRounds[1][12] = QStringLiteral("Y"); // "Yes" keeps its first letter
    EXPECT_EQ(rows(db(), byRow.arg(QStringLiteral("ScoreLog"))), expectedRounds);
    EXPECT_EQ(rows(db(), QStringLiteral("SELECT * FROM ScoreDetails ORDER BY ScoreIndex, Hole")), oldDetailedHoles)
        << "hole rows of the round saved without details stay behind";

    EXPECT_EQ(count(db(), QStringLiteral("ScoringRecord")), 0);
    EXPECT_EQ(count(db(), QStringLiteral("UnratedTees")), count(bak(), QStringLiteral("UnratedTees")) - 1);
    EXPECT_EQ(rows(db(), QStringLiteral("SELECT DatabaseVersion FROM DBVersion")),
              (QList<QVariantList>{{basDatabase::kDatabaseVersion}}));

    // Keys of deleted rounds are not given again.
    exec(db(), {QStringLiteral("INSERT INTO ScoreLog (LastName) VALUES ('New')")});
    EXPECT_EQ(rows(db(), QStringLiteral("SELECT MAX(ScoreIndex) FROM ScoreLog")).first().value(0).toInt(), 21);
    EXPECT_NE(basDatabase::OpenConnection(db()), nullptr);
}

// Which hole rows travel depends on the rows alone, whether they all belong
// to their rounds (then they are copied as stored, in one piece) or some do not.
TEST_F(UpgradeTest, HoleRowsTravelExactlyWhenTheyBelongToARoundSavedWithDetails)
{
    struct Case {
        const char* name;
        QStringList change;  // on the sample, before the upgrade
        QString staysBehind; // which of the old hole rows the upgrade leaves behind
    };
    const QString leftovers = QStringLiteral("DELETE FROM ScoreDetails WHERE ScoreIndex = 8");
    const Case cases[] = {
        {"every hole row belongs to its round", {leftovers}, QStringLiteral("0")},
        {"names in another letter case",
         {leftovers, QStringLiteral("UPDATE ScoreDetails SET LastName = 'O''BRIEN', "
                                    "Tees = 'blue' WHERE ScoreIndex = 3")},
         QStringLiteral("0")},
        {"the leftovers of a round without details", {}, QStringLiteral("ScoreIndex = 8")},
        {"a hole row of another date",
         {leftovers, QStringLiteral("UPDATE ScoreDetails SET Date = '2020-05-02' "
                                    "WHERE ScoreIndex = 3 AND Hole = 5")},
         QStringLiteral("ScoreIndex = 3 AND Hole = 5")},
        {"a hole row of another course",
         {leftovers, QStringLiteral("UPDATE ScoreDetails SET CourseName = 'Elm' "
                                    "WHERE ScoreIndex = 12 AND Hole = 1")},
         QStringLiteral("ScoreIndex = 12 AND Hole = 1")},
        // An older file may hold a golfer without a first name: NULL, which
        // "=" matches with nothing, not even another NULL.
        {"a golfer stored without a first name",
         {leftovers, QStringLiteral("UPDATE ScoreLog SET FirstName = NULL WHERE ScoreIndex = 3"),
          QStringLiteral("UPDATE ScoreDetails SET FirstName = NULL WHERE ScoreIndex = 3")},
         QStringLiteral("0")},
        {"a golfer stored without a first name beside the leftovers of a round without details",
         {QStringLiteral("UPDATE ScoreLog SET FirstName = NULL WHERE ScoreIndex = 3"),
          QStringLiteral("UPDATE ScoreDetails SET FirstName = NULL WHERE ScoreIndex = 3")},
         QStringLiteral("ScoreIndex = 8")},
        {"a hole row of no round",
         {leftovers, QStringLiteral("UPDATE ScoreDetails SET ScoreIndex = 99 "
                                    "WHERE ScoreIndex = 7 AND Hole = 9")},
         QStringLiteral("ScoreIndex = 99")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(db());
        QFile::remove(bak());
        makeSampleDatabase();
        exec(db(), c.change);
        const auto expected = rows(
            db(),
            QStringLiteral("SELECT * FROM ScoreDetails WHERE NOT (%1) ORDER BY ScoreIndex, Hole").arg(c.staysBehind));
        create(update());
        Recorder progress;
        Upgrade::UpgradeDatabase(m_dir.path(), &progress);
        EXPECT_EQ(rows(db(), QStringLiteral("SELECT * FROM ScoreDetails ORDER BY ScoreIndex, Hole")), expected);
        EXPECT_EQ(progress.value, progress.maximum - (count(bak(), QStringLiteral("ScoreDetails")) - expected.size()));
    }
}

TEST_F(UpgradeTest, ProgressReportsEachStepAndCountsToTheTotal)
{
    makeSampleDatabase();
    create(update());
    Recorder progress;
    Upgrade::UpgradeDatabase(m_dir.path(), &progress);
    EXPECT_EQ(progress.statuses,
              (QStringList{QStringLiteral("Copying handicap data"), QStringLiteral("Copying course data"),
                           QStringLiteral("Copying score data"), QStringLiteral("Restoring ...")}));
    // 3 golfers, 2 tees, 18 course holes, 4 rounds and 49 hole rows, 4 of which are not copied.
    EXPECT_EQ(progress.maximum, 3 + 2 + 18 + 4 + 49);
    EXPECT_EQ(progress.value, progress.maximum - 4);
    EXPECT_TRUE(progress.rose);
}

TEST_F(UpgradeTest, ProgressWindowShowsTheUpdateNoticeAndFollowsTheCopy)
{
    frmProgress w;
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    auto text = [&w](const char* name) { return w.findChild<QLabel*>(QLatin1String(name))->text(); };
    EXPECT_EQ(text("lblTitle"), QStringLiteral("New database detected.  Update in progress ..."));
    EXPECT_EQ(text("lblDesc"), QStringLiteral("Loading Quorvale for Golf \u2122"));
    EXPECT_EQ(text("lblStatus"), QString());
    ASSERT_NE(w.findChild<QLabel*>(QStringLiteral("picIcon")), nullptr);
    EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap().isNull());
    auto* bar = w.findChild<QProgressBar*>(QStringLiteral("pbUpdate"));
    ASSERT_NE(bar, nullptr);
    w.setMaximum(200);
    w.setValue(50);
    w.setStatus(QStringLiteral("Copying score data"));
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 200);
    EXPECT_EQ(bar->value(), 50);
    EXPECT_EQ(text("lblStatus"), QStringLiteral("Copying score data"));
}

// The older layout: a Round column where ScoreIndex stands now, linking the
// hole rows to their round (per golfer, so two golfers may share a number).
TEST_F(UpgradeTest, OlderLayoutGetsNewKeysThatTheHoleRowsFollow)
{
    create(db());
    const QString scoreLog = QStringLiteral(
        "CREATE TABLE ScoreLog (LastName TEXT, FirstName TEXT, CourseName TEXT, Tees TEXT, Date TEXT, Round INTEGER, "
        "Holes TEXT, Score INTEGER, AdjustedScore INTEGER, Rating REAL, Slope INTEGER, Differential REAL, Used TEXT, "
        "Details INTEGER, Type TEXT, Penalties INTEGER, LostBalls INTEGER, Bunkers INTEGER, SandSaves INTEGER, "
        "AttemptedSaves INTEGER, CombinedIndex INTEGER)");
    const QString scoreDetails = QStringLiteral(
        "CREATE TABLE ScoreDetails (LastName TEXT, FirstName TEXT, CourseName TEXT, Tees TEXT, Date TEXT, Round "
        "INTEGER, "
        "Hole INTEGER, Score INTEGER, Putts INTEGER, PAR INTEGER, Fairway INTEGER, GreenInRegulation INTEGER)");
    exec(db(),
         {QStringLiteral("DROP TABLE ScoreLog"), QStringLiteral("DROP TABLE ScoreDetails"), scoreLog, scoreDetails});
    {
        auto cn = basDatabase::OpenRawConnection(db());
        ASSERT_NE(cn, nullptr);
        struct R {
            const char* last;
            const char* date;
            int round;
            int details;
            int holes;
            int holeRowsStored;
            const char* used;
        };
        const R rounds[] = {
            {"Smith", "2019-04-01", 1, 1, 18, 18, "Yes"}, // A
            {"Smith", "2019-04-08", 2, 1, 9, 9, "N"},     // B: a nine
            {"Jones", "2019-04-01", 1, 1, 18, 18, "Y"},   // C: same day, course and Round number as A
            {"Jones", "2019-04-15", 0, 1, 18, 0, "N"},    // D: no link, no hole rows to find
            {"Jones", "2019-04-22", 3, 0, 18, 6, "N"},    // E: no details, stray hole rows
        };
        for (const R& r : rounds) {
            const QVariantList v{QString::fromUtf8(r.last), QStringLiteral("Al"), QStringLiteral("Oak Hill"),
                                 QStringLiteral("Blue"), QString::fromUtf8(r.date)};
            basDatabase::Execute(
                *cn,
                QStringLiteral(
                    "INSERT INTO ScoreLog VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                v + QVariantList{r.round, r.holes == 9 ? QStringLiteral("9-holes (front)") : QStringLiteral("18-holes"),
                                 90, 88, 71.2, 131, 14.5, QString::fromUtf8(r.used), r.details, QStringLiteral("A"), -1,
                                 -1, -1, -1, -1, 1});
            if (r.holeRowsStored)
                addHoles(*cn, v, r.round, 1, r.holeRowsStored, QStringLiteral("Round"));
        }
        // Jones's round 1 scores one more on every hole than Smith's, to tell them apart.
        basDatabase::Execute(*cn, QStringLiteral("UPDATE ScoreDetails SET Score = Score + 1 WHERE LastName = 'Jones'"));
    }
    create(update());

    CheckForDatabaseUpdate();

    EXPECT_TRUE(TestSupport::Boxes::shown().isEmpty())
        << TestSupport::Boxes::texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rows(db(), QStringLiteral("SELECT LastName, Date, ScoreIndex, Used FROM ScoreLog ORDER BY ScoreIndex")),
              (QList<QVariantList>{{QStringLiteral("Smith"), QStringLiteral("2019-04-01"), 1, QStringLiteral("Y")},
                                   {QStringLiteral("Smith"), QStringLiteral("2019-04-08"), 2, QStringLiteral("N")},
                                   {QStringLiteral("Jones"), QStringLiteral("2019-04-01"), 3, QStringLiteral("Y")},
                                   {QStringLiteral("Jones"), QStringLiteral("2019-04-15"), 4, QStringLiteral("N")},
                                   {QStringLiteral("Jones"), QStringLiteral("2019-04-22"), 5, QStringLiteral("N")}}));
    EXPECT_EQ(
        rows(db(),
             QStringLiteral("SELECT ScoreIndex, LastName, COUNT(*) FROM ScoreDetails GROUP BY ScoreIndex, LastName")),
        (QList<QVariantList>{
            {1, QStringLiteral("Smith"), 18}, {2, QStringLiteral("Smith"), 9}, {3, QStringLiteral("Jones"), 18}}));
    // Each hole row keeps its own values: round C's are Jones's, one stroke above Smith's.
    EXPECT_EQ(rows(db(), QStringLiteral("SELECT COUNT(*) FROM ScoreDetails a JOIN ScoreDetails b ON a.Hole = b.Hole "
                                        "WHERE a.ScoreIndex = 1 AND b.ScoreIndex = 3 AND b.Score = a.Score + 1")),
              (QList<QVariantList>{{18}}));
}

// A Used code keeps its letter whatever blanks stand around it, in the layout
// of the template and in an older one (without the last column) alike: " E"
// stays the excluded mark.
TEST_F(UpgradeTest, AUsedCodeKeepsItsLetterWhateverBlanksStandAroundIt)
{
    struct Case {
        const char* stored;
        const char* kept;
    };
    const Case cases[] = {{" E", "E"}, {"\tC\n", "C"}, {"Yes", "Y"}, {"  yes ", "y"}, {"N", "N"}, {"  ", ""}};
    for (const bool sameLayout : {true, false}) {
        QFile::remove(db());
        QFile::remove(bak());
        create(db());
        if (!sameLayout)
            exec(db(), {QStringLiteral("ALTER TABLE ScoreLog DROP COLUMN CombinedIndex")});
        QList<QVariantList> expected;
        for (const Case& c : cases) {
            exec(db(), {QStringLiteral("INSERT INTO ScoreLog (LastName, Used) VALUES ('Lee', ?)")},
                 {{QString::fromLatin1(c.stored)}});
            expected << QVariantList{QString::fromLatin1(c.kept)};
        }
        create(update());

        CheckForDatabaseUpdate();

        EXPECT_TRUE(TestSupport::Boxes::shown().isEmpty()) << sameLayout;
        EXPECT_EQ(rows(db(), QStringLiteral("SELECT Used FROM ScoreLog ORDER BY ScoreIndex")), expected) << sameLayout;
    }
}

// The new layout keeps a golfer, a set of tees, a hole of a set of tees and a
// round's hole single. Of the rows of an older file that share one of those,
// the first goes across with its values and the others are left out and
// counted; every other row goes across as ever, the progress bar ends where it
// ends without them, and quorvale.bak keeps the older file whole.
TEST_F(UpgradeTest, RowsThatRepeatAGolferTeesOrAHoleAreLeftOutAndTheFirstGoesAcross)
{
    const struct {
        const char* name;
        OlderLayout layout;
        QString key; // the column that links the old hole rows to their round
    } cases[] = {
        {"the template's columns", OlderLayout::SameColumns, QStringLiteral("ScoreIndex")},
        {"the template's columns, stray hole rows", OlderLayout::StrayHoleRows, QStringLiteral("ScoreIndex")},
        {"fewer columns", OlderLayout::FewerColumns, QStringLiteral("ScoreIndex")},
        {"the Round column", OlderLayout::RoundColumn, QStringLiteral("Round")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        const QHash<QString, qint64> firstRows = fillOlder(db(), c.layout);
        create(update());
        const QByteArray older = bytes(db());
        // The rows before those stored again, in the old columns (a round's key
        // is a new one where the old layout had Round); the stray hole rows of
        // the round saved without details stay behind as ever.
        QHash<QString, QList<QVariantList>> expected;
        QHash<QString, QString> columns;
        for (auto it = firstRows.cbegin(); it != firstRows.cend(); ++it) {
            QStringList names;
            for (const QVariantList& column : rows(db(), QStringLiteral("PRAGMA table_info(%1)").arg(it.key()))) {
                if (column.value(1).toString() != QLatin1String("Round"))
                    names << column.value(1).toString();
            }
            columns.insert(it.key(), names.join(QLatin1String(", ")));
            const QString stray =
                it.key() == QLatin1String("ScoreDetails") ? QStringLiteral(" AND %1 <> 8").arg(c.key) : QString();
            expected.insert(it.key(), rows(db(),
                                           QStringLiteral("SELECT %1 FROM %2 WHERE rowid <= ?%3 ORDER BY %1")
                                               .arg(columns.value(it.key()), it.key(), stray),
                                           {it.value()}));
        }
        const int strayRows = rows(db(), QStringLiteral("SELECT COUNT(*) FROM ScoreDetails WHERE %1 = 8").arg(c.key))
                                  .value(0)
                                  .value(0)
                                  .toInt();
        Recorder progress;

        const Upgrade::Result result = Upgrade::UpgradeDatabase(m_dir.path(), &progress);

        EXPECT_EQ(result.rowsLeftOut, 2 + 1 + 1 + 1) << "two golfers, the tees, a course hole and a round's hole";
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            EXPECT_EQ(
                rows(db(), QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(columns.value(it.key()), it.key())),
                it.value())
                << it.key().toStdString();
        }
        EXPECT_EQ(rows(db(), QStringLiteral("SELECT COUNT(*) FROM ScoreDetails AS d JOIN ScoreLog AS r "
                                            "ON r.ScoreIndex = d.ScoreIndex AND r.Date = d.Date")),
                  (QList<QVariantList>{{count(db(), QStringLiteral("ScoreDetails"))}}))
            << "each hole row under its round's key";
        EXPECT_EQ(progress.value, progress.maximum - strayRows);
        EXPECT_TRUE(progress.rose);
        EXPECT_EQ(listing(m_dir.path()), (QStringList{QStringLiteral("Quorvale.qvr"), QStringLiteral("quorvale.bak")}));
        EXPECT_EQ(bytes(bak()), older);
        EXPECT_NE(basDatabase::OpenConnection(db()), nullptr);
    }
}

// Rows stored twice are the one fault the copy goes through. Beside them a
// value the template's column cannot take, rounds sharing a key or a template
// table with too few columns stops the update as ever, and both files stay as
// they were.
TEST_F(UpgradeTest, BesideRepeatedRowsEveryOtherFaultStillStopsTheUpdate)
{
    const struct {
        const char* name;
        QStringList onDatabase;
        QStringList onTemplate;
    } cases[] = {
        // The golfer without a gender comes before the rows stored again.
        {"a golfer without a gender where the template needs one",
         {},
         {QStringLiteral("DROP TABLE HandicapLog"),
          QStringLiteral("CREATE TABLE HandicapLog (LastName TEXT COLLATE NOCASE, FirstName TEXT COLLATE NOCASE, "
                         "Gender TEXT NOT NULL, Handicap REAL, HomeCourseName TEXT)"),
          QStringLiteral("CREATE UNIQUE INDEX HandicapLogGolfer ON HandicapLog (LastName, FirstName)")}},
        {"two rounds under one key",
         {QStringLiteral("CREATE TABLE Rounds AS SELECT * FROM ScoreLog"), QStringLiteral("DROP TABLE ScoreLog"),
          QStringLiteral("ALTER TABLE Rounds RENAME TO ScoreLog"),
          QStringLiteral("INSERT INTO ScoreLog SELECT * FROM ScoreLog WHERE ScoreIndex = 12")},
         {}},
        {"a template table with fewer columns",
         {},
         {QStringLiteral("DROP TABLE ScoreDetails"),
          QStringLiteral("CREATE TABLE ScoreDetails (LastName TEXT, FirstName TEXT, CourseName TEXT, Tees TEXT, "
                         "Date TEXT, ScoreIndex INTEGER)")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::Boxes::reset();
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        fillOlder(db(), OlderLayout::StrayHoleRows);
        exec(db(), c.onDatabase);
        create(update());
        exec(update(), c.onTemplate);
        expectTheUpdateToFailLeavingAllAsItWas();
    }
}

struct FailureCase {
    const char* name;
    std::function<void(const QString& folder)> breakIt;
    std::function<void(const QString& folder)> mend;
};

// A failure at any step leaves the database and the template exactly as they
// were and nothing else behind; once the cause is gone the next start
// upgrades with every row copied once.
TEST_F(UpgradeTest, FailureLeavesBothFilesAsTheyWereAndRetryCopiesEachRowOnce)
{
    auto freshTemplate = [](const QString& folder) {
        QFile::remove(Upgrade::TemplateFile(folder));
        create(Upgrade::TemplateFile(folder));
    };
    const FailureCase cases[] = {
        {"template lacks ScoreLog (after the golfers and courses are copied)",
         [](const QString& folder) { exec(Upgrade::TemplateFile(folder), {QStringLiteral("DROP TABLE ScoreLog")}); },
         freshTemplate},
        {"template table has fewer columns than the database's",
         [](const QString& folder) {
             exec(Upgrade::TemplateFile(folder),
                  {QStringLiteral("DROP TABLE ScoreDetails"),
                   QStringLiteral(
                       "CREATE TABLE ScoreDetails (LastName TEXT, FirstName TEXT, CourseName TEXT, Tees TEXT, "
                       "Date TEXT, ScoreIndex INTEGER)")});
         },
         freshTemplate},
        {"a value the new column cannot take",
         [](const QString& folder) {
             exec(Upgrade::TemplateFile(folder),
                  {QStringLiteral("DROP TABLE HandicapLog"),
                   QStringLiteral("CREATE TABLE HandicapLog (LastName TEXT, FirstName TEXT, Gender TEXT NOT NULL, "
                                  "Handicap REAL, HomeCourseName TEXT)")});
         },
         freshTemplate},
        {"the template is not a database",
         [](const QString& folder) { write(Upgrade::TemplateFile(folder), "not a database\n"); }, freshTemplate},
        {"the backup cannot be written (after all rows are copied)",
         [](const QString& folder) { QDir(folder).mkdir(QStringLiteral("quorvale.bak")); },
         [](const QString& folder) { QDir(folder).rmdir(QStringLiteral("quorvale.bak")); }},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::Boxes::reset();
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        makeSampleDatabase();
        create(update());
        c.breakIt(m_dir.path());
        const QByteArray dbBefore = bytes(db());
        expectTheUpdateToFailLeavingAllAsItWas();

        c.mend(m_dir.path());
        CheckForDatabaseUpdate();
        EXPECT_EQ(TestSupport::Boxes::shown().size(), 1) << "the retry succeeds";
        EXPECT_FALSE(QFile::exists(update()));
        EXPECT_EQ(count(db(), QStringLiteral("HandicapLog")), 3);
        EXPECT_EQ(count(db(), QStringLiteral("CourseLog")), 2);
        EXPECT_EQ(count(db(), QStringLiteral("CourseDetails")), 18);
        EXPECT_EQ(count(db(), QStringLiteral("ScoreLog")), 4);
        EXPECT_EQ(count(db(), QStringLiteral("ScoreDetails")), 45);
        EXPECT_EQ(bytes(bak()), dbBefore);
    }
}

// The counter that keeps deleted rounds' keys from being given again cannot be
// read: the upgrade stops and says why, rather than going on without it.
TEST_F(UpgradeTest, AnUnreadableKeyCounterStopsTheCopyWithItsCause)
{
    makeSampleDatabase();
    create(update());
    exec(db(), {QStringLiteral("PRAGMA writable_schema = ON"),
                QStringLiteral("UPDATE sqlite_master SET sql = 'CREATE TABLE sqlite_sequence(name, sequ)' "
                               "WHERE name = 'sqlite_sequence'")});
    const QByteArray updateBefore = bytes(update());
    try {
        Upgrade::CopyUserRows(db(), update(), nullptr);
        ADD_FAILURE() << "the rounds were copied without their key counter";
    } catch (const basDatabase::DbError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("Unable to read the key counter of the rounds: no such column: seq"));
    }
    EXPECT_EQ(bytes(update()), updateBefore);
}

// The look at the hole rows reads the database on a connection of its own;
// should it fail, the copy stops with its cause rather than keeping or leaving
// out the hole rows unchecked. (The database is moved away once its rows are
// being read, so that only a new connection to it fails.)
TEST_F(UpgradeTest, AFailedLookAtTheHoleRowsStopsTheCopyWithItsCause)
{
    makeSampleDatabase();
    create(update());
    const QString away = file(QStringLiteral("moved.qvr"));
    struct MovesTheDatabase : Upgrade::Progress {
        QString from;
        QString to;
        void setStatus(const QString& text) override
        {
            if (text == QLatin1String("Copying score data"))
                QFile::rename(from, to);
        }
        void setMaximum(int) override {}
        void setValue(int) override {}
    } progress;
    progress.from = db();
    progress.to = away;
    const QByteArray updateBefore = bytes(update());
    try {
        Upgrade::CopyUserRows(db(), update(), &progress);
        ADD_FAILURE() << "the hole rows were copied unchecked";
    } catch (const basDatabase::DbError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("Unable to open the database."));
    }
    ASSERT_TRUE(QFile::exists(away)) << "the database was moved while its rows were read";
    EXPECT_EQ(bytes(update()), updateBefore);
}

TEST_F(UpgradeTest, TemplateThatIsNoFileIsReportedAndNothingChanges)
{
    QDir(m_dir.path()).mkdir(QStringLiteral("Update.qvr"));
    TestSupport::Boxes::answer(MsgBox::Answer::OK);
    CheckForDatabaseUpdate();
    EXPECT_EQ(TestSupport::Boxes::texts(), QStringList{kUpdateFailed});
    EXPECT_EQ(listing(m_dir.path()), QStringList{QStringLiteral("Update.qvr")});
}

} // namespace
