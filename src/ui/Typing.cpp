#include "ui/Typing.h"

#include "ui/EntryBox.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace Typing {

namespace {

const char* const kTyped = "qvTyped";

// A calendar's own year box and buttons only move the calendar: the date it
// gives is marked by the window that takes it.
bool insideCalendar(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QCalendarWidget*>(p))
            return true;
    }
    return false;
}

} // namespace

void watch(QWidget* window)
{
    if (!window)
        return;
    QPointer<QWidget> w = window;
    const auto typedNow = [w] { mark(w); };
    // textEdited reports the golfer's editing only, never the program's setText.
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (!insideCalendar(box, window))
            QObject::connect(box, &QLineEdit::textEdited, window, typedNow);
    }
    // A mark set by the program (setChecked) emits no click.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if ((button->isCheckable() && !insideCalendar(button, window)) || EntryBox::isSpinButton(button))
            QObject::connect(button, &QAbstractButton::clicked, window, typedNow);
    }
}

void mark(QWidget* window)
{
    if (window)
        window->setProperty(kTyped, true);
}

void clear(QWidget* window)
{
    if (window)
        window->setProperty(kTyped, false);
}

bool typed(const QWidget* window)
{
    return window && window->property(kTyped).toBool();
}

} // namespace Typing
