#pragma once

#include <QDate>
#include <QString>

// Number and date texts as the program shows and stores them. The decimal
// separator is "." whatever the locale.
namespace Format {

// One-decimal values are kept as whole tenths. A stored REAL is read back to
// the nearest tenth.
int toTenths(double value);

// "###.0": one decimal, no digit before the point when the whole part is 0
// (5 tenths -> ".5", -2 -> "-.2", 0 -> ".0", 123 -> "12.3").
QString tenths(int tenths);
QString oneDecimal(double value); // rounds to tenths, halves away from zero, then as tenths()
// "##0.0": like tenths() but always with the leading digit ("0.5").
QString tenthsWithZero(int tenths);
QString oneDecimalWithZero(double value);
// "##0.0%": a percentage from a ratio in [0, 1] scaled by 100 (0.125 -> "12.5%").
QString percent(double ratio);

// Rounds value to one decimal, halves away from zero, on its exact decimal
// expansion (5.65 -> 5.7, 28.25 -> 28.3) and returns the tenths.
int roundToTenths(double value);

// Short date with four-digit year: M/d/yyyy.
QString shortDate(const QDate& date);
// Reads a typed date: M/d/yyyy (also M-d-yyyy) or ISO yyyy-MM-dd. Invalid when neither.
QDate parseDate(const QString& text);

// The numeric prefix of a text, as entry boxes are read: "7.2.3" -> 7.2,
// "12abc" -> 12, "" -> 0, "-.5" -> -0.5.
double numericPrefix(const QString& text);

// A stored index as the status bar and the printouts give it: the index to
// one decimal as tenths() gives it, or "(not calculated)" for kNoIndex.
QString indexText(double storedIndex);
// "Handicap: " and indexText(), as the status bar's panel reads.
QString handicapText(double storedIndex);

// The footer line of printouts, with the current year.
QString footerLine();

// A stored value as it is shown on screen and on paper. A stored direction
// control (the embeddings and overrides U+202A to U+202E, the isolates U+2066
// to U+2069, the marks U+200E, U+200F and U+061C) would reverse or reorder the
// rest of a message, not just the name that holds it; it is shown as the
// replacement mark U+FFFD instead, so the text around it reads as written and
// the user sees that the name holds a character that is not shown. So is a
// unit that stands for a stored byte that is no UTF-8 (StoredValue::exactText).
// Right-to-left letters themselves are untouched.
QString shown(const QString& stored);

} // namespace Format
