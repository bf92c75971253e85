#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// Numbers read back from a stored row. A restored or hand-edited file can hold
// anything in a column: 2147483648 in a score, 1e308 in a rating, the text
// "NaN" in a differential. A plain conversion wraps such a value round to
// another number (2147483648 becomes -2147483648, 1e308 a rating of
// -214748364.8); here a value that does not fit the kind its column holds
// reads as not available, exactly as a NULL does, and every reader then shows
// and treats it so. Text that is no number reads as not available too.
namespace StoredValue {

// Whole golf figures (scores, putts, par, slope, yards, hole numbers and
// handicaps, the round statistics, the Boolean marks) are 16-bit signed
// numbers in our layout; a fraction is taken to the nearest whole.
constexpr int kFigureMin = -32768;
constexpr int kFigureMax = 32767;
std::optional<int> figure(const QVariant& stored);

// One-decimal values (ratings, differentials, the index) are single-precision
// numbers, which hold a tenth exactly up to seven digits: a value is read, to
// the nearest tenth, when it lies within -999,999.9 to 999,999.9. Every sum
// the program makes of them (a pair's differentials, the ten that make an
// index) stays far inside 32 bits.
constexpr int kTenthsLimit = 9'999'999;
std::optional<int> tenths(const QVariant& stored);
// The same values as the number stored, for the few readers that keep it so.
std::optional<double> real(const QVariant& stored);
// Whether a computed value in tenths can be stored and read back.
bool fitsTenths(long long tenths);

// Keys (ScoreIndex, CombinedIndex) and the layout version: whole numbers of
// 32 bits, taken only when stored exactly.
std::optional<qint32> key(const QVariant& stored);

// An SQL condition true where `column` holds an available whole figure, for
// statements that take a minimum or a sum of stored values themselves (NULL
// and text are no figure there either). The column name comes from the
// program, never from a user or a file.
QString sqlIsFigure(const QString& column);

// For rows handed on as QVariants: the figure (an int) or the one-decimal
// value (a double) read as above, or a null QVariant when it is not available.
QVariant figureOrNull(const QVariant& stored);
QVariant realOrNull(const QVariant& stored);

// Texts read back exactly. A file written by another tool can hold a name
// that is not UTF-8 (Latin-1 "M\xfcller"); read plainly, each such byte comes
// back as U+FFFD, and the name read no longer finds its own rows. Read as its
// bytes, a text keeps each byte that is no part of UTF-8 as one of the code
// units U+DC80 to U+DCFF (unpaired, so no UTF-8 text ever reads so); bound as
// a parameter, such a text is written back as exactly those bytes.
//
// The column read as its bytes, for exactText().
QString sqlBytes(const QString& column);
// The text of a value read by sqlBytes(); empty for NULL.
QString exactText(const QVariant& bytes);
// Whether a text holds bytes that are no UTF-8, and the bytes it stands for.
bool holdsBytes(const QString& text);
QByteArray bytesOf(const QString& text);
// A statement and its parameters as they bind every text exactly: each text
// that holds bytes is bound as those bytes and read as text by its statement.
// Most statements bind none: then `sql` comes back as it is.
QString bindExactly(const QString& sql, QVariantList& params);

} // namespace StoredValue
