#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Whether the golfer has put anything into an entry window since it opened or
// last loaded stored data: typing into a box, a click on a check or option box
// or on a box's "-" / "+" button. What the window writes itself (loading a
// round or a course, presets, sums) is no typing. Whatever closes every
// window (the program's end, another golfer, a restore) asks before it
// discards a window that holds typing.
namespace Typing {

// Watches every entry box, check box, option box and spin button the window
// holds now (call it once the window is built).
void watch(QWidget* window);
// A change the golfer made that reaches a box through the program, such as a
// date picked in a calendar.
void mark(QWidget* window);
// The window shows stored data again, with nothing typed over it.
void clear(QWidget* window);
bool typed(const QWidget* window);

// What is about to close the entry windows: the program itself ("Exit and
// discard them?"), or another action that closes every window ("Discard them?").
enum class Closing { Program, Windows };

// The question, naming the entry windows by their captions: "The entries in
// New Score have not been saved.  Discard them?".
QString unsavedText(const QStringList& captions, Closing closing);

// Before every window closes: when an open window holds typing that was never
// saved, brings the newest such window to the front and asks whether to
// discard it (Yes/No, No the default). True when nothing is typed or the
// golfer answers Yes; after No the typing is there to be saved.
bool mayDiscard(Closing closing);
// The same for one window about to be replaced by another of its kind: asks
// only when that window holds typing ("Discard them?"), and brings it to the
// front first, so after No it stands there with its typing.
bool mayDiscard(QWidget* window);

} // namespace Typing
