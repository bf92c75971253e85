/*
 * Reads the round codes by one rule: the C++ side trims spaces, tabs and line breaks and folds
 * only A-Z, and the SQL side does the same with TRIM and NOCASE. Each enum value is the index of
 * its code in a table whose slot zero is empty for None, so parsing, writing and SQL conditions
 * all look up the same strings.
 */
#include "data/RoundCodes.h"

namespace RoundCodes {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Only A-Z fold, as SQLite's NOCASE folds: a letter beyond ASCII that a full
// case folding would turn into one of a code's letters is no match there, so
// it is none here either.
char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool sameCode(const QString& stored, QLatin1String code)
{
    // Trims the same four blanks as sqlTrimmed; for " Y\t", begin ends at 1 and end at 2, leaving
    // one character to compare.
    qsizetype begin = 0;
    qsizetype end = stored.size();
    while (begin < end && isBlank(stored[begin]))
        ++begin;
    while (end > begin && isBlank(stored[end - 1]))
        --end;
    if (end - begin != code.size())
        return false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (asciiLower(stored[begin + i].unicode()) != asciiLower(static_cast<char16_t>(code[i].unicode())))
            return false;
    }
    return true;
}

// Slot i holds the code of enum value i, so the order of each table must follow its enum.
constexpr const char* kHoles[] = {"", "18-holes", "9-holes (front)", "9-holes (back)"};
constexpr const char* kTypes[] = {"", "A", "H", "T"};
constexpr const char* kUsed[] = {"", "N", "Y", "C", "E"};

template <class Code, size_t N>
Code codeOf(const QString& stored, const char* const (&codes)[N])
{
    // Slot 0 is skipped, so empty or blank text falls through to None.
    for (size_t i = 1; i < N; ++i) {
        if (sameCode(stored, QLatin1String(codes[i])))
            return static_cast<Code>(i);
    }
    return Code::None;
}

// The codes hold no quote, so they stand in the statement's text as they are.
QString sqlCondition(const QString& column, const char* code)
{
    // IFNULL turns the NULL that a NULL column yields into 0, so the condition is false rather
    // than NULL.
    return QStringLiteral("IFNULL(%1 = '%2' COLLATE NOCASE, 0)").arg(sqlTrimmed(column), QLatin1String(code));
}

} // namespace

Holes holesOf(const QString& stored)
{
    return codeOf<Holes>(stored, kHoles);
}

Type typeOf(const QString& stored)
{
    return codeOf<Type>(stored, kTypes);
}

Used usedOf(const QString& stored)
{
    return codeOf<Used>(stored, kUsed);
}

bool isNine(Holes holes)
{
    return holes == Holes::Front || holes == Holes::Back;
}

bool isExcluded(const QString& used)
{
    return usedOf(used) == Used::Excluded;
}

bool isUsed(const QString& used)
{
    const Used u = usedOf(used);
    return u == Used::Used || u == Used::UsedHalf;
}

QString text(Holes holes)
{
    return QString::fromLatin1(kHoles[static_cast<size_t>(holes)]);
}

QString text(Type type)
{
    return QString::fromLatin1(kTypes[static_cast<size_t>(type)]);
}

QString text(Used used)
{
    return QString::fromLatin1(kUsed[static_cast<size_t>(used)]);
}

QString sqlIs(const QString& column, Holes holes)
{
    return sqlCondition(column, kHoles[static_cast<size_t>(holes)]);
}

QString sqlIs(const QString& column, Type type)
{
    return sqlCondition(column, kTypes[static_cast<size_t>(type)]);
}

QString sqlIs(const QString& column, Used used)
{
    return sqlCondition(column, kUsed[static_cast<size_t>(used)]);
}

QString sqlTrimmed(const QString& column)
{
    // Characters 32, 9, 10 and 13 are space, tab, line feed and carriage return, the same blanks
    // isBlank tests.
    return QStringLiteral("TRIM(%1, char(32, 9, 10, 13))").arg(column);
}

} // namespace RoundCodes
