#include "ui/Windows.h"

#include "ui/PlainText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

namespace Windows {

namespace {

QPointer<QWidget> g_main;
QPointer<QMdiArea> g_area;

QList<QPointer<QWidget>>& registry()
{
    static QList<QPointer<QWidget>> list;
    return list;
}

void prune()
{
    registry().removeIf([](const QPointer<QWidget>& p) { return p.isNull(); });
}

// Marks the scroll area that Windows puts around a child window.
const char* const kFrameProperty = "qvChildFrame";

// What a child window gets from its frame: Enter presses its default button
// (a child window is no dialog, so QPushButton::setDefault alone does
// nothing), and the sub-window's title follows the window's own.
class ChildFrame : public QObject {
public:
    ChildFrame(QWidget* window, QScrollArea* scroll) : QObject(window), m_window(window), m_scroll(scroll)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::WindowTitleChange) {
            m_scroll->setWindowTitle(m_window->windowTitle());
        } else if (event->type() == QEvent::KeyPress) {
            // Only an Enter that no control has taken (a grid or an open list
            // keeps its own) reaches the window.
            auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && !(key->modifiers() & ~Qt::KeypadModifier))
                return pressDefaultButton(m_window);
        }
        return false;
    }

private:
    QWidget* m_window;
    QScrollArea* m_scroll;
};

// The least part of the area, each way, that a restored view takes.
constexpr double kRestoredShare = 2.0 / 3.0;

// Sizes a child window that is not maximised to what it asks for, and to at
// least `share` of the area, within the area; what does not fit scrolls.
void fitToArea(QMdiSubWindow* sub, QWidget* window, double share = 0.0)
{
    // Beside a maximised child window the area shows this one maximised too.
    if (!g_area || sub->isMaximized())
        return;
    const QSize frame = sub->size() - sub->widget()->size();
    const QSize room = g_area->viewport()->size();
    QSize wanted = window->sizeHint().expandedTo(window->minimumSizeHint()) + frame;
    wanted = wanted.expandedTo((QSizeF(room) * share).toSize());
    // A scroll bar needed in one direction takes room from the other.
    const int bar = sub->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (wanted.height() > room.height())
        wanted.rwidth() += bar;
    if (wanted.width() > room.width())
        wanted.rheight() += bar;
    sub->resize(wanted.expandedTo(sub->minimumSizeHint()).boundedTo(room));
    const QRect r = sub->geometry();
    if (r.right() > room.width() || r.bottom() > room.height())
        sub->move(std::clamp(r.left(), 0, std::max(0, room.width() - r.width())),
                  std::clamp(r.top(), 0, std::max(0, room.height() - r.height())));
}

// A view behind another, and the control of it that had the focus.
struct Covered {
    QPointer<QMdiSubWindow> sub;
    QPointer<QWidget> focus;
};

// The other shown, maximised views of the area.
QList<Covered> maximisedBesides(const QMdiSubWindow* sub)
{
    QList<Covered> out;
    const QList<QMdiSubWindow*> all = g_area ? g_area->subWindowList() : QList<QMdiSubWindow*>();
    QWidget* focus = QApplication::focusWidget();
    for (QMdiSubWindow* other : all) {
        if (other != sub && other->isVisible() && other->isMaximized())
            out.push_back({other, other->isAncestorOf(focus) ? focus : nullptr});
    }
    return out;
}

// Gives a view's control the focus back the next time the view is activated,
// as Qt does for the control that had it when the view was deactivated.
void refocusOnActivation(QMdiSubWindow* sub, const QPointer<QWidget>& focus)
{
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(
        sub, &QMdiSubWindow::windowStateChanged, sub, [once, focus](Qt::WindowStates was, Qt::WindowStates now) {
            if ((was & Qt::WindowActive) || !(now & Qt::WindowActive))
                return;
            QObject::disconnect(*once);
            if (focus && focus->isVisible() && focus->isEnabled() && focus->focusPolicy() != Qt::NoFocus)
                focus->setFocus();
        });
}

