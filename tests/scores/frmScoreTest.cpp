#include "scores/frmScore.h"

#include "app/Refresh.h"
#include "app/Views.h"
#include "common/Clock.h"
#include "scores/RoundFixtures.h"
#include "scores/ScoreTestData.h"
#include "scores/frmScoreLog.h"
#include "support/ShownBox.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using MsgBox::Answer;
using RoundFixtures::count;
using TestSupport::Boxes;

namespace {

class ScoreEntry : public ScoreTestData::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        RoundFixtures::store({});
        basLogGlobals::gintCourseCount = 1;
        basLogGlobals::ReloadGolfer();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }

    static frmScore* window() { return qobject_cast<frmScore*>(Windows::find(QStringLiteral("frmScore"))); }

    frmScore* openNew()
    {
        main->runMenuCommand(QStringLiteral("mnuNewScore"));
        frmScore* w = window();
        EXPECT_NE(w, nullptr);
        return w;
    }

    // A new round on Pine Hollow's Blue tees, played 5/1/2026 (the date typed).
    frmScore* openNewOnBlue(const QString& holes = QString())
    {
        frmScore* w = openNew();
        box(w, "txtDate")->selectAll();
        QTest::keyClicks(box(w, "txtDate"), QStringLiteral("5/1/2026"));
        choose(w, "cboCourses", QStringLiteral("Pine Hollow"));
        if (!holes.isEmpty())
            choose(w, "cboHoles", holes);
        return w;
    }

    template <class T = QLineEdit>
    static T* child(QWidget* w, const QString& name)
    {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static QLineEdit* box(QWidget* w, const char* name) { return child(w, QString::fromLatin1(name)); }
    static QLineEdit* score(QWidget* w, int i) { return child(w, QStringLiteral("txtScore%1").arg(i)); }
    static QLineEdit* putts(QWidget* w, int i) { return child(w, QStringLiteral("txtPutts%1").arg(i)); }
    static QString text(QWidget* w, const char* name)
    {
        if (auto* l = w->findChild<QLabel*>(QString::fromLatin1(name)))
            return l->text();
        return box(w, name)->text();
    }
    static void choose(QWidget* w, const char* name, const QString& entry)
    {
        auto* c = child<QComboBox>(w, QString::fromLatin1(name));
        const int i = c->findText(entry);
        ASSERT_GE(i, 0) << entry.toStdString();
        c->setCurrentIndex(i);
    }
    static QStringList entries(QWidget* w, const char* name)
    {
        auto* c = child<QComboBox>(w, QString::fromLatin1(name));
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    // Types a hole's score and putts key by key.
    static void hole(QWidget* w, int i, int s, int p)
    {
        QTest::keyClicks(score(w, i), QString::number(s));
        QTest::keyClicks(putts(w, i), QString::number(p));
    }
    // Pars on every hole of a nine (the scorecard's), two putts each.
    static void parNine(QWidget* w, int first)
    {
        for (int i = first; i < first + 9; ++i)
            hole(w, i, CourseCard::kPar[static_cast<size_t>(i)], 2);
    }
    // A click on an option button's mark.
    static void clickOption(QWidget* w, int type)
    {
        auto* opt = child<QRadioButton>(w, QStringLiteral("optType%1").arg(type));
        QTest::mouseClick(opt, Qt::LeftButton, {}, QPoint(6, opt->height() / 2));
    }
    static QPushButton* saveButton(QWidget* w) { return child<QPushButton>(w, QStringLiteral("cmdSave")); }
    static void clickSave(QWidget* w)
    {
        QPushButton* save = saveButton(w);
        ASSERT_TRUE(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        TestSupport::flushDeletes();
    }
    static bool usable(QWidget* w, const char* frame)
    {
        return child<QWidget>(w, QString::fromLatin1(frame))->isEnabled() &&
               child<QWidget>(w, QStringLiteral("fraScoreDetails"))->isEnabled();
    }
    QByteArray bytes() const { return RoundFixtures::fileBytes(dbPath()); }
    static int rounds() { return count(QStringLiteral("SELECT COUNT(*) FROM ScoreLog")); }
};

} // namespace

TEST_F(ScoreEntry, ANewRoundTypedHoleByHoleIsStoredWithItsAdjustedScore)
{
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
    EXPECT_FALSE(box(w, "txtOut")->isEnabled());
    QTest::keyClicks(score(w, 0), QStringLiteral("1")); // an 11 on a par 4
    QTest::keyClicks(putts(w, 0), QStringLiteral("3"));
    for (int i = 1; i < 18; ++i)
        hole(w, i, CourseCard::kPar[static_cast<size_t>(i)], i == 5 ? 1 : 2);
    QTest::mouseClick(child<QCheckBox>(w, QStringLiteral("chkFairway0")), Qt::LeftButton);
    EXPECT_EQ(text(w, "txtOut"), QStringLiteral("43"));
    EXPECT_EQ(text(w, "txtIn"), QStringLiteral("36"));
    EXPECT_EQ(text(w, "txtTotalScore"), QStringLiteral("79"));
    EXPECT_EQ(text(w, "lblOutPutts"), QStringLiteral("18"));
    EXPECT_EQ(text(w, "lblTotalPutts"), QStringLiteral("36"));

    clickSave(w);
    EXPECT_TRUE(Boxes::shown().isEmpty()) << Boxes::texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window(), nullptr);
    auto rs = basDatabase::OpenResultset(basLogGlobals::db(), QStringLiteral("SELECT * FROM ScoreLog"));
    ASSERT_EQ(rs->rowCount(), 1);
    // No index yet: 36.4 on slope 130 is a course handicap of 41, at most 10 on a hole.
    EXPECT_EQ(rs->integer(QStringLiteral("Score")), 79);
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
    EXPECT_EQ(first, (QVector<QVariant>{1, 11, 3, 4, 1, 0}));
    EXPECT_EQ(holes->rows()[1][4].toInt(), 0);  // shown, not checked
    EXPECT_EQ(holes->rows()[2][4].toInt(), -1); // par 3: no box
    EXPECT_EQ(holes->rows()[1][5].toInt(), 1);  // par 4 in 2 putts
    EXPECT_EQ(holes->rows()[5][5].toInt(), 0);  // par 4 in 1 putt: the green took three
    EXPECT_EQ(main->panel(QStringLiteral("Handicap"))->text(), QStringLiteral("Handicap: (not calculated)"));
}

