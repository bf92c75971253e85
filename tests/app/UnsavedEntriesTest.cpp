// File > Exit and the main window's close box ask before they throw away
// typing in a score or course entry window, and only then.
#include "app/UnsavedEntries.h"
#include "../scores/ScoreDetailsTestData.h"
#include "app/Views.h"
#include "handicap/HandicapUi.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace ScoreDetailsTestData;
using namespace ScoreTestData;
using MsgBox::Answer;
using TestSupport::Boxes;

namespace {

class UnsavedEntries : public RoundTest {
public:
    void SetUp() override
    {
        RoundTest::SetUp();
        Boxes::reset();
        addRound(Round{});
        basLogGlobals::UpdateHandicap();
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
        ASSERT_EQ(Boxes::shown().size(), 1);
        const MsgBox::Message asked = Boxes::shown().front();
        EXPECT_EQ(asked.text, unsavedEntriesText({QString::fromLatin1(c.asks)}));
        EXPECT_EQ(asked.buttons, MsgBox::Buttons::YesNo);
        EXPECT_EQ(asked.defaultButton, Answer::No);
        EXPECT_EQ(asked.title, MsgBox::programTitle());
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
