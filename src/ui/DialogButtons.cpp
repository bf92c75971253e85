#include "ui/DialogButtons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QIcon>
#include <QPointer>

namespace DialogButtons {

namespace {

void takeOffPictures(QWidget* window)
{
    for (auto* box : window->findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : box->buttons())
            button->setIcon(QIcon());
    }
}

// Watches the windows shown while the dialog lives: the dialog itself and
// the dialogs it opens get their buttons as they are shown. It belongs to the
// dialog and ends with it.
class Watcher : public QObject {
public:
    explicit Watcher(QWidget* dialog) : QObject(dialog), m_dialog(dialog) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (m_dialog && window->isWindow() && opensFrom(window))
                takeOffPictures(window);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The dialog itself or a window whose parents lead to it (isAncestorOf
    // stops at the window's edge).
    bool opensFrom(const QWidget* window) const
    {
        for (const QWidget* w = window; w; w = w->parentWidget()) {
            if (w == m_dialog)
                return true;
        }
        return false;
    }

    QPointer<QWidget> m_dialog;
};

} // namespace

void wordsOnly(QWidget* dialog)
{
    takeOffPictures(dialog);
    if (!dialog->findChild<Watcher*>(QString(), Qt::FindDirectChildrenOnly))
        new Watcher(dialog);
}

} // namespace DialogButtons