TEST_F(ScoreEntry, WindowsThatCannotOpenSaySoAndClose)
{
    Boxes::answer(Answer::OK);
    frmScore::ForEditScore()->EditScore(QStringLiteral("Pine Hollow"), QStringLiteral("Blue"), QDate(2024, 5, 1), 99);
    TestSupport::flushDeletes();
    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("Error retrieving score."), .title = QStringLiteral("Edit Score")}));
    EXPECT_EQ(window(), nullptr);

    Boxes::reset();
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM CourseLog"));
    Boxes::answer(Answer::OK);
    main->runMenuCommand(QStringLiteral("mnuNewScore"));
    TestSupport::flushDeletes();
    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text =
             QStringLiteral("You must enter course data before entering a new score.  Please select New Course from "
                            "the File menu to enter course data."),
         .icon = MsgBox::Icon::Critical,
         .title = QStringLiteral("New Score")}));
    EXPECT_EQ(window(), nullptr);
}

TEST_F(ScoreEntry, TheTeesDecideTheHolesOfferedAndTheGrid)
{
    struct Case {
        const char* what;
        QVariant overall, front, back;
        int holeRows;
        QStringList offered;
        const char* chosen;
        bool front9, back9, scoreBox;
    };
    const QString f = QStringLiteral("9-holes (front)"), b = QStringLiteral("9-holes (back)"),
                  o = QStringLiteral("18-holes");
    const Case cases[] = {
        {"back rated, 18 rows", 71.2, 0.0, 35.6, 18, {b, o, f}, "18-holes", true, true, false},
        {"nines rated only", 0.0, 35.0, 35.4, 18, {f, b}, "9-holes (front)", true, false, false},
        {"no hole rows", 71.2, 0.0, 35.6, 0, {b, o}, "18-holes", false, false, true},
        {"nine rows on 18", 71.2, QVariant(), QVariant(), 9, {o}, "18-holes", false, false, true},
        {"back rows, back nine", 0.0, QVariant(), 35.5, 10, {b}, "9-holes (back)", false, true, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        RoundFixtures::Tees t;
        t.course = QStringLiteral("Course %1").arg(++n);
        t.overallRating = c.overall;
        t.frontRating = c.front;
        t.backRating = c.back;
        t.holes = c.holeRows;
        RoundFixtures::store(t);
        frmScore* w = openNew();
        choose(w, "cboCourses", t.course);
        EXPECT_EQ(entries(w, "cboHoles"), c.offered) << c.what;
        EXPECT_EQ(child<QComboBox>(w, QStringLiteral("cboHoles"))->currentText(), QLatin1String(c.chosen)) << c.what;
        EXPECT_EQ(usable(w, "fraFrontNine"), c.front9) << c.what;
        EXPECT_EQ(usable(w, "fraBackNine"), c.back9) << c.what;
        EXPECT_EQ(box(w, "txtTotalScore")->isVisible(), c.scoreBox) << c.what;
        if (c.front9 != c.back9) {
            EXPECT_FALSE(box(w, "txtTotal")->isVisible()) << c.what;
            EXPECT_FALSE(child<QWidget>(w, QStringLiteral("lblTotalPutts"))->isVisible()) << c.what;
        }
        Windows::close(w);
        TestSupport::flushDeletes();
    }
}

TEST_F(ScoreEntry, HomeIsPresetOnlyForTheHomeCourseAsStored)
{
    for (const char* home : {"PINE HOLLOW", "Pine Hollow"}) {
        basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("UPDATE HandicapLog SET HomeCourseName = ?"),
                             {QString::fromLatin1(home)});
        basLogGlobals::ReloadGolfer();
        frmScore* w = openNewOnBlue();
        const bool exact = QLatin1String(home) == QLatin1String("Pine Hollow");
        EXPECT_EQ(child<QRadioButton>(w, QStringLiteral("optType1"))->isChecked(), exact) << home;
        EXPECT_EQ(child<QRadioButton>(w, QStringLiteral("optType0"))->isChecked(), !exact) << home;
        Windows::close(w);
        TestSupport::flushDeletes();
    }
}

