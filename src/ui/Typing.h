#pragma once

class QWidget;

// Whether the golfer has put anything into an entry window since it opened or
// last loaded stored data: typing into a box, a click on a check or option box
// or on a box's "-" / "+" button. What the window writes itself (loading a
// round or a course, presets, sums) is no typing. Closing the program asks
// before it discards a window that holds typing.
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

} // namespace Typing
