#pragma once

#include <QList>
#include <QString>

#include <optional>

class QAbstractButton;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// The behaviour every entry window gives its single-line entry boxes: the whole
// text is selected when a box gets the focus, typed characters pass through a
// key filter that fits the box, typing stops at the box's length limit, and
// some boxes have a "-" / "+" pair that steps their value.
//
// Windows keep plain QLineEdits (with their own object names) and attach the
// behaviour to them; the boxes keep holding text only, and a number is read
// from the text when it is needed (value()).
namespace EntryBox {

enum class Filter {
    None,          // every key passes
    Digits,        // "0" to "9"
    Decimal,       // "0" to "9" and "." (any number of points)
    NoLeadingZero, // "1" to "9"; "0" only when the box is not empty
    HolePar,       // "3" to "6"
};

enum class Spin {
    Rating,  // +/- 0.1, no bounds, written as "###.0"
    Slope,   // +/- 1, "-" only above 55, "+" only below 155
    Yardage, // +/- 1, "-" only above 0, "+" always
};

// Whether a typed character passes the filter. textBefore is the box's whole
// text before the key takes effect (a selection still counts as text).
// Backspace and Enter always pass; every other control character is refused.
bool accepts(Filter filter, QChar typed, const QString& textBefore);

// The text a spin step writes into a box holding `text`, or nothing when the
// step does not apply. up is the "+" button.
std::optional<QString> stepped(Spin kind, const QString& text, bool up);

// Attaches select-all on focus, the key filter and a length limit (0: none).
// Every way text can enter the box goes through both: keys, Shift+Insert,
// the context menu's Paste, the middle button (the window system's
// selection), a drop and an input method all take their text as if its
// characters were typed one by one (Ctrl+V types a control character and is
// refused by a filtered box). Text the program writes with setText is never
// cut, so a spin button can still write "10000" into a four-character box.
// Calling it again on the same box replaces the filter and the limit.
void attach(QLineEdit* box, Filter filter, int maxLength = 0);

// Select-all on focus alone (a box whose every key passes, such as a date).
void selectAllOnFocus(QLineEdit* box);

// Wires a "-" / "+" pair to a box. The buttons never take the focus (they are
// no tab stops and a click leaves the caret where it was). Each click writes
// the stepped text with setText, so the box's change handling runs exactly as
// after typing the same text.
void attachSpin(QLineEdit* box, Spin kind, QAbstractButton* dec, QAbstractButton* inc);

// Whether a button is one of a box's "-" / "+" pair (attachSpin).
bool isSpinButton(const QAbstractButton* button);

// Makes one small spin button captioned "-" (up false) or "+" (up true).
QPushButton* makeSpinButton(const QString& objectName, bool up, QWidget* parent = nullptr);

// The box with its "-" / "+" pair close beside it, for a window's layout.
QHBoxLayout* spinLayout(QLineEdit* box, QAbstractButton* dec, QAbstractButton* inc);

// Inserts text at the caret as if it were typed: through the box's filter and limit.
void insertAsTyped(QLineEdit* box, const QString& text);

// Runs one spin step on a box as its button would; false when the step does not apply.
bool step(QLineEdit* box, Spin kind, bool up);

// The number a box holds: the numeric prefix of its text ("7.2.3" reads 7.2,
// "12abc" 12); an empty box reads 0.
double value(const QLineEdit* box);

// True when none of the boxes is empty (the presence test of the enabling routines).
bool allFilled(const QList<const QLineEdit*>& boxes);

// The filter and typing limit attached to a box (Filter::None and 0 when none).
Filter filterOf(const QLineEdit* box);
int maxLengthOf(const QLineEdit* box);

} // namespace EntryBox
