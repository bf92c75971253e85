/*
 * Drives the delete-golfer dialog end to end against a seeded database with the main window
 * showing. Each test queues the message-box answers in TestSupport::Boxes, arranges through
 * whenShown what to do with the modal dialog, then calls DeleteGolfer, which returns only once the
 * dialog has closed. Afterwards it checks the boxes in the order shown, which of the four golfer
 * tables still hold each golfer's rows, and whether the current golfer's globals and status panels
 * changed. Answers are used in the order boxes appear, so each queue must match the sequence of
 * confirmations and error reports exactly.
 */
#include "golfers/ui/frmDeleteGolfer.h"

#include "app/MDIForm1.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "golfers/GolferTestSupport.h"
#include "support/ShownBox.h"
#include "ui/Commands.h"
#include "ui/Windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace GolferTest;
using MsgBox::Answer;

namespace {

// The tables a golfer's rows live in, the same four storeAsLatin1 respells; a deletion counts as
// complete only when none of them has a row left for the golfer.
const char* const kGolferTables[] = {"ScoreDetails", "ScoreLog", "ScoringRecord", "HandicapLog"};

// Selects the entries the way a user does: a click, then Ctrl+click for each further one.
void selectEntries(QWidget* dialog, const QStringList& texts)
{
    // The first entry gets a plain click, which replaces whatever was selected; each later one is
    // Ctrl+clicked so it adds to the selection instead of replacing it.
    for (qsizetype i = 0; i < texts.size(); ++i)
        clickEntry(golferList(dialog), texts[i], i == 0 ? Qt::NoModifier : Qt::ControlModifier);
}

// Every test starts with four golfers, each with one round, and a fixed current golfer whose
// globals and panels expectCurrentUntouched compares against at the end.
class DeleteGolferTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The main window must exist before makeCurrent below, which writes its status panels.
        WindowTest::SetUp();
        for (const auto& [last, first] : kGolfers) {
            addGolfer(last, first);
            // Gives each golfer rows in the score tables as well, so expectStored(..., true) holds
            // for every golfer before any deletion.
            addRound(last, first);
        }
        // The panel texts set here, including the fixed handicap text, are the reference for
        // expectCurrentUntouched.
        makeCurrent(QStringLiteral("Smith"), QStringLiteral("John"));
    }

    // act must be queued before DeleteGolfer, because DeleteGolfer runs the modal dialog and
    // returns only after it closes; act runs from the whenShown timer inside that modal loop.
    void deleteGolfers(std::function<void(QWidget*)> act)
    {
        // Held through a QPointer so that, after the deferred deletes below are flushed, its being
        // null shows the dialog deleted itself.
        QPointer<frmDeleteGolfer> dialog = Windows::get<frmDeleteGolfer>(QStringLiteral("frmDeleteGolfer"));
        whenShown(QStringLiteral("frmDeleteGolfer"), std::move(act));
        dialog->DeleteGolfer();
        // deleteLater requests run only on a later event-loop pass; flushing them here lets the
        // null check below see the dialog's deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull()) << "the deletion dialog outlived its use";
    }

    // All of the golfer's rows are there (true) or none is (false).
    void expectStored(const QString& last, const QString& first, bool stored)
    {
        for (const char* table : kGolferTables) {
            SCOPED_TRACE(std::string(table) + " " + last.toStdString());
            // Only presence is compared, not counts: stored true means at least one row in each
            // table, false means none in any.
            EXPECT_EQ(rows(table, last, first) > 0, stored);
        }
    }

    // A deletion that reloads, clears or repaints the current golfer fails at least one of these
    // checks.
    void expectCurrentUntouched()
    {
        EXPECT_EQ(basLogGlobals::gstrLastName, QStringLiteral("Smith"));
        EXPECT_EQ(basLogGlobals::gstrFirstName, QStringLiteral("John"));
        EXPECT_TRUE(basLogGlobals::grsGolfer.valid);
        EXPECT_EQ(panelText(QStringLiteral("GolferName")), QStringLiteral("Golfer: John Smith"));
        EXPECT_EQ(panelText(QStringLiteral("Handicap")), QStringLiteral("Handicap: 12.3"));
    }

    // Listed out of alphabetical order, so the sorted listing the dialog shows comes from the
    // dialog and not from insertion order.
    const std::pair<QString, QString> kGolfers[4] = {{QStringLiteral("Clark"), QStringLiteral("Cy")},
                                                     {QStringLiteral("Adams"), QStringLiteral("Ann")},
                                                     {QStringLiteral("Smith"), QStringLiteral("John")},
                                                     {QStringLiteral("Brown"), QStringLiteral("Bob")}};
};

} // namespace

