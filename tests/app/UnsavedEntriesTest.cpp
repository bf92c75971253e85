// File > Exit and the main window's close box ask before they throw away
// typing in a score or course entry window, and only then.
#include "../scores/ScoreDetailsTestData.h"
#include "app/Refresh.h"
#include "app/Views.h"
#include "golfers/GolferTestSupport.h"
#include "scores/ui/frmScoreLog.h"
#include "support/ShownBox.h"
#include "ui/Typing.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace ScoreDetailsTestData;
using namespace ScoreTestData;
using MsgBox::Answer;
using TestSupport::Boxes;
using TestSupport::flushDeletes;

namespace {

class UnsavedEntries : public RoundTest {
public:
    void SetUp() override
    {
        RoundTest::SetUp();
        Boxes::reset();
        addRound(Round{});
        Refresh::UpdateHandicap();
        Views::ShowScoreLog();
        flushDeletes();
    }
    void run(const QString& item)
    {
        main->runMenuCommand(item);
        flushDeletes();
    }
    template <class T = QLineEdit>
    static T* child(const char* window, const char* name)
    {
        QWidget* w = Windows::find(QString::fromLatin1(window));
        T* c = w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(c, nullptr) << window << " " << name;
        return c;
    }
    static void type(const char* window, const char* box, const QString& text)
    {
        QTest::keyClicks(child(window, box), text);
    }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5)); }
    // A choice in a list, as the golfer makes it.
    static void choose(const char* window, const char* list)
    {
        auto* combo = child<QComboBox>(window, list);
        combo->setCurrentIndex(0);
        emit combo->activated(0);
    }
};

struct Case {
    const char* name;
    const char* open; // the command that opens the entry window
    std::function<void()> act;
    const char* asks; // the caption the question names; empty: closing asks nothing
};

// A case reads by its name, not by its bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class ClosingWith : public UnsavedEntries, public ::testing::WithParamInterface<Case> {};

} // namespace

