/*
 * Tests frmNewGolfer::GetNewGolfer, which shows a modal dialog to pick a listed golfer or type a
 * name and, on success, makes that golfer current: the globals, the loaded grsGolfer record, the
 * status panels and the checked view. getNewGolfer queues the dialog actions through whenShown,
 * makes the call and checks the dialog is gone afterwards. The tests cover how typed names are
 * matched, adding a golfer after a Yes and a gender question, refused input and its boxes, listed
 * names that differ from the stored ones, Cancel versus Exit, and database failures that must
 * leave the previous golfer current.
 */
#include "golfers/ui/frmNewGolfer.h"

#include "app/MDIForm1.h"
#include "app/Views.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "golfers/GolferTestSupport.h"
#include "support/Rounds.h"
#include "support/ShownBox.h"
#include "ui/Commands.h"
#include "ui/Windows.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace GolferTest;
using MsgBox::Answer;

namespace {

QLineEdit* nameBox(QWidget* dialog)
{
    // The box where a name is typed; clicking a list entry copies the entry's text into it.
    return control<QLineEdit>(dialog, "txtGolfer");
}

// Types over whatever the name box holds and presses Enter.
void typeAndEnter(QWidget* dialog, const QString& text)
{
    QLineEdit* box = nameBox(dialog);
    // Select all then Delete clears the box by key events, so the dialog sees the same edits a
    // user makes; with empty text the box is then left empty before Return.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    // Return submits through the default OK button.
    QTest::keyClick(box, Qt::Key_Return);
}

class NewGolferTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The stored handicap of 12.3 lets ChoosesAGolferFromTheList show that choosing a golfer
        // recomputes it.
        addGolfer(QStringLiteral("Smith"), QStringLiteral("John"), QStringLiteral("M"), 12.3);
        addGolfer(QStringLiteral("Adams"), QStringLiteral("Ann"), QStringLiteral("F"));
    }

    // Asks for a golfer as the program does, with `act` done on the dialog once
    // it is up; the dialog must be gone afterwards.
    void getNewGolfer(std::function<void(QWidget*)> act)
    {
        // The QPointer goes null if the dialog deletes itself, which the check after the flushed
        // deferred deletes relies on.
        QPointer<frmNewGolfer> dialog = Windows::get<frmNewGolfer>(QStringLiteral("frmNewGolfer"));
        whenShown(QStringLiteral("frmNewGolfer"), std::move(act));
        dialog->GetNewGolfer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull()) << "the golfer dialog outlived GetNewGolfer";
        EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmNewGolfer")));
    }

    bool isCurrent(const QString& last, const QString& first) const
    {
        // The record's LastName is compared too, so a record still holding the previous golfer
        // fails even when the globals were changed.
        return basLogGlobals::gstrLastName == last && basLogGlobals::gstrFirstName == first &&
               basLogGlobals::grsGolfer.valid && basLogGlobals::grsGolfer.LastName == last;
    }

    int golferCount()
    {
        // Counts HandicapLog rows; the tests use it as the number of golfers, since addGolfer
        // writes one row there.
        return basDatabase::Scalar(*basLogGlobals::gcnDatabase, QStringLiteral("SELECT COUNT(*) FROM HandicapLog"))
            .toInt();
    }
};

} // namespace