TEST_F(ScoreEntry, TotalsPuttsAndStatisticsFollowTheBoxes)
{
    frmScore* w = openNewOnBlue();
    QTest::keyClicks(score(w, 0), QStringLiteral("4"));
    EXPECT_FALSE(box(w, "txtOut")->isEnabled());
    EXPECT_TRUE(box(w, "txtIn")->isEnabled()) << "the back nine's total may still be typed";
    EXPECT_FALSE(box(w, "txtTotal")->isEnabled());
    QTest::keyClicks(score(w, 9), QStringLiteral("5"));
    EXPECT_FALSE(box(w, "txtIn")->isEnabled());
    QTest::keyClick(score(w, 9), Qt::Key_Backspace);
    QTest::keyClick(score(w, 0), Qt::Key_Backspace);
    EXPECT_EQ(text(w, "txtOut"), QString());
    EXPECT_TRUE(box(w, "txtOut")->isEnabled());
    EXPECT_TRUE(box(w, "txtTotal")->isEnabled());
    EXPECT_EQ(text(w, "txtTotalScore"), QString());
    EXPECT_FALSE(saveButton(w)->isEnabled());

    QTest::keyClicks(box(w, "txtOut"), QStringLiteral("41"));
    QTest::keyClicks(box(w, "txtIn"), QStringLiteral("44"));
    EXPECT_EQ(text(w, "txtTotal"), QStringLiteral("85"));
    EXPECT_EQ(text(w, "txtTotalScore"), QStringLiteral("85"));
    EXPECT_TRUE(saveButton(w)->isEnabled());
    box(w, "txtTotal")->setText(QStringLiteral("0"));
    EXPECT_EQ(text(w, "txtTotalScore"), QString());

    for (int i : {0, 1, 2})
        QTest::keyClicks(putts(w, i), QString::number(i == 2 ? 1 : 2));
    EXPECT_EQ(text(w, "lblOutPutts"), QStringLiteral("5"));
    EXPECT_EQ(text(w, "lblTotalPutts"), QStringLiteral("5"));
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
    QTest::keyClicks(box(w, "txtAttemptedSaves"), QStringLiteral("2"));
    QTest::keyClicks(box(w, "txtTotalBunkers"), QStringLiteral("0"));
    EXPECT_EQ(text(w, "txtAttemptedSaves"), QStringLiteral("0"));
    EXPECT_EQ(text(w, "txtSandSaves"), QStringLiteral("0"));
}

