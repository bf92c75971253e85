#pragma once

#include "common/Format.h"

#include <QString>

class QLabel;
class QWidget;

// Names and other stored values reach the screen and the printer as plain
// text: never read as HTML (a course named "<img src=...>" would make a label
// load that file), and never able to turn the text around them.
//
// Direction controls in a stored value are shown as Format::shown() shows them.
namespace PlainText {

// The text as it is shown: direction controls replaced, nothing else changed.
inline QString shown(const QString& text)
{
    return Format::shown(text);
}

// Sets a label's text as plain text.
void set(QLabel* label, const QString& text);
// A label that shows plain text only.
QLabel* label(const QString& text, QWidget* parent = nullptr);

// Makes every label of the program plain text as it is polished (before it is
// first sized or drawn), and keeps every window title free of direction
// controls. Safe to call more than once.
void guardAllLabels();

} // namespace PlainText
