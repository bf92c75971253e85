#pragma once

#include <QString>

// The program's version, shown by the About box.
namespace Version {

constexpr int kMajor = 5;
constexpr int kMinor = 0;
constexpr int kRevision = 0;

// "5.0.0"
inline QString text()
{
    return QStringLiteral("%1.%2.%3").arg(kMajor).arg(kMinor).arg(kRevision);
}

} // namespace Version
