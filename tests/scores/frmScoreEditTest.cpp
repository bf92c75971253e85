#include "scores/ui/frmScore.h"

#include "scores/ScoreEntryFixture.h"

// A stored round loaded into the score entry window for editing.

using MsgBox::Answer;
using RoundFixtures::count;
using ScoreEntryFixture::ScoreEntry;
using TestSupport::Boxes;

TEST_F(ScoreEntry, EditingARoundLoadsItAndSavesWhatChanged)
{
    frmScore* w = openNewOnBlue();
    parNine(w, 0);
    parNine(w, 9);
    QTest::mouseClick(child<QCheckBox>(w, QStringLiteral("chkFairway1")), Qt::LeftButton);
    clickOption(w, 2);
    QTest::keyClicks(box(w, "txtPenalties"), QStringLiteral("2"));
    clickSave(w);
    ASSERT_EQ(rounds(), 1);

    Views::ShowScoreLog();
    main->runMenuCommand(QStringLiteral("mnuEditScore"));
    w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->editMode());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Edit Score"));
    EXPECT_EQ(w->property("helpTopic").toInt(), 905);
    EXPECT_EQ(text(w, "lblDate"), QStringLiteral("5/1/2026"));
    EXPECT_EQ(text(w, "lblCourse"), QStringLiteral("Pine Hollow"));
    EXPECT_EQ(text(w, "lblHoles"), QStringLiteral("18-holes"));
    EXPECT_FALSE(child<QWidget>(w, QStringLiteral("cboCourses"))->isVisible());
    EXPECT_EQ(score(w, 17)->text(), QStringLiteral("4"));
    EXPECT_TRUE(child<QCheckBox>(w, QStringLiteral("chkFairway1"))->isChecked());
    EXPECT_TRUE(child<QRadioButton>(w, QStringLiteral("optType2"))->isChecked());
    EXPECT_EQ(text(w, "txtPenalties"), QStringLiteral("2"));
    EXPECT_EQ(text(w, "txtLostBalls"), QString());
    EXPECT_EQ(text(w, "txtTotalScore"), QStringLiteral("72"));
    EXPECT_FALSE(saveButton(w)->isEnabled());

    // The back nine's details given up: the round is not stored as half a
    // round, and once the back nine's total is typed its hole rows go.
    for (int i = 9; i < 18; ++i) {
        score(w, i)->clear();
        putts(w, i)->clear();
    }
    QTest::mouseClick(child<QCheckBox>(w, QStringLiteral("chkExclude")), Qt::LeftButton);
    const QByteArray before = bytes();
    Boxes::answer(Answer::OK);
    clickSave(w);
    EXPECT_EQ(Boxes::texts(), QStringList{QStringLiteral("Unable to accept an 18-hole score without the back nine.  "
                                                         "Please enter the back nine score in the In box or all score "
                                                         "details for the back 9.")});
    EXPECT_EQ(bytes(), before);
    ASSERT_EQ(window(), w);
    QTest::keyClicks(box(w, "txtIn"), QStringLiteral("38"));
    Boxes::reset();
    clickSave(w);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreDetails")), 9);
    EXPECT_EQ(count(QStringLiteral("SELECT Score FROM ScoreLog")), 74);
    EXPECT_EQ(basDatabase::Scalar(*basLogGlobals::gcnDatabase, QStringLiteral("SELECT Used FROM ScoreLog")).toString(),
              QStringLiteral("E"));

    // Edited again: the front nine by the hole, the back nine's total in In.
    Views::ShowScoreLog();
    main->runMenuCommand(QStringLiteral("mnuEditScore"));
    w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(w, "txtOut"), QStringLiteral("36"));
    EXPECT_EQ(text(w, "txtIn"), QStringLiteral("38"));
    EXPECT_TRUE(box(w, "txtIn")->isEnabled());
    EXPECT_EQ(text(w, "txtTotalScore"), QStringLiteral("74"));
}