TEST_P(ClosingWith, AsksOnlyWhenAnEntryWindowHoldsTyping)
{
    const Case& c = GetParam();
    run(QString::fromLatin1(c.open));
    c.act();
    Boxes::reset();
    const bool asks = *c.asks != 0;
    if (asks) {
        // No: the program stays, with the entry window in front to be saved.
        Boxes::answer(Answer::No);
        EXPECT_FALSE(main->close());
        ASSERT_TRUE(TestSupport::ShowedOneBox({.text = QStringLiteral("The entries in %1 have not been saved.  "
                                                                      "Exit and discard them?")
                                                           .arg(QString::fromLatin1(c.asks)),
                                               .title = MsgBox::programTitle(),
                                               .buttons = MsgBox::Buttons::YesNo,
                                               .defaultButton = Answer::No}));
        EXPECT_TRUE(main->isVisible());
        EXPECT_TRUE(basLogGlobals::gcnDatabase);
        QWidget* front = Windows::activeChild();
        ASSERT_NE(front, nullptr);
        EXPECT_EQ(front->windowTitle(), QString::fromLatin1(c.asks));
        Boxes::reset();
        Boxes::answer(Answer::Yes);
    }
    // Nothing typed, or Yes: the program closes.
    EXPECT_TRUE(main->close());
    EXPECT_EQ(Boxes::shown().size(), asks ? 1 : 0) << Boxes::texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(basLogGlobals::gcnDatabase);
    flushDeletes();
    EXPECT_TRUE(Windows::open().isEmpty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EntryWindows, ClosingWith, ::testing::Values(
    Case{"NewScoreUntouched", "mnuNewScore", [] {}, ""},
    Case{"NewScoreWithOnlyACourseChosen", "mnuNewScore",
         [] { UnsavedEntries::choose("frmScore", "cboCourses"); }, ""},
    Case{"NewScoreWithADateTyped", "mnuNewScore",
         [] { UnsavedEntries::type("frmScore", "txtDate", QStringLiteral("5/2/2024")); }, "New Score"},
    Case{"NewScoreWithADatePicked", "mnuNewScore",
         [] {
             UnsavedEntries::click(UnsavedEntries::child<QToolButton>("frmScore", "cmdCalendar"));
             emit UnsavedEntries::child<QCalendarWidget>("frmScore", "Calendar1")->clicked(QDate(2024, 5, 2));
         }, "New Score"},
    Case{"NewScoreWithTheExclusionMarked", "mnuNewScore",
         [] { UnsavedEntries::click(UnsavedEntries::child<QCheckBox>("frmScore", "chkExclude")); }, "New Score"},
    Case{"RoundLoadedForEditing", "mnuEditScore", [] {}, ""},
    Case{"RoundEdited", "mnuEditScore",
         [] { UnsavedEntries::type("frmScore", "txtPenalties", QStringLiteral("2")); }, "Edit Score"},
    Case{"NewCourseWithANameTyped", "mnuNewCourse",
         [] { UnsavedEntries::type("frmNewCourse", "txtCourse", QStringLiteral("Oak Ridge")); }, "New Course"},
    Case{"NewCourseWithARatingStepped", "mnuNewCourse",
         [] { UnsavedEntries::click(UnsavedEntries::child<QPushButton>("frmNewCourse", "cmdOverallRatingInc")); },
         "New Course"},
    Case{"CourseLoadedForEditing", "mnuEditCourse", [] {}, ""},
    Case{"CourseEdited", "mnuEditCourse",
         [] {
             auto* slope = UnsavedEntries::child("frmNewCourse", "txtOverallSlope");
             slope->selectAll();
             QTest::keyClicks(slope, QStringLiteral("128"));
         }, "Edit Course"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(UnsavedEntries, TheQuestionNamesEveryWindowThatHoldsTyping)
{
    run(QStringLiteral("mnuNewScore"));
    type("frmScore", "txtDate", QStringLiteral("5/2/2024"));
    run(QStringLiteral("mnuNewCourse"));
    type("frmNewCourse", "txtCourse", QStringLiteral("Oak Ridge"));
    Boxes::answer(Answer::No);
    EXPECT_FALSE(main->close());
    EXPECT_EQ(Boxes::texts(), QStringList{QStringLiteral("The entries in New Score and New Course have not been "
                                                         "saved.  Exit and discard them?")});
    // File > Exit is the same close.
    Boxes::reset();
    Boxes::answer(Answer::No);
    run(QStringLiteral("mnuCourseExit"));
    EXPECT_EQ(Boxes::shown().size(), 1);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(Windows::isOpen(QStringLiteral("frmScore")));
    EXPECT_TRUE(Windows::isOpen(QStringLiteral("frmNewCourse")));
}

// Another golfer, the current golfer's deletion and a restore close every
// window too: each asks first, and No leaves everything as it was, with the
// typing in front to be saved.
TEST_F(UnsavedEntries, EveryActionThatClosesTheEntryWindowsAsksFirstAndNoCancelsIt)
{
    const QString backup = QDir(folder()).filePath(QStringLiteral("backup.qvr"));
    ASSERT_TRUE(QFile::copy(dbPath(), backup));
    // Added after the backup: a restore would take this golfer away.
    addGolfer(QStringLiteral("Later"), QStringLiteral("Lee"));
    // No golfer dialog may open: it would mean the action went on.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            d && d->objectName() == QLatin1String("frmNewGolfer")) {
            ADD_FAILURE() << "the golfer dialog opened";
            d->done(QDialog::Rejected);
        }
    });
    watch.start(5);

    const struct {
        const char* action;
        // The answers to the action's own questions before ours.
        QList<Answer> before;
        std::function<void()> start;
    } cases[] = {
        {"New Golfer", {}, [this] { run(QStringLiteral("mnuNewGolfer")); }},
        // "Are you sure you want to delete golfer Ann Palmer?"
        {"Delete Golfer",
         {Answer::Yes},
         [this] {
             GolferTest::whenShown(QStringLiteral("frmDeleteGolfer"), [](QWidget* d) {
                 GolferTest::clickEntry(GolferTest::control<QListWidget>(d, "lstGolferList"),
                                        QStringLiteral("Palmer, Ann"));
                 QTest::mouseClick(GolferTest::control<QPushButton>(d, "cmdOK"), Qt::LeftButton);
             });
             run(QStringLiteral("mnuDeleteGolfer"));
         }},
        // "This will load the backup database and restart ...  Okay to proceed?"
        {"Restore",
         {Answer::Yes},
         [this, &backup] {
             TestSupport::FileDialogs::answer(backup);
             run(QStringLiteral("mnuDatabaseRestore"));
         }},
    };
    run(QStringLiteral("mnuNewScore"));
    type("frmScore", "txtDate", QStringLiteral("5/2/2024"));
    const QString typed = child("frmScore", "txtDate")->text();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        Boxes::reset();
        for (Answer a : c.before)
            Boxes::answer(a);
        Boxes::answer(Answer::No);
        c.start();
        ASSERT_EQ(Boxes::shown().size(), c.before.size() + 1) << Boxes::texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(
            TestSupport::BoxIs(Boxes::shown().last(),
                               {.text = QStringLiteral("The entries in New Score have not been saved.  Discard them?"),
                                .icon = MsgBox::Icon::Question,
                                .title = MsgBox::programTitle(),
                                .buttons = MsgBox::Buttons::YesNo,
                                .defaultButton = Answer::No}));
        // Nothing happened: the golfer, the data and the typing are as they were.
        EXPECT_EQ(basLogGlobals::gstrLastName, QStringLiteral("Palmer"));
        EXPECT_EQ(basDatabase::Scalar(TestSupport::cn(), QStringLiteral("SELECT COUNT(*) FROM HandicapLog")).toInt(),
                  2);
        ASSERT_TRUE(Windows::isOpen(QStringLiteral("frmScore")));
        EXPECT_EQ(child("frmScore", "txtDate")->text(), typed);
    }

    // Yes: the action goes on and the entry window closes with the others.
    watch.stop();
    GolferTest::whenShown(QStringLiteral("frmNewGolfer"), [](QWidget* d) {
        QTest::mouseClick(GolferTest::control<QPushButton>(d, "cmdCancel"), Qt::LeftButton);
    });
    Boxes::reset();
    Boxes::answer(Answer::Yes);
    run(QStringLiteral("mnuNewGolfer"));
    EXPECT_EQ(Boxes::texts(),
              QStringList{QStringLiteral("The entries in New Score have not been saved.  Discard them?")});
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmScore")));
    EXPECT_EQ(basLogGlobals::gstrLastName, QStringLiteral("Palmer"));
}

