/*
 * Keeps the main window's BackLink in a static. showBackLink and backLinkShown call its functions
 * only when they are set, otherwise doing nothing and reading false.
 */
#include "ui/StatusPanels.h"

namespace StatusPanels {

namespace {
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
    if (backLink().show)
        backLink().show(on);
}

bool backLinkShown()
{
    return backLink().shown && backLink().shown();
}

} // namespace StatusPanels
