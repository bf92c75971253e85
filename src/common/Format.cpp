/*
 * Turns tenths and doubles into the program's one-decimal texts, dates into M/d/yyyy, typed text
 * into dates and numbers, and stored names into texts fit for display. A double reaches its text
 * through roundToTenths(), which rounds on its shortest decimal text rather than on its binary
 * value, and then through tenths() or tenthsWithZero().
 */
#include "common/Format.h"

#include "common/Clock.h"
#include "common/NoIndex.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Format {

int toTenths(double value)
{
    // llround rounds halves away from zero on the binary value: 7.25 gives 73.
    return static_cast<int>(std::llround(value * 10.0));
}

int roundToTenths(double value)
{
    // Work on the shortest decimal text that reads back as the same double, so
    // that 5.65 (stored as 5.6499999...) rounds as the 5.65 it was computed from.
    char buffer[64];
    // %.15g keeps 15 significant digits, which a double always holds exactly, so
    // 5.6499999999999995 prints as 5.65.
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    const double exact = std::strtod(buffer, nullptr);
    const bool negative = exact < 0;
    const QString text = QString::fromLatin1(buffer);
    // Split into whole part and decimals on the decimal text itself.
    QString digits = text;
    if (negative)
        digits.remove(0, 1);
    if (digits.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
        // Very small or very large: plain arithmetic is exact enough there.
        const double r = std::floor(std::fabs(exact) * 10.0 + 0.5);
        return static_cast<int>(negative ? -r : r);
    }
    const int dot = digits.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? digits : digits.left(dot);
    const QString frac = dot < 0 ? QString() : digits.mid(dot + 1);
    // Keeps the whole part and the first decimal and rounds on the second decimal alone: 28.25
    // gives 282, and its second digit 5 makes 283; -5.65 gives 56, then 57, then -57.
    long long t = whole.toLongLong() * 10 + (frac.isEmpty() ? 0 : frac.at(0).digitValue());
    if (frac.size() > 1 && frac.at(1).digitValue() >= 5)
        ++t;
    return static_cast<int>(negative ? -t : t);
}

QString tenths(int value)
{
    const bool negative = value < 0;
    const int magnitude = std::abs(value);
    const int whole = magnitude / 10;
    QString text = negative ? QStringLiteral("-") : QString();
    if (whole != 0)
        text += QString::number(whole);
    text += QLatin1Char('.') + QString::number(magnitude % 10);
    return text;
}

QString oneDecimal(double value)
{
    return tenths(roundToTenths(value));
}

QString tenthsWithZero(int value)
{
    const bool negative = value < 0;
    const int magnitude = std::abs(value);
    return (negative ? QStringLiteral("-") : QString()) + QString::number(magnitude / 10) + QLatin1Char('.') +
           QString::number(magnitude % 10);
}

QString oneDecimalWithZero(double value)
{
    return tenthsWithZero(roundToTenths(value));
}

QString percent(double ratio)
{
    // Example: 0.1234 gives 12.34, which is 123 tenths, shown as "12.3%".
    return oneDecimalWithZero(ratio * 100.0) + QLatin1Char('%');
}

QString shortDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("M/d/yyyy")) : QString();
}

QDate parseDate(const QString& text)
{
    const QString t = text.trimmed();
    static const QRegularExpression us(QStringLiteral("^(\\d{1,2})[/-](\\d{1,2})[/-](\\d{4})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    // ISO is tried first; both patterns cannot match the same text. Parts that make no real date,
    // e.g. 2/30/2024, give an invalid QDate.
    auto m = iso.match(t);
    if (m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    m = us.match(t);
    if (m.hasMatch())
        return QDate(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    return {};
}

double numericPrefix(const QString& text)
{
    // Only a leading sign, digits and one point count. An exponent ends the prefix, so "1e3" reads
    // as 1, and a lone "+" gives 0.
    static const QRegularExpression prefix(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const auto m = prefix.match(text);
    if (!m.hasMatch())
        return 0.0;
    return m.captured(0).trimmed().toDouble();
}

QString indexText(double storedIndex)
{
    const int t = toTenths(storedIndex);
    // kNoIndex is compared in tenths, so any stored value that rounds to -10000 tenths shows as
    // not calculated.
    return t == toTenths(kNoIndex) ? QStringLiteral("(not calculated)") : tenths(t);
}

QString handicapText(double storedIndex)
{
    return QStringLiteral("Handicap: ") + indexText(storedIndex);
}

QString footerLine()
{
    return QStringLiteral("Quorvale for Golf  -  Copyright (c) %1 Orvantis").arg(Clock::today().year());
}

QString shown(const QString& stored)
{
    const auto isControl = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E || u == 0x200F ||
               u == 0x061C;
    };
    // Most texts hold no direction control and no stored byte that is no
    // UTF-8: they are shared, not copied.
    if (std::none_of(stored.cbegin(), stored.cend(), [&](QChar c) { return isControl(c) || c.isSurrogate(); }))
        return stored;
    QString out = stored;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        // A valid surrogate pair is one character and is stepped over whole; a lone high or low
        // surrogate, or a direction control, becomes U+FFFD.
        const bool paired = c.isHighSurrogate() && i + 1 < out.size() && out.at(i + 1).isLowSurrogate();
        if (paired)
            ++i;
        else if (isControl(c) || c.isSurrogate())
            out[i] = QChar(QChar::ReplacementCharacter);
    }
    return out;
}

} // namespace Format
