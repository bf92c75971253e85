/*
 * Reads stored column values, given as QVariants, as figures, tenths, reals or keys, but only when
 * the value fits its kind. It also carries texts with non-UTF-8 bytes through QString and back.
 * numberOf() is the common first step of every number reader: it takes integer types, finite reals
 * and trimmed numeric text, and gives nothing for anything else. On the text side, each byte that
 * is no part of UTF-8 becomes the code unit 0xDC00 plus that byte. exactText() builds such texts
 * from stored bytes, and holdsBytes(), bytesOf() and bindExactly() turn them back into bytes for
 * binding.
 */
#include "data/StoredValue.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>

namespace StoredValue {

namespace {

// A stored number: whole when the column gave a whole number, else real.
struct Number {
    // Says which of n or d holds the value.
    bool whole = false;
    long long n = 0;
    double d = 0;
};

std::optional<Number> numberOf(const QVariant& v)
{
    // Null or invalid reads as nothing, exactly like NULL.
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Bool: return Number{true, v.toLongLong(), 0};
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar: {
        const qulonglong u = v.toULongLong();
        // An unsigned value above the largest long long would turn negative when cast, so it reads
        // as nothing.
        if (u > static_cast<qulonglong>(std::numeric_limits<long long>::max()))
            return std::nullopt;
        return Number{true, static_cast<long long>(u), 0};
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // NaN and the infinities read as nothing.
        if (!std::isfinite(d))
            return std::nullopt;
        return Number{false, 0, d};
    }
    case QMetaType::QString: {
        const QString text = v.toString().trimmed();
        bool ok = false;
        // Whole text is tried first, so "72" stays whole and a large integer keeps its exact
        // digits. "72.4" fails here and is then read as a real.
        const long long n = text.toLongLong(&ok);
        if (ok)
            return Number{true, n, 0};
        // "NaN", "inf" and "1e999" read as numbers here; none of them is one.
        const double d = text.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            return std::nullopt;
        return Number{false, 0, d};
    }
    default: return std::nullopt;
    }
}

} // namespace

std::optional<int> figure(const QVariant& stored)
{
    const auto number = numberOf(stored);
    if (!number)
        return std::nullopt;
    if (number->whole) {
        if (number->n < kFigureMin || number->n > kFigureMax)
            return std::nullopt;
        return static_cast<int>(number->n);
    }
    const double d = number->d;
    // The open range (-32768.5, 32767.5) keeps every real that rounds into 16 bits: 32767.4 gives
    // 32767, while 32767.5 is refused. llround rounds halves away from zero, so 2.5 gives 3.
    if (!(d > kFigureMin - 0.5 && d < kFigureMax + 0.5))
        return std::nullopt;
    return static_cast<int>(std::llround(d));
}

bool fitsTenths(long long tenths)
{
    return tenths >= -kTenthsLimit && tenths <= kTenthsLimit;
}

std::optional<int> tenths(const QVariant& stored)
{
    const auto number = numberOf(stored);
    if (!number)
        return std::nullopt;
    if (number->whole) {
        // The limit is divided by ten first, 999,999, so the product stays within range: 999,999
        // gives 9,999,990.
        if (number->n < -kTenthsLimit / 10 || number->n > kTenthsLimit / 10)
            return std::nullopt;
        return static_cast<int>(number->n * 10);
    }
    // 71.6 gives 716.0 here, and llround absorbs a result such as 715.9999 that the double may
    // hold.
    const double t = number->d * 10.0;
    // Checked before rounding: a double far out of range has no long long.
    if (!(t > -kTenthsLimit - 0.5 && t < kTenthsLimit + 0.5))
        return std::nullopt;
    return static_cast<int>(std::llround(t));
}

std::optional<double> real(const QVariant& stored)
{
    // Takes the same range as tenths(), but keeps the value unrounded: 71.63 stays 71.63.
    if (!tenths(stored))
        return std::nullopt;
    const auto number = numberOf(stored);
    return number->whole ? static_cast<double>(number->n) : number->d;
}

std::optional<qint32> key(const QVariant& stored)
{
    const auto number = numberOf(stored);
    if (!number)
        return std::nullopt;
    long long n = number->n;
    if (!number->whole) {
        const double d = number->d;
        // A real is taken only when it is whole and fits in 32 bits: 12.0 gives 12, while 12.5
        // gives nothing.
        if (!(d >= std::numeric_limits<qint32>::min() && d <= std::numeric_limits<qint32>::max()) || d != std::trunc(d))
            return std::nullopt;
        n = static_cast<long long>(d);
    }
    if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(n);
}

