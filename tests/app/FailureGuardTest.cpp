#include "app/MenuState.h"
#include "app/Refresh.h"
#include "app/Views.h"
#include "common/Format.h"
#include "courses/ui/frmNewCourse.h"
#include "data/BackupRestore.h"
#include "golfers/GolferData.h"
#include "golfers/GolferTestSupport.h"
#include "handicap/HandicapEngine.h"
#include "scores/RoundChange.h"
#include "scores/ScoreTestData.h"
#include "scores/ui/frmScoreLog.h"
#include "scores/ui/frmScoringRecord.h"
#include "support/ShownBox.h"
#include "ui/Commands.h"
#include "ui/Guard.h"
#include "ui/TextPrinter.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

using MsgBox::Answer;
using TestSupport::Boxes;
using TestSupport::LockedDatabase;
using namespace ScoreTestData;
using TestSupport::flushDeletes;

namespace {

class FailureGuardTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        addCourse(QStringLiteral("Pine Hollow"), QStringLiteral("Blue"));
        basLogGlobals::gintCourseCount = 1;
    }
    // Made before SetUp opens the shared connection: each statement that
    // meets the lock gives up after a short wait.
    TestSupport::ShortBusyTimeout m_shortWait;
    // Every box shown so far was the common error report.
    static void expectErrorReports()
    {
        ASSERT_FALSE(Boxes::shown().isEmpty());
        for (const MsgBox::Message& m : Boxes::shown()) {
            EXPECT_TRUE(TestSupport::BoxIs(m, {.text = QStringLiteral("Error "),
                                               .icon = MsgBox::Icon::Critical,
                                               .title = MsgBox::programTitle(),
                                               .prefix = true}));
            // SQLite's own cause, not a text of ours alone.
            EXPECT_TRUE(m.text.contains(QLatin1String("database is locked"))) << m.text.toStdString();
        }
    }
};

TEST_F(FailureGuardTest, ALockedDatabaseWhileAWindowOpensIsReportedAndTheWindowStays)
{
    const struct {
        const char* command;
        const char* window;
        int reports;
    } cases[] = {
        {"mnuNewCourse", "frmNewCourse", 1},
        {"mnuViewCourseInfo", "frmCourseInfo", 1},
        // The view's rows say they could not be read; the menus that follow the
        // view meet the same lock and do not say it again.
        {"mnuViewScoringRecord", "frmScoringRecord", 1},
        {"mnuViewScoreLog", "frmScoreLog", 1},
    };
    for (const auto& c : cases) {
        Boxes::reset();
        Windows::closeAllExcept({});
        flushDeletes();
        // The views switch only to a view that is not current.
        Views::CheckView(QStringLiteral("mnuViewGraphs"));
        QHash<QString, bool> menus;
        for (const char* name : {"mnuFileNew", "mnuEdit", "mnuView", "mnuTools"})
            menus.insert(QString::fromLatin1(name), item(name)->isEnabled());
        {
            LockedDatabase lock(dbPath());
            ASSERT_TRUE(lock.ok);
            for (int i = 0; i < c.reports; ++i)
                Boxes::answer(Answer::OK);
            // The toolbar and the menus reach the command the same way.
            main->runMenuCommand(QString::fromLatin1(c.command));
            expectErrorReports();
            EXPECT_EQ(Boxes::shown().size(), c.reports) << c.command;
        }
        EXPECT_TRUE(Windows::isOpen(QString::fromLatin1(c.window))) << c.window;
        // A failed menu state leaves every item as it was.
        if (QString::fromLatin1(c.window) == QLatin1String("frmNewCourse")) {
            for (auto it = menus.cbegin(); it != menus.cend(); ++it)
                EXPECT_EQ(item(it.key().toLatin1().constData())->isEnabled(), it.value()) << it.key().toStdString();
        }
    }
}