// New Score and Edit Score put a fresh window in the place of the open score
// window: typing in it is given up only when the golfer says so, from the menu
// and from the toolbar alike; after No it stands in front as it was.
TEST_F(UnsavedEntries, ReplacingAScoreWindowThatHoldsTypingAsksFirst)
{
    Round later;
    later.date = QDate(2024, 6, 9);
    addRound(later);
    Refresh::UpdateHandicap();
    const struct {
        const char* open;    // the command that opens the score window
        const char* box;     // where the golfer types into it
        const char* replace; // the command given over it, and its toolbar button
        const char* button;
        const char* asks;    // the caption the question names
        const char* becomes; // the caption after Yes
    } cases[] = {
        {"mnuNewScore", "txtDate", "mnuEditScore", "Edit Score", "New Score", "Edit Score"},
        {"mnuEditScore", "txtPenalties", "mnuEditScore", "Edit Score", "Edit Score", "Edit Score"},
        {"mnuEditScore", "txtPenalties", "mnuNewScore", "New Score", "Edit Score", "New Score"},
        {"mnuNewScore", "txtDate", "mnuNewScore", "New Score", "New Score", "New Score"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.open) + " then " + c.replace);
        Windows::closeAllExcept({QString::fromLatin1(Views::kScoreLog)});
        flushDeletes();
        Boxes::reset();
        run(QString::fromLatin1(c.open));
        auto* score = Windows::find(QStringLiteral("frmScore"));
        ASSERT_NE(score, nullptr);
        type("frmScore", c.box, QStringLiteral("2"));
        const QString typed = child("frmScore", c.box)->text();
        // The golfer clicks another round in the log behind the window.
        auto* log = qobject_cast<frmScoreLog*>(Windows::find(QString::fromLatin1(Views::kScoreLog)));
        ASSERT_NE(log, nullptr);
        log->setCurrentRow(1);
        Windows::mdiArea()->setActiveSubWindow(Windows::subWindowOf(log));
        for (const bool toolbar : {false, true}) {
            Boxes::reset();
            Boxes::answer(Answer::No);
            if (toolbar)
                main->Toolbar1_ButtonClick(QString::fromLatin1(c.button));
            else
                run(QString::fromLatin1(c.replace));
            flushDeletes();
            EXPECT_EQ(Boxes::texts(),
                      QStringList{QStringLiteral("The entries in %1 have not been saved.  Discard them?")
                                      .arg(QString::fromLatin1(c.asks))});
            ASSERT_EQ(Windows::find(QStringLiteral("frmScore")), score);
            EXPECT_EQ(Windows::activeChild(), score);
            EXPECT_EQ(score->windowTitle(), QString::fromLatin1(c.asks));
            EXPECT_EQ(child("frmScore", c.box)->text(), typed);
            Windows::mdiArea()->setActiveSubWindow(Windows::subWindowOf(log));
        }
        // Yes: the window asked for takes its place, without the typing.
        Boxes::reset();
        Boxes::answer(Answer::Yes);
        run(QString::fromLatin1(c.replace));
        flushDeletes();
        EXPECT_EQ(Boxes::shown().size(), 1);
        QWidget* now = Windows::find(QStringLiteral("frmScore"));
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->windowTitle(), QString::fromLatin1(c.becomes));
        EXPECT_FALSE(Typing::typed(now));
    }
}
