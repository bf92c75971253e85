#include "data/StoredValue.h"

#include <QString>

#include <cmath>
#include <limits>

namespace StoredValue {

namespace {

// A stored number: whole when the column gave a whole number, else real.
struct Number {
    bool whole = false;
    long long n = 0;
    double d = 0;
};

std::optional<Number> numberOf(const QVariant& v)
{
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
        if (u > static_cast<qulonglong>(std::numeric_limits<long long>::max()))
            return std::nullopt;
        return Number{true, static_cast<long long>(u), 0};
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (!std::isfinite(d))
            return std::nullopt;
        return Number{false, 0, d};
    }
    case QMetaType::QString: {
        const QString text = v.toString().trimmed();
        bool ok = false;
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
        if (number->n < -kTenthsLimit / 10 || number->n > kTenthsLimit / 10)
            return std::nullopt;
        return static_cast<int>(number->n * 10);
    }
    const double t = number->d * 10.0;
    // Checked before rounding: a double far out of range has no long long.
    if (!(t > -kTenthsLimit - 0.5 && t < kTenthsLimit + 0.5))
        return std::nullopt;
    return static_cast<int>(std::llround(t));
}

std::optional<double> real(const QVariant& stored)
{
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

QVariant figureOrNull(const QVariant& stored)
{
    const auto n = figure(stored);
    return n ? QVariant(*n) : QVariant();
}

QVariant realOrNull(const QVariant& stored)
{
    const auto d = real(stored);
    return d ? QVariant(*d) : QVariant();
}

} // namespace StoredValue