// A view opened maximised over maximised views leaves them maximised behind
// it, where Qt would first restore each one (hiding, laying out and showing it
// again, the new view shown three times over, most steps a round trip to the
// display) though none of it can be seen. They are restored as Qt would have
// left them the moment the view stops covering them: when it is restored,
// minimised, hidden or closed.
class Cover : public QObject {
public:
    Cover(QMdiSubWindow* front, QList<Covered> covered) : QObject(front), m_front(front), m_covered(std::move(covered))
    {
        front->installEventFilter(this);
        QObject::connect(front, &QMdiSubWindow::windowStateChanged, this,
                         [this](Qt::WindowStates, Qt::WindowStates now) {
                             if (!(now & Qt::WindowMaximized))
                                 uncover();
                         });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_front && (event->type() == QEvent::Close || event->type() == QEvent::Hide))
            uncover();
        return false;
    }

private:
    // Restores the covered views in their places under the front one, none of
    // them activated: the state Qt leaves when it shows a view over them.
    void uncover()
    {
        if (m_covered.isEmpty() || !g_area)
            return;
        const QList<Covered> covered = std::exchange(m_covered, {});
        const QList<QMdiSubWindow*> order = g_area->subWindowList(QMdiArea::StackingOrder);
        for (const Covered& c : covered) {
            if (!c.sub || !c.sub->isMaximized())
                continue;
            // Restoring a view activates it and gives its control the focus,
            // unless the view is disabled meanwhile; the focus comes back to
            // that control when the view is activated.
            const bool enabled = c.sub->isEnabled();
            c.sub->setEnabled(false);
            c.sub->showNormal();
            c.sub->setEnabled(enabled);
            if (c.focus)
                refocusOnActivation(c.sub, c.focus);
        }
        // Restoring raises a view: the stacking goes back to what it was.
        for (QMdiSubWindow* sub : order)
            sub->raise();
    }

    QMdiSubWindow* m_front;
    QList<Covered> m_covered;
};

} // namespace

bool pressDefaultButton(QWidget* window)
{
    if (!window)
        return false;
    // A push button with the focus is pressed itself, as in a dialog.
    if (auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        focused && focused->isEnabled() && window->isAncestorOf(focused)) {
        focused->click();
        return true;
    }
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    for (QPushButton* b : buttons) {
        if (b->isDefault() && b->isVisibleTo(window) && b->isEnabled()) {
            b->click();
            return true;
        }
    }
    return false;
}

void setMainWindow(QWidget* mainWindow, QMdiArea* area)
{
    g_main = mainWindow;
    g_area = area;
    // A child window that closes gives the front back to the one that was in
    // front before it, not to the oldest: the score details come back over
    // the log after a score is entered, as does the view a command came from.
    if (area)
        area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
}

QWidget* mainWindow()
{
    return g_main;
}

QMdiArea* mdiArea()
{
    return g_area;
}

Arrivals& arrivals()
{
    static Arrivals notice;
    return notice;
}

QWidget* dialogParent()
{
    return g_main;
}

void add(QWidget* window)
{
    if (!window)
        return;
    prune();
    for (const auto& p : registry()) {
        if (p == window)
            return;
    }
    // Every window of the program shows stored values as plain text.
    PlainText::guardAllLabels();
    registry().append(window);
    QObject::connect(window, &QObject::destroyed, [] { prune(); });
    emit arrivals().added(window);
}

QWidget* find(const QString& name)
{
    prune();
    const auto& list = registry();
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        if (*it && (*it)->objectName() == name)
            return *it;
    }
    return nullptr;
}

bool isOpen(const QString& name)
{
    return find(name) != nullptr;
}

QList<QWidget*> open()
{
    prune();
    QList<QWidget*> out;
    for (const auto& p : registry())
        out << p.data();
    return out;
}