TEST_F(ScoreEntry, AnEditKeepsHoleScoresTheTeesNoLongerDescribe)
{
    frmScore* w = openNewOnBlue();
    parNine(w, 0);
    parNine(w, 9);
    clickSave(w);
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM CourseDetails"));
    Views::ShowScoreLog();
    main->runMenuCommand(QStringLiteral("mnuEditScore"));
    w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(usable(w, "fraFrontNine"));
    EXPECT_EQ(score(w, 0)->text(), QStringLiteral("4"));
    score(w, 0)->setText(QStringLiteral("5"));
    clickSave(w);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreDetails")), 18);
    EXPECT_EQ(count(QStringLiteral("SELECT PAR FROM ScoreDetails WHERE Hole = 1 AND Score = 5")), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT Score FROM ScoreLog")), 73);
}

TEST_F(ScoreEntry, ANineHoleRoundWithoutDetailsIsEditedOnItsOwnNine)
{
    ScoreTestData::Round r;
    r.holes = QStringLiteral("9-holes (front)");
    r.score = 44;
    r.used = QStringLiteral("E");
    const qint64 id = ScoreTestData::addRound(r);
    frmScore* w = openEdit(r, id);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(usable(w, "fraFrontNine"));
    EXPECT_FALSE(usable(w, "fraBackNine"));
    EXPECT_EQ(text(w, "txtOut"), QStringLiteral("44"));
    EXPECT_EQ(text(w, "txtTotalScore"), QStringLiteral("44"));
    EXPECT_FALSE(box(w, "txtTotalScore")->isVisible());
    EXPECT_TRUE(child<QCheckBox>(w, QStringLiteral("chkExclude"))->isChecked());
    EXPECT_EQ(text(w, "txtPenalties"), QString());
    EXPECT_FALSE(saveButton(w)->isEnabled());
}

TEST_F(ScoreEntry, ARestoredRoundIsEditedByItsCodesInAnySpelling)
{
    struct Case {
        const char* holes;
        const char* type;
        const char* used;
        bool front, back;
        const char* scoreBox;
        int option;
        bool excluded;
    };
    const Case cases[] = {
        {"9-Holes (Front)", "h", "e ", true, false, "txtOut", 1, true},
        {"9-HOLES (BACK) ", " t", "N", false, true, "txtIn", 2, false},
        {"18-Holes", "a", " E", true, true, "txtTotal", 0, true},
    };
    for (const Case& c : cases) {
        ScoreTestData::Round r;
        r.holes = QString::fromLatin1(c.holes);
        r.type = QString::fromLatin1(c.type);
        r.used = QString::fromLatin1(c.used);
        r.score = 44;
        const qint64 id = ScoreTestData::addRound(r);
        frmScore* w = openEdit(r, id);
        ASSERT_NE(w, nullptr) << c.holes;
        EXPECT_EQ(usable(w, "fraFrontNine"), c.front) << c.holes;
        EXPECT_EQ(usable(w, "fraBackNine"), c.back) << c.holes;
        EXPECT_EQ(text(w, c.scoreBox), QStringLiteral("44")) << c.holes;
        for (int option = 0; option < 3; ++option)
            EXPECT_EQ(child<QRadioButton>(w, QStringLiteral("optType%1").arg(option))->isChecked(), option == c.option)
                << c.holes << option;
        EXPECT_EQ(child<QCheckBox>(w, QStringLiteral("chkExclude"))->isChecked(), c.excluded) << c.holes;
        Windows::close(w);
        TestSupport::flushDeletes();
    }
}

// Rounds another program wrote whose holes the window cannot show: a holes
// code that is no value or none of ours, and tees stored twice (a file
// without the unique indexes, so the tees count 36 hole rows). The boxes stay
// empty and shut as before; a save of the changed total keeps the round's hole
// rows and its details mark, and the adjusted score still follows those rows.
TEST_F(ScoreEntry, AnEditKeepsTheHoleRowsTheWindowCouldNotShow)
{
    struct Case {
        const char* what;
        QVariant holes;
        bool teesTwice;
        int escCut; // what stroke control takes off the 12 on hole 1 (par 4)
    };
    const Case cases[] = {
        {"holes NULL", QVariant(), false, 6}, // no holes code: the par + 2 limit
        {"holes 27-holes", QStringLiteral("27-holes"), false, 6},
        {"tees stored twice", QStringLiteral("18-holes"), true, 2}, // no index yet: 36.4 x 130 / 113, at most 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.teesTwice) {
            basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DROP INDEX IF EXISTS CourseLogTees"));
            basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DROP INDEX IF EXISTS CourseDetailsHole"));
            RoundFixtures::store({});
        }
        ScoreTestData::Round r;
        r.holes = c.holes;
        r.details = 1;
        r.score = 80;
        for (int i = 0; i < 18; ++i) {
            const int par = CourseCard::kPar[static_cast<size_t>(i)];
            r.holeRows.push_back({i + 1, i == 0 ? 12 : par, 2, par, par == 3 ? -1 : 1, i == 0 ? 0 : 1});
        }
        const qint64 id = ScoreTestData::addRound(r);
        frmScore* w = openEdit(r, id);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(usable(w, "fraFrontNine"));
        EXPECT_FALSE(usable(w, "fraBackNine"));
        EXPECT_EQ(score(w, 0)->text(), QString());
        EXPECT_EQ(text(w, "txtTotalScore"), QStringLiteral("80"));
        const std::string holesBefore = RoundFixtures::holeRowsText(id).toStdString();

        box(w, "txtTotalScore")->selectAll();
        QTest::keyClicks(box(w, "txtTotalScore"), QStringLiteral("81"));
        clickSave(w);
        EXPECT_EQ(window(), nullptr);
        EXPECT_TRUE(Boxes::texts().isEmpty()) << Boxes::texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(RoundFixtures::holeRowsText(id).toStdString(), holesBefore);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreDetails WHERE ScoreIndex = ?"), {id}), 18);
        EXPECT_EQ(count(QStringLiteral("SELECT Details FROM ScoreLog WHERE ScoreIndex = ?"), {id}), 1);
        EXPECT_EQ(count(QStringLiteral("SELECT Score FROM ScoreLog WHERE ScoreIndex = ?"), {id}), 81);
        EXPECT_EQ(count(QStringLiteral("SELECT AdjustedScore FROM ScoreLog WHERE ScoreIndex = ?"), {id}),
                  81 - c.escCut);
        TestSupport::flushDeletes();
    }
}

