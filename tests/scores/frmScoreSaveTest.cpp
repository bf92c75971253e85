#include "scores/ui/frmScore.h"

#include "scores/ScoreEntryFixture.h"

// Saving and deleting a round from the score entry window: what is written,
// what is refused and what a failing write leaves.

using MsgBox::Answer;
using RoundFixtures::count;
using ScoreEntryFixture::ScoreEntry;
using TestSupport::Boxes;

TEST_F(ScoreEntry, ANewRoundTypedHoleByHoleIsStoredWithItsAdjustedScore)
{
    // openNewOnBlue opens a new-round window with the Blue tees chosen. The checks below are its
    // starting state: Blue is the only tee choice, three hole choices are offered with 18 holes
    // chosen, and the hole grid is in use, so the total score box is hidden.
    frmScore* w = openNewOnBlue();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("New Score"));
    EXPECT_EQ(w->property("helpTopic").toInt(), 903);
    EXPECT_EQ(entries(w, "cboTees"), QStringList{QStringLiteral("Blue")});
    EXPECT_EQ(entries(w, "cboHoles"), (QStringList{QStringLiteral("9-holes (front)"), QStringLiteral("9-holes (back)"),
                                                   QStringLiteral("18-holes")}));
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("cboHoles"))->currentText(), QStringLiteral("18-holes"));
    EXPECT_TRUE(child<QRadioButton>(w, QStringLiteral("optType0"))->isChecked()) << "Away preset";
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("txtTotalScore"))->isVisible());
    // Par 3 holes have no fairway box.
    EXPECT_TRUE(child<QCheckBox>(w, QStringLiteral("chkFairway0"))->isVisible());
    EXPECT_FALSE(child<QCheckBox>(w, QStringLiteral("chkFairway2"))->isVisible());

    // Every keystroke carries through Out, Total and the total score.
    QTest::keyClicks(score(w, 0), QStringLiteral("1"));
    EXPECT_EQ(text(w, "txtOut"), QStringLiteral("1"));
    EXPECT_EQ(text(w, "txtTotal"), QStringLiteral("1"));
    EXPECT_EQ(text(w, "txtTotalScore"), QStringLiteral("1"));
    // Once a hole score is typed, Out is the grid's sum and can no longer be typed into.
    EXPECT_FALSE(box(w, "txtOut")->isEnabled());
    // The second keystroke makes the first hole an 11. That hole also gets 3 putts.
    QTest::keyClicks(score(w, 0), QStringLiteral("1")); // an 11 on a par 4
    QTest::keyClicks(putts(w, 0), QStringLiteral("3"));
    // Holes 2 to 18 get their par from CourseCard::kPar and two putts each, except the sixth hole,
    // which gets one. The first hole's fairway box is then checked.
    for (int i = 1; i < 18; ++i)
        hole(w, i, CourseCard::kPar[static_cast<size_t>(i)], i == 5 ? 1 : 2);
    QTest::mouseClick(child<QCheckBox>(w, QStringLiteral("chkFairway0")), Qt::LeftButton);
    // Out 43 is the 11 plus 32 for the pars of holes 2 to 9. In 36 is the back nine at par. Front
    // putts are 3 + 7 × 2 + 1 = 18, and the back nine's 9 × 2 brings the total to 36.
    EXPECT_EQ(text(w, "txtOut"), QStringLiteral("43"));
    EXPECT_EQ(text(w, "txtIn"), QStringLiteral("36"));
    EXPECT_EQ(text(w, "txtTotalScore"), QStringLiteral("79"));
    EXPECT_EQ(text(w, "lblOutPutts"), QStringLiteral("18"));
    EXPECT_EQ(text(w, "lblTotalPutts"), QStringLiteral("36"));

    // Any question or refusal would show a box, so an empty list means the save went straight
    // through. On failure, the joined texts say why.
    clickSave(w);
    EXPECT_TRUE(Boxes::shown().isEmpty()) << Boxes::texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window(), nullptr);
    auto rs = basDatabase::OpenResultset(basLogGlobals::db(), QStringLiteral("SELECT * FROM ScoreLog"));
    ASSERT_EQ(rs->rowCount(), 1);
    // No index yet: 36.4 on slope 130 is a course handicap of 41, at most 10 on a hole.
    EXPECT_EQ(rs->integer(QStringLiteral("Score")), 79);
    // The 11 on the first hole is cut to the limit of 10, so the raw 79 becomes an adjusted 78.
    EXPECT_EQ(rs->integer(QStringLiteral("AdjustedScore")), 78);
    EXPECT_DOUBLE_EQ(rs->real(QStringLiteral("Rating")), 71.2);
    EXPECT_EQ(rs->integer(QStringLiteral("Slope")), 130);
    EXPECT_DOUBLE_EQ(rs->real(QStringLiteral("Differential")), 5.9); // 6.8 x 113 / 130 = 5.91
    EXPECT_EQ(rs->text(QStringLiteral("Type")), QStringLiteral("A"));
    EXPECT_EQ(rs->text(QStringLiteral("Used")), QStringLiteral("N"));
    EXPECT_EQ(rs->text(QStringLiteral("Date")), QStringLiteral("2026-05-01"));
    EXPECT_EQ(rs->integer(QStringLiteral("Details")), 1);
    EXPECT_EQ(rs->integer(QStringLiteral("Bunkers")), -1);
    auto holes = basDatabase::OpenResultset(
        basLogGlobals::db(), QStringLiteral("SELECT Hole, Score, Putts, PAR, Fairway, GreenInRegulation FROM "
                                            "ScoreDetails ORDER BY Hole"));
    ASSERT_EQ(holes->rowCount(), 18);
    const QVector<QVariant> first = holes->rows()[0];
    // The columns are Hole, Score, Putts, PAR, Fairway and GreenInRegulation. The first hole keeps
    // its raw 11, not the adjusted 10, and its checked fairway is stored as 1.
    EXPECT_EQ(first, (QVector<QVariant>{1, 11, 3, 4, 1, 0}));
    EXPECT_EQ(holes->rows()[1][4].toInt(), 0);  // shown, not checked
    EXPECT_EQ(holes->rows()[2][4].toInt(), -1); // par 3: no box
    EXPECT_EQ(holes->rows()[1][5].toInt(), 1);  // par 4 in 2 putts
    EXPECT_EQ(holes->rows()[5][5].toInt(), 0);  // par 4 in 1 putt: the green took three
    // A single round gives no index, so the status panel still shows none.
    EXPECT_EQ(main->panel(QStringLiteral("Handicap"))->text(), QStringLiteral("Handicap: (not calculated)"));
}