QMdiSubWindow* subWindowOf(const QWidget* window)
{
    // The window sits in its scrolling frame inside the sub-window.
    for (QWidget* w = window ? window->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

void maximize(const QWidget* window)
{
    if (QMdiSubWindow* sub = subWindowOf(window)) {
        if (!sub->isMaximized())
            sub->showMaximized();
    }
}

void readThenMaximize(const QWidget* view, const std::function<void()>& read, const std::function<void()>& settle)
{
    std::exception_ptr failure;
    try {
        read();
    } catch (...) {
        failure = std::current_exception();
    }
    maximize(view);
    if (settle)
        settle();
    if (failure)
        std::rethrow_exception(failure);
}

QWidget* windowIn(const QMdiSubWindow* sub)
{
    if (!sub)
        return nullptr;
    if (auto* scroll = qobject_cast<QScrollArea*>(sub->widget()); scroll && scroll->property(kFrameProperty).toBool())
        return scroll->widget();
    return sub->widget();
}

void showChild(QWidget* window, bool maximized)
{
    if (!window)
        return;
    QMdiSubWindow* sub = subWindowOf(window);
    const bool created = !sub && g_area;
    if (created) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        // A window larger than the room the main window gives it scrolls, so
        // every control stays within reach.
        auto* scroll = new QScrollArea;
        scroll->setProperty(kFrameProperty, true);
        scroll->setObjectName(window->objectName() + QStringLiteral("Scroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        // The frame takes no focus of its own: a view shown for the first time
        // gives it to its first control (the log its grid, for the arrow keys).
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setWidgetResizable(true);
        scroll->setWidget(window);
        scroll->setWindowTitle(window->windowTitle());
        new ChildFrame(window, scroll);
        sub = g_area->addSubWindow(scroll);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // No icon of its own: the child shows the main window's, the program's picture.
        sub->setObjectName(window->objectName() + QStringLiteral("Frame"));
    }
    if (!sub) {
        window->show();
        return;
    }
    if (created && maximized) {
        // A view restored from maximised (the title bar's button) would
        // otherwise shrink to a corner with its frame's scroll bars around
        // its own: it gets a size it can be used at, its own scroll bars only.
        QPointer<QWidget> shown = window;
        QObject::connect(sub, &QMdiSubWindow::windowStateChanged, sub,
                         [sub, shown](Qt::WindowStates was, Qt::WindowStates now) {
                             const Qt::WindowStates sized = Qt::WindowMaximized | Qt::WindowMinimized;
                             if (shown && (was & Qt::WindowMaximized) && !(now & sized))
                                 fitToArea(sub, shown, kRestoredShare);
                         });
    }
    window->show();
    if (maximized) {
        const QList<Covered> covered = created && !sub->isVisible() ? maximisedBesides(sub) : QList<Covered>();
        if (!covered.isEmpty() && !g_area->testOption(QMdiArea::DontMaximizeSubWindowOnActivation)) {
            g_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
            sub->showMaximized();
            g_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, false);
            // Maximising hides the view for a moment: it covers them from now on.
            new Cover(sub, covered);
        } else {
            sub->showMaximized();
        }
    } else {
        sub->show();
        if (created)
            fitToArea(sub, window);
    }
    if (g_area)
        g_area->setActiveSubWindow(sub);
}

void fitShown(QWidget* window)
{
    // A list's new size hint reaches the window's layout with the events
    // that follow its filling: the size is taken once they are through.
    QTimer::singleShot(0, window, [shown = QPointer<QWidget>(window)] {
        if (QMdiSubWindow* sub = shown ? subWindowOf(shown) : nullptr; sub && sub->isVisible())
            fitToArea(sub, shown);
    });
}

void hide(QWidget* window)
{
    if (!window)
        return;
    if (QMdiSubWindow* sub = subWindowOf(window))
        sub->hide();
    else
        window->hide();
}

bool close(QWidget* window)
{
    if (!window)
        return false;
    bool closed = false;
    QWidget* frame = subWindowOf(window);
    if (!frame)
        frame = window;
    frame->setAttribute(Qt::WA_DeleteOnClose);
    closed = frame->close();
    if (closed) {
        // A dialog that exec() already closed has no platform window left, and
        // Qt then skips the delete-on-close; asking again is harmless.
        frame->deleteLater();
        // The window is destroyed later by the event loop; from now on its name
        // is free, so the next use creates it afresh.
        registry().removeAll(QPointer<QWidget>(window));
    }
    prune();
    return closed;
}

bool close(const QString& name)
{
    return close(find(name));
}

void closeAllExcept(const QStringList& keep)
{
    const QList<QWidget*> windows = open();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QPointer<QWidget> w = *it;
        if (w && !keep.contains(w->objectName()))
            close(w.data());
    }
}

QWidget* activeChild()
{
    if (!g_area)
        return nullptr;
    return windowIn(g_area->activeSubWindow());
}

QString activeChildName()
{
    QWidget* w = activeChild();
    return w ? w->objectName() : QString();
}

void centreOnMain(QWidget* dialog)
{
    if (!dialog || !g_main)
        return;
    const QRect main = g_main->frameGeometry();
    const QSize own = dialog->frameSize().isEmpty() ? dialog->sizeHint() : dialog->frameSize();
    dialog->move(main.left() + main.width() / 2 - own.width() / 2, main.top() + main.height() / 2 - own.height() / 2);
}

} // namespace Windows