// A nine-hole round shows its own nine only: a save rewrites that nine's hole
// rows and leaves a row stored on the other nine, or on no hole of the card,
// as it is.
TEST_F(ScoreEntry, AnEditOfANineKeepsTheRowsOfTheOtherNineAndOffTheCard)
{
    ScoreTestData::Round r;
    r.holes = QStringLiteral("9-holes (front)");
    r.details = 1;
    r.score = CourseCard::sum(CourseCard::kPar, 0, 9);
    for (int i = 0; i < 9; ++i) {
        const int par = CourseCard::kPar[static_cast<size_t>(i)];
        r.holeRows.push_back({i + 1, par, 2, par, -1, 1});
    }
    r.holeRows.push_back({12, 6, 3, 3, -1, 0});
    r.holeRows.push_back({19, 7, 3, 4, -1, 0});
    const qint64 id = ScoreTestData::addRound(r);
    frmScore* w = openEdit(r, id);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(usable(w, "fraBackNine"));
    EXPECT_EQ(score(w, 11)->text(), QString());
    score(w, 0)->setText(QStringLiteral("5"));
    clickSave(w);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(count(QStringLiteral("SELECT Score FROM ScoreDetails WHERE ScoreIndex = ? AND Hole = 1"), {id}), 5);
    EXPECT_EQ(count(QStringLiteral("SELECT Score FROM ScoreDetails WHERE ScoreIndex = ? AND Hole = 12"), {id}), 6);
    EXPECT_EQ(count(QStringLiteral("SELECT Score FROM ScoreDetails WHERE ScoreIndex = ? AND Hole = 19"), {id}), 7);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreDetails WHERE ScoreIndex = ?"), {id}), 11);
    EXPECT_EQ(count(QStringLiteral("SELECT Score FROM ScoreLog WHERE ScoreIndex = ?"), {id}), r.score.toInt() + 1);
}