TEST_F(ScoreEntry, BadInputGetsItsMessageAndWritesNothing)
{
    // Each case is a date put into txtDate and the message its save must show. For the empty date,
    // only the disabled Save is checked; its message text is not looked at.
    struct Case {
        const char* date;
        const char* message;
    };
    const Case cases[] = {
        {"", "Please enter the date of play."},
        {"May 1st", "Invalid Date!  Please enter a date in the format mm/dd/yyyy."},
        {"2/30/2026", "Invalid Date!  Please enter a date in the format mm/dd/yyyy."},
    };
    frmScore* w = openNewOnBlue();
    // Out is typed so the round has a score. The snapshot taken next is what every refused save
    // must leave unchanged.
    QTest::keyClicks(box(w, "txtOut"), QStringLiteral("44"));
    const QByteArray before = bytes();
    for (const Case& c : cases) {
        Boxes::reset();
        box(w, "txtDate")->setText(QString::fromLatin1(c.date));
        Boxes::answer(Answer::OK);
        if (saveButton(w)->isEnabled())
            clickSave(w);
        else
            saveButton(w)->click(); // an empty date keeps Save off; the check stands behind it
        if (QLatin1String(c.date).isEmpty()) {
            EXPECT_FALSE(saveButton(w)->isEnabled());
            Boxes::reset();
            continue;
        }
        // Each bad date shows exactly one box with its message, and focus goes back to the date
        // box.
        ASSERT_TRUE(TestSupport::ShowedOneBox({.text = QString::fromLatin1(c.message)})) << c.date;
        EXPECT_TRUE(box(w, "txtDate")->hasFocus()) << c.date;
    }
    // Lost balls without a penalty, a sand save without an attempt.
    Boxes::reset();
    box(w, "txtDate")->setText(QStringLiteral("5/1/2026"));
    // One lost ball with no penalties is refused. Focus goes to the penalties box, the one to
    // correct.
    QTest::keyClicks(box(w, "txtLostBalls"), QStringLiteral("1"));
    Boxes::answer(Answer::OK);
    clickSave(w);
    EXPECT_EQ(Boxes::texts().value(0),
              QStringLiteral("Invalid Misc. Stat!  You have recorded a lost ball without recording a penalty."));
    EXPECT_TRUE(box(w, "txtPenalties")->hasFocus());
    EXPECT_EQ(bytes(), before);

    // A two-digit year is the latest such year up to this one, and the box
    // shows all four digits.
    Boxes::reset();
    // Today's year ends in 26, so a year of 99 would lie ahead in this century and is taken from
    // the previous one. A year of 26 is this year.
    Clock::setToday(QDate(2026, 12, 14));
    // Clearing the lost ball lets this save pass the stats check and be stored.
    box(w, "txtLostBalls")->clear();
    box(w, "txtDate")->setText(QStringLiteral("6/1/99"));
    clickSave(w);
    EXPECT_EQ(Boxes::shown().size(), 0);
    EXPECT_EQ(basDatabase::Scalar(*basLogGlobals::gcnDatabase, QStringLiteral("SELECT Date FROM ScoreLog")).toString(),
              QStringLiteral("1999-06-01"));
    // The first save closed its window, so a new window is opened for the second two-digit year.
    // MAX(Date) picks this round out of the two now stored.
    w = openNewOnBlue();
    QTest::keyClicks(box(w, "txtOut"), QStringLiteral("44"));
    box(w, "txtDate")->setText(QStringLiteral("3/7/26"));
    clickSave(w);
    EXPECT_EQ(
        basDatabase::Scalar(*basLogGlobals::gcnDatabase, QStringLiteral("SELECT MAX(Date) FROM ScoreLog")).toString(),
        QStringLiteral("2026-03-07"));
}