TEST_F(NewGolferTest, ChoosesAGolferFromTheList)
{
    // The scoring-record view is checked first, so the menu checks at the end show that choosing a
    // golfer switches the checked view to the score log.
    Views::CheckView(QStringLiteral("mnuViewScoringRecord"));
    getNewGolfer([this](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("New Golfer"));
        EXPECT_EQ(d->property("helpTopic").toInt(), 908);
        EXPECT_EQ(control<QLabel>(d, "lblInstructions")->text(),
                  QStringLiteral("Enter the name of a new golfer or select a golfer from the list."));
        EXPECT_EQ(control<QLabel>(d, "Label1")->text(), QStringLiteral("Golfer (Last name, First name):"));
        EXPECT_EQ(control<QPushButton>(d, "cmdCancel")->text(), QStringLiteral("E&xit"));
        EXPECT_TRUE(centredOnMain(d));
        EXPECT_TRUE(nameBox(d)->hasFocus());
        EXPECT_EQ(entries(golferList(d)), (QStringList{QStringLiteral("Adams, Ann"), QStringLiteral("Smith, John")}));
        // OK is disabled while the name box is empty; the clicked entry fills it and enables OK.
        EXPECT_FALSE(control<QPushButton>(d, "cmdOK")->isEnabled());
        clickEntry(golferList(d), QStringLiteral("Smith, John"));
        EXPECT_EQ(nameBox(d)->text(), QStringLiteral("Smith, John"));
        EXPECT_TRUE(control<QPushButton>(d, "cmdOK")->isEnabled());
        click(d, "cmdOK");
    });
    EXPECT_TRUE(isCurrent(QStringLiteral("Smith"), QStringLiteral("John")));
    EXPECT_EQ(panelText(QStringLiteral("GolferName")), QStringLiteral("Golfer: John Smith"));
    EXPECT_TRUE(m_main->menuItem(QStringLiteral("mnuViewScoreLog"))->isChecked());
    EXPECT_FALSE(m_main->menuItem(QStringLiteral("mnuViewScoringRecord"))->isChecked());
    // An existing golfer's index is recomputed: without rounds the stored 12.3 goes.
    EXPECT_EQ(basLogGlobals::grsGolfer.Handicap, -1000);
    EXPECT_EQ(panelText(QStringLiteral("Handicap")), QStringLiteral("Handicap: (not calculated)"));
    EXPECT_TRUE(m_main->isVisible());
    // No confirmation is asked for an existing golfer.
    EXPECT_TRUE(TestSupport::Boxes::shown().isEmpty());
}

