#pragma once

#include "app/MainWindow.h"
#include "app/Session.h"
#include "scores/ScoreLogModel.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class QAction;
class QActionGroup;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class frmNewGolfer;

// The main window: menu bar, score-log popup menu, toolbar, status bar and the
// area that holds the child windows. It makes the session of the run; the
// program's start hands both to the rest of src/app (Program.h).
class MDIForm1 : public QMainWindow, public MainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    QAction* menuItem(const QString& name) const override;
    // The score-log popup menu.
    QMenu* scoreLogMenu() const { return m_scoreLogMenu; }
    QAction* toolButton(const QString& key) const override;
    QLabel* panel(const QString& key) const override;
    void setPanelText(const QString& key, const QString& text) override;

    // The edge of a status-bar panel: none, sunk (the usual) or raised (the
    // panel then acts as a button, as "ScoreDetails" does to lead back to the
    // score details).
    enum class PanelBevel { None, Inset, Raised };
    void setPanel(const QString& key, const QString& text, const QString& toolTip, PanelBevel bevel);
    void clearPanel(const QString& key) override;
    PanelBevel panelBevel(const QString& key) const;
    // The "ScoreDetails" panel as the way back to the score details: on, it
    // reads "Score Details" and is raised; off, it is cleared. A click leads
    // back only while it is on; it is on at start, reading its caption.
    void showBackLink(bool on) override;
    bool backLinkShown() const override { return m_backLink; }

    QString currentView() const override { return m_currentView; }
    void setCurrentView(const QString& viewItem) override;

    QMdiArea* mdiArea() const { return m_area; }

    // The golfer's session: the score log's rows and filter among it.
    Session& session() const { return *m_session; }
    ScoreLogModel& scoreLogRows() { return m_session->scoreLog(); }
    QToolBar* toolbar() const { return m_toolbar; }

    // The keys of the toolbar buttons, left to right.
    static const QStringList& toolbarKeys();
    // The menu item whose command a toolbar key runs.
    static QString menuItemForToolbarKey(const QString& key);
    // The menu-bar twin of a popup item ("mnuSLPrintScoreLog" -> "mnuPrintScoreLog"); empty when none.
    static QString menuBarTwin(const QString& popupItem);

    void MDIForm_Load() override;
    // Releases the shared resources when the main window closes.
    void MDIForm_Unload();
    // True once start-up has ended the program (the database could not be opened).
    bool ended() const { return m_ended; }

    // The last step of start-up is the golfer dialog. Tests put a step of their
    // own here so start-up can run without a modal dialog; an empty function
    // restores the dialog.
    using GolferChoice = std::function<void(frmNewGolfer&)>;
    static void setGolferChoice(GolferChoice choice);

    // Lets the window system draw what is pending (never user input) before a
    // long step or a modal dialog. Does nothing when called from inside itself.
    static void letWindowPaint();

    // The menus follow each activation of a child window, and a window that
    // shows its data afresh.
    void followMenus(const QString& windowName, const std::function<void()>& first = {}) override;
    int menuFollows() const override { return m_menuFollows; }

    // Runs the command of a menu item, as a click on it would.
    void runMenuCommand(const QString& name);
    // A toolbar click: the key is compared exactly; an unknown key does nothing.
    void Toolbar1_ButtonClick(const QString& key);

signals:
    void statusPanelClicked(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void onSubWindowActivated(QMdiSubWindow* sub);
    void applyWindowChrome();
    void ShowDatabaseMissing();
    void endProgram();
    void chooseGolfer();

    QMdiArea* m_area = nullptr;
    QToolBar* m_toolbar = nullptr;
    QMenu* m_scoreLogMenu = nullptr;
    QActionGroup* m_viewItems = nullptr;
    QString m_currentView;
    QHash<QString, QAction*> m_items;
    QHash<QString, QAction*> m_buttons;
    QHash<QString, QLabel*> m_panels;
    QPointer<QMdiSubWindow> m_lastActivated;
    Session* m_session = nullptr;
    int m_menuFollows = 0;
    bool m_ended = false;
    bool m_backLink = true;
    bool m_unloaded = false;
};

// Registers the commands the main window owns itself (Exit, Print Setup, Help, About).
void RegisterMainWindowCommands(MDIForm1& window);
