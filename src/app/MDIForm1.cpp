#include "app/MDIForm1.h"

#include "app/BackgroundArea.h"
#include "app/DatabaseCommands.h"
#include "app/MenuState.h"
#include "app/Views.h"
#include "app/frmAbout.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "golfers/ui/frmNewGolfer.h"
#include "ui/BusyCursor.h"
#include "ui/Commands.h"
#include "ui/Guard.h"
#include "ui/Help.h"
#include "ui/PlainText.h"
#include "ui/Printing.h"
#include "ui/StatusMessage.h"
#include "ui/Windows.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

// The images live in the UI library, a static library: its resources must be
// registered by hand, and Q_INIT_RESOURCE must be used at global scope.
static void initAppResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

// The main window that registered itself with Windows last: an older one
// destroyed after it must not take the registration away.
QPointer<MDIForm1> g_registered;

enum ItemFlag { Plain = 0, Disabled = 1, Checked = 2, Checkable = 4 };

struct MenuEntry {
    const char* name; // empty for a separator
    const char* caption;
    int depth; // 0 top-level menu, 1 item or submenu, 2 item of a submenu
    int flags;
    bool submenu;
};

// The menu bar, in order. Captions carry their access keys.
const MenuEntry kMenus[] = {
    {"mnuFile", "&File", 0, Plain, true},
    {"mnuFileNew", "&New", 1, Plain, true},
    {"mnuNewCourse", "&Course ...", 2, Plain, false},
    {"mnuNewGolfer", "&Golfer ...", 2, Plain, false},
    {"mnuNewScore", "&Score ...", 2, Disabled, false},
    {"", "-", 1, Plain, false},
    {"mnuFilePrint", "&Print", 1, Disabled, true},
    {"mnuPrintScorecard", "&Scorecard ...", 2, Disabled, false},
    {"mnuPrintScoreLog", "Score &Log", 2, Disabled, false},
    {"mnuPrintScoreDetails", "Score &Details", 2, Disabled, false},
    {"mnuPrintScoringRecord", "Scoring &Record", 2, Disabled, false},
    {"mnuPrintStatistics", "Sta&tistics", 2, Disabled, false},
    {"mnuPrintGraph", "&Graph", 2, Disabled, false},
    {"mnuPrintUltimateScorecard", "&Ultimate Scorecard", 2, Disabled, false},
    {"mnuFilePrintSetup", "Print &Setup ...", 1, Plain, false},
    {"", "-", 1, Plain, false},
    {"mnuCourseExit", "E&xit", 1, Plain, false},
    {"mnuEdit", "&Edit", 0, Plain, true},
    {"mnuEditCourse", "&Course ...", 1, Disabled, false},
    {"mnuEditScore", "&Score ...", 1, Disabled, false},
    {"mnuView", "&View", 0, Plain, true},
    {"mnuViewScoreLog", "&Score Log", 1, Checkable | Checked, false},
    {"mnuViewScoringRecord", "Scoring &Record", 1, Checkable, false},
    {"mnuViewGolferStatistics", "Statis&tics", 1, Checkable | Disabled, false},
    {"mnuViewGraphs", "&Graphs", 1, Checkable | Disabled, false},
    {"mnuViewUltimateScorecard", "&Ultimate Scorecard", 1, Checkable | Disabled, false},
    {"mnuViewCourseInfo", "&Course Information", 1, Checkable | Disabled, false},
    {"", "-", 1, Plain, false},
    {"mnuViewAll", "View &All Scores", 1, Checkable | Checked | Disabled, false},
    {"mnuViewUsed", "Vie&w Used Scores", 1, Checkable | Disabled, false},
    {"mnuViewCurrent", "View Current &Year Scores", 1, Checkable | Disabled, false},
    {"mnuTools", "&Tools", 0, Plain, true},
    {"mnuToolsCourseHdcpCalculator", "&Course Handicap Calculator", 1, Plain, false},
    {"mnuToolsRSCalculator", "&Rating/Slope Calculator", 1, Plain, false},
    {"mnuToolsDatabase", "D&atabase", 1, Plain, true},
    {"mnuDatabaseBackup", "&Backup", 2, Plain, false},
    {"mnuDatabaseRestore", "&Restore", 2, Plain, false},
    {"mnuToolsDelete", "&Delete", 1, Plain, true},
    {"mnuDeleteCourse", "&Course ...", 2, Disabled, false},
    {"mnuDeleteGolfer", "&Golfer ...", 2, Plain, false},
    {"mnuDeleteScore", "&Score", 2, Disabled, false},
    {"mnuHelp", "&Help", 0, Plain, true},
    {"mnuHelpContents", "&Contents", 1, Plain, false},
    {"", "-", 1, Plain, false},
    {"mnuHelpAbout", "&About", 1, Plain, false},
};

