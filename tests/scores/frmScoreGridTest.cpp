/*
 * Drives the score entry window through its hole boxes with simulated keys, clicks and focus
 * changes, and checks what follows: the nine and round totals, the putts labels, the statistics
 * boxes, the per-hole checks with their message boxes, and what a save writes to ScoreLog and
 * ScoreDetails. Each test opens a new round with openNewOnBlue, and message boxes are answered in
 * advance through Boxes so none waits for a user.
 */
#include "scores/ui/frmScore.h"

#include "scores/ScoreEntryFixture.h"

// The score entry window's hole grid: its totals, putts, statistics and
// the checks of a hole.

using MsgBox::Answer;
using RoundFixtures::count;
using ScoreEntryFixture::ScoreEntry;
using TestSupport::Boxes;

TEST_F(ScoreEntry, TotalsPuttsAndStatisticsFollowTheBoxes)
{
    frmScore* w = openNewOnBlue();
    // One hole score on the front nine locks the typed Out and Total boxes; In stays open because
    // no back-nine hole has a score yet.
    QTest::keyClicks(score(w, 0), QStringLiteral("4"));
    EXPECT_FALSE(box(w, "txtOut")->isEnabled());
    EXPECT_TRUE(box(w, "txtIn")->isEnabled()) << "the back nine's total may still be typed";
    EXPECT_FALSE(box(w, "txtTotal")->isEnabled());
    QTest::keyClicks(score(w, 9), QStringLiteral("5"));
    EXPECT_FALSE(box(w, "txtIn")->isEnabled());
    // Clearing both hole scores gives the typed total boxes back, and with no hole scores and no
    // totals nothing can be saved.
    QTest::keyClick(score(w, 9), Qt::Key_Backspace);
    QTest::keyClick(score(w, 0), Qt::Key_Backspace);
    EXPECT_EQ(text(w, "txtOut"), QString());
    EXPECT_TRUE(box(w, "txtOut")->isEnabled());
    EXPECT_TRUE(box(w, "txtTotal")->isEnabled());
    EXPECT_EQ(text(w, "txtTotalScore"), QString());
    EXPECT_FALSE(saveButton(w)->isEnabled());

    // Typed nine totals add up: 41 + 44 = 85 goes into the total box and the round's total score,
    // and that score enables the save.
    QTest::keyClicks(box(w, "txtOut"), QStringLiteral("41"));
    QTest::keyClicks(box(w, "txtIn"), QStringLiteral("44"));
    EXPECT_EQ(text(w, "txtTotal"), QStringLiteral("85"));
    EXPECT_EQ(text(w, "txtTotalScore"), QStringLiteral("85"));
    EXPECT_TRUE(saveButton(w)->isEnabled());
    // A total of zero counts as no score, so the round's total score goes empty again.
    box(w, "txtTotal")->setText(QStringLiteral("0"));
    EXPECT_EQ(text(w, "txtTotalScore"), QString());

    // Putts of 2, 2 and 1 on the first three holes give 5 for the front nine and for the round.
    for (int i : {0, 1, 2})
        QTest::keyClicks(putts(w, i), QString::number(i == 2 ? 1 : 2));
    EXPECT_EQ(text(w, "lblOutPutts"), QStringLiteral("5"));
    EXPECT_EQ(text(w, "lblTotalPutts"), QStringLiteral("5"));
    // Zero putts on every hole show as empty totals, not as 0.
    for (int i : {0, 1, 2})
        putts(w, i)->setText(QStringLiteral("0"));
    EXPECT_EQ(text(w, "lblOutPutts"), QString());
    EXPECT_EQ(text(w, "lblTotalPutts"), QString());

    // Letters never reach a grid box; the date box takes them.
    QTest::keyClicks(score(w, 4), QStringLiteral("a5"));
    EXPECT_EQ(score(w, 4)->text(), QStringLiteral("5"));
    QTest::keyClicks(box(w, "txtDate"), QStringLiteral("x"));
    EXPECT_TRUE(box(w, "txtDate")->text().endsWith(QLatin1Char('x')));

    // The statistics feed one another.
    QTest::keyClicks(box(w, "txtPenalties"), QStringLiteral("1"));
    EXPECT_EQ(text(w, "txtLostBalls"), QString());
    QTest::keyClick(box(w, "txtPenalties"), Qt::Key_Backspace);
    EXPECT_EQ(text(w, "txtLostBalls"), QStringLiteral("0"));
    // Zero bunkers leaves no room for saves: the 2 attempted saves already typed and the sand
    // saves both become 0.
    QTest::keyClicks(box(w, "txtAttemptedSaves"), QStringLiteral("2"));
    QTest::keyClicks(box(w, "txtTotalBunkers"), QStringLiteral("0"));
    EXPECT_EQ(text(w, "txtAttemptedSaves"), QStringLiteral("0"));
    EXPECT_EQ(text(w, "txtSandSaves"), QStringLiteral("0"));
}