// A file of an older program (or a hand edit) can hold a round whose details
// mark is 0 beside its 18 hole rows, which every view counts as the round's.
// The edit window shows them, and a save of another type keeps them.
TEST_F(ScoreEntry, AnEditShowsAndKeepsHoleRowsStoredBesideADetailsMarkOf0)
{
    ScoreTestData::Round r;
    r.details = 0;
    int total = 0;
    for (int i = 0; i < 18; ++i) {
        const int par = CourseCard::kPar[static_cast<size_t>(i)];
        const int strokes = i == 1 ? 5 : i == 10 ? 2 : par;
        total += strokes;
        const int putts = std::min(strokes - 1, 2);
        r.holeRows.push_back({i + 1, strokes, putts, par, par == 3 ? -1 : 1, strokes - putts <= par - 2 ? 1 : 0});
    }
    r.score = total;
    const qint64 id = ScoreTestData::addRound(r);
    const std::string holesBefore = RoundFixtures::holeRowsText(id).toStdString();

    frmScore* w = openEdit(r, id);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(usable(w, "fraFrontNine"));
    EXPECT_EQ(score(w, 1)->text(), QStringLiteral("5"));
    EXPECT_EQ(score(w, 10)->text(), QStringLiteral("2"));
    EXPECT_EQ(text(w, "txtTotalScore"), QString::number(total));
    clickOption(w, 2);
    clickSave(w);
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(Boxes::texts().isEmpty()) << Boxes::texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(RoundFixtures::holeRowsText(id).toStdString(), holesBefore);
    EXPECT_EQ(count(QStringLiteral("SELECT Details FROM ScoreLog WHERE ScoreIndex = ?"), {id}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Score FROM ScoreLog WHERE ScoreIndex = ?"), {id}), total);
    EXPECT_EQ(basDatabase::Scalar(*basLogGlobals::gcnDatabase,
                                  QStringLiteral("SELECT Type FROM ScoreLog WHERE ScoreIndex = ?"), {id}),
              QStringLiteral("T"));
}

// An older program that cleared a round's details in an edit left its hole
// rows beside the score the golfer typed, which they do not add up to. The
// edit shows the rows and the typed score where the window totals the holes,
// so a save asks before it takes their sum: Cancel keeps the round as stored,
// OK stores the sum with the rows as its details.
TEST_F(ScoreEntry, AnEditKeepsTheTypedScoreOfHoleRowsThatDoNotAddUpToIt)
{
    const struct {
        const char* holes;
        int holeCount;
        const char* box;
        const char* sumOf;
    } cases[] = {
        {"18-holes", 18, "txtTotal", "total score"},
        {"9-holes (front)", 9, "txtOut", "front nine score"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.holes);
        basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM ScoreDetails"));
        basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM ScoreLog"));
        ScoreTestData::Round r;
        r.holes = QString::fromLatin1(c.holes);
        r.details = 0;
        int sum = 0;
        for (int i = 0; i < c.holeCount; ++i) {
            const int par = CourseCard::kPar[static_cast<size_t>(i)];
            const int strokes = par + (i % 3 == 0 ? 1 : 0);
            sum += strokes;
            r.holeRows.push_back({i + 1, strokes, 2, par, par == 3 ? -1 : 1, strokes - 2 <= par - 2 ? 1 : 0});
        }
        const int typed = sum - 2;
        r.score = typed;
        r.adjusted = typed;
        const qint64 id = ScoreTestData::addRound(r);
        const std::string holesBefore = RoundFixtures::holeRowsText(id).toStdString();

        frmScore* w = openEdit(r, id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(score(w, 0)->text(), QString::number(CourseCard::kPar[0] + 1));
        EXPECT_EQ(text(w, c.box), QString::number(typed));
        EXPECT_TRUE(box(w, c.box)->isVisible());

        // Another type, and Save: asked; Cancel changes nothing.
        clickOption(w, 2);
        const QByteArray before = bytes();
        Boxes::reset();
        Boxes::answer(Answer::Cancel);
        clickSave(w);
        EXPECT_TRUE(TestSupport::ShowedOneBox(
            {.text = QStringLiteral("Quorvale has calculated a %1 of %2 rather than %3.  Press OK to accept this "
                                    "total or Cancel to return to the Add Score screen.")
                         .arg(QString::fromLatin1(c.sumOf))
                         .arg(sum)
                         .arg(typed),
             .icon = MsgBox::Icon::Question,
             .title = QStringLiteral("Quorvale for Golf"),
             .buttons = MsgBox::Buttons::OKCancel}));
        EXPECT_EQ(window(), w);
        EXPECT_EQ(bytes(), before);

        // OK: the sum is the score, and the rows are the round's details.
        Boxes::reset();
        Boxes::answer(Answer::OK);
        clickSave(w);
        EXPECT_EQ(window(), nullptr);
        EXPECT_EQ(count(QStringLiteral("SELECT Score FROM ScoreLog WHERE ScoreIndex = ?"), {id}), sum);
        EXPECT_EQ(count(QStringLiteral("SELECT Details FROM ScoreLog WHERE ScoreIndex = ?"), {id}), 1);
        EXPECT_EQ(RoundFixtures::holeRowsText(id).toStdString(), holesBefore);
    }
}