// The score-log popup menu: no access keys, never disabled. Each item runs
// the same operation as its menu-bar twin (View Score Details has none).
struct PopupEntry {
    const char* name; // empty for a separator
    const char* caption;
    const char* twin;
};

const PopupEntry kScoreLogMenu[] = {
    {"mnuSLViewScoreDetails", "View Score Details", ""},
    {"mnuSLViewScoringRecord", "View Scoring Record", "mnuViewScoringRecord"},
    {"mnuSLViewCourseInfo", "View Course Information", "mnuViewCourseInfo"},
    {"mnuSLViewUltimateScorecard", "View Ultimate Scorecard", "mnuViewUltimateScorecard"},
    {"", "-", ""},
    {"mnuSLPrintScorecard", "Print Scorecard ...", "mnuPrintScorecard"},
    {"mnuSLPrintScoreLog", "Print Score Log", "mnuPrintScoreLog"},
    {"mnuSLPrintScoreDetails", "Print Score Details", "mnuPrintScoreDetails"},
    {"mnuSLPrintScoringRecord", "Print Scoring Record", "mnuPrintScoringRecord"},
    {"", "-", ""},
    {"mnuSLDeleteScore", "Delete Score", "mnuDeleteScore"},
};

struct ToolEntry {
    const char* key;
    const char* imageKey;
    const char* menuItem;
    int separatorsAfter;
};

const ToolEntry kToolbar[] = {
    {"New Course", "NewCourse", "mnuNewCourse", 0},
    {"New Golfer", "NewGolfer", "mnuNewGolfer", 0},
    {"New Score", "NewScore", "mnuNewScore", 3},
    {"Edit Course", "EditCourse", "mnuEditCourse", 0},
    {"Edit Score", "EditScore", "mnuEditScore", 3},
    {"Score Log", "ScoreLog", "mnuViewScoreLog", 0},
    {"Course Info", "CourseInfo", "mnuViewCourseInfo", 0},
    {"Statistics", "GolferStats", "mnuViewGolferStatistics", 0},
    {"Graphs", "Graphs", "mnuViewGraphs", 2},
    {"Help", "Help", "mnuHelpContents", 0},
};

} // namespace

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent)
{
    initAppResources();
    PlainText::guardAllLabels();
    g_registered = this;
    m_session = new Session(*this, this);
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Quorvale for Golf"));
    setWindowIcon(QIcon(QStringLiteral(":/images/quorvale.svg")));
    m_area = new BackgroundArea(this);
    m_area->setObjectName(QStringLiteral("MDIArea"));
    setCentralWidget(m_area);
    Windows::setMainWindow(this, m_area);
    connect(m_area, &QMdiArea::subWindowActivated, this, &MDIForm1::onSubWindowActivated);
    buildMenus();
    buildToolbar();
    buildStatusBar();

    // Small enough for a netbook's screen, large enough for the menus, the
    // status bar and a child window's worth of room; a child window larger
    // than the room left scrolls.
    setMinimumSize(640, 480);
    // No maximize box, so the window opens at a size that uses most of the
    // screen, centred on it.
    QSize size(1180, 820);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        size = size.boundedTo(available.size() * 0.92);
        resize(size);
        move(available.center() - QPoint(size.width() / 2, size.height() / 2));
    } else {
        resize(size);
    }
}