TEST_F(NewGolferTest, ATypedNameFindsTheGolferAsStored)
{
    // Non-ASCII letters let the last typed case check case-insensitive matching beyond ASCII.
    addGolfer(QStringLiteral("Ångström"), QStringLiteral("Åsa"));
    struct Case {
        QString typed, last, first;
    };
    // Typed forms: either "Last, First" or "First Last", in any case, with extra blanks; each must
    // pick the stored spelling of the golfer.
    const Case cases[] = {
        {QStringLiteral("smith, john"), QStringLiteral("Smith"), QStringLiteral("John")},
        {QStringLiteral("JOHN SMITH"), QStringLiteral("Smith"), QStringLiteral("John")},
        {QStringLiteral("Smith,john  "), QStringLiteral("Smith"), QStringLiteral("John")},
        {QStringLiteral("ann   adams "), QStringLiteral("Adams"), QStringLiteral("Ann")},
        {QStringLiteral("ÅNGSTRÖM, åsa"), QStringLiteral("Ångström"), QStringLiteral("Åsa")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        getNewGolfer([&](QWidget* d) { typeAndEnter(d, c.typed); });
        EXPECT_TRUE(isCurrent(c.last, c.first));
        EXPECT_EQ(panelText(QStringLiteral("GolferName")),
                  QStringLiteral("Golfer: ") + c.first + QStringLiteral(" ") + c.last);
    }
    // Two golfers from SetUp plus the one added above: none of the five typed names added anybody.
    EXPECT_EQ(golferCount(), 3);
    EXPECT_TRUE(TestSupport::Boxes::shown().isEmpty());
}

TEST_F(NewGolferTest, AddsANewGolferWithTheGenderAsked)
{
    makeCurrent(QStringLiteral("Smith"), QStringLiteral("John"));
    // Enabled here so the test can show that making a new golfer current disables it again.
    m_main->menuItem(QStringLiteral("mnuToolsCourseHdcpCalculator"))->setEnabled(true);
    // The only queued answer, Yes to the add question; the gender dialog is answered by the
    // whenShown below, not through Boxes.
    TestSupport::Boxes::answer(Answer::Yes);
    // Armed before getNewGolfer because the gender dialog opens from inside the golfer dialog's
    // handling of Enter.
    whenShown(QStringLiteral("frmGender"), [this](QWidget* g) {
        // Asked before anything is written; the golfer dialog waits, disabled.
        EXPECT_EQ(golferCount(), 2);
        EXPECT_EQ(basLogGlobals::gstrLastName, QStringLiteral("Smith"));
        QWidget* golferDialog = Windows::find(QStringLiteral("frmNewGolfer"));
        ASSERT_NE(golferDialog, nullptr);
        EXPECT_TRUE(golferDialog->isVisible());
        EXPECT_FALSE(golferDialog->isEnabled());
        EXPECT_EQ(control<QLabel>(g, "lblInstructions")->text(),
                  QStringLiteral("Please indicate the gender of golfer Jane Doe.  This information is needed for the "
                                 "handicap calculations."));
        chooseOption(control<QRadioButton>(g, "optFemale"));
        click(g, "cmdOK");
    });
    getNewGolfer([](QWidget* d) { typeAndEnter(d, QStringLiteral("Doe, Jane")); });
    // Unlike the deletion questions, this one defaults to Yes.
    ASSERT_TRUE(TestSupport::ShowedOneBox({.text = QStringLiteral("Add golfer Jane Doe?"),
                                           .icon = MsgBox::Icon::Question,
                                           .title = QStringLiteral("New Golfer"),
                                           .buttons = MsgBox::Buttons::YesNo,
                                           .defaultButton = Answer::Yes}));

    EXPECT_TRUE(isCurrent(QStringLiteral("Doe"), QStringLiteral("Jane")));
    // A new golfer gets the chosen gender, no computed handicap and no home course.
    EXPECT_EQ(basLogGlobals::grsGolfer.Gender, QStringLiteral("F"));
    EXPECT_EQ(basLogGlobals::grsGolfer.Handicap, -1000);
    EXPECT_TRUE(basLogGlobals::grsGolfer.HomeCourseName.isEmpty());
    EXPECT_EQ(panelText(QStringLiteral("GolferName")), QStringLiteral("Golfer: Jane Doe"));
    EXPECT_EQ(panelText(QStringLiteral("Handicap")), QStringLiteral("Handicap: (not calculated)"));
    EXPECT_FALSE(m_main->menuItem(QStringLiteral("mnuToolsCourseHdcpCalculator"))->isEnabled());
    EXPECT_EQ(golferCount(), 3);
}

TEST_F(NewGolferTest, RefusedNamesLeaveTheDialogOpenAndStoreNothing)
{
    makeCurrent(QStringLiteral("Smith"), QStringLiteral("John"));
    // In order: OK to the invalid-name report for the bare last name, No to the add question, OK
    // to the second invalid-name report, OK to the empty-name error, No to the add question for
    // the name with a blank before the comma.
    for (Answer a : {Answer::OK, Answer::No, Answer::OK, Answer::OK, Answer::No})
        TestSupport::Boxes::answer(a);
    getNewGolfer([](QWidget* d) {
        // Still asking means the dialog stays up, enabled, with focus back in the name box.
        const auto stillAsking = [d] { return d->isVisible() && d->isEnabled() && nameBox(d)->hasFocus(); };
        typeAndEnter(d, QStringLiteral("Smith"));
        EXPECT_TRUE(stillAsking());
        // After an invalid name the whole text is selected, ready to be typed over.
        EXPECT_EQ(nameBox(d)->selectedText(), QStringLiteral("Smith"));

        typeAndEnter(d, QStringLiteral("Jane Doe")); // declined
        EXPECT_TRUE(stillAsking());
        EXPECT_TRUE(nameBox(d)->text().isEmpty());

        typeAndEnter(d, QStringLiteral("Smith")); // refused again after the decline
        EXPECT_TRUE(stillAsking());

        typeAndEnter(d, QString());
        EXPECT_TRUE(stillAsking());
        // Enter still produces a box with the box empty, although OK is disabled.
        EXPECT_FALSE(control<QPushButton>(d, "cmdOK")->isEnabled());

        // A blank before the comma belongs to the last name: no listed golfer.
        typeAndEnter(d, QStringLiteral("Smith , John"));
        EXPECT_TRUE(stillAsking());

        EXPECT_EQ(control<QPushButton>(d, "cmdCancel")->text(), QStringLiteral("&Cancel"));
        click(d, "cmdCancel");
    });
    const QList<MsgBox::Message>& boxes = TestSupport::Boxes::shown();
    // Asserted so the indexed checks below never read past the boxes shown.
    ASSERT_EQ(boxes.size(), 5);
    const QString invalid = QStringLiteral("Invalid Name -- Please enter a first and last name.");
    EXPECT_TRUE(TestSupport::BoxIs(
        boxes[0], {.text = invalid, .icon = MsgBox::Icon::Critical, .title = QStringLiteral("New Golfer")}));
    EXPECT_EQ(boxes[1].text, QStringLiteral("Add golfer Jane Doe?"));
    EXPECT_EQ(boxes[2].text, invalid);
    EXPECT_TRUE(TestSupport::BoxIs(
        boxes[3], {.text = QStringLiteral("Please select a golfer from the list or \nenter the name of a new golfer."),
                   .icon = MsgBox::Icon::Exclamation,
                   .title = QStringLiteral("ERROR:  New Golfer")}));
    // The blank before the question mark is the blank kept at the end of the last name, so the
    // typed name matched no listed golfer and the dialog offered to add one.
    EXPECT_EQ(boxes[4].text, QStringLiteral("Add golfer John Smith ?"));

    // Both adds were declined: nothing written, the golfer current before stays current.
    EXPECT_EQ(golferCount(), 2);
    EXPECT_TRUE(isCurrent(QStringLiteral("Smith"), QStringLiteral("John")));
    EXPECT_EQ(panelText(QStringLiteral("GolferName")), QStringLiteral("Golfer: John Smith"));
}

TEST_F(NewGolferTest, TypingAfterAClickDecidesAndADoubleClickChooses)
{
    getNewGolfer([](QWidget* d) {
        clickEntry(golferList(d), QStringLiteral("Adams, Ann"));
        // Text typed after a click decides which golfer is chosen, not the entry clicked.
        typeAndEnter(d, QStringLiteral("smith, john"));
    });
    EXPECT_TRUE(isCurrent(QStringLiteral("Smith"), QStringLiteral("John")));

    // A double-click chooses the entry at once, without OK and without any box.
    getNewGolfer([](QWidget* d) { doubleClickEntry(golferList(d), QStringLiteral("Adams, Ann")); });
    EXPECT_TRUE(isCurrent(QStringLiteral("Adams"), QStringLiteral("Ann")));
    EXPECT_TRUE(TestSupport::Boxes::shown().isEmpty());
}

// An entry shows its name, which is not always the name stored: a direction
// control shows as a mark, a first name stored without a value (an older file)
// as nothing. The entry picked is still that golfer, also when a key pressed in
// the name box has dropped the selection; no look-alike golfer is added.
TEST_F(NewGolferTest, AnEntryPickedStaysTheStoredGolfer)
{
    // Raw SQL stores a last name containing a direction control character and a golfer with a NULL
    // first name, which the dialog must show differently from how they are stored.
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("INSERT INTO HandicapLog (LastName, FirstName, Handicap) VALUES (?, ?, -1000), "
                                        "(?, NULL, -1000)"),
                         {QStringLiteral("Pal\u202Emer"), QStringLiteral("Ann"), QStringLiteral("Older")});
    // Each golfer's listed text next to the stored names that choosing the entry must make
    // current.
    const struct {
        QString shown, last, first;
    } golfers[] = {
        {QStringLiteral("Pal\uFFFDmer, Ann"), QStringLiteral("Pal\u202Emer"), QStringLiteral("Ann")},
        {QStringLiteral("Older, "), QStringLiteral("Older"), QString()},
    };
    const int stored = golferCount();
    for (const auto& g : golfers) {
        for (const bool keyPressed : {false, true}) {
            SCOPED_TRACE(g.shown.toStdString() + (keyPressed ? " key pressed" : " OK"));
            // Makes the other golfer current before each pass, so isCurrent can only pass because
            // this pick changed it.
            makeCurrent(QStringLiteral("Smith"), QStringLiteral("John"));
            getNewGolfer([&](QWidget* d) {
                clickEntry(golferList(d), g.shown);
                if (keyPressed) {
                    QTest::keyClick(nameBox(d), Qt::Key_End);
                    QTest::keyClick(nameBox(d), Qt::Key_Return);
                } else {
                    click(d, "cmdOK");
                }
            });
            EXPECT_TRUE(isCurrent(g.last, g.first));
            EXPECT_EQ(golferCount(), stored);
            EXPECT_TRUE(TestSupport::Boxes::shown().isEmpty());
            // Clears the recorded boxes so each pass checks only its own.
            TestSupport::Boxes::reset();
        }
    }
}