TEST_F(FailureGuardTest, AFailureThatEscapesAHandlerIsReportedNotThrown)
{
    Commands::set(QStringLiteral("mnuTestFailure"),
                  [] { throw basDatabase::DbError(3049, QStringLiteral("disk full")); });
    Boxes::answer(Answer::OK);
    EXPECT_NO_THROW(main->runMenuCommand(QStringLiteral("mnuTestFailure")));
    Commands::remove(QStringLiteral("mnuTestFailure"));
    ASSERT_EQ(Boxes::texts(), QStringList{QStringLiteral("Error 3049: disk full")});

    Boxes::answer(Answer::OK);
    EXPECT_FALSE(Guard::run([] { throw std::runtime_error("out of paper"); }));
    EXPECT_EQ(Boxes::texts().last(), QStringLiteral("Error: out of paper")) << "no number of our making";
    EXPECT_TRUE(Guard::run([] {}));

    // The printer's and the file operations' failures keep their own numbers.
    Boxes::answer(Answer::OK);
    EXPECT_FALSE(Guard::run([] { throw PrintError(QStringLiteral("Printer error")); }));
    EXPECT_EQ(Boxes::texts().last(), QStringLiteral("Error 482: Printer error"));
    Boxes::answer(Answer::OK);
    EXPECT_FALSE(Guard::run([] { throw BackupRestore::FileError(13, QStringLiteral("Permission denied")); }));
    EXPECT_EQ(Boxes::texts().last(), QStringLiteral("Error 13: Permission denied"));
}

// What follows a committed change leads every report made while it runs,
// however deep, unless the report has a lead of its own; nothing after it.
TEST_F(FailureGuardTest, TheReportsAfterACommitAreLedByWhatTheChangeLeavesStanding)
{
    const auto fail = [] { throw basDatabase::DbError(5, QStringLiteral("database is locked")); };
    for (int i = 0; i < 4; ++i)
        Boxes::answer(Answer::OK);
    EXPECT_FALSE(Guard::afterCommit(Guard::Committed::GolfersDeleted, [&fail] {
        Guard::run(fail);
        MsgBox::errorReport(3049, QStringLiteral("disk full"), QStringLiteral("Its own lead."));
        fail();
    }));
    Guard::run(fail);
    const QString stands = QStringLiteral("The golfers were deleted, but the views could not be refreshed.  ");
    EXPECT_EQ(Boxes::texts(), (QStringList{stands + QStringLiteral("Error 5: database is locked"),
                                           QStringLiteral("Its own lead.  Error 3049: disk full"),
                                           stands + QStringLiteral("Error 5: database is locked"),
                                           QStringLiteral("Error 5: database is locked")}));
}

// A reader that meets a locked file says which data it could not read, and
// SQLite's own cause, instead of showing nothing or an empty list.
TEST_F(FailureGuardTest, EveryReaderSaysWhatItCouldNotReadAndWhy)
{
    const struct {
        const char* reader;
        std::function<void()> read;
        const char* report;
    } cases[] = {
        {"golfer list", [] { GolferData::ReadGolfers(basLogGlobals::db()); },
         "Error 5: Unable to read the golfers: database is locked"},
        {"golfer record", [] { basLogGlobals::ReloadGolfer(); },
         "Error 5: Unable to read the golfer's record: database is locked"},
        {"score log", [] { Views::GetScoreLogData(); }, "Error 5: Unable to read the rounds: database is locked"},
        {"scoring record", [] { Windows::get<frmScoringRecord>(QStringLiteral("frmScoringRecord"))->InitializeForm(); },
         "Error 5: Unable to read the scoring record: database is locked"},
        {"scoring record items", [] { basLogGlobals::SetScoringRecordItems(); },
         "Error 5: Unable to read the scoring record: database is locked"},
    };
    // The golfer has a scoring record: its items are on, and stay so when it cannot be read.
    addRecordRow({});
    basLogGlobals::SetScoringRecordItems();
    const char* const recordItems[] = {"mnuViewScoringRecord", "mnuPrintScoringRecord"};
    for (const char* name : recordItems)
        ASSERT_TRUE(item(name)->isEnabled()) << name;
    // Rows read before the lock would be shown again without a read.
    Views::ScoreLog().clear();
    LockedDatabase lock(dbPath());
    ASSERT_TRUE(lock.ok);
    for (const auto& c : cases) {
        Boxes::reset();
        Boxes::answer(Answer::OK);
        Guard::run(c.read);
        EXPECT_EQ(Boxes::texts().join(QLatin1Char('|')).toStdString(), c.report) << c.reader;
    }
    for (const char* name : recordItems)
        EXPECT_TRUE(item(name)->isEnabled()) << name;
    // The log shows no rows of before rather than stale ones.
    ASSERT_NE(Views::ScoreLog().rows(), nullptr);
    EXPECT_TRUE(Views::ScoreLog().isEmpty());
}