TEST_F(ScoreEntry, HoleChecksRunWhenABoxIsLeftAndAgainOnSave)
{
    frmScore* w = openNewOnBlue();
    // One hole check: the hole index from 0, what goes into its score and putts boxes, whether the
    // putts box or the score box is the one left, and the message expected.
    struct Case {
        int hole;
        const char* score;
        const char* putts;
        bool leavePutts;
        const char* text;
    };
    // Index 2 is reported as Hole #3, and "00" fails like "0"; a score of 2 with 2 putts fails
    // from either box, and the message names the box that was left.
    const Case cases[] = {
        {2, "0", "", false, "Invalid score on Hole #3!  You must enter a score greater than zero."},
        {2, "00", "", false, "Invalid score on Hole #3!  You must enter a score greater than zero."},
        {11, "2", "2", false, "The score on Hole #12 must be greater than the number of putts."},
        {11, "2", "2", true, "The number of putts on Hole #12 must be less than the score."},
    };
    for (const Case& c : cases) {
        // Events are processed after each focus change so every focus-out, and the check it runs,
        // completes before the next step; the penalties box is a neutral place to park the focus.
        QApplication::processEvents();
        box(w, "txtPenalties")->setFocus();
        QApplication::processEvents();
        Boxes::reset();
        score(w, c.hole)->setText(QString::fromLatin1(c.score));
        putts(w, c.hole)->setText(QString::fromLatin1(c.putts));
        QLineEdit* left = c.leavePutts ? putts(w, c.hole) : score(w, c.hole);
        left->setFocus();
        QApplication::processEvents();
        // The OK answer is queued before the focus leaves, because leaving the box is what shows
        // the message.
        Boxes::answer(Answer::OK);
        box(w, "txtPenalties")->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(TestSupport::ShowedOneBox({.text = QString::fromLatin1(c.text),
                                               .icon = MsgBox::Icon::Exclamation,
                                               .title = QStringLiteral("New Score")}))
            << c.text;
        // A failed check empties the box that was left and puts the focus back into it.
        EXPECT_EQ(left->text(), QString()) << c.text;
        EXPECT_TRUE(left->hasFocus()) << c.text;
        // Both boxes are emptied so the next case starts from a blank hole.
        score(w, c.hole)->clear();
        putts(w, c.hole)->clear();
    }

    // Saved by the access key while the box still has the focus: checked all the same.
    QApplication::processEvents();
    Boxes::reset();
    QTest::keyClicks(score(w, 0), QStringLiteral("5"));
    // Hole 7 still has the focus when save is clicked, so no focus-out has run its check; the save
    // runs it itself, shows the message, writes no round and leaves the window open.
    score(w, 6)->setFocus();
    QTest::keyClicks(score(w, 6), QStringLiteral("00"));
    Boxes::answer(Answer::OK);
    saveButton(w)->click();
    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("Invalid score on Hole #7!  You must enter a score greater than zero.")}));
    EXPECT_EQ(rounds(), 0);
    EXPECT_NE(window(), nullptr);
}

TEST_F(ScoreEntry, AnEighteenHoleRoundWithDetailsOnOneNineKeepsTheOtherNinesTotal)
{
    // The back nine typed, then the front nine hole by hole (par: 36).
    frmScore* w = openNewOnBlue();
    // 45 typed for the back nine plus the front nine's pars of 36 gives 81.
    QTest::keyClicks(box(w, "txtIn"), QStringLiteral("45"));
    parNine(w, 0);
    EXPECT_EQ(text(w, "txtTotalScore"), QStringLiteral("81"));
    score(w, 0)->selectAll();
    // Replacing hole 1's 4 by 11 makes the front nine 36 - 4 + 11 = 43 and the round 45 + 43 = 88.
    QTest::keyClicks(score(w, 0), QStringLiteral("11")); // an 11 on a par 4
    EXPECT_TRUE(box(w, "txtIn")->isEnabled()) << "a nine without hole scores takes a typed total";
    EXPECT_FALSE(box(w, "txtOut")->isEnabled());
    EXPECT_FALSE(box(w, "txtTotal")->isEnabled());
    clickSave(w);
    EXPECT_TRUE(Boxes::shown().isEmpty()) << Boxes::texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window(), nullptr);
    auto rs = basDatabase::OpenResultset(basLogGlobals::db(), QStringLiteral("SELECT * FROM ScoreLog"));
    ASSERT_EQ(rs->rowCount(), 1);
    EXPECT_EQ(rs->integer(QStringLiteral("Score")), 88);
    // No index yet: at most 10 on a hole; the 11 gives one stroke back, the
    // typed nine stands as entered.
    EXPECT_EQ(rs->integer(QStringLiteral("AdjustedScore")), 87);
    EXPECT_DOUBLE_EQ(rs->real(QStringLiteral("Differential")), 13.7); // 15.8 x 113 / 130 = 13.73
    // Details is 1, with nine ScoreDetails rows, one for each front-nine hole; the typed back nine
    // adds none.
    EXPECT_EQ(rs->integer(QStringLiteral("Details")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreDetails")), 9);

    // Without the other nine's total it is refused, and nothing is written.
    w = openNewOnBlue();
    // Only the back nine is filled hole by hole and Out stays empty, so the save must be refused;
    // comparing bytes() before and after shows that nothing was written.
    parNine(w, 9);
    const QByteArray before = bytes();
    Boxes::reset();
    Boxes::answer(Answer::OK);
    clickSave(w);
    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("Unable to accept an 18-hole score without the front nine.  Please enter the front "
                                "nine score in the Out box or all score details for the front 9."),
         .icon = MsgBox::Icon::Exclamation,
         .title = QStringLiteral("New Score")}));
    // The refusal moves the focus to the Out box, where the missing total goes.
    EXPECT_TRUE(box(w, "txtOut")->hasFocus());
    EXPECT_EQ(bytes(), before);
    ASSERT_EQ(window(), w);
    // With 40 typed for the front nine the save goes through, and the newest round's score is 40 +
    // 36 = 76.
    QTest::keyClicks(box(w, "txtOut"), QStringLiteral("40"));
    Boxes::reset();
    clickSave(w);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(count(QStringLiteral("SELECT MAX(Score) FROM ScoreLog WHERE ScoreIndex = (SELECT MAX(ScoreIndex) FROM "
                                   "ScoreLog)")),
              76);
}