// A name another tool wrote in Latin-1 is listed with the mark for what
// cannot be shown, and choosing her reaches her row and her rounds.
TEST_F(NewGolferTest, AGolferStoredAsTextThatIsNoUtf8IsChosenWithHerRounds)
{
    addGolfer(QStringLiteral("Muller"), QStringLiteral("Anna"), QStringLiteral("F"));
    // Six rounds on successive days; the test expects a computed index from them below.
    for (int i = 0; i < 6; ++i) {
        TestSupport::SavedRound round;
        round.last = QStringLiteral("Muller");
        round.first = QStringLiteral("Anna");
        round.date = QDate(2024, 5, 1 + i);
        TestSupport::AddRound(TestSupport::cn(), round);
    }
    // Respelled after the rounds were added, so her rows in every table carry the Latin-1 bytes.
    storeAsLatin1(QStringLiteral("Muller"));
    getNewGolfer([](QWidget* d) {
        clickEntry(golferList(d), kLatin1Shown + QStringLiteral(", Anna"));
        click(d, "cmdOK");
    });
    EXPECT_TRUE(TestSupport::Boxes::shown().isEmpty());
    EXPECT_TRUE(basLogGlobals::grsGolfer.valid);
    // The panel shows the name as listed, with the replacement mark.
    EXPECT_EQ(panelText(QStringLiteral("GolferName")), QStringLiteral("Golfer: Anna ") + kLatin1Shown);
    // Her index was computed from her six rounds, and her scoring record
    // written again under her name as stored.
    EXPECT_NE(basLogGlobals::grsGolfer.Handicap, -1000);
    // Six rows of each kind counted by their raw bytes: the rewritten scoring record kept the
    // stored spelling, not a decoded one.
    EXPECT_EQ(latin1Rows("ScoringRecord"), 6);
    EXPECT_EQ(latin1Rows("ScoreLog"), 6);
    EXPECT_EQ(golferCount(), 3);
}

