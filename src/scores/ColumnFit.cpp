#include "scores/ColumnFit.h"

#include <algorithm>

namespace ColumnFit {

QList<int> widths(const QList<Column>& columns, int room)
{
    QList<int> out(columns.size(), 0);
    qint64 total = 0;
    qint64 canGive = 0;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        if (c.hidden)
            continue;
        out[i] = std::max(0, c.natural);
        total += out[i];
        if (c.flexible)
            canGive += std::max(0, out[i] - std::max(0, c.minimum));
    }
    const qint64 excess = total - std::max(0, room);
    if (excess <= 0 || canGive == 0)
        return out;
    const qint64 toGive = std::min(excess, canGive);
    // Each flexible column gives its share, rounded up so that the shares
    // together cover the excess; the last pixels never leave a scroll bar.
    qint64 given = 0;
    for (qsizetype i = 0; i < columns.size() && given < toGive; ++i) {
        const Column& c = columns[i];
        if (c.hidden || !c.flexible)
            continue;
        const qint64 spare = std::max(0, out[i] - std::max(0, c.minimum));
        const qint64 share = std::min({spare, (spare * toGive + canGive - 1) / canGive, toGive - given});
        out[i] -= static_cast<int>(share);
        given += share;
    }
    return out;
}

} // namespace ColumnFit
