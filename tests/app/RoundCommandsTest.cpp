// Edit Score and Delete Score work on the round on screen: the score
// details' round while they are in front, the score log's current row while
// the log is; after a deletion the log stands on a round, and a command
// without a round says so.
#include "../scores/ScoreDetailsTestData.h"
#include "app/Refresh.h"
#include "app/Views.h"
#include "common/Format.h"
#include "scores/ui/frmScore.h"
#include "scores/ui/frmScoreLog.h"
#include "scores/ui/frmViewScoreDetails.h"
#include "support/ShownBox.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

using namespace ScoreDetailsTestData;
using namespace ScoreTestData;
using MsgBox::Answer;
using TestSupport::Boxes;
using TestSupport::flushDeletes;

namespace {

class RoundCommands : public RoundTest {
protected:
    void SetUp() override
    {
        RoundTest::SetUp();
        Boxes::reset();
        // Four rounds, May 1 to 4; the log shows them newest first.
        for (int day = 1; day <= 4; ++day)
            m_ids[day] = add(QDate(2024, 5, day));
        Refresh::UpdateHandicap();
        Views::ShowScoreLog();
        flushDeletes();
    }

    static qint64 add(const QDate& date)
    {
        Round r;
        r.course = kCourse;
        r.tees = kTees;
        r.date = date;
        return addRound(r);
    }
    static frmScoreLog* log() { return qobject_cast<frmScoreLog*>(Windows::find(QStringLiteral("frmScoreLog"))); }
    static qint64 rounds(qint64 scoreIndex)
    {
        return basDatabase::Scalar(*basLogGlobals::gcnDatabase,
                                   QStringLiteral("SELECT COUNT(*) FROM ScoreLog WHERE ScoreIndex = ?"), {scoreIndex})
            .toLongLong();
    }
    // The details of the log's row, opened as a double click opens them.
    static void openDetails(int row)
    {
        log()->setCurrentRow(row);
        log()->ShowScoreDetails();
        flushDeletes();
        ASSERT_EQ(Windows::activeChildName(), QStringLiteral("frmViewScoreDetails"));
    }
    // Ctrl+Tab: the log in front, the details left open behind it.
    static void logToFront()
    {
        Windows::mdiArea()->setActiveSubWindow(Windows::subWindowOf(log()));
        flushDeletes();
        ASSERT_EQ(Windows::activeChildName(), QStringLiteral("frmScoreLog"));
    }
    void run(const char* item) { main->runMenuCommand(QString::fromLatin1(item)); }
    // The date of the round the score entry window edits; empty when it did not open.
    QString editedDate()
    {
        run("mnuEditScore");
        flushDeletes();
        auto* w = qobject_cast<frmScore*>(Windows::find(QStringLiteral("frmScore")));
        if (!w)
            return {};
        const QString date = w->findChild<QLabel*>(QStringLiteral("lblDate"))->text();
        Windows::close(w);
        flushDeletes();
        return date;
    }
    static QString day(int d) { return Format::shortDate(QDate(2024, 5, d)); }
    static int logDay()
    {
        const auto round = frmScoreLog::CurrentRound();
        return round ? round->date.day() : 0;
    }

    qint64 m_ids[5] = {};
};

} // namespace

TEST_F(RoundCommands, EditScoreFromTheDetailsEditsTheRoundShownWhereverTheLogStands)
{
    openDetails(0); // May 4
    // A round saved meanwhile moves the log's row 0 to another round.
    add(QDate(2024, 5, 10));
    Views::RequeryScoreLog();
    ASSERT_EQ(logDay(), 10);
    EXPECT_EQ(editedDate(), day(4));
    EXPECT_TRUE(Boxes::shown().isEmpty());

    // With the log in front, the log's row is the round.
    openDetails(2); // May 3
    logToFront();
    log()->setCurrentRow(1);
    EXPECT_EQ(editedDate(), day(4));
}