TEST_F(DeleteGolferTest, AsksAboutEachGolferInListOrderAndDeletesOnlyOnYes)
{
    // Three answers for the three questions; since questions come in list order, not click order,
    // the first and third listed of the three picked are deleted and the middle one kept.
    for (Answer a : {Answer::Yes, Answer::No, Answer::Yes})
        TestSupport::Boxes::answer(a);
    // Deleting golfers other than the current one must not open the dialog that asks for a new
    // current golfer.
    forbid(QStringLiteral("frmNewGolfer"));
    deleteGolfers([this](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Delete Golfer"));
        EXPECT_EQ(d->property("helpTopic").toInt(), 907);
        EXPECT_EQ(control<QLabel>(d, "Label1")->text(), QStringLiteral("Golfer:"));
        EXPECT_EQ(control<QLabel>(d, "lblInstructions")->text(),
                  QStringLiteral("Select the golfer to delete and press OK."));
        EXPECT_TRUE(centredOnMain(d));
        EXPECT_EQ(entries(golferList(d)), (QStringList{QStringLiteral("Adams, Ann"), QStringLiteral("Brown, Bob"),
                                                       QStringLiteral("Clark, Cy"), QStringLiteral("Smith, John")}));
        // OK starts disabled and becomes enabled only once an entry is selected.
        EXPECT_FALSE(control<QPushButton>(d, "cmdOK")->isEnabled());
        // Picked out of order; asked in list order.
        selectEntries(d, {QStringLiteral("Clark, Cy"), QStringLiteral("Adams, Ann"), QStringLiteral("Brown, Bob")});
        EXPECT_TRUE(control<QPushButton>(d, "cmdOK")->isEnabled());
        click(d, "cmdOK");
    });
    const QStringList asked{QStringLiteral("Are you sure you want to delete golfer Ann Adams?"),
                            QStringLiteral("Are you sure you want to delete golfer Bob Brown?"),
                            QStringLiteral("Are you sure you want to delete golfer Cy Clark?")};
    // Asserted rather than expected, so the indexed loop below never reads past the boxes actually
    // shown.
    ASSERT_EQ(TestSupport::Boxes::shown().size(), asked.size());
    for (int i = 0; i < asked.size(); ++i) {
        EXPECT_TRUE(TestSupport::BoxIs(TestSupport::Boxes::shown()[i], {.text = asked[i],
                                                                        .icon = MsgBox::Icon::Question,
                                                                        .title = QStringLiteral("Delete Golfer"),
                                                                        .buttons = MsgBox::Buttons::YesNo,
                                                                        .defaultButton = Answer::No}));
    }
    // The golfer answered No keeps every row, and the current golfer, never selected, keeps hers;
    // only the two answered Yes lose all of theirs.
    expectStored(QStringLiteral("Adams"), QStringLiteral("Ann"), false);
    expectStored(QStringLiteral("Brown"), QStringLiteral("Bob"), true);
    expectStored(QStringLiteral("Clark"), QStringLiteral("Cy"), false);
    expectStored(QStringLiteral("Smith"), QStringLiteral("John"), true);
    expectCurrentUntouched();
}

TEST_F(DeleteGolferTest, DeletingTheCurrentGolferAsksForAGolferAgain)
{
    // A score-log child window is opened so the test can see that deleting the current golfer
    // closes it; the QPointer goes null once it is destroyed.
    QPointer<QWidget> view = TestSupport::addWindow(QStringLiteral("frmScoreLog"));
    Windows::showChild(view);
    TestSupport::Boxes::answer(Answer::Yes);
    // Armed before deleteGolfers because the new-golfer dialog opens from inside the deletion,
    // while DeleteGolfer is still running.
    whenShown(QStringLiteral("frmNewGolfer"), [this, view](QWidget* g) {
        // No golfer any more, nothing of the deleted one on screen.
        EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmDeleteGolfer")) &&
                     Windows::find(QStringLiteral("frmDeleteGolfer"))->isVisible());
        EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmScoreLog")));
        EXPECT_TRUE(basLogGlobals::gstrLastName.isEmpty());
        EXPECT_TRUE(basLogGlobals::gstrFirstName.isEmpty());
        EXPECT_FALSE(basLogGlobals::grsGolfer.valid);
        EXPECT_EQ(panelText(QStringLiteral("GolferName")), QString());
        EXPECT_EQ(panelText(QStringLiteral("Handicap")), QStringLiteral("Handicap: (not calculated)"));
        // With no current golfer left, the cancel button reads Exit, as when the program starts
        // without a golfer.
        EXPECT_EQ(control<QPushButton>(g, "cmdCancel")->text(), QStringLiteral("E&xit"));
        EXPECT_FALSE(entries(control<QListWidget>(g, "lstGolferList")).contains(QStringLiteral("Smith, John")));
        // Choosing another golfer closes the new-golfer dialog, so the deletion can finish and
        // DeleteGolfer return.
        clickEntry(control<QListWidget>(g, "lstGolferList"), QStringLiteral("Brown, Bob"));
        QTest::mouseClick(control<QPushButton>(g, "cmdOK"), Qt::LeftButton);
    });
    deleteGolfers([](QWidget* d) {
        selectEntries(d, {QStringLiteral("Smith, John")});
        click(d, "cmdOK");
    });
    // Flushes pending deferred deletes so the closed score-log window is actually destroyed before
    // the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull());
    expectStored(QStringLiteral("Smith"), QStringLiteral("John"), false);
    EXPECT_EQ(basLogGlobals::gstrLastName, QStringLiteral("Brown"));
    EXPECT_EQ(panelText(QStringLiteral("GolferName")), QStringLiteral("Golfer: Bob Brown"));
}

