/*
 * A gtest fixture on a database of its own that opens the course entry window for a new or an
 * edited course and fills it as a user would. Boxes are found by a name stem plus hole index, and
 * the CourseCard values are typed key by key. Tees are chosen from the list, labels read and Save
 * clicked. The SQLite storage types of the saved CourseLog row are read back. TearDown closes the
 * window and flushes deletions before the database fixture tears down.
 */
#pragma once

#include "courses/CourseFixtures.h"
#include "courses/ui/frmNewCourse.h"
#include "ui/Windows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The course entry window on a database of its own, with the ways a user
// fills it in.
class NewCourseTest : public TestSupport::DbTest {
protected:
    void TearDown() override
    {
        Windows::close(QStringLiteral("frmNewCourse"));
        TestSupport::flushDeletes();
        TestSupport::DbTest::TearDown();
    }

    frmNewCourse* openNew()
    {
        auto* w = Windows::get<frmNewCourse>(QStringLiteral("frmNewCourse"));
        w->NewCourse();
        return w;
    }

    frmNewCourse* openEdit(const QString& course, const QString& tees)
    {
        auto* w = Windows::get<frmNewCourse>(QStringLiteral("frmNewCourse"));
        w->EditCourse(course, tees);
        return w;
    }

    static QLineEdit* hole(QWidget* w, const char* stem, int index)
    {
        return CourseCard::box(w, QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(index));
    }

    // Types a nine (or both) of the scorecard key by key, through the boxes' filters.
    static void typeHoles(QWidget* w, int first, int count)
    {
        for (int i = first; i < first + count; ++i) {
            // When only one nine is typed, each handicap is halved and rounded up so it falls in
            // 1-9: for example, 17 becomes 9 and 4 becomes 2.
            const auto k = static_cast<size_t>(i);
            QTest::keyClicks(hole(w, "txtPar", i), QString::number(CourseCard::kPar[k]));
            QTest::keyClicks(hole(w, "txtYards", i), QString::number(CourseCard::kYards[k]));
            QTest::keyClicks(hole(w, "txtHdcp", i),
                             QString::number(count == 9 ? (CourseCard::kHdcp[k] + 1) / 2 : CourseCard::kHdcp[k]));
        }
    }

    static void chooseTees(QWidget* w, const QString& tees)
    {
        auto* cbo = w->findChild<QComboBox*>(QStringLiteral("cboTees"));
        ASSERT_NE(cbo, nullptr);
        cbo->setCurrentIndex(cbo->findText(tees));
    }

    static QString label(QWidget* w, const QString& name)
    {
        auto* l = w->findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name.toStdString();
        return l ? l->text() : QString();
    }

    static void clickSave(QWidget* w)
    {
        auto* save = w->findChild<QPushButton*>(QStringLiteral("cmdSave"));
        // Save must be enabled first, since a click on a disabled button does nothing.
        ASSERT_TRUE(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
    }

    // The stored types of a CourseLog row: numbers must be bound as numbers, never as text.
    static QString typesOf(const QString& course, const QString& tees)
    {
        // Joins SQLite's typeof for eight columns of the matching row; an empty string means no
        // row matched.
        auto rs = basDatabase::OpenResultset(
            basLogGlobals::db(),
            QStringLiteral("SELECT typeof(OverallRating) || typeof(OverallSlope) || typeof(FrontRating) || "
                           "typeof(ParOut) || typeof(ParIn) || typeof(TotalPar) || typeof(YardsOut) || "
                           "typeof(TotalYards) FROM CourseLog WHERE CourseName = ? AND Tees = ?"),
            {course, tees});
        return rs && !rs->eof() ? rs->value(0).toString() : QString();
    }
};
