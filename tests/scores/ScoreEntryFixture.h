/*
 * Gives score entry tests a fixture whose SetUp stores a course, marks one course present, reloads
 * the golfer and waits for the main window to be active before any test runs. Tests then open the
 * entry window through the New Score menu command or through frmScore's edit entry, and find it
 * again by its object name. They drive its boxes, drop-downs, option buttons and Save button with
 * key and mouse events, as a user would. The lookup helpers record a failure naming a missing
 * child and still return the null pointer, so each caller must check it before use. bytes and
 * rounds read the database file and the ScoreLog row count, so a test can compare them before and
 * after a save.
 */
#pragma once

#include "scores/ui/frmScore.h"

#include "app/Refresh.h"
#include "app/Views.h"
#include "common/Clock.h"
#include "scores/RoundFixtures.h"
#include "scores/ScoreTestData.h"
#include "scores/ui/frmScoreLog.h"
#include "support/ShownBox.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace ScoreEntryFixture {

// The score entry window over a stored course, with the helpers that type
// into it.
class ScoreEntry : public ScoreTestData::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        RoundFixtures::store({});
        basLogGlobals::gintCourseCount = 1;
        basLogGlobals::ReloadGolfer();
        // Keys and clicks go to an active window, so this wait comes last; a fatal failure in
        // SetUp stops the test before its body runs.
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }

    // Null when qobject_cast finds no frmScore, as after a save or close has removed the window.
    static frmScore* window() { return qobject_cast<frmScore*>(Windows::find(QStringLiteral("frmScore"))); }

    // EXPECT rather than ASSERT because ASSERT can only be used in functions returning void, so
    // callers must still check the result for null.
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
        // The whole date text is selected first, so the typed date replaces what the box shows
        // instead of joining it.
        box(w, "txtDate")->selectAll();
        QTest::keyClicks(box(w, "txtDate"), QStringLiteral("5/1/2026"));
        choose(w, "cboCourses", QStringLiteral("Pine Hollow"));
        // An empty holes string leaves the Holes drop-down at whatever the window chose for the
        // course.
        if (!holes.isEmpty())
            choose(w, "cboHoles", holes);
        return w;
    }

    // The edit window opened on the stored round r (its ScoreIndex id); null when it did not open.
    static frmScore* openEdit(const ScoreTestData::Round& r, qint64 id)
    {
        frmScore::ForEditScore()->EditScore(r.course.toString(), r.tees.toString(), r.date.toDate(),
                                            static_cast<qint32>(id));
        // The window is looked up by name afterwards, so a null result means no frmScore window is
        // open.
        return window();
    }

    template <class T = QLineEdit>
    static T* child(QWidget* w, const QString& name)
    {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static QLineEdit* box(QWidget* w, const char* name) { return child(w, QString::fromLatin1(name)); }
    // Hole boxes are numbered from 0: hole 1 is txtScore0 and hole 10 is txtScore9.
    static QLineEdit* score(QWidget* w, int i) { return child(w, QStringLiteral("txtScore%1").arg(i)); }
    static QLineEdit* putts(QWidget* w, int i) { return child(w, QStringLiteral("txtPutts%1").arg(i)); }
    static QString text(QWidget* w, const char* name)
    {
        // A name may be a label in one mode and a line edit in another; a label of that name wins,
        // otherwise the name is read as a line edit.
        if (auto* l = w->findChild<QLabel*>(QString::fromLatin1(name)))
            return l->text();
        return box(w, name)->text();
    }
    static void choose(QWidget* w, const char* name, const QString& entry)
    {
        auto* c = child<QComboBox>(w, QString::fromLatin1(name));
        const int i = c->findText(entry);
        // A fatal failure here returns only from choose, so the test goes on with the drop-down
        // unchanged.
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
        // keyClicks sends one key per character, so a score of 10 arrives as '1' and then '0'.
        QTest::keyClicks(score(w, i), QString::number(s));
        QTest::keyClicks(putts(w, i), QString::number(p));
    }
    // Pars on every hole of a nine (the scorecard's), two putts each.
    static void parNine(QWidget* w, int first)
    {
        // first is a 0-based box index (0 for the front nine, 9 for the back) and also indexes
        // kPar; for example, first = 9 fills boxes 9 to 17 with kPar[9] to kPar[17].
        for (int i = first; i < first + 9; ++i)
            hole(w, i, CourseCard::kPar[static_cast<size_t>(i)], 2);
    }
    // A click on an option button's mark.
    static void clickOption(QWidget* w, int type)
    {
        auto* opt = child<QRadioButton>(w, QStringLiteral("optType%1").arg(type));
        // The point 6 pixels in, at half the height, lies over the mark at the button's left edge
        // rather than over its text.
        QTest::mouseClick(opt, Qt::LeftButton, {}, QPoint(6, opt->height() / 2));
    }
    static QPushButton* saveButton(QWidget* w) { return child<QPushButton>(w, QStringLiteral("cmdSave")); }
    static void clickSave(QWidget* w)
    {
        QPushButton* save = saveButton(w);
        // A click on a disabled Save would do nothing, so the test stops here instead of checking
        // a save that never ran.
        ASSERT_TRUE(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        // flushDeletes runs before the test goes on, so a window closed by the save no longer
        // turns up in window().
        TestSupport::flushDeletes();
    }
    static bool usable(QWidget* w, const char* frame)
    {
        // Both the given frame and fraScoreDetails must be enabled, because a disabled parent
        // widget disables its children.
        return child<QWidget>(w, QString::fromLatin1(frame))->isEnabled() &&
               child<QWidget>(w, QStringLiteral("fraScoreDetails"))->isEnabled();
    }
    // The file bytes and the round count let a test show that a refused or cancelled save left the
    // database as it was.
    QByteArray bytes() const { return RoundFixtures::fileBytes(dbPath()); }
    static int rounds() { return RoundFixtures::count(QStringLiteral("SELECT COUNT(*) FROM ScoreLog")); }
};

} // namespace ScoreEntryFixture