TEST_F(RoundCommands, ThePopupsDeleteScoreDeletesTheLogsRowNotTheDetailsBehindIt)
{
    openDetails(0); // May 4, left open behind the log
    logToFront();
    log()->setCurrentRow(2); // May 2
    Boxes::answer(Answer::Yes);
    run("mnuSLDeleteScore");
    ASSERT_EQ(Boxes::texts(), QStringList{QStringLiteral("Are you sure you want to delete the selected score?")});
    EXPECT_EQ(rounds(m_ids[2]), 0);
    EXPECT_EQ(rounds(m_ids[4]), 1);
    // The details still show their round, which still exists.
    ASSERT_NE(frmViewScoreDetails::find(), nullptr);
    EXPECT_EQ(frmViewScoreDetails::find()->ScoreIndex(), m_ids[4]);
    // The log stands on the next round.
    EXPECT_EQ(logDay(), 1);
}

TEST_F(RoundCommands, AfterADeletionTheLogStandsOnTheNextRoundOrTheLast)
{
    struct Case {
        const char* what;
        int row; // the log's row of the round deleted
        bool fromDetails;
        int standsOn; // the day of the round the log stands on afterwards
        int editsDay; // and Edit Score then edits
    };
    const Case cases[] = {
        {"from the details, a middle round", 1, true, 2, 2},
        {"from the details, the oldest round", 3, true, 2, 2},
        {"from the log, a middle round", 1, false, 2, 2},
        {"from the log, the oldest round", 3, false, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same four rounds.
        for (int d = 1; d <= 4; ++d) {
            if (rounds(m_ids[d]) == 0)
                m_ids[d] = add(QDate(2024, 5, d));
        }
        Refresh::UpdateHandicap();
        Views::ShowScoreLog();
        log()->InitializeForm();
        const int deleted = 4 - c.row;
        if (c.fromDetails)
            openDetails(c.row);
        else
            log()->setCurrentRow(c.row);
        Boxes::reset();
        Boxes::answer(Answer::Yes);
        run("mnuDeleteScore");
        flushDeletes();
        EXPECT_EQ(Boxes::texts().value(0), c.fromDetails
                                               ? QStringLiteral("Are you sure you want to delete this score?")
                                               : QStringLiteral("Are you sure you want to delete the selected score?"));
        EXPECT_EQ(rounds(m_ids[deleted]), 0);
        EXPECT_EQ(frmViewScoreDetails::find(), nullptr);
        EXPECT_TRUE(checked("mnuViewScoreLog"));
        EXPECT_EQ(Windows::activeChildName(), QStringLiteral("frmScoreLog"));
        EXPECT_EQ(logDay(), c.standsOn);
        EXPECT_EQ(editedDate(), day(c.editsDay));
    }
}

TEST_F(RoundCommands, DeletingTheLastRoundLeavesTheEmptyLogAndNothingToSelect)
{
    for (int d = 1; d <= 4; ++d) {
        log()->setCurrentRow(0);
        Boxes::answer(Answer::Yes);
        run("mnuDeleteScore");
    }
    flushDeletes();
    EXPECT_EQ(log()->model()->rowCount(), 0);
    EXPECT_FALSE(item("mnuDeleteScore")->isEnabled());
    EXPECT_FALSE(item("mnuEditScore")->isEnabled());
}

TEST_F(RoundCommands, ACommandWithoutARoundSaysSoInsteadOfAskingOrDoingNothing)
{
    const struct {
        const char* item;
        const char* title;
    } commands[] = {
        {"mnuDeleteScore", "Delete Score"}, {"mnuSLDeleteScore", "Delete Score"}, {"mnuEditScore", "Edit Score"}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.item);
        log()->setCurrentRow(-1);
        Boxes::reset();
        Boxes::answer(Answer::OK);
        run(c.item);
        ASSERT_TRUE(TestSupport::ShowedOneBox({.text = QStringLiteral("Please select a score in the Score Log."),
                                               .icon = MsgBox::Icon::Exclamation,
                                               .title = QString::fromLatin1(c.title)}));
        EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmScore")));
    }
    EXPECT_EQ(log()->model()->rowCount(), 4);
}
