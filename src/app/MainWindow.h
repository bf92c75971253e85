#pragma once

#include <QString>

#include <functional>

class QAction;
class QLabel;

// The part of the main window that the views, the menus' state, the refresh
// and the commands work on: its menu items, toolbar buttons and status-bar
// panels, the menus following the window in front, and start-up. They are
// handed it (inside their Session) and never reach for the window itself.
class MainWindow {
public:
    // A menu item (or submenu) by its name, e.g. "mnuFileNew", "mnuSLDeleteScore".
    virtual QAction* menuItem(const QString& name) const = 0;
    // A toolbar button's action by its key ("New Course", ... "Help").
    virtual QAction* toolButton(const QString& key) const = 0;
    // A status-bar panel by its key ("GolferName", "ScoreDetails", "Handicap").
    virtual QLabel* panel(const QString& key) const = 0;
    virtual void setPanelText(const QString& key, const QString& text) = 0;
    // Empty text, empty tooltip, no bevel.
    virtual void clearPanel(const QString& key) = 0;
    // The "ScoreDetails" panel as the way back to the score details, and
    // whether it is shown as such.
    virtual void showBackLink(bool on) = 0;
    virtual bool backLinkShown() const = 0;

    // Sets the menus and toolbar for the window named (after `first`, when
    // given). A failure is reported once and leaves the items as they were.
    virtual void followMenus(const QString& windowName, const std::function<void()>& first) = 0;
    // How many times the menus followed a window (so a caller sees whether they did meanwhile).
    virtual int menuFollows() const = 0;

    // The current view: the view item of the View menu that is checked, empty
    // when no view is current. Setting it is the one way the view items get
    // their marks; a click on an item is taken back before its command runs,
    // so a command sees the view that was current when it was chosen.
    virtual QString currentView() const = 0;
    virtual void setCurrentView(const QString& viewItem) = 0;

    // Start-up: runs once when the program starts and again after a restore.
    virtual void MDIForm_Load() = 0;

protected:
    ~MainWindow() = default;
};