MDIForm1::~MDIForm1()
{
    if (g_registered == this)
        Windows::setMainWindow(nullptr, nullptr);
}

void MDIForm1::buildMenus()
{
    QMenu* levels[3] = {nullptr, nullptr, nullptr};
    for (const MenuEntry& e : kMenus) {
        const QString name = QString::fromLatin1(e.name);
        QMenu* parentMenu = e.depth > 0 ? levels[e.depth - 1] : nullptr;
        if (name.isEmpty()) {
            parentMenu->addSeparator();
            continue;
        }
        QAction* action = nullptr;
        if (e.submenu) {
            QMenu* menu = e.depth == 0 ? menuBar()->addMenu(QString::fromLatin1(e.caption))
                                       : parentMenu->addMenu(QString::fromLatin1(e.caption));
            menu->setObjectName(name + QStringLiteral("Menu"));
            levels[e.depth] = menu;
            action = menu->menuAction();
        } else {
            action = parentMenu->addAction(QString::fromLatin1(e.caption));
            connect(action, &QAction::triggered, this, [this, name] { runMenuCommand(name); });
        }
        action->setObjectName(name);
        action->setCheckable(e.flags & Checkable);
        action->setChecked(e.flags & Checked);
        action->setEnabled(!(e.flags & Disabled));
        m_items.insert(name, action);
    }
    // The views and the score filters are each a choice of one: drawn with
    // radio marks, and a click on the checked one leaves it checked.
    for (const auto& group :
         {QStringList{QStringLiteral("mnuViewScoreLog"), QStringLiteral("mnuViewScoringRecord"),
                      QStringLiteral("mnuViewGolferStatistics"), QStringLiteral("mnuViewGraphs"),
                      QStringLiteral("mnuViewUltimateScorecard"), QStringLiteral("mnuViewCourseInfo")},
          QStringList{QStringLiteral("mnuViewAll"), QStringLiteral("mnuViewUsed"), QStringLiteral("mnuViewCurrent")}}) {
        auto* choice = new QActionGroup(this);
        choice->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
        for (const QString& name : group)
            choice->addAction(m_items.value(name));
        if (!m_viewItems)
            m_viewItems = choice;
    }
    m_currentView = m_viewItems->checkedAction() ? m_viewItems->checkedAction()->objectName() : QString();
    // The popup menu of the score log: a hidden top-level menu of its own.
    m_scoreLogMenu = new QMenu(QStringLiteral("Score Log Menu"), this);
    m_scoreLogMenu->setObjectName(QStringLiteral("mnuScoreLogMenu"));
    m_scoreLogMenu->menuAction()->setObjectName(QStringLiteral("mnuScoreLog"));
    m_scoreLogMenu->menuAction()->setVisible(false);
    m_items.insert(QStringLiteral("mnuScoreLog"), m_scoreLogMenu->menuAction());
    for (const PopupEntry& e : kScoreLogMenu) {
        const QString name = QString::fromLatin1(e.name);
        if (name.isEmpty()) {
            m_scoreLogMenu->addSeparator();
            continue;
        }
        QAction* action = m_scoreLogMenu->addAction(QString::fromLatin1(e.caption));
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, name] { runMenuCommand(name); });
        m_items.insert(name, action);
    }
    // Nothing disables the popup's items: each works while its menu-bar twin is off.
}