TEST_F(ScoreEntry, SumQuestionsRewriteOnOkAndWriteNothingOnCancel)
{
    // The back nine by the hole (36); the front nine's one score taken away
    // again leaves In open to typing, though it shows the back nine's sum.
    frmScore* w = openNewOnBlue();
    // parNine fills holes 10 to 18 at par, a back nine of 36. The first hole's score is typed and
    // erased again, so the front grid is empty.
    parNine(w, 9);
    QTest::keyClicks(score(w, 0), QStringLiteral("4"));
    QTest::keyClick(score(w, 0), Qt::Key_Backspace);
    QTest::keyClicks(box(w, "txtOut"), QStringLiteral("41"));
    box(w, "txtIn")->selectAll();
    QTest::keyClicks(box(w, "txtIn"), QStringLiteral("40"));
    EXPECT_EQ(text(w, "txtTotalScore"), QStringLiteral("81"));
    // Cancel on the sum question returns to the window with In as typed and nothing stored.
    Boxes::answer(Answer::Cancel);
    clickSave(w);
    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("Quorvale has calculated a back nine score of 36 rather than 40.  Press OK to accept "
                                "this total or Cancel to return to the Add Score screen."),
         .icon = MsgBox::Icon::Question,
         .title = QStringLiteral("Quorvale for Golf")}));
    EXPECT_EQ(text(w, "txtIn"), QStringLiteral("40"));
    EXPECT_EQ(rounds(), 0);

    Boxes::reset();
    // OK replaces In with the grid's 36. The stored score is Out 41 plus 36, which is 77, and only
    // the back nine's nine hole rows are written.
    Boxes::answer(Answer::OK);
    clickSave(w);
    EXPECT_EQ(Boxes::shown().size(), 1) << "the total follows the accepted sum";
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(count(QStringLiteral("SELECT Score FROM ScoreLog")), 77);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreDetails")), 9);
}