QString sqlIsFigure(const QString& column)
{
    // The bounds of figure(): a fraction is taken to the nearest whole.
    return QStringLiteral("(%1 > %2.5 AND %1 < %3.5)").arg(column).arg(kFigureMin).arg(kFigureMax);
}

namespace {

// ASCII is always valid UTF-8, so only bytes 0x80 to 0xFF ever need a unit, which gives the range
// 0xDC80 to 0xDCFF.
constexpr char16_t kFirstByteUnit = 0xDC80;
constexpr char16_t kLastByteUnit = 0xDCFF;

// Whether the unit at i stands for a byte: one of U+DC80 to U+DCFF not
// completing a surrogate pair.
bool isByteAt(const QString& text, qsizetype i)
{
    const char16_t u = text.at(i).unicode();
    // A low surrogate that follows a high one is half of a real character, not a byte.
    return u >= kFirstByteUnit && u <= kLastByteUnit && (i == 0 || !text.at(i - 1).isHighSurrogate());
}

// The length of the well-formed UTF-8 character at the start of `bytes`, or 0.
qsizetype utf8Length(QByteArrayView bytes)
{
    const auto lead = static_cast<uchar>(bytes.front());
    // The lead byte sets the length: 0xxxxxxx gives 1, 110xxxxx gives 2, 1110xxxx gives 3 and
    // 11110xxx gives 4. Continuation bytes, and 0xF8 upward, give 0.
    const qsizetype length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
    if (length == 0 || length > bytes.size())
        return 0;
    const QByteArrayView character = bytes.first(length);
    // Overlong forms, surrogates and values past U+10FFFF decode to U+FFFD,
    // which encodes to other bytes.
    return QString::fromUtf8(character).toUtf8() == character ? length : 0;
}

} // namespace

QString sqlBytes(const QString& column)
{
    // CAST AS BLOB returns the stored text's bytes without decoding them.
    return QStringLiteral("CAST(%1 AS BLOB)").arg(column);
}

QString exactText(const QVariant& bytes)
{
    const QByteArray stored = bytes.toByteArray();
    if (stored.isValidUtf8())
        return QString::fromUtf8(stored);
    QString text;
    QByteArrayView rest(stored);
    while (!rest.isEmpty()) {
        const qsizetype length = utf8Length(rest);
        if (length > 0)
            text += QString::fromUtf8(rest.first(length));
        else
            text += QChar(static_cast<char16_t>(0xDC00 + static_cast<uchar>(rest.front())));
        // Moves on by at least one byte, so a bad byte never stalls the loop.
        rest = rest.sliced(std::max<qsizetype>(length, 1));
    }
    return text;
}

bool holdsBytes(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isByteAt(text, i))
            return true;
    }
    return false;
}

QByteArray bytesOf(const QString& text)
{
    QByteArray bytes;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isByteAt(text, i))
            continue;
        // Writes the plain text before the unit as UTF-8, then the raw byte: U+DCFC gives 0xFC.
        bytes += QStringView(text).sliced(from, i - from).toUtf8();
        bytes += static_cast<char>(text.at(i).unicode() - 0xDC00);
        from = i + 1;
    }
    // Adds the text after the last unit; an empty text gives empty bytes.
    return bytes + QStringView(text).sliced(from).toUtf8();
}

QString bindExactly(const QString& sql, QVariantList& params)
{
    const auto holds = [](const QVariant& p) { return p.typeId() == QMetaType::QString && holdsBytes(p.toString()); };
    // When no parameter needs it, both sql and params come back unchanged.
    if (std::none_of(params.cbegin(), params.cend(), holds))
        return sql;
    // The placeholders in order, outside quoted names and literals.
    QString out;
    qsizetype param = 0;
    QChar quote;
    for (const QChar c : sql) {
        // A doubled quote inside a literal, as in 'it''s', closes and reopens it, so the state
        // stays right.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'?' && param < params.size()) {
            QVariant& p = params[param++];
            if (holds(p)) {
                // The parameter becomes the QByteArray of its bytes. Its placeholder is wrapped as
                // CAST(? AS TEXT), so the statement compares text with exactly those bytes.
                p = bytesOf(p.toString());
                out += QStringLiteral("CAST(? AS TEXT)");
                continue;
            }
        }
        out += c;
    }
    return out;
}

QVariant figureOrNull(const QVariant& stored)
{
    const auto n = figure(stored);
    // A value that is not available gives a null QVariant.
    return n ? QVariant(*n) : QVariant();
}

QVariant realOrNull(const QVariant& stored)
{
    const auto d = real(stored);
    // An available value becomes a double, unrounded.
    return d ? QVariant(*d) : QVariant();
}

} // namespace StoredValue
