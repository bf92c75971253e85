#include "ui/Commands.h"

#include "ui/Guard.h"

#include <QHash>

namespace Commands {

namespace {
QHash<QString, Handler>& table()
{
    static QHash<QString, Handler> t;
    return t;
}
} // namespace

void set(const QString& menuName, Handler handler)
{
    table().insert(menuName, std::move(handler));
}

bool run(const QString& menuName)
{
    const auto it = table().constFind(menuName);
    if (it == table().constEnd() || !it.value())
        return false;
    const Handler h = it.value(); // the handler may re-register commands while it runs
    // Every menu item, popup item and toolbar button ends here: a failure the
    // command did not report itself is reported now, never left to the event loop.
    Guard::run(h);
    return true;
}

bool has(const QString& menuName)
{
    return table().contains(menuName);
}

void remove(const QString& menuName)
{
    table().remove(menuName);
}

} // namespace Commands
