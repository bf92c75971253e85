#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QMdiArea;
class QMdiSubWindow;

// Every window of the program exists at most once and is reached by its name
// (its objectName): the first use creates it, closing destroys it, the next use
// creates it afresh.
namespace Windows {

// Child windows and dialogs whose activation the main window reports. A view
// whose read fails shows what it can and then lets the failure go on to the
// caller, which reports it.
class Activatable {
public:
    virtual ~Activatable() = default;
    virtual void activate() = 0;
};

// A view that shows one course and tees: the main window's commands that work
// on a course (Edit Course, Print Scorecard, ...) take them from it.
class ShowsCourse {
public:
    virtual ~ShowsCourse() = default;
    virtual QString shownCourse() const = 0;
    virtual QString shownTees() const = 0;
};

// Announces each window as it enters the registry, before it is first shown,
// so that the main window can connect to what the window announces.
class Arrivals : public QObject {
    Q_OBJECT
signals:
    void added(QWidget* window);
};
Arrivals& arrivals();

void setMainWindow(QWidget* mainWindow, QMdiArea* area);
QWidget* mainWindow();
QMdiArea* mdiArea();
// The parent for modal dialogs and message boxes: the main window when there is one.
QWidget* dialogParent();

// Puts a window into the registry under its objectName; it leaves when destroyed.
void add(QWidget* window);
// The open window of that exact name (letter case counts), newest first; null when none.
QWidget* find(const QString& name);
bool isOpen(const QString& name);
// The open windows, oldest first.
QList<QWidget*> open();

// The open window of that name as a T; null when none is open or it is no T.
template <class T>
T* findAs(const QString& name)
{
    return qobject_cast<T*>(find(name));
}
template <class T>
T* findAs(const char* name)
{
    return findAs<T>(QString::fromLatin1(name));
}

// The window of that name, created (by its default constructor) when it is not open.
template <class T>
T* get(const QString& name)
{
    if (T* w = findAs<T>(name))
        return w;
    T* w = new T();
    w->setObjectName(name);
    add(w);
    return w;
}

// Shows a window as a child window of the main window (maximized unless told
// otherwise); it is destroyed when closed. The window sits in a scrolling
// frame: when the main window is too small for it, it scrolls and every
// control stays reachable. A window that is not maximised opens at the size it
// asks for, within the main window.
//
// Default button: a child window is no dialog, so QPushButton::setDefault()
// alone does nothing there. A window shown here only has to call setDefault(true)
// on its button: Enter (or the keypad's Enter) that no control takes for itself
// then presses that button while it is enabled and shown, and Enter on a
// focused push button presses that one, as in a dialog.
void showChild(QWidget* window, bool maximized = true);
// A shown, not maximised child window takes the size its contents now ask
// for, within the area (after its lists were filled with longer entries).
void fitShown(QWidget* window);
// Presses the window's focused push button, else its enabled default button;
// false when there is none (what Enter does in a child window).
bool pressDefaultButton(QWidget* window);
// The sub-window that holds a child window; null when it is not shown as one.
QMdiSubWindow* subWindowOf(const QWidget* window);
// Shows a child window's sub-window maximised, when it is not yet.
void maximize(const QWidget* window);
// A view's activation: its read, then the view maximised, then `settle` (what
// it does once it stands at its size). A failed read leaves the view standing
// (with what it could show) and then goes on to the caller, which reports it.
void readThenMaximize(const QWidget* view, const std::function<void()>& read, const std::function<void()>& settle = {});
// The program's window inside a sub-window (inside its scrolling frame).
QWidget* windowIn(const QMdiSubWindow* sub);
// Hides a window without closing it.
void hide(QWidget* window);
// Closes (destroys) the newest open window of that name; false when none was open
// or it refused to close.
bool close(const QString& name);
bool close(QWidget* window);
// Closes every open window except those named, newest first; failures are ignored.
void closeAllExcept(const QStringList& keep);

// The main window's active child window (the widget inside the sub-window) or null.
QWidget* activeChild();
QString activeChildName();

// Centres a dialog on the main window.
void centreOnMain(QWidget* dialog);

} // namespace Windows