TEST_F(ScoreEntry, HoleChecksRunWhenABoxIsLeftAndAgainOnSave)
{
    frmScore* w = openNewOnBlue();
    struct Case {
        int hole;
        const char* score;
        const char* putts;
        bool leavePutts;
        const char* text;
    };
    const Case cases[] = {
        {2, "0", "", false, "Invalid score on Hole #3!  You must enter a score greater than zero."},
        {2, "00", "", false, "Invalid score on Hole #3!  You must enter a score greater than zero."},
        {11, "2", "2", false, "The score on Hole #12 must be greater than the number of putts."},
        {11, "2", "2", true, "The number of putts on Hole #12 must be less than the score."},
    };
    for (const Case& c : cases) {
        QApplication::processEvents();
        box(w, "txtPenalties")->setFocus();
        QApplication::processEvents();
        Boxes::reset();
        score(w, c.hole)->setText(QString::fromLatin1(c.score));
        putts(w, c.hole)->setText(QString::fromLatin1(c.putts));
        QLineEdit* left = c.leavePutts ? putts(w, c.hole) : score(w, c.hole);
        left->setFocus();
        QApplication::processEvents();
        Boxes::answer(Answer::OK);
        box(w, "txtPenalties")->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(TestSupport::ShowedOneBox({.text = QString::fromLatin1(c.text),
                                               .icon = MsgBox::Icon::Exclamation,
                                               .title = QStringLiteral("New Score")}))
            << c.text;
        EXPECT_EQ(left->text(), QString()) << c.text;
        EXPECT_TRUE(left->hasFocus()) << c.text;
        score(w, c.hole)->clear();
        putts(w, c.hole)->clear();
    }

    // Saved by the access key while the box still has the focus: checked all the same.
    QApplication::processEvents();
    Boxes::reset();
    QTest::keyClicks(score(w, 0), QStringLiteral("5"));
    score(w, 6)->setFocus();
    QTest::keyClicks(score(w, 6), QStringLiteral("00"));
    Boxes::answer(Answer::OK);
    saveButton(w)->click();
    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("Invalid score on Hole #7!  You must enter a score greater than zero.")}));
    EXPECT_EQ(rounds(), 0);
    EXPECT_NE(window(), nullptr);
}

TEST_F(ScoreEntry, BadInputGetsItsMessageAndWritesNothing)
{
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
        ASSERT_TRUE(TestSupport::ShowedOneBox({.text = QString::fromLatin1(c.message)})) << c.date;
        EXPECT_TRUE(box(w, "txtDate")->hasFocus()) << c.date;
    }
    // Lost balls without a penalty, a sand save without an attempt.
    Boxes::reset();
    box(w, "txtDate")->setText(QStringLiteral("5/1/2026"));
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
    Clock::setToday(QDate(2026, 12, 14));
    box(w, "txtLostBalls")->clear();
    box(w, "txtDate")->setText(QStringLiteral("6/1/99"));
    clickSave(w);
    EXPECT_EQ(Boxes::shown().size(), 0);
    EXPECT_EQ(basDatabase::Scalar(*basLogGlobals::gcnDatabase, QStringLiteral("SELECT Date FROM ScoreLog")).toString(),
              QStringLiteral("1999-06-01"));
    w = openNewOnBlue();
    QTest::keyClicks(box(w, "txtOut"), QStringLiteral("44"));
    box(w, "txtDate")->setText(QStringLiteral("3/7/26"));
    clickSave(w);
    EXPECT_EQ(
        basDatabase::Scalar(*basLogGlobals::gcnDatabase, QStringLiteral("SELECT MAX(Date) FROM ScoreLog")).toString(),
        QStringLiteral("2026-03-07"));
}

