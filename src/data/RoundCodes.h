#pragma once

#include <QString>

// The codes a round keeps in ScoreLog: Holes ("18-holes", "9-holes (front)",
// "9-holes (back)"), Type ("A", "H", "T") and Used ("N", "Y", "C", "E").
//
// Every reader, in C++ and in SQL alike, reads them by one rule: a stored text
// is a code when it equals the code once blanks around it (spaces, tabs, line
// breaks) are left out and ASCII letters are compared without regard to case,
// as the columns' NOCASE collation compares. So "9-Holes (Front)" and
// "18-HOLES " (from a restored or hand-edited file) are the nine and the 18
// for stroke control, the statistics, the charts and the index alike. Letters
// beyond ASCII are compared exactly, as NOCASE does. Any other text, and a
// missing value, is no code. The program itself writes the codes as spelled
// above.
namespace RoundCodes {

enum class Holes { None, Eighteen, Front, Back };
enum class Type { None, Away, Home, Tournament };
enum class Used { None, NotUsed, Used, UsedHalf, Excluded };

Holes holesOf(const QString& stored);
Type typeOf(const QString& stored);
Used usedOf(const QString& stored);

// A 9-hole round, front or back.
bool isNine(Holes holes);
// The golfer excluded the round ("E"): the handicap engine never touches it.
bool isExcluded(const QString& used);
// The round counts for the current index ("Y", or "C" for half of a pair).
bool isUsed(const QString& used);

// The codes as the program writes them; empty for None.
QString text(Holes holes);
QString text(Type type);
QString text(Used used);

// An SQL condition on a column that holds the code, by the same rule; it is
// false (never NULL) for a NULL or any other value, so NOT of it is safe. The
// column name comes from the program, never from a user or a file.
QString sqlIs(const QString& column, Holes holes);
QString sqlIs(const QString& column, Type type);
QString sqlIs(const QString& column, Used used);

// The column's text with the blanks around it left out, as the rule above
// reads it (NULL stays NULL).
QString sqlTrimmed(const QString& column);

} // namespace RoundCodes