// A current golfer stored without a first name (an older file) is still
// there after another golfer is deleted.
TEST_F(DeleteGolferTest, DeletingAnotherGolferKeepsACurrentGolferWithoutAFirstName)
{
    // Raw SQL stores FirstName as NULL, not as an empty string; makeCurrent then sets an empty
    // first name for this golfer.
    basDatabase::Execute(
        *basLogGlobals::gcnDatabase,
        QStringLiteral("INSERT INTO HandicapLog (LastName, FirstName, Handicap) VALUES (?, NULL, 8.1)"),
        {QStringLiteral("Older")});
    makeCurrent(QStringLiteral("Older"), QString());
    // Asserted first: if a golfer with a NULL first name did not load at all, the checks below
    // would prove nothing.
    ASSERT_TRUE(basLogGlobals::grsGolfer.valid);
    QPointer<QWidget> view = TestSupport::addWindow(QStringLiteral("frmScoreLog"));
    Windows::showChild(view);
    TestSupport::Boxes::answer(Answer::Yes);
    // The empty first name must not make the deletion believe the current golfer was among those
    // deleted.
    forbid(QStringLiteral("frmNewGolfer"));
    deleteGolfers([](QWidget* d) {
        selectEntries(d, {QStringLiteral("Adams, Ann")});
        click(d, "cmdOK");
    });
    expectStored(QStringLiteral("Adams"), QStringLiteral("Ann"), false);
    EXPECT_EQ(basLogGlobals::gstrLastName, QStringLiteral("Older"));
    EXPECT_TRUE(basLogGlobals::grsGolfer.valid);
    EXPECT_EQ(basLogGlobals::grsGolfer.Handicap, 8.1);
    // The score-log view stays open, since the current golfer was not deleted.
    EXPECT_FALSE(view.isNull());
}

// A name another tool wrote in Latin-1 is deleted with all her rows; an
// entry whose golfer went away meanwhile says that nothing was deleted.
TEST_F(DeleteGolferTest, AGolferStoredAsTextThatIsNoUtf8IsDeletedAndAVanishedOneSaysSo)
{
    // Rewrites one golfer's last name in every table to the byte string both this and latin1Rows
    // use, so she is listed with the replacement mark of kLatin1Shown.
    storeAsLatin1(QStringLiteral("Clark"));
    // In list order: Brown, then the error report, then her.
    for (Answer a : {Answer::Yes, Answer::OK, Answer::Yes})
        TestSupport::Boxes::answer(a);
    forbid(QStringLiteral("frmNewGolfer"));
    deleteGolfers([](QWidget* d) {
        selectEntries(d, {kLatin1Shown + QStringLiteral(", Cy"), QStringLiteral("Brown, Bob")});
        // Runs after the list was filled and the entries selected, so at OK one selected entry
        // names a golfer no longer found; only his HandicapLog row goes, his other tables keep
        // theirs.
        basDatabase::Execute(TestSupport::cn(), QStringLiteral("DELETE FROM HandicapLog WHERE LastName = 'Brown'"));
        click(d, "cmdOK");
    });
    // latin1Rows matches the stored bytes, not decoded text, so rows a text-based delete missed
    // would still be counted here.
    for (const char* table : kGolferTables)
        EXPECT_EQ(latin1Rows(table), 0) << table;
    // All box texts are joined so the report is found wherever it came in the sequence.
    EXPECT_TRUE(TestSupport::Boxes::texts()
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral(": Golfer Bob Brown was not found; nothing was deleted.")));
    // Nothing of his was taken.
    EXPECT_EQ(rows("ScoreLog", QStringLiteral("Brown"), QStringLiteral("Bob")), 1);
    expectCurrentUntouched();
}