TEST_F(ScoreEntry, AnEighteenHoleRoundWithDetailsOnOneNineKeepsTheOtherNinesTotal)
{
    // The back nine typed, then the front nine hole by hole (par: 36).
    frmScore* w = openNewOnBlue();
    QTest::keyClicks(box(w, "txtIn"), QStringLiteral("45"));
    parNine(w, 0);
    EXPECT_EQ(text(w, "txtTotalScore"), QStringLiteral("81"));
    score(w, 0)->selectAll();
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
    EXPECT_EQ(rs->integer(QStringLiteral("Details")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreDetails")), 9);

    // Without the other nine's total it is refused, and nothing is written.
    w = openNewOnBlue();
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
    EXPECT_TRUE(box(w, "txtOut")->hasFocus());
    EXPECT_EQ(bytes(), before);
    ASSERT_EQ(window(), w);
    QTest::keyClicks(box(w, "txtOut"), QStringLiteral("40"));
    Boxes::reset();
    clickSave(w);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(count(QStringLiteral("SELECT MAX(Score) FROM ScoreLog WHERE ScoreIndex = (SELECT MAX(ScoreIndex) FROM "
                                   "ScoreLog)")),
              76);
}

TEST_F(ScoreEntry, SumQuestionsRewriteOnOkAndWriteNothingOnCancel)
{
    // The back nine by the hole (36); the front nine's one score taken away
    // again leaves In open to typing, though it shows the back nine's sum.
    frmScore* w = openNewOnBlue();
    parNine(w, 9);
    QTest::keyClicks(score(w, 0), QStringLiteral("4"));
    QTest::keyClick(score(w, 0), Qt::Key_Backspace);
    QTest::keyClicks(box(w, "txtOut"), QStringLiteral("41"));
    box(w, "txtIn")->selectAll();
    QTest::keyClicks(box(w, "txtIn"), QStringLiteral("40"));
    EXPECT_EQ(text(w, "txtTotalScore"), QStringLiteral("81"));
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
    Boxes::answer(Answer::OK);
    clickSave(w);
    EXPECT_EQ(Boxes::shown().size(), 1) << "the total follows the accepted sum";
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(count(QStringLiteral("SELECT Score FROM ScoreLog")), 77);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreDetails")), 9);
}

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

// A stored direction control shows as the replacement mark in the lists and
// in the labels of an edit, while the round is saved and found again under
// the names as stored.
TEST_F(ScoreEntry, NamesShowTheirDirectionControlsAsMarksAndTheRoundKeepsTheStoredNames)
{
    RoundFixtures::Tees t;
    t.course = QStringLiteral("Pine \u202EHollow");
    t.tees = QStringLiteral("Blue \u202ETees");
    RoundFixtures::store(t);
    const QString courseShown = QStringLiteral("Pine \uFFFDHollow");
    const QString teesShown = QStringLiteral("Blue \uFFFDTees");
    const QString stored = QStringLiteral("SELECT Score FROM ScoreLog WHERE CourseName = ? AND Tees = ?");

    frmScore* w = openNew();
    box(w, "txtDate")->selectAll();
    QTest::keyClicks(box(w, "txtDate"), QStringLiteral("5/1/2026"));
    EXPECT_EQ(entries(w, "cboCourses"), (QStringList{QStringLiteral("Pine Hollow"), courseShown}));
    choose(w, "cboCourses", courseShown);
    EXPECT_EQ(entries(w, "cboTees"), QStringList{teesShown});
    parNine(w, 0);
    parNine(w, 9);
    clickSave(w);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(count(stored, {t.course, t.tees}), 72);

    Views::ShowScoreLog();
    main->runMenuCommand(QStringLiteral("mnuEditScore"));
    w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(w, "lblCourse"), courseShown);
    EXPECT_EQ(text(w, "lblTees"), teesShown);
    EXPECT_EQ(score(w, 0)->text(), QStringLiteral("4"));
    score(w, 0)->setText(QStringLiteral("5"));
    clickSave(w);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(count(stored, {t.course, t.tees}), 73);
    EXPECT_EQ(rounds(), 1);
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
    frmScore::ForEditScore()->EditScore(r.course.toString(), r.tees.toString(), r.date.toDate(),
                                        static_cast<qint32>(id));
    frmScore* w = window();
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
        frmScore::ForEditScore()->EditScore(r.course.toString(), r.tees.toString(), r.date.toDate(),
                                            static_cast<qint32>(id));
        frmScore* w = window();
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

TEST_F(ScoreEntry, ChangesBehindTheOpenWindowAreRefusedBeforeAnyWrite)
{
    const auto& cn = *basLogGlobals::gcnDatabase;
    // The round deleted while its edit window is open.
    const qint64 id = ScoreTestData::addRound({});
    frmScore::ForEditScore()->EditScore(QStringLiteral("Pine Hollow"), QStringLiteral("Blue"), QDate(2024, 5, 1),
                                        static_cast<qint32>(id));
    frmScore* w = window();
    basDatabase::Execute(cn, QStringLiteral("DELETE FROM ScoreLog"));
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
    basDatabase::Execute(cn, QStringLiteral("PRAGMA query_only = 1"));
    const QByteArray before = bytes();
    Boxes::answer(Answer::OK);
    clickSave(w);
    basDatabase::Execute(cn, QStringLiteral("PRAGMA query_only = 0"));
    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("Error "), .title = QStringLiteral("Quorvale for Golf"), .prefix = true}));
    EXPECT_EQ(bytes(), before);
    ASSERT_EQ(window(), w);
    EXPECT_EQ(text(w, "txtTotalScore"), QStringLiteral("88"));
    clickSave(w);
    EXPECT_EQ(rounds(), 1);
}

