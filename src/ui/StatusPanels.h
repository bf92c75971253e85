#pragma once

#include <QString>

#include <functional>

// The main window's status-bar panels as the printouts repeat them ("Handicap"
// in their headers). The main window hands in how a panel is read; without a
// main window every panel reads empty.
namespace StatusPanels {

using Reader = std::function<QString(const QString& key)>;
void setReader(Reader reader);
// A panel's text by its key.
QString text(const QString& key);

// The "ScoreDetails" panel as the way back to the score details: on, it reads
// "Score Details" and is raised like a button; off, it is empty and flat. The
// main window hands in how it is drawn; without one nothing happens.
using BackLink = std::function<void(bool on)>;
void setBackLink(BackLink backLink);
void showBackLink(bool on);

} // namespace StatusPanels
