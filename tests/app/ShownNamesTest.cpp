// A stored name holding a direction control (a right-to-left override) shows
// it as the replacement mark in every list and question that shows the name,
// so it cannot turn the text around it; each window still finds its data by
// the name as stored.
#include "app/Views.h"
#include "courses/ui/frmCourseInfo.h"
#include "golfers/GolferTestSupport.h"
#include "golfers/ui/GolferListUi.h"
#include "golfers/ui/frmGender.h"
#include "reports/ReportFixtures.h"
#include "reports/ui/frmPrintScorecard.h"
#include "reports/ui/frmUltimateScore.h"
#include "scores/ScoreTestData.h"
#include "scores/ui/frmScoreLog.h"
#include "scores/ui/frmViewScoreDetails.h"
#include "ui/Commands.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include <functional>

namespace {

// The stored course and tees each carry the direction control between two words; kCourseShown and
// kTeesShown are the same names with that one character replaced by U+FFFD, which is the text the
// windows are expected to display.
const QString kCourse = QStringLiteral("Harbour \u202ETown");
const QString kTees = QStringLiteral("Gold \u202ETees");
const QString kCourseShown = QStringLiteral("Harbour \uFFFDTown");
const QString kTeesShown = QStringLiteral("Gold \uFFFDTees");

// Fixture on ScoreTestData::MainWindowTest whose one helper reads back what a window displays
// under a widget's object name.
class ShownNames : public ScoreTestData::MainWindowTest {
protected:
    // Tries a combo box of that name first and returns its current text; otherwise it requires a
    // label of that name, records a failure naming the widget when there is none, and returns an
    // empty string so the comparison that follows fails instead of dereferencing null.
    static QString shown(QWidget* w, const char* name)
    {
        if (auto* list = w->findChild<QComboBox*>(QLatin1String(name)))
            return list->currentText();
        auto* label = w->findChild<QLabel*>(QLatin1String(name));
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text() : QString();
    }
};

} // namespace

TEST_F(ShownNames, ListsAndQuestionsShowTheMarkAndKeepTheStoredName)
{
    // Stores an 18-hole card and one detailed round at par under the stored names, so the windows
    // below have a rating and a hole score that can only be found through those exact names.
    CourseCard::store(kCourse, kTees, 18);
    ReportFixtures::addDetailedRound(kCourse, kTees, QDate(2024, 5, 1), ReportFixtures::parPlus(0));

    // Each case gives the window's name for the failure message, a function that opens the window
    // and collects what it shows, and the strings expected; the lambdas capture nothing and reach
    // the names through the file's constants.
    const struct {
        const char* where;
        std::function<QStringList()> seen;
        QStringList expected;
    } cases[] = {
        // The rating and the best score show that the window read its data
        // under the stored names.
        {"course information",
         [] {
             auto* w = Windows::get<frmCourseInfo>(QStringLiteral("frmCourseInfo"));
             // The window is given the stored names; the two lists must show the marked names,
             // while the rating read from the course row proves the lookup used the unchanged
             // text.
             w->ShowCourseInfo(kCourse, kTees, false);
             return QStringList{shown(w, "dbcboCourses"), shown(w, "cboTees"), shown(w, "lblOverallRating")};
         },
         {kCourseShown, kTeesShown, QStringLiteral("72.4")}},
        {"the course and tees that Edit Course takes from the course information",
         [] {
             // Edit Course takes its course and tees from the course information window opened by
             // the case before it, so the order of the cases matters; the expected values are the
             // stored names, not the shown ones.
             const Views::CourseAndTees selected = Views::SelectedCourseAndTees(Views::CourseCommand::EditCourse);
             return QStringList{selected.course, selected.tees};
         },
         {kCourse, kTees}},
        {"Ultimate Scorecard",
         [] {
             auto* w = Windows::get<frmUltimateScore>(QStringLiteral("frmUltimateScore"));
             // The first hole's score of 4 can only come from the round stored under the unchanged
             // names.
             EXPECT_TRUE(w->ShowUltimateScore(kCourse, kTees));
             return QStringList{shown(w, "dbcboCourses"), shown(w, "cboTees"), shown(w, "lblScore0")};
         },
         {kCourseShown, kTeesShown, QStringLiteral("4")}},
        {"scorecard printing",
         [] {
             auto* w = Windows::get<frmPrintScorecard>(QStringLiteral("frmPrintScorecard"));
             EXPECT_TRUE(w->PrintScorecard(kCourse, kTees));
             return QStringList{shown(w, "dbcboCourses"), shown(w, "cboTees")};
         },
         {kCourseShown, kTeesShown}},
        {"gender question",
         [] {
             QString question;
             // The callback copies the instruction label when frmGender appears and closes the
             // window, so the question ends without an answer.
             GolferTest::whenShown(QStringLiteral("frmGender"), [&question](QWidget* g) {
                 question = shown(g, "lblInstructions");
                 g->close();
             });
             // Only the last name carries the control; the expected sentence keeps the first name
             // as it is and the mark in place of the control.
             frmGender::GetGender(QStringLiteral("Ann"), QStringLiteral("Pal\u202Emer"));
             return QStringList{question};
         },
         {QStringLiteral("Please indicate the gender of golfer Ann Pal\uFFFDmer.  This information is needed for the "
                         "handicap calculations.")}},
        {"golfer list",
         [] {
             // The golfer row goes straight into HandicapLog, so its last name keeps the control
             // exactly as stored.
             basDatabase::Execute(TestSupport::cn(),
                                  QStringLiteral("INSERT INTO HandicapLog (LastName, FirstName) VALUES (?, ?)"),
                                  {QStringLiteral("Pal\u202Emer"), QStringLiteral("Ann")});
             QListWidget list;
             GolferList::Fill(&list);
             // The item is looked up by its shown "Last, First" text with an exact match; an empty
             // result yields an empty list, so the case fails in the comparison rather than by
             // indexing found[0].
             const auto found = list.findItems(QStringLiteral("Pal\uFFFDmer, Ann"), Qt::MatchExactly);
             return found.isEmpty() ? QStringList{}
                                    : QStringList{found[0]->text(), GolferList::GolferOf(found[0]).last};
         },
         {QStringLiteral("Pal\uFFFDmer, Ann"), QStringLiteral("Pal\u202Emer")}},
    };
    // Each list is joined with '|' and compared as std::string, so a mismatch prints both whole
    // lists with the case's name; processEvents then lets closed windows settle before the next
    // case.
    for (const auto& c : cases) {
        EXPECT_EQ(c.seen().join(QLatin1Char('|')).toStdString(), c.expected.join(QLatin1Char('|')).toStdString())
            << c.where;
        QApplication::processEvents();
    }
}

