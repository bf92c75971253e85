#pragma once

#include "support/MainWindowFixture.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

// Driving the golfer windows, which are modal: a test arranges what to do
// with a dialog before the call that shows it.
namespace GolferTest {

// Runs `act` with the named window once it is shown and enabled. When it does
// not come within a few seconds, or is still open some seconds after it came
// (a failed step of `act` left it there), the test fails and every open dialog
// is closed, so no modal wait can hang the run. The watch belongs to the
// running test: it ends with it, and a window that never came fails that test.
void whenShown(const QString& name, std::function<void(QWidget*)> act);

// A named child control; fails the test when there is none.
template <class T>
T* control(const QWidget* window, const char* name)
{
    T* c = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << "no control " << name;
    return c;
}

// The golfer list of the golfer dialogs.
QListWidget* golferList(const QWidget* dialog);
// Clicks the named button of a dialog.
void click(const QWidget* dialog, const char* button);

// Clicks the list entry with that text (with Ctrl held to add it to an
// extended selection); fails the test when the entry is missing.
void clickEntry(QListWidget* list, const QString& text, Qt::KeyboardModifiers modifiers = {});
void doubleClickEntry(QListWidget* list, const QString& text);
QStringList entries(const QListWidget* list);
// Clicks an option button on its indicator.
void chooseOption(QAbstractButton* option);

// A round with two holes and a scoring-record entry for the golfer.
void addRound(const QString& last, const QString& first);
// The golfer's rows in a table.
int rows(const char* table, const QString& last, const QString& first);
// Respells the golfer's last name in every table as Latin-1 "M\xfcller", as
// another tool may have written it; how the golfer dialogs list her.
void storeAsLatin1(const QString& last);
const QString kLatin1Shown = QStringLiteral("M\uFFFDller");
// The rows in a table of golfers so spelt.
int latin1Rows(const char* table);

// A database with golfers' rounds.
class GolferDbTest : public TestSupport::DbTest {};

// The same with a main window in front, as the program runs.
class WindowTest : public TestSupport::MainWindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes a golfer current as the golfer dialog does, without the dialog.
    void makeCurrent(const QString& last, const QString& first);
    QString panelText(const QString& key) const;
    // Fails the test (and closes the window) if the named window shows up
    // before the test ends; the watch ends with the test.
    void forbid(const QString& name);
    // True when the window's centre is the main window's centre.
    bool centredOnMain(const QWidget* window) const;
};

} // namespace GolferTest