TEST_F(ScoreEntry, ChangesBehindTheOpenWindowAreRefusedBeforeAnyWrite)
{
    const auto& cn = *basLogGlobals::gcnDatabase;
    // The round deleted while its edit window is open.
    const qint64 id = ScoreTestData::addRound({});
    frmScore::ForEditScore()->EditScore(QStringLiteral("Pine Hollow"), QStringLiteral("Blue"), QDate(2024, 5, 1),
                                        static_cast<qint32>(id));
    frmScore* w = window();
    basDatabase::Execute(cn, QStringLiteral("DELETE FROM ScoreLog"));
    // Changing the total gives the save something to write.
    QTest::keyClicks(box(w, "txtTotal"), QStringLiteral("1"));
    QByteArray before = bytes();
    Boxes::answer(Answer::OK);
    clickSave(w);
    EXPECT_EQ(Boxes::texts(), QStringList{QStringLiteral("Error retrieving score.")});
    EXPECT_EQ(bytes(), before);
    Windows::close(w);
    TestSupport::flushDeletes();

    // The tees deleted while a new round is typed.
    Boxes::reset();
    w = openNewOnBlue();
    QTest::keyClicks(box(w, "txtTotal"), QStringLiteral("90"));
    // Removing every CourseLog row takes away the rating and slope the save needs. The refused
    // save still shows the typed 90.
    basDatabase::Execute(cn, QStringLiteral("DELETE FROM CourseLog"));
    before = bytes();
    Boxes::answer(Answer::OK);
    clickSave(w);
    EXPECT_TRUE(
        TestSupport::ShowedOneBox({.text = QStringLiteral("Unable to retrieve rating and slope data for this course."),
                                   .icon = MsgBox::Icon::Critical}));
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(text(w, "txtTotalScore"), QStringLiteral("90"));
    Windows::close(w);
    TestSupport::flushDeletes();

    // A nine whose slope is 0.
    Boxes::reset();
    // White tees with a front slope of 0 are stored, and the window opens on the front nine only.
    // That slope is the one the differential divides by.
    RoundFixtures::Tees t;
    t.tees = QStringLiteral("White");
    t.frontSlope = 0;
    RoundFixtures::store(t);
    w = openNewOnBlue(QStringLiteral("9-holes (front)"));
    QTest::keyClicks(box(w, "txtOut"), QStringLiteral("45"));
    before = bytes();
    Boxes::answer(Answer::OK);
    clickSave(w);
    EXPECT_EQ(Boxes::texts(),
              QStringList{QStringLiteral("Unable to save this round: the front nine of these tees has no slope "
                                         "rating.  Please enter it with Edit > Course first.")});
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(rounds(), 0);
}

TEST_F(ScoreEntry, ADatabaseThatRefusesWritesKeepsTheWindowOpenForAnotherTry)
{
    frmScore* w = openNewOnBlue();
    QTest::keyClicks(box(w, "txtTotal"), QStringLiteral("88"));
    const auto& cn = *basLogGlobals::gcnDatabase;
    // query_only makes SQLite refuse every write on this connection. It is switched off right
    // after the click so the retry below can write.
    basDatabase::Execute(cn, QStringLiteral("PRAGMA query_only = 1"));
    const QByteArray before = bytes();
    Boxes::answer(Answer::OK);
    clickSave(w);
    basDatabase::Execute(cn, QStringLiteral("PRAGMA query_only = 0"));
    // Only the start of the message is matched (prefix), not its full text.
    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("Error "), .title = QStringLiteral("Quorvale for Golf"), .prefix = true}));
    EXPECT_EQ(bytes(), before);
    ASSERT_EQ(window(), w);
    EXPECT_EQ(text(w, "txtTotalScore"), QStringLiteral("88"));
    // The same window, still holding 88, saves on the second click with nothing retyped.
    clickSave(w);
    EXPECT_EQ(rounds(), 1);
}