// Another program takes the file between a change's commit and the refresh
// that follows: the change stands, the status bar shows the index it
// computed, and the golfer is told so with the cause.
TEST_F(FailureGuardTest, ACommittedChangeWhoseRefreshCannotReadShowsItsIndexAndSaysItStands)
{
    using namespace basLogGlobals;
    // Five rounds of 14.4 give an index; a round of 2.0 lowers it.
    for (int day = 1; day <= 5; ++day) {
        Round r;
        r.date = QDate(2024, 5, day);
        addRound(r);
    }
    Refresh::UpdateHandicap();
    Views::ShowScoreLog();
    flushDeletes();
    const QString before = main->panel(QStringLiteral("Handicap"))->text();

    // The lock is taken after the commit, before the refresh, and let go after it.
    QObject::disconnect(&ChangeNotice::instance(), nullptr, &main->session(), nullptr);
    std::optional<LockedDatabase> lock;
    QObject listening;
    QObject::connect(&ChangeNotice::instance(), &ChangeNotice::roundsChanged, &listening,
                     [&] { lock.emplace(dbPath()); });
    Refresh::Connect(main->session());
    QObject::connect(&ChangeNotice::instance(), &ChangeNotice::roundsChanged, &listening, [&] {
        EXPECT_TRUE(lock && lock->ok);
        lock.reset();
    });

    RoundStore::Round round;
    round.lastName = gstrLastName;
    round.firstName = gstrFirstName;
    round.courseName = QStringLiteral("Pine Hollow");
    round.tees = QStringLiteral("Blue");
    round.date = QDate(2024, 6, 1);
    round.holes = QStringLiteral("18-holes");
    round.score = 75;
    round.adjustedScore = 75;
    round.ratingTenths = 712;
    round.slope = 130;
    round.differentialTenths = 20;
    round.used = QStringLiteral("N");
    round.type = QStringLiteral("A");
    Boxes::reset();
    Boxes::answer(Answer::OK);
    RoundChange::Save(*gcnDatabase, round, {});

    const double stored =
        basDatabase::Scalar(*gcnDatabase, QStringLiteral("SELECT Handicap FROM HandicapLog WHERE LastName = ?"),
                            {gstrLastName})
            .toDouble();
    const QString after = Format::handicapText(stored);
    ASSERT_NE(after, before);
    EXPECT_EQ(main->panel(QStringLiteral("Handicap"))->text(), after);
    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("The round was saved, but the views could not be refreshed.  Error 5: "),
         .icon = MsgBox::Icon::Critical,
         .title = MsgBox::programTitle(),
         .prefix = true}));
    EXPECT_TRUE(Boxes::texts().first().contains(QLatin1String("database is locked")));
}