TEST_F(DeleteGolferTest, AFailedDeletionIsReportedAndRemovesNothingOfThatGolfer)
{
    // Two golfers cannot be deleted, one of them the current golfer, who then
    // stays current and stored whole.
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("CREATE TRIGGER KeepSome BEFORE DELETE ON HandicapLog "
                                        "WHEN old.LastName IN ('Brown', 'Smith') "
                                        "BEGIN SELECT RAISE(ABORT, 'golfer is locked'); END"));
    // Boxes in order: Yes to the first question, Yes to the second then OK to its failure report,
    // then Yes to the third and Yes to the fourth, then OK to its report.
    for (Answer a : {Answer::Yes, Answer::Yes, Answer::OK, Answer::Yes, Answer::Yes, Answer::OK})
        TestSupport::Boxes::answer(a);
    forbid(QStringLiteral("frmNewGolfer"));
    deleteGolfers([](QWidget* d) {
        selectEntries(d, {QStringLiteral("Adams, Ann"), QStringLiteral("Brown, Bob"), QStringLiteral("Clark, Cy"),
                          QStringLiteral("Smith, John")});
        // Enter presses OK, the default button.
        QTest::keyClick(golferList(d), Qt::Key_Return);
    });
    // After a failure the next golfer is still asked about.
    const QList<MsgBox::Message>& boxes = TestSupport::Boxes::shown();
    // Four questions and two reports: index 2 follows the second golfer's question and index 5 the
    // fourth's, as the answer queue above assumes.
    ASSERT_EQ(boxes.size(), 6);
    EXPECT_EQ(boxes[3].text, QStringLiteral("Are you sure you want to delete golfer Cy Clark?"));
    for (int i : {2, 5}) {
        // Numbered as every other report: SQLite's SQLITE_CONSTRAINT_TRIGGER.
        EXPECT_TRUE(TestSupport::BoxIs(boxes[i], {.text = QStringLiteral("Error 1811: "),
                                                  .icon = MsgBox::Icon::Critical,
                                                  .title = MsgBox::programTitle(),
                                                  .prefix = true}));
        // BoxIs with prefix only checks how the text begins; the trigger's message must also be in
        // it.
        EXPECT_TRUE(boxes[i].text.contains(QStringLiteral("golfer is locked"))) << boxes[i].text.toStdString();
    }
    // The trigger only blocks the HandicapLog delete, yet both locked golfers keep rows in all
    // four tables, so a failed deletion removes nothing of that golfer.
    expectStored(QStringLiteral("Adams"), QStringLiteral("Ann"), false);
    expectStored(QStringLiteral("Brown"), QStringLiteral("Bob"), true);
    expectStored(QStringLiteral("Clark"), QStringLiteral("Cy"), false);
    expectStored(QStringLiteral("Smith"), QStringLiteral("John"), true);
    expectCurrentUntouched();
}

// No answers are queued: any box shown would find no answer waiting.
TEST_F(DeleteGolferTest, CancelDeletesNothing)
{
    forbid(QStringLiteral("frmNewGolfer"));
    // Three ways of dismissing the dialog, each with two golfers selected, the current one among
    // them.
    const std::function<void(QWidget*)> ways[] = {
        [](QWidget* d) { click(d, "cmdCancel"); },
        [](QWidget* d) { QTest::keyClick(golferList(d), Qt::Key_Escape); },
        [](QWidget* d) { d->close(); },
    };
    // deleteGolfers opens a new dialog each time and checks the previous one was deleted.
    for (const auto& way : ways) {
        deleteGolfers([&way](QWidget* d) {
            selectEntries(d, {QStringLiteral("Adams, Ann"), QStringLiteral("Smith, John")});
            way(d);
        });
    }
    // Not even a confirmation is shown, although two golfers were selected.
    EXPECT_TRUE(TestSupport::Boxes::shown().isEmpty());
    for (const auto& [last, first] : kGolfers)
        expectStored(last, first, true);
    expectCurrentUntouched();
}

TEST_F(DeleteGolferTest, DeleteGolferCommandOpensTheDialog)
{
    // Asserted so that running a missing command cannot pass the test by doing nothing.
    ASSERT_TRUE(Commands::has(QStringLiteral("mnuDeleteGolfer")));
    whenShown(QStringLiteral("frmDeleteGolfer"), [this](QWidget* d) {
        EXPECT_TRUE(centredOnMain(d));
        // All four golfers from SetUp are listed.
        EXPECT_EQ(golferList(d)->count(), 4);
        click(d, "cmdCancel");
    });
    Commands::run(QStringLiteral("mnuDeleteGolfer"));
    // Flushes deferred deletes so a dialog that deletes itself later is gone before isOpen is
    // asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmDeleteGolfer")));
    expectCurrentUntouched();
}
