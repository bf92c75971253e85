#include "ui/Typing.h"

#include "ui/EntryBox.h"
#include "ui/MsgBox.h"
#include "ui/Windows.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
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

// Brings the window to the front and asks whether its typing (and that of the
// windows named with it) may go.
bool askToDiscard(QWidget* front, const QStringList& captions, Closing closing)
{
    if (QMdiSubWindow* sub = Windows::subWindowOf(front); sub && Windows::mdiArea())
        Windows::mdiArea()->setActiveSubWindow(sub);
    return MsgBox::show(unsavedText(captions, closing), MsgBox::Buttons::YesNo, MsgBox::Icon::Question,
                        MsgBox::programTitle(), MsgBox::Answer::No) == MsgBox::Answer::Yes;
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

QString unsavedText(const QStringList& captions, Closing closing)
{
    QString names = captions.value(0);
    for (qsizetype i = 1; i < captions.size(); ++i)
        names += (i + 1 == captions.size() ? QStringLiteral(" and ") : QStringLiteral(", ")) + captions[i];
    return QStringLiteral("The entries in %1 have not been saved.  %2")
        .arg(names,
             closing == Closing::Program ? QStringLiteral("Exit and discard them?") : QStringLiteral("Discard them?"));
}

bool mayDiscard(Closing closing)
{
    QStringList captions;
    QWidget* newest = nullptr;
    for (QWidget* w : Windows::open()) {
        if (typed(w)) {
            captions << w->windowTitle();
            newest = w;
        }
    }
    // The golfer sees what would be lost, and after No it is there to be saved.
    return !newest || askToDiscard(newest, captions, closing);
}

bool mayDiscard(QWidget* window)
{
    return !typed(window) || askToDiscard(window, {window->windowTitle()}, Closing::Windows);
}

} // namespace Typing
