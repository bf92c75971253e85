/*
 * Keeps stored text from being read as rich text. set and label make a label plain and show its
 * text through shown. guardAllLabels installs one application-wide event filter that makes each
 * QLabel plain when it is polished and rewrites window titles to their shown form.
 */
#include "ui/PlainText.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace PlainText {

namespace {

// Every label is plain text; a window title loses its direction controls.
class Guard : public QObject {
public:
    using QObject::QObject;

protected:
    // Returns false so every event still reaches its widget. The filter only adjusts the widget
    // and never consumes the event.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto* l = qobject_cast<QLabel*>(watched))
                l->setTextFormat(Qt::PlainText);
        } else if (event->type() == QEvent::WindowTitleChange && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            const QString title = w->windowTitle();
            const QString plain = shown(title);
            // Setting the title raises another WindowTitleChange; the title is then already plain,
            // so the filter stops there.
            if (plain != title)
                w->setWindowTitle(plain);
        }
        return false;
    }
};

} // namespace

void set(QLabel* label, const QString& text)
{
    if (!label)
        return;
    label->setTextFormat(Qt::PlainText);
    label->setText(shown(text));
}

QLabel* label(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(parent);
    set(l, text);
    return l;
}

void guardAllLabels()
{
    static QObject* guard = nullptr;
    // The static pointer makes later calls do nothing. Without an application object there is
    // nothing to filter yet.
    if (guard || !qApp)
        return;
    guard = new Guard(qApp);
    qApp->installEventFilter(guard);
}

} // namespace PlainText
