#include "app/UnsavedEntries.h"

#include "ui/MsgBox.h"
#include "ui/Typing.h"
#include "ui/Windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>

QString unsavedEntriesText(const QStringList& captions)
{
    QString names = captions.value(0);
    for (qsizetype i = 1; i < captions.size(); ++i)
        names += (i + 1 == captions.size() ? QStringLiteral(" and ") : QStringLiteral(", ")) + captions[i];
    return QStringLiteral("The entries in %1 have not been saved.  Exit and discard them?").arg(names);
}

bool MayDiscardUnsavedEntries()
{
    QStringList captions;
    QWidget* newest = nullptr;
    for (QWidget* w : Windows::open()) {
        if (Typing::typed(w)) {
            captions << w->windowTitle();
            newest = w;
        }
    }
    if (!newest)
        return true;
    // The golfer sees what would be lost, and after No it is there to be saved.
    if (QMdiSubWindow* sub = Windows::subWindowOf(newest); sub && Windows::mdiArea())
        Windows::mdiArea()->setActiveSubWindow(sub);
    return MsgBox::show(unsavedEntriesText(captions), MsgBox::Buttons::YesNo, MsgBox::Icon::Question,
                        MsgBox::programTitle(), MsgBox::Answer::No) == MsgBox::Answer::Yes;
}