// A course name written by another tool in Latin-1 ("Gr\xfcn") is read from
// the round's own row as its bytes, so the round's details and its course are
// found from the score log.
TEST_F(ShownNames, ACourseStoredAsTextThatIsNoUtf8IsReachedFromItsRound)
{
    CourseCard::store(QStringLiteral("Gruen"), QStringLiteral("Blue"), 18);
    ReportFixtures::addDetailedRound(QStringLiteral("Gruen"), QStringLiteral("Blue"), QDate(2024, 5, 1),
                                     ReportFixtures::parPlus(0));
    // CourseName is rewritten in all four tables that hold it to the same bytes, so course,
    // details and round still match each other byte for byte although the text is not UTF-8.
    for (const char* table : {"CourseLog", "CourseDetails", "ScoreLog", "ScoreDetails"}) {
        basDatabase::Execute(
            TestSupport::cn(),
            QStringLiteral("UPDATE %1 SET CourseName = CAST(X'4772FC6E' AS TEXT)").arg(QLatin1String(table)));
    }
    Views::ShowScoreLog();
    auto* log = Windows::findAs<frmScoreLog>(QStringLiteral("frmScoreLog"));
    ASSERT_NE(log, nullptr);
    // Selects the only round in the log before its details are asked for.
    log->setCurrentRow(0);
    log->ShowScoreDetails();
    QWidget* details = frmViewScoreDetails::find();
    ASSERT_NE(details, nullptr);
    // The byte that is not UTF-8 shows as one replacement mark, while the score of 4 proves the
    // details were read under the raw bytes.
    EXPECT_EQ(shown(details, "lblCourse"), QStringLiteral("Gr\uFFFDn"));
    EXPECT_EQ(shown(details, "lblScore0"), QStringLiteral("4"));

    // The menu command opens the course information for the current round; the rating of 72.4
    // shows the course row was found by the same bytes.
    Commands::run(QStringLiteral("mnuSLViewCourseInfo"));
    auto* info = Windows::findAs<frmCourseInfo>(QStringLiteral("frmCourseInfo"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(shown(info, "dbcboCourses"), QStringLiteral("Gr\uFFFDn"));
    EXPECT_EQ(shown(info, "lblOverallRating"), QStringLiteral("72.4"));

    // The windows that take the round's course list it as stored, and find it.
    const auto round = frmScoreLog::CurrentRound();
    ASSERT_TRUE(round.has_value());
    auto* card = Windows::get<frmUltimateScore>(QStringLiteral("frmUltimateScore"));
    EXPECT_TRUE(card->ShowUltimateScore(round->courseName, round->tees));
    EXPECT_EQ(shown(card, "dbcboCourses"), QStringLiteral("Gr\uFFFDn"));
    EXPECT_EQ(shown(card, "lblScore0"), QStringLiteral("4"));
    auto* print = Windows::get<frmPrintScorecard>(QStringLiteral("frmPrintScorecard"));
    EXPECT_TRUE(print->PrintScorecard(round->courseName, round->tees));
    EXPECT_EQ(shown(print, "dbcboCourses"), QStringLiteral("Gr\uFFFDn"));
    EXPECT_EQ(shown(print, "cboTees"), QStringLiteral("Blue"));
    // No box came up at any step, so no window reported a course it could not find.
    EXPECT_TRUE(TestSupport::Boxes::shown().isEmpty());
}