TEST_F(ScoreEntry, ARecomputationThatCannotBeWrittenLeavesTheRoundUnsaved)
{
    frmScore* w = openNewOnBlue();
    QTest::keyClicks(box(w, "txtTotal"), QStringLiteral("88"));
    const auto& cn = *basLogGlobals::gcnDatabase;
    basDatabase::Execute(cn, QStringLiteral("CREATE TEMP TRIGGER qv_no_record BEFORE INSERT ON ScoringRecord "
                                            "BEGIN SELECT RAISE(ABORT, 'record refused'); END"));
    const QByteArray before = bytes();
    Boxes::answer(Answer::OK);
    clickSave(w);
    basDatabase::Execute(cn, QStringLiteral("DROP TRIGGER temp.qv_no_record"));
    EXPECT_EQ(Boxes::texts(), QStringList{QStringLiteral("Error 1811: record refused")});
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(rounds(), 0);
    ASSERT_EQ(window(), w);
    EXPECT_EQ(text(w, "txtTotalScore"), QStringLiteral("88"));
    Boxes::reset();
    clickSave(w);
    EXPECT_EQ(rounds(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoringRecord")), 1);
}

TEST_F(ScoreEntry, ASaveWhileAnotherProgramHoldsTheFileSaysWhy)
{
    frmScore* w = openNewOnBlue();
    QTest::keyClicks(box(w, "txtTotal"), QStringLiteral("88"));
    {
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
    parNine(w, 0);
    parNine(w, 9);
    clickOption(w, 1);
    const QByteArray before = bytes();
    int n = 1;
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
    QTest::keyClicks(box(w, "txtIn"), QStringLiteral("45"));
    clickSave(w);
    EXPECT_TRUE(Boxes::shown().isEmpty()) << Boxes::texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(sorted, 1);
    EXPECT_EQ(
        basDatabase::Scalar(*basLogGlobals::gcnDatabase, QStringLiteral("SELECT Gender FROM HandicapLog")).toString(),
        QStringLiteral("F"));
}

TEST_F(ScoreEntry, DeletingARoundAsksThenRemovesItWholeOrNotAtAll)
{
    ScoreTestData::Round r;
    const qint64 keep = ScoreTestData::addRound(r);
    r.date = QDate(2024, 6, 1);
    const qint64 gone = ScoreTestData::addRound(r);
    TestSupport::AddHoles(TestSupport::cn(), r, gone, {{.hole = 1, .score = 5, .putts = 2, .par = 4}});
    Refresh::UpdateHandicap();
    Views::ShowScoreLog();
    auto* log = qobject_cast<frmScoreLog*>(Windows::find(QStringLiteral("frmScoreLog")));
    log->setCurrentRow(0); // newest first
    ASSERT_EQ(frmScoreLog::CurrentRound()->scoreIndex, gone);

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
        Boxes::answer(Answer::Yes);
        Boxes::answer(Answer::OK);
        main->runMenuCommand(QStringLiteral("mnuDeleteScore"));
        RoundFixtures::stopFailing();
        if (rounds() == 1)
            break; // deleted, with the index of the rounds left: nothing failed
        EXPECT_EQ(bytes(), before) << n;
        EXPECT_TRUE(Boxes::texts().value(1).contains(QLatin1String("injected failure"))) << n;
    }
    EXPECT_EQ(Boxes::shown().size(), 1) << Boxes::texts().join(QLatin1Char('\n')).toStdString();
    Boxes::reset();
    // The hole row, the scoring-record row and the ScoreLog row come first.
    EXPECT_GT(n, 3);
    EXPECT_EQ(rounds(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT ScoreIndex FROM ScoreLog")), keep);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ScoreDetails")), 0);
    EXPECT_EQ(log->model()->rowCount(), 1);
}

TEST_F(ScoreEntry, ADeletionWhoseIndexCannotBeWrittenDeletesNothing)
{
    // Five rounds give an index; deleting one takes it away again.
    ScoreTestData::Round r;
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
    basDatabase::Execute(cn, QStringLiteral("CREATE TEMP TRIGGER qv_no_index BEFORE UPDATE ON HandicapLog "
                                            "BEGIN SELECT RAISE(ABORT, 'index refused'); END"));
    const QByteArray before = bytes();
    Boxes::answer(Answer::Yes);
    Boxes::answer(Answer::OK);
    main->runMenuCommand(QStringLiteral("mnuDeleteScore"));
    basDatabase::Execute(cn, QStringLiteral("DROP TRIGGER temp.qv_no_index"));
    EXPECT_EQ(Boxes::texts().value(1), QStringLiteral("Error 1811: index refused"));
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(rounds(), 5);
    EXPECT_EQ(main->panel(QStringLiteral("Handicap"))->text(), indexShown);
    EXPECT_EQ(log->model()->rowCount(), 5);
}

TEST_F(ScoreEntry, EachModeStartsFromAFreshWindow)
{
    ScoreTestData::addRound({});
    frmScore* w = openNewOnBlue();
    QTest::keyClicks(box(w, "txtOut"), QStringLiteral("50"));
    QTest::keyClicks(box(w, "txtPenalties"), QStringLiteral("3"));
    Views::ShowScoreLog();
    main->runMenuCommand(QStringLiteral("mnuEditScore"));
    TestSupport::flushDeletes();
    frmScore* edit = window();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->editMode());
    EXPECT_EQ(text(edit, "txtOut"), QString());
    EXPECT_EQ(text(edit, "txtPenalties"), QString());
    main->runMenuCommand(QStringLiteral("mnuNewScore"));
    TestSupport::flushDeletes();
    EXPECT_FALSE(window()->editMode());
    EXPECT_EQ(text(window(), "txtTotalScore"), QString());
}

TEST_F(ScoreEntry, TheCalendarFillsTheDateOrLeavesItOnEscape)
{
    Clock::setToday(QDate(2026, 12, 14));
    frmScore* w = openNew();
    EXPECT_EQ(text(w, "txtDate"), QStringLiteral("12/14/2026"));
    auto* calendar = child<QCalendarWidget>(w, QStringLiteral("Calendar1"));
    EXPECT_FALSE(calendar->isVisible());
    QTest::mouseClick(child<QToolButton>(w, QStringLiteral("cmdCalendar")), Qt::LeftButton);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 12, 14));
    QTest::keyClick(calendar, Qt::Key_Escape);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(text(w, "txtDate"), QStringLiteral("12/14/2026"));
    QTest::mouseClick(child<QToolButton>(w, QStringLiteral("cmdCalendar")), Qt::LeftButton);
    emit calendar->clicked(QDate(2026, 11, 3));
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(text(w, "txtDate"), QStringLiteral("11/3/2026"));
}
