#pragma once

#include <QString>

#include <functional>

// What each menu item, popup item and toolbar button runs, by the menu item's
// name. The main window registers every command at its start (app/CommandTable)
// and only dispatches.
namespace Commands {

using Handler = std::function<void()>;

void set(const QString& menuName, Handler handler);
// Runs the command; false when none is registered under that name.
bool run(const QString& menuName);
bool has(const QString& menuName);
void remove(const QString& menuName);

} // namespace Commands