TEST_F(ScoreEntry, ARecomputationThatCannotBeWrittenLeavesTheRoundUnsaved)
{
    frmScore* w = openNewOnBlue();
    QTest::keyClicks(box(w, "txtTotal"), QStringLiteral("88"));
    const auto& cn = *basLogGlobals::gcnDatabase;
    // The temporary trigger aborts every insert into ScoringRecord, the write of the recomputed
    // record. The round's ScoreLog row must be undone along with it.
    basDatabase::Execute(cn, QStringLiteral("CREATE TEMP TRIGGER qv_no_record BEFORE INSERT ON ScoringRecord "
                                            "BEGIN SELECT RAISE(ABORT, 'record refused'); END"));
    const QByteArray before = bytes();
    Boxes::answer(Answer::OK);
    clickSave(w);
    // The trigger is dropped before any check, so a failed assertion cannot leave it in place for
    // the retry.
    basDatabase::Execute(cn, QStringLiteral("DROP TRIGGER temp.qv_no_record"));
    EXPECT_EQ(Boxes::texts(), QStringList{QStringLiteral("Error 1811: record refused")});
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(rounds(), 0);
    ASSERT_EQ(window(), w);
    EXPECT_EQ(text(w, "txtTotalScore"), QStringLiteral("88"));
    Boxes::reset();
    clickSave(w);
    EXPECT_EQ(rounds(), 1);
    // The retry writes the round and its one scoring record row.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoringRecord")), 1);
}

// The shared connection, opened by SetUp, gives up on the lock after a short wait.
class ScoreEntryShortWait : public ScoreEntry {
protected:
    // As a member, it is constructed along with the fixture, before gtest calls SetUp. So the
    // short wait is already in force when SetUp opens the connection.
    TestSupport::ShortBusyTimeout m_shortWait;
};

TEST_F(ScoreEntryShortWait, ASaveWhileAnotherProgramHoldsTheFileSaysWhy)
{
    frmScore* w = openNewOnBlue();
    QTest::keyClicks(box(w, "txtTotal"), QStringLiteral("88"));
    {
        // LockedDatabase holds a lock on the database file only for this block. The save runs
        // while the lock is held, and the lock is released at the closing brace, before the checks
        // read the tables.
        TestSupport::LockedDatabase lock(dbPath());
        ASSERT_TRUE(lock.ok);
        Boxes::answer(Answer::OK);
        clickSave(w);
    }
    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("Error 5: Unable to read the data of the round: database is locked")}));
    ASSERT_EQ(window(), w);
    EXPECT_EQ(text(w, "txtTotalScore"), QStringLiteral("88"));
    EXPECT_EQ(rounds(), 0);
}

