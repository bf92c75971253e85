#include "ui/StatusPanels.h"

namespace StatusPanels {

namespace {
Reader& reader()
{
    static Reader r;
    return r;
}
BackLink& backLink()
{
    static BackLink b;
    return b;
}

} // namespace

void setBackLink(BackLink b)
{
    backLink() = std::move(b);
}

void showBackLink(bool on)
{
    if (backLink())
        backLink()(on);
}

void setReader(Reader r)
{
    reader() = std::move(r);
}

QString text(const QString& key)
{
    return reader() ? reader()(key) : QString();
}

} // namespace StatusPanels
