#include "ui/Windows.h"

#include "ui/PlainText.h"

#include <QMdiArea>
#include <QMdiSubWindow>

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

} // namespace

void setMainWindow(QWidget* mainWindow, QMdiArea* area)
{
    g_main = mainWindow;
    g_area = area;
}

QWidget* mainWindow()
{
    return g_main;
}

QMdiArea* mdiArea()
{
    return g_area;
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
    if (!window)
        return nullptr;
    return qobject_cast<QMdiSubWindow*>(window->parentWidget());
}

void showChild(QWidget* window, bool maximized)
{
    if (!window)
        return;
    QMdiSubWindow* sub = subWindowOf(window);
    if (!sub && g_area) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        sub = g_area->addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // No icon of its own: the child shows the main window's, the program's picture.
        sub->setObjectName(window->objectName() + QStringLiteral("Frame"));
    }
    if (!sub) {
        window->show();
        return;
    }
    if (maximized)
        sub->showMaximized();
    else
        sub->show();
    window->show();
    if (g_area)
        g_area->setActiveSubWindow(sub);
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
    QMdiSubWindow* sub = g_area->activeSubWindow();
    return sub ? sub->widget() : nullptr;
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