TEST_F(NewGolferTest, CancelKeepsTheCurrentGolfer)
{
    makeCurrent(QStringLiteral("Smith"), QStringLiteral("John"));
    // Three ways of dismissing the dialog, each tried after clicking an entry.
    const std::function<void(QWidget*)> ways[] = {
        [](QWidget* d) { click(d, "cmdCancel"); },
        [](QWidget* d) { QTest::keyClick(nameBox(d), Qt::Key_Escape); },
        [](QWidget* d) { d->close(); },
    };
    for (const auto& way : ways) {
        getNewGolfer([&way](QWidget* d) {
            // A clicked entry alone does not choose the golfer; dismissing keeps the current one.
            clickEntry(golferList(d), QStringLiteral("Adams, Ann"));
            way(d);
        });
        // With a golfer current, dismissing the dialog leaves the program running.
        EXPECT_TRUE(m_main->isVisible());
        EXPECT_TRUE(isCurrent(QStringLiteral("Smith"), QStringLiteral("John")));
        EXPECT_EQ(panelText(QStringLiteral("GolferName")), QStringLiteral("Golfer: John Smith"));
    }
}

TEST_F(NewGolferTest, ExitWithoutAGolferEndsTheProgram)
{
    const std::function<void(QWidget*)> ways[] = {
        [](QWidget* d) { click(d, "cmdCancel"); },
        [](QWidget* d) { QTest::keyClick(nameBox(d), Qt::Key_Escape); },
        [](QWidget* d) { d->close(); },
    };
    for (const auto& way : ways) {
        // Closing the main window releases the connection: each way starts connected.
        basLogGlobals::gcnDatabase = basDatabase::OpenConnection(dbPath());
        // Shown again because the previous way hid it.
        m_main->show();
        getNewGolfer([&way](QWidget* d) {
            EXPECT_EQ(control<QPushButton>(d, "cmdCancel")->text(), QStringLiteral("E&xit"));
            clickEntry(golferList(d), QStringLiteral("Adams, Ann"));
            way(d);
        });
        // Leaving without a golfer closes the main window, ending the program, and no golfer is
        // set.
        EXPECT_FALSE(m_main->isVisible());
        EXPECT_TRUE(basLogGlobals::gstrLastName.isEmpty());
        EXPECT_TRUE(basLogGlobals::gstrFirstName.isEmpty());
    }
}

