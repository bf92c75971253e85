/*
 * Checks the Windows registry of open windows. find() returns the newest registered window whose
 * name matches exactly, and a deleted window drops out of it. get() creates a window once and
 * hands back the same one until it is closed. Closing destroys the window, so the next get()
 * builds a new one. closeAllExcept() closes the newest windows first and keeps the named ones.
 * flushDeletes() runs the pending deletions before the tests check destruction.
 */
#include "ui/Windows.h"

#include "support/TestSupport.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

using TestSupport::flushDeletes;

TEST(WindowsTest, FindsTheNewestWindowOfTheExactName)
{
    auto* older = new QWidget;
    older->setObjectName(QStringLiteral("frmThing"));
    auto* newer = new QWidget;
    newer->setObjectName(QStringLiteral("frmThing"));
    Windows::add(older);
    Windows::add(newer);
    EXPECT_EQ(Windows::find(QStringLiteral("frmThing")), newer);
    // Names match case-sensitively.
    EXPECT_EQ(Windows::find(QStringLiteral("FRMTHING")), nullptr);
    // Deleting the newer window leaves the older one as the match.
    delete newer;
    EXPECT_EQ(Windows::find(QStringLiteral("frmThing")), older);
    delete older;
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmThing")));
}

TEST(WindowsTest, ClosingDestroysSoTheNextUseCreatesAfresh)
{
    int destroyed = 0;
    QPointer<QDialog> first = Windows::get<QDialog>(QStringLiteral("frmProbe"));
    QObject::connect(first, &QObject::destroyed, [&destroyed] { ++destroyed; });
    EXPECT_EQ(Windows::get<QDialog>(QStringLiteral("frmProbe")), first.data());

    // A modal dialog closed by its own exec() is destroyed too when closed by name.
    QTimer::singleShot(0, first, [p = first] { p->accept(); });
    first->exec();
    EXPECT_TRUE(Windows::close(QStringLiteral("frmProbe")));
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmProbe")));
    // The window is only destroyed after the pending deletions run.
    flushDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(destroyed, 1);

    QDialog* second = Windows::get<QDialog>(QStringLiteral("frmProbe"));
    ASSERT_NE(second, nullptr);
    QObject::connect(second, &QObject::destroyed, [&destroyed] { ++destroyed; });
    EXPECT_FALSE(Windows::close(QStringLiteral("frmNothing")));
    // An empty keep list closes every registered window.
    Windows::closeAllExcept({});
    flushDeletes();
    EXPECT_EQ(destroyed, 2);
}

TEST(WindowsTest, CloseAllExceptClosesNewestFirstAndKeepsTheNamed)
{
    QStringList order;
    QList<QPointer<QWidget>> made;
    for (const char* name : {"frmA", "frmKeep", "frmB"}) {
        auto* w = new QWidget;
        w->setObjectName(QString::fromLatin1(name));
        QObject::connect(w, &QObject::destroyed, [&order, n = QString::fromLatin1(name)] { order << n; });
        Windows::add(w);
        made << w;
    }
    Windows::closeAllExcept({QStringLiteral("frmKeep")});
    flushDeletes();
    // frmB was added last, so it is destroyed first.
    EXPECT_EQ(order, (QStringList{QStringLiteral("frmB"), QStringLiteral("frmA")}));
    ASSERT_FALSE(made[1].isNull());
    EXPECT_TRUE(Windows::isOpen(QStringLiteral("frmKeep")));
    // The kept window stays registered and is deleted by hand here.
    delete made[1].data();
}