void MDIForm1::buildToolbar()
{
    m_toolbar = addToolBar(QStringLiteral("Toolbar"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setIconSize(QSize(32, 32));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar->toggleViewAction()->setVisible(false);
    // The separators part the groups of buttons with space, not with lines
    // (three in a row would draw three lines).
    m_toolbar->setStyleSheet(QStringLiteral("QToolBar::separator { width: 7px; background: transparent; }"));
    setContextMenuPolicy(Qt::NoContextMenu);
    for (const ToolEntry& t : kToolbar) {
        const QString key = QString::fromLatin1(t.key);
        QAction* button =
            m_toolbar->addAction(QIcon(QStringLiteral(":/toolbar/%1.svg").arg(QLatin1String(t.imageKey))), key);
        button->setObjectName(QStringLiteral("Toolbar1_") + QString::fromLatin1(t.imageKey));
        button->setData(key);
        button->setEnabled(menuItem(QString::fromLatin1(t.menuItem))->isEnabled() || key == QLatin1String("Help"));
        connect(button, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
        m_buttons.insert(key, button);
        for (int i = 0; i < t.separatorsAfter; ++i)
            m_toolbar->addSeparator();
    }
}

void MDIForm1::buildStatusBar()
{
    struct Panel {
        const char* key;
        const char* text;
        int stretch;
    };
    const Panel panels[] = {
        {"GolferName", "Golfer:", 3},
        {"ScoreDetails", "Score Details", 1},
        {"Handicap", "Handicap:  (not calculated)", 2},
    };
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    for (const Panel& p : panels) {
        // The panels show golfer names: plain text only.
        QLabel* label = PlainText::label(QString::fromLatin1(p.text), statusBar());
        label->setObjectName(QString::fromLatin1(p.key));
        label->setContentsMargins(4, 1, 4, 1);
        label->installEventFilter(this);
        statusBar()->addPermanentWidget(label, p.stretch);
        m_panels.insert(QString::fromLatin1(p.key), label);
        setPanel(label->objectName(), label->text(), QString(), PanelBevel::Inset);
    }
    // The panels fill the bar: a passing message (where a printout went)
    // shows in a panel of its own beside them, the golfer and the handicap
    // staying in view.
    auto* message = new StatusMessagePanel(statusBar());
    message->setObjectName(QStringLiteral("Message"));
    statusBar()->addPermanentWidget(message, 4);
}

// ---- Menus, toolbar, status bar --------------------------------------------

QAction* MDIForm1::menuItem(const QString& name) const
{
    return m_items.value(name, nullptr);
}

QAction* MDIForm1::toolButton(const QString& key) const
{
    return m_buttons.value(key, nullptr);
}

QLabel* MDIForm1::panel(const QString& key) const
{
    return m_panels.value(key, nullptr);
}

void MDIForm1::setPanelText(const QString& key, const QString& text)
{
    if (QLabel* p = panel(key))
        PlainText::set(p, text);
}

void MDIForm1::setPanel(const QString& key, const QString& text, const QString& toolTip, PanelBevel bevel)
{
    QLabel* p = panel(key);
    if (!p)
        return;
    PlainText::set(p, text);
    p->setToolTip(toolTip);
    switch (bevel) {
    case PanelBevel::None:
        p->setFrameStyle(QFrame::NoFrame);
        p->unsetCursor();
        break;
    case PanelBevel::Inset:
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        p->unsetCursor();
        break;
    case PanelBevel::Raised:
        // A raised panel is clicked like a button.
        p->setFrameStyle(QFrame::Panel | QFrame::Raised);
        p->setCursor(Qt::PointingHandCursor);
        break;
    }
}

void MDIForm1::clearPanel(const QString& key)
{
    setPanel(key, QString(), QString(), PanelBevel::None);
}

void MDIForm1::showBackLink(bool on)
{
    m_backLink = on;
    const QString key = QStringLiteral("ScoreDetails");
    if (!on) {
        clearPanel(key);
        return;
    }
    if (QLabel* p = panel(key)) {
        p->setText(QStringLiteral("Score Details"));
        p->setToolTip(QStringLiteral("Returns to the Score Details screen"));
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Raised);
    }
}

MDIForm1::PanelBevel MDIForm1::panelBevel(const QString& key) const
{
    const QLabel* p = panel(key);
    if (!p || p->frameShape() == QFrame::NoFrame)
        return PanelBevel::None;
    return p->frameShadow() == QFrame::Raised ? PanelBevel::Raised : PanelBevel::Inset;
}

const QStringList& MDIForm1::toolbarKeys()
{
    static const QStringList keys = [] {
        QStringList k;
        for (const ToolEntry& t : kToolbar)
            k << QString::fromLatin1(t.key);
        return k;
    }();
    return keys;
}

QString MDIForm1::menuItemForToolbarKey(const QString& key)
{
    for (const ToolEntry& t : kToolbar) {
        if (key == QLatin1String(t.key))
            return QString::fromLatin1(t.menuItem);
    }
    return {};
}

QString MDIForm1::menuBarTwin(const QString& popupItem)
{
    for (const PopupEntry& e : kScoreLogMenu) {
        if (popupItem == QLatin1String(e.name))
            return QString::fromLatin1(e.twin);
    }
    return {};
}

void MDIForm1::setCurrentView(const QString& viewItem)
{
    m_currentView = viewItem;
    for (QAction* item : m_viewItems->actions())
        item->setChecked(item->objectName() == viewItem);
}

void MDIForm1::runMenuCommand(const QString& name)
{
    // A click on a view item has already moved the marks; they are put back
    // as the current view holds them, so that the command decides from the
    // view that was current when it was chosen, and moves them itself.
    setCurrentView(m_currentView);
    // Commands run by name, never through the menu-bar action: a popup item
    // works while its menu-bar twin is disabled. A popup item without a
    // command of its own runs its twin's.
    if (Commands::run(name))
        return;
    const QString twin = menuBarTwin(name);
    if (!twin.isEmpty())
        Commands::run(twin);
}

void MDIForm1::Toolbar1_ButtonClick(const QString& key)
{
    const QString item = menuItemForToolbarKey(key);
    if (!item.isEmpty())
        runMenuCommand(item);
}

bool MDIForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (auto it = m_panels.cbegin(); it != m_panels.cend(); ++it) {
            if (it.value() == watched) {
                const QString key = it.key();
                Guard::run([this, &key] { emit statusPanelClicked(key); });
                break;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MDIForm1::onSubWindowActivated(QMdiSubWindow* sub)
{
    // The current view's window has closed (with its close box, say): the
    // view now in front is current, or none when no view is left.
    Views::FollowClosedView();
    // The last child window has closed: the menus are those of no view, and
    // the next window shown is a change of the active child again.
    if (!sub && m_area->subWindowList().isEmpty()) {
        m_lastActivated = nullptr;
        followMenus(QString::fromLatin1(basLogGlobals::kNoView));
        return;
    }
    // Qt reports the same window again when the main window regains focus; the
    // program's windows react to a change of the active child only.
    if (!sub || sub == m_lastActivated)
        return;
    m_lastActivated = sub;
    QWidget* window = Windows::windowIn(sub);
    if (auto* form = dynamic_cast<Windows::Activatable*>(window)) {
        const QPointer<QWidget> shown(window);
        const int before = m_menuFollows;
        const bool read = Guard::run([form] { form->activate(); });
        // The menus follow the window in front (unless its activation showed
        // its data afresh, which they followed already); the window never sets them.
        if (!shown || m_menuFollows != before)
            return;
        if (read) {
            followMenus(shown->objectName());
            return;
        }
        // The window's read has just reported why the file cannot be read; the
        // menus' read of the same file would only say it again. Failing, it
        // leaves the menus as they were.
        try {
            basLogGlobals::SetMenuState(shown->objectName());
        } catch (const basDatabase::DbError&) {
        }
    }
}

void MDIForm1::followMenus(const QString& windowName, const std::function<void()>& first)
{
    ++m_menuFollows;
    Guard::run([&] {
        if (first)
            first();
        basLogGlobals::SetMenuState(windowName);
    });
}

// Commands the main window owns itself.
void RegisterMainWindowCommands(MDIForm1& window)
{
    Commands::set(QStringLiteral("mnuCourseExit"), [w = QPointer<MDIForm1>(&window)] {
        if (w)
            w->close();
    });
    // The printer chosen here serves every printout for the rest of the run.
    Commands::set(QStringLiteral("mnuFilePrintSetup"), [] { Printing::printSetup(); });
    Commands::set(QStringLiteral("mnuHelpContents"), [] { Help::showContents(); });
    Commands::set(QStringLiteral("mnuHelpAbout"), [] {
        frmAbout* about = Windows::get<frmAbout>(QStringLiteral("frmAbout"));
        about->exec();
        Windows::close(about);
    });
}