TEST_F(NewGolferTest, AGolferThatCannotBeWrittenIsNotMadeCurrent)
{
    makeCurrent(QStringLiteral("Smith"), QStringLiteral("John"));
    // Every HandicapLog insert now fails, so adding the new golfer cannot be written.
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("CREATE TRIGGER NoRoom BEFORE INSERT ON HandicapLog "
                                        "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    // Yes to the add question, then OK to the failure report.
    TestSupport::Boxes::answer(Answer::Yes);
    TestSupport::Boxes::answer(Answer::OK);
    getNewGolfer([this](QWidget* d) {
        // Armed inside act because the gender dialog opens during typeAndEnter below, before the
        // add is attempted.
        whenShown(QStringLiteral("frmGender"), [](QWidget* g) { click(g, "cmdOK"); });
        typeAndEnter(d, QStringLiteral("Doe, Jane"));
        // Reported, and the dialog is as it was, name and all.
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->isEnabled());
        EXPECT_EQ(nameBox(d)->text(), QStringLiteral("Doe, Jane"));
        EXPECT_TRUE(isCurrent(QStringLiteral("Smith"), QStringLiteral("John")));
        click(d, "cmdCancel");
    });
    // The add question and the failure report; the gender dialog is no message box.
    ASSERT_EQ(TestSupport::Boxes::shown().size(), 2);
    const MsgBox::Message& report = TestSupport::Boxes::shown().last();
    EXPECT_TRUE(TestSupport::BoxIs(report, {.text = QStringLiteral("Error "),
                                            .icon = MsgBox::Icon::Critical,
                                            .title = MsgBox::programTitle(),
                                            .prefix = true}));
    EXPECT_TRUE(report.text.contains(QStringLiteral("disk full"))) << report.text.toStdString();
    EXPECT_EQ(golferCount(), 2);
    EXPECT_TRUE(isCurrent(QStringLiteral("Smith"), QStringLiteral("John")));
}

TEST_F(NewGolferTest, NewGolferCommandClosesTheOpenWindowsFirst)
{
    makeCurrent(QStringLiteral("Smith"), QStringLiteral("John"));
    // An open score-log window that the command must close before asking for a golfer.
    QWidget* view = TestSupport::addWindow(QStringLiteral("frmScoreLog"));
    Windows::showChild(view);
    ASSERT_TRUE(Commands::has(QStringLiteral("mnuNewGolfer")));
    whenShown(QStringLiteral("frmNewGolfer"), [](QWidget* d) {
        EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmScoreLog")));
        // A golfer is current, so the button reads Cancel and cancelling keeps her.
        EXPECT_EQ(control<QPushButton>(d, "cmdCancel")->text(), QStringLiteral("&Cancel"));
        click(d, "cmdCancel");
    });
    Commands::run(QStringLiteral("mnuNewGolfer"));
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmNewGolfer")));
    EXPECT_TRUE(isCurrent(QStringLiteral("Smith"), QStringLiteral("John")));
}

TEST_F(NewGolferTest, AFailedRecomputationLeavesThePreviousGolferCurrent)
{
    makeCurrent(QStringLiteral("Smith"), QStringLiteral("John"));
    // Gives the golfer to be chosen a ScoringRecord row, so choosing her must rewrite her scoring
    // record.
    addRound(QStringLiteral("Adams"), QStringLiteral("Ann"));
    // Every ScoringRecord delete now fails, so the recomputation done on choosing a golfer fails.
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("CREATE TRIGGER KeepRecord BEFORE DELETE ON ScoringRecord "
                                        "BEGIN SELECT RAISE(ABORT, 'record is locked'); END"));
    // OK to the single failure report.
    TestSupport::Boxes::answer(Answer::OK);
    getNewGolfer([this](QWidget* d) {
        clickEntry(golferList(d), QStringLiteral("Adams, Ann"));
        click(d, "cmdOK");
        // After the failure the dialog stays open and usable, and nothing of the choice was
        // applied.
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->isEnabled());
        EXPECT_TRUE(isCurrent(QStringLiteral("Smith"), QStringLiteral("John")));
        EXPECT_EQ(panelText(QStringLiteral("GolferName")), QStringLiteral("Golfer: John Smith"));
        click(d, "cmdCancel");
    });
    ASSERT_EQ(TestSupport::Boxes::shown().size(), 1);
    EXPECT_TRUE(TestSupport::Boxes::texts().first().contains(QStringLiteral("record is locked")));
    EXPECT_TRUE(isCurrent(QStringLiteral("Smith"), QStringLiteral("John")));
}
