#include "ui/Help.h"

#include "data/basLogGlobals.h"
#include "ui/HelpWindow.h"
#include "ui/MsgBox.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>

namespace Help {

namespace {

QPointer<HelpWindow> g_window;

struct TopicPage {
    int topic;
    const char* page;
};

const TopicPage kPages[] = {
    {NewCourse, "new-course.html"},       {NewScore, "new-score.html"},         {EditCourse, "edit-course.html"},
    {EditScore, "edit-score.html"},       {DeleteCourse, "delete-course.html"}, {DeleteGolfer, "delete-golfer.html"},
    {GolferDialog, "golfer-dialog.html"},
};

// The help window must take input while a modal dialog is open (F1 in the
// golfer dialog, for example), and a modal dialog blocks every window that is
// not its own: so the help window belongs to the modal dialog in front, else to
// the main window.
QWidget* ownerForHelp()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return Windows::mainWindow();
}

HelpWindow* helpWindow()
{
    QWidget* owner = ownerForHelp();
    if (!g_window) {
        g_window = new HelpWindow(owner);
        g_window->setAttribute(Qt::WA_DeleteOnClose);
        // First shown over the window it belongs to, within the screen.
        g_window->placeOver(owner);
    } else if (g_window->parentWidget() != owner) {
        const QRect where = g_window->geometry();
        g_window->setParent(owner, g_window->windowFlags());
        g_window->setGeometry(where);
    }
    return g_window;
}

void showPage(const QString& page)
{
    const QString path = QDir(folder()).filePath(page);
    if (!QFileInfo(path).isFile()) {
        MsgBox::show(QStringLiteral("Unable to open the help page %1.").arg(QDir::toNativeSeparators(path)),
                     MsgBox::Buttons::OK, MsgBox::Icon::Exclamation, MsgBox::programTitle());
        return;
    }
    HelpWindow* w = helpWindow();
    w->showPage(path);
    w->show();
    w->raise();
    w->activateWindow();
}

// F1 anywhere in the program.
class F1Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;
        const QWidget* from = QApplication::focusWidget();
        if (auto* w = qobject_cast<QWidget*>(watched))
            from = w;
        if (!from)
            from = QApplication::activeWindow();
        int topic = topicFor(from);
        // Focus on the main window's own bars while an entry window is in front:
        // the entry window's topic applies.
        if (!topic && from && from->window() == Windows::mainWindow())
            topic = topicFor(Windows::activeChild());
        showTopic(topic);
        return true;
    }
};

} // namespace

void setTopic(QWidget* window, int topic)
{
    if (!window)
        return;
    window->setProperty(kTopicProperty, topic > 0 ? QVariant(topic) : QVariant());
}

int topicFor(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        bool ok = false;
        const int topic = w->property(kTopicProperty).toInt(&ok);
        if (ok && topic > 0)
            return topic;
    }
    return 0;
}

QString pageFor(int topic)
{
    for (const TopicPage& p : kPages) {
        if (p.topic == topic)
            return QString::fromLatin1(p.page);
    }
    return QStringLiteral("index.html");
}

QString folder()
{
    QString index = basLogGlobals::gstrHelpFile;
    if (index.isEmpty())
        index = basLogGlobals::AppFile(QStringLiteral("help/index.html"));
    return QFileInfo(index).absolutePath();
}

void showContents()
{
    showPage(pageFor(0));
}

void showTopic(int topic)
{
    showPage(pageFor(topic));
}

void installF1()
{
    static QPointer<F1Filter> filter;
    if (filter || !qApp)
        return;
    filter = new F1Filter(qApp);
    qApp->installEventFilter(filter);
}

QTextBrowser* browser()
{
    return g_window ? g_window->browser() : nullptr;
}

} // namespace Help
