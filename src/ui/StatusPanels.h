#pragma once

#include <functional>

// The main window's "ScoreDetails" panel as the way back to the score
// details: on, it reads "Score Details" and is raised like a button; off, it
// is empty and flat. The main window hands in how it is drawn and whether it
// is on; without one nothing happens and it is off.
namespace StatusPanels {

struct BackLink {
    std::function<void(bool on)> show;
    std::function<bool()> shown;
};
void setBackLink(BackLink backLink);
void showBackLink(bool on);
bool backLinkShown();

} // namespace StatusPanels