// Another program holds the file for the length of one read that follows a
// committed change (the golfer's record, or the scoring record the menus
// follow when the score log shows its rows again): the change stands, and the
// report says so before the cause, as the refresh after a saved round does.
TEST_F(FailureGuardTest, AReadThatFailsAfterACommittedChangeSaysThatTheChangeStands)
{
    using namespace basLogGlobals;
    for (int day = 1; day <= 5; ++day) {
        Round r;
        r.date = QDate(2024, 5, day);
        addRound(r);
    }
    addRecordRow({});
    addGolfer(QStringLiteral("Clark"), QStringLiteral("Cy"));
    GolferTest::addRound(QStringLiteral("Clark"), QStringLiteral("Cy"));
    addGolfer(QStringLiteral("Brown"), QStringLiteral("Bob"));
    Refresh::UpdateHandicap();
    Views::ShowScoreLog();
    flushDeletes();
    const auto count = [](const QString& sql, const QVariantList& params = {}) {
        return basDatabase::Scalar(*gcnDatabase, sql, params).toLongLong();
    };
    const QString golferRecord = QStringLiteral("AS StoredLast");
    const QString scoringRecord = QStringLiteral("SELECT 1 FROM ScoringRecord");
    // The round the log stands on, which the round commands work on.
    qint64 round = 0;

    const struct {
        const char* change;
        QString read;       // a part of the statement that meets the lock
        bool armedAtCommit; // the lock waits for the change's notice (else for the read alone)
        Answer answer;      // to the command's question
        std::function<void()> make;
        std::function<bool()> made; // the change is in the file
        QString report;
    } cases[] = {
        {"golfer deletion", golferRecord, false, Answer::Yes,
         [this] {
             GolferTest::whenShown(QStringLiteral("frmDeleteGolfer"), [](QWidget* d) {
                 GolferTest::clickEntry(GolferTest::golferList(d), QStringLiteral("Clark, Cy"));
                 GolferTest::click(d, "cmdOK");
             });
             main->runMenuCommand(QStringLiteral("mnuDeleteGolfer"));
         },
         [&count] {
             for (const char* table : {"ScoreDetails", "ScoreLog", "ScoringRecord", "HandicapLog"}) {
                 if (GolferTest::rows(table, QStringLiteral("Clark"), QStringLiteral("Cy")) != 0)
                     return false;
             }
             // The current golfer stays, with her rounds.
             return gstrLastName == QLatin1String("Palmer") &&
                    count(QStringLiteral("SELECT COUNT(*) FROM ScoreLog WHERE LastName = 'Palmer'")) == 5;
         },
         QStringLiteral("The golfer was deleted, but the views could not be refreshed.  "
                        "Error 5: Unable to read the golfer's record: database is locked")},
        {"round deletion", scoringRecord, true, Answer::Yes,
         [this] { main->runMenuCommand(QStringLiteral("mnuDeleteScore")); },
         [&count, &round] {
             return count(QStringLiteral("SELECT COUNT(*) FROM ScoreLog WHERE ScoreIndex = ?"), {round}) == 0 &&
                    count(QStringLiteral("SELECT COUNT(*) FROM ScoreLog WHERE LastName = 'Palmer'")) == 4;
         },
         QStringLiteral("The round was deleted, but the views could not be refreshed.  "
                        "Error 5: Unable to read the scoring record: database is locked")},
        {"round edit", scoringRecord, true, Answer::OK,
         [this] {
             main->runMenuCommand(QStringLiteral("mnuEditScore"));
             flushDeletes();
             QWidget* entry = Windows::find(QStringLiteral("frmScore"));
             ASSERT_NE(entry, nullptr);
             auto* total = entry->findChild<QLineEdit*>(QStringLiteral("txtTotalScore"));
             total->selectAll();
             QTest::keyClicks(total, QStringLiteral("80"));
             QTest::mouseClick(entry->findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
         },
         [&count, &round] {
             return count(QStringLiteral("SELECT Score FROM ScoreLog WHERE ScoreIndex = ?"), {round}) == 80;
         },
         QStringLiteral("The round was saved, but the views could not be refreshed.  "
                        "Error 5: Unable to read the scoring record: database is locked")},
        // The refresh's own read (the golfer's record is read first after the commit).
        {"round deletion, its refresh", golferRecord, false, Answer::Yes,
         [this] { main->runMenuCommand(QStringLiteral("mnuDeleteScore")); },
         [&count, &round] {
             return count(QStringLiteral("SELECT COUNT(*) FROM ScoreLog WHERE ScoreIndex = ?"), {round}) == 0;
         },
         QStringLiteral("The round was deleted, but the views could not be refreshed.  "
                        "Error 5: Unable to read the golfer's record: database is locked")},
        // Without her record read, the current golfer deleted is known by her
        // name: she is forgotten, and another golfer is chosen.
        {"current golfer's deletion", golferRecord, false, Answer::Yes,
         [this] {
             GolferTest::whenShown(QStringLiteral("frmDeleteGolfer"), [](QWidget* d) {
                 GolferTest::clickEntry(GolferTest::golferList(d), QStringLiteral("Palmer, Ann"));
                 GolferTest::click(d, "cmdOK");
             });
             GolferTest::whenShown(QStringLiteral("frmNewGolfer"), [](QWidget* g) {
                 GolferTest::clickEntry(GolferTest::golferList(g), QStringLiteral("Brown, Bob"));
                 GolferTest::click(g, "cmdOK");
             });
             main->runMenuCommand(QStringLiteral("mnuDeleteGolfer"));
         },
         [] {
             for (const char* table : {"ScoreDetails", "ScoreLog", "ScoringRecord", "HandicapLog"}) {
                 if (GolferTest::rows(table, QStringLiteral("Palmer"), QStringLiteral("Ann")) != 0)
                     return false;
             }
             return gstrLastName == QLatin1String("Brown");
         },
         QStringLiteral("The golfer was deleted, but the views could not be refreshed.  "
                        "Error 5: Unable to read the golfer's record: database is locked")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Each case starts from the score log in front.
        Views::ShowScoreLog();
        flushDeletes();
        const auto shown = frmScoreLog::CurrentRound();
        ASSERT_TRUE(shown.has_value());
        round = shown->scoreIndex;
        std::optional<TestSupport::LockForOneRead> lock;
        QObject listening;
        if (c.armedAtCommit) {
            QObject::connect(&ChangeNotice::instance(), &ChangeNotice::roundsChanged, &listening,
                             [&] { lock.emplace(dbPath(), *gcnDatabase, c.read); });
        } else {
            lock.emplace(dbPath(), *gcnDatabase, c.read);
        }
        Boxes::reset();
        Boxes::answer(c.answer);
        Boxes::answer(Answer::OK);
        c.make();
        flushDeletes();
        const bool met = lock && lock->met();
        lock.reset();
        EXPECT_TRUE(met) << "the read never came";
        EXPECT_TRUE(c.made());
        // The question, if any, then the one report.
        ASSERT_FALSE(Boxes::shown().isEmpty());
        EXPECT_EQ(Boxes::shown().size(), c.answer == Answer::OK ? 1 : 2);
        EXPECT_TRUE(
            TestSupport::BoxIs(Boxes::shown().last(),
                               {.text = c.report, .icon = MsgBox::Icon::Critical, .title = MsgBox::programTitle()}));
        // The golfer goes on where she was: the score log in front.
        EXPECT_EQ(Windows::activeChildName(), QString::fromLatin1(Views::kScoreLog));
    }
}

// The current golfer is deleted, alone or with another, and another program
// holds the file for the read of the golfer dialog's list that follows: the
// report says that the deletion stands, and the golfer dialog comes all the
// same, with Exit, as after any deletion of the current golfer. Its list is
// read when OK is pressed, so a typed golfer is found, not added a second
// time; while it still cannot be read, OK says so and the dialog stays.
TEST_F(FailureGuardTest, AGolferListUnreadAfterTheCurrentGolfersDeletionStillLeadsToTheGolferDialog)
{
    using namespace basLogGlobals;
    const QString golferList = QStringLiteral("AS BLOB) FROM HandicapLog");
    const QString unread = QStringLiteral("Error 5: Unable to read the golfers: database is locked");
    const struct {
        const char* deleted;
        QStringList entries;
        QString lead;
    } cases[] = {
        {"the current golfer",
         {QStringLiteral("Palmer, Ann")},
         QStringLiteral("The golfer was deleted, but the views could not be refreshed.  ")},
        {"the current golfer and another",
         {QStringLiteral("Clark, Cy"), QStringLiteral("Palmer, Ann")},
         QStringLiteral("The golfers were deleted, but the views could not be refreshed.  ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deleted);
        for (const auto& [last, first] : {std::pair{QStringLiteral("Palmer"), QStringLiteral("Ann")},
                                          std::pair{QStringLiteral("Clark"), QStringLiteral("Cy")},
                                          std::pair{QStringLiteral("Brown"), QStringLiteral("Bob")}}) {
            if (GolferTest::rows("HandicapLog", last, first) == 0) {
                addGolfer(last, first);
                GolferTest::addRound(last, first);
            }
        }
        gstrLastName = QStringLiteral("Palmer");
        gstrFirstName = QStringLiteral("Ann");
        Refresh::UpdateHandicap();
        Views::ShowScoreLog();
        flushDeletes();

        std::optional<TestSupport::LockForOneRead> lock;
        bool met = false;
        GolferTest::whenShown(QStringLiteral("frmDeleteGolfer"), [&](QWidget* d) {
            for (qsizetype i = 0; i < c.entries.size(); ++i)
                GolferTest::clickEntry(GolferTest::golferList(d), c.entries[i],
                                       i ? Qt::ControlModifier : Qt::NoModifier);
            lock.emplace(dbPath(), *gcnDatabase, golferList);
            GolferTest::click(d, "cmdOK");
        });
        QStringList listed;
        QString cancel;
        bool stayed = false;
        GolferTest::whenShown(QStringLiteral("frmNewGolfer"), [&](QWidget* g) {
            met = lock && lock->met();
            lock.reset();
            listed = GolferTest::entries(GolferTest::golferList(g));
            cancel = GolferTest::control<QPushButton>(g, "cmdCancel")->text();
            QTest::keyClicks(GolferTest::control<QLineEdit>(g, "txtGolfer"), QStringLiteral("brown, bob"));
            {
                LockedDatabase held(dbPath());
                EXPECT_TRUE(held.ok);
                GolferTest::click(g, "cmdOK");
            }
            stayed = Windows::isOpen(QStringLiteral("frmNewGolfer")) && g->isVisible() && g->isEnabled();
            GolferTest::click(g, "cmdOK");
        });
        Boxes::reset();
        for (qsizetype i = 0; i < c.entries.size(); ++i)
            Boxes::answer(Answer::Yes);
        Boxes::answer(Answer::OK);
        Boxes::answer(Answer::OK);
        main->runMenuCommand(QStringLiteral("mnuDeleteGolfer"));
        flushDeletes();
        met = met || (lock && lock->met());
        lock.reset();

        EXPECT_TRUE(met) << "the read never came";
        for (const QString& entry : c.entries) {
            const QStringList name = entry.split(QStringLiteral(", "));
            for (const char* table : {"ScoreDetails", "ScoreLog", "ScoringRecord", "HandicapLog"})
                EXPECT_EQ(GolferTest::rows(table, name[0], name[1]), 0) << table << " " << entry.toStdString();
        }
        // The questions, the report that the deletion stands, then the report of OK.
        const QStringList texts = Boxes::texts();
        ASSERT_EQ(texts.size(), c.entries.size() + 2) << texts.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(TestSupport::BoxIs(
            Boxes::shown()[c.entries.size()],
            {.text = c.lead + unread, .icon = MsgBox::Icon::Critical, .title = MsgBox::programTitle()}));
        EXPECT_EQ(texts.last(), unread);
        EXPECT_TRUE(listed.isEmpty());
        EXPECT_EQ(cancel, QStringLiteral("E&xit"));
        EXPECT_TRUE(stayed);
        // The golfer typed is the stored one, chosen, not added again.
        EXPECT_EQ(gstrLastName, QStringLiteral("Brown"));
        EXPECT_EQ(GolferTest::rows("HandicapLog", QStringLiteral("Brown"), QStringLiteral("Bob")), 1);
        EXPECT_EQ(main->panel(QStringLiteral("GolferName"))->text(), QStringLiteral("Golfer: Bob Brown"));
        EXPECT_EQ(Windows::activeChildName(), QString::fromLatin1(Views::kScoreLog));
    }
}

// Delete Golfer that deletes nothing (No to every question, or OK with no
// golfer selected) reads nothing again: it ends as Cancel does, with the view
// hidden before it shown again, even while another program would hold the
// file for that read.
TEST_F(FailureGuardTest, DeleteGolferThatDeletesNothingEndsAsCancelDoes)
{
    using namespace basLogGlobals;
    addGolfer(QStringLiteral("Clark"), QStringLiteral("Cy"));
    Views::ShowScoreLog();
    flushDeletes();
    const QString golferRecord = QStringLiteral("AS StoredLast");
    const struct {
        const char* answered;
        QStringList entries;
    } cases[] = {
        {"No for the current golfer", {QStringLiteral("Palmer, Ann")}},
        {"No for another golfer", {QStringLiteral("Clark, Cy")}},
        {"No for both", {QStringLiteral("Clark, Cy"), QStringLiteral("Palmer, Ann")}},
        {"no golfer selected", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answered);
        GolferTest::whenShown(QStringLiteral("frmDeleteGolfer"), [&c](QWidget* d) {
            QListWidget* list = GolferTest::golferList(d);
            for (qsizetype i = 0; i < c.entries.size(); ++i)
                GolferTest::clickEntry(list, c.entries[i], i ? Qt::ControlModifier : Qt::NoModifier);
            if (c.entries.isEmpty()) {
                // A click enables OK; a second one with Ctrl leaves nothing selected.
                GolferTest::clickEntry(list, QStringLiteral("Clark, Cy"));
                GolferTest::clickEntry(list, QStringLiteral("Clark, Cy"), Qt::ControlModifier);
                EXPECT_TRUE(list->selectedItems().isEmpty());
            }
            GolferTest::click(d, "cmdOK");
        });
        Boxes::reset();
        for (qsizetype i = 0; i < c.entries.size(); ++i)
            Boxes::answer(Answer::No);
        TestSupport::LockForOneRead lock(dbPath(), *gcnDatabase, golferRecord);
        main->runMenuCommand(QStringLiteral("mnuDeleteGolfer"));
        flushDeletes();

        EXPECT_FALSE(lock.met()) << "the golfer's record was read again";
        EXPECT_EQ(Boxes::shown().size(), c.entries.size()) << Boxes::texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(GolferTest::rows("HandicapLog", QStringLiteral("Clark"), QStringLiteral("Cy")), 1);
        EXPECT_EQ(gstrLastName, QStringLiteral("Palmer"));
        EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmDeleteGolfer")));
        QWidget* log = Windows::find(QString::fromLatin1(Views::kScoreLog));
        ASSERT_NE(log, nullptr);
        EXPECT_TRUE(log->isVisible()) << "the view hidden before the dialog is shown again";
        EXPECT_EQ(Windows::activeChildName(), QString::fromLatin1(Views::kScoreLog));
        EXPECT_TRUE(checked("mnuViewScoreLog"));
    }
}

// New Golfer that cannot read the golfers says why and leaves the main
// window as it was, its view open in front.
TEST_F(FailureGuardTest, NewGolferOnALockedDatabaseLeavesWhatWasShown)
{
    Views::ShowScoreLog();
    flushDeletes();
    ASSERT_EQ(Windows::activeChildName(), QString::fromLatin1(Views::kScoreLog));
    Boxes::reset();
    {
        LockedDatabase lock(dbPath());
        ASSERT_TRUE(lock.ok);
        Boxes::answer(Answer::OK);
        main->runMenuCommand(QStringLiteral("mnuNewGolfer"));
    }
    flushDeletes();
    expectErrorReports();
    EXPECT_EQ(Boxes::shown().size(), 1);
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmNewGolfer")));
    EXPECT_EQ(Windows::activeChildName(), QString::fromLatin1(Views::kScoreLog));
    EXPECT_TRUE(checked("mnuViewScoreLog"));
}

} // namespace