TEST_F(ScoreEntry, AFailureAtAnyWriteOfTheSaveLeavesTheFileAsItWasAndTheWindowAsTyped)
{
    frmScore* w = openNewOnBlue();
    // Both nines at par give a 72 with 18 hole rows, which each failed attempt must still show.
    parNine(w, 0);
    parNine(w, 9);
    clickOption(w, 1);
    const QByteArray before = bytes();
    int n = 1;
    // Each pass makes the n-th write fail and saves again. Once n passes the last write, the save
    // goes through and the window closes. The bound of 60 only stops a loop that never succeeds.
    for (; n < 60 && window(); ++n) {
        Boxes::reset();
        RoundFixtures::failWrite(n);
        Boxes::answer(Answer::OK);
        clickSave(w);
        RoundFixtures::stopFailing();
        if (!window())
            break; // stored, with its index: nothing failed
        ASSERT_EQ(Boxes::shown().size(), 1) << n;
        EXPECT_TRUE(Boxes::texts().front().contains(QLatin1String("injected failure"))) << n;
        // Whichever write was struck, the file's bytes and the typed grid must be as before.
        EXPECT_EQ(bytes(), before) << n;
        EXPECT_EQ(score(w, 17)->text(), QStringLiteral("4")) << n;
        EXPECT_EQ(text(w, "txtTotalScore"), QStringLiteral("72")) << n;
    }
    EXPECT_TRUE(Boxes::shown().isEmpty()) << Boxes::texts().join(QLatin1Char('\n')).toStdString();
    Boxes::reset();
    // The ScoreLog row, 18 hole rows and the home course, then the scoring
    // record's row and the round's mark: one transaction.
    EXPECT_GT(n, 22);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoringRecord")), 1);
    EXPECT_EQ(rounds(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreDetails")), 18);
}

TEST_F(ScoreEntry, DeletingARoundAsksThenRemovesItWholeOrNotAtAll)
{
    ScoreTestData::Round r;
    // The second round is stored with a later date and one hole row, so it is the first row of the
    // newest-first log.
    const qint64 keep = ScoreTestData::addRound(r);
    r.date = QDate(2024, 6, 1);
    const qint64 gone = ScoreTestData::addRound(r);
    TestSupport::AddHoles(TestSupport::cn(), r, gone, {{.hole = 1, .score = 5, .putts = 2, .par = 4}});
    // UpdateHandicap writes the scoring record rows, so the round to delete has its own row there
    // to remove.
    Refresh::UpdateHandicap();
    Views::ShowScoreLog();
    auto* log = qobject_cast<frmScoreLog*>(Windows::find(QStringLiteral("frmScoreLog")));
    log->setCurrentRow(0); // newest first
    ASSERT_EQ(frmScoreLog::CurrentRound()->scoreIndex, gone);

    // Answering No on the confirmation, whose default button is No, leaves both rounds.
    Boxes::answer(Answer::No);
    main->runMenuCommand(QStringLiteral("mnuSLDeleteScore"));
    EXPECT_TRUE(
        TestSupport::ShowedOneBox({.text = QStringLiteral("Are you sure you want to delete the selected score?"),
                                   .title = QStringLiteral("Delete Score"),
                                   .defaultButton = Answer::No}));
    EXPECT_EQ(rounds(), 2);

    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoringRecord WHERE ScoreIndex = ?"), {gone}), 1);
    const QByteArray before = bytes();
    int n = 1;
    for (; n < 30; ++n) {
        Boxes::reset();
        RoundFixtures::failWrite(n);
        // Two answers are queued: Yes for the confirmation and OK for the error box. A failure's
        // text is therefore the second box.
        Boxes::answer(Answer::Yes);
        Boxes::answer(Answer::OK);
        main->runMenuCommand(QStringLiteral("mnuDeleteScore"));
        RoundFixtures::stopFailing();
        if (rounds() == 1)
            break; // deleted, with the index of the rounds left: nothing failed
        EXPECT_EQ(bytes(), before) << n;
        EXPECT_TRUE(Boxes::texts().value(1).contains(QLatin1String("injected failure"))) << n;
    }
    // On the pass that succeeds, only the confirmation is shown.
    EXPECT_EQ(Boxes::shown().size(), 1) << Boxes::texts().join(QLatin1Char('\n')).toStdString();
    Boxes::reset();
    // The hole row, the scoring-record row and the ScoreLog row come first.
    EXPECT_GT(n, 3);
    EXPECT_EQ(rounds(), 1);
    // count reads the single value the query returns, here the remaining round's ScoreIndex.
    EXPECT_EQ(count(QStringLiteral("SELECT ScoreIndex FROM ScoreLog")), keep);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreDetails")), 0);
    EXPECT_EQ(log->model()->rowCount(), 1);
}

TEST_F(ScoreEntry, ADeletionWhoseIndexCannotBeWrittenDeletesNothing)
{
    // Five rounds give an index; deleting one takes it away again.
    ScoreTestData::Round r;
    // Five rounds, one per day, are enough for an index, so the panel shows one before the delete.
    for (int day = 1; day <= 5; ++day) {
        r.date = QDate(2024, 5, day);
        ScoreTestData::addRound(r);
    }
    Refresh::UpdateHandicap();
    const QString indexShown = main->panel(QStringLiteral("Handicap"))->text();
    ASSERT_NE(indexShown, QStringLiteral("Handicap: (not calculated)"));
    Views::ShowScoreLog();
    auto* log = qobject_cast<frmScoreLog*>(Windows::find(QStringLiteral("frmScoreLog")));
    log->setCurrentRow(0);
    const auto& cn = *basLogGlobals::gcnDatabase;
    // The trigger aborts any update of HandicapLog, which is the write of the index after a round
    // is removed.
    basDatabase::Execute(cn, QStringLiteral("CREATE TEMP TRIGGER qv_no_index BEFORE UPDATE ON HandicapLog "
                                            "BEGIN SELECT RAISE(ABORT, 'index refused'); END"));
    const QByteArray before = bytes();
    Boxes::answer(Answer::Yes);
    Boxes::answer(Answer::OK);
    main->runMenuCommand(QStringLiteral("mnuDeleteScore"));
    basDatabase::Execute(cn, QStringLiteral("DROP TRIGGER temp.qv_no_index"));
    // The first box is the confirmation and the second is the error. Rounds, panel text and log
    // rows all stay as they were.
    EXPECT_EQ(Boxes::texts().value(1), QStringLiteral("Error 1811: index refused"));
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(rounds(), 5);
    EXPECT_EQ(main->panel(QStringLiteral("Handicap"))->text(), indexShown);
    EXPECT_EQ(log->model()->rowCount(), 5);
}

TEST_F(ScoreEntry, TheSaveAsksTheGenderQuestionAndTakesTheLogOrderItWasHanded)
{
    // Four rounds and no gender: the fifth gives an index, which needs the answer.
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("UPDATE HandicapLog SET Gender = NULL"));
    for (int day = 1; day <= 4; ++day) {
        TestSupport::SavedRound r;
        r.date = QDate(2024, 5, day);
        TestSupport::AddRound(*basLogGlobals::gcnDatabase, r);
    }
    frmScore* w = openNewOnBlue();
    int asked = 0;
    int sorted = 0;
    // setSaveNeeds takes two callbacks: the first answers the gender question and the second gives
    // the score log order. Each counter records how often the save called its callback.
    w->setSaveNeeds(
        [&asked] {
            ++asked;
            return QStringLiteral("F");
        },
        [&sorted] {
            ++sorted;
            return ScoreLogQuery::Sort{ScoreLogQuery::Column::AdjustedScore, ScoreLogQuery::Direction::Ascending};
        });
    EXPECT_EQ(sorted, 0) << "the order is taken when the round is saved, not before";
    QTest::keyClicks(box(w, "txtOut"), QStringLiteral("45"));
    // Out and In typed straight in give a 90 with no hole rows.
    QTest::keyClicks(box(w, "txtIn"), QStringLiteral("45"));
    clickSave(w);
    EXPECT_TRUE(Boxes::shown().isEmpty()) << Boxes::texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(sorted, 1);
    // The callback's answer is what HandicapLog holds after the save.
    EXPECT_EQ(
        basDatabase::Scalar(*basLogGlobals::gcnDatabase, QStringLiteral("SELECT Gender FROM HandicapLog")).toString(),
        QStringLiteral("F"));
}
