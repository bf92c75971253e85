#pragma once

#include "data/SqliteRows.h"

#include <QStringList>

namespace basDatabase {

// What was read last, kept while the connection's change stamp stays the same
// and it is asked for the same values (the golfer's names and whatever else
// chose the rows); `reads` counts the readings made.
template <class Rows>
struct KeptRows {
    QStringList key;
    ChangeStamp stamp;
    Rows rows{};
    int reads = 0;

    template <class Read>
    Rows get(const Connection& cn, const QStringList& wanted, const Read& read)
    {
        // The stamp comes first: a change made while the rows are read makes
        // them older than their stamp, never newer.
        const ChangeStamp now = StampOf(cn);
        if (now.valid() && now == stamp && wanted == key)
            return rows;
        stamp = {};
        rows = read();
        stamp = now;
        key = wanted;
        ++reads;
        return rows;
    }
};

} // namespace basDatabase
