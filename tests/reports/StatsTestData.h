#pragma once

#include "reports/StatsAccumulator.h"

#include <QDate>
#include <QVector>

#include <initializer_list>

// Rounds and hole rows for the statistics tests, written by hand.
namespace StatsTestData {

using StatsAccumulator::Hole;
using StatsAccumulator::Round;

inline Round round(qint64 id, const QDate& date, const char* holes, std::optional<int> score, bool details = false)
{
    Round r;
    r.scoreIndex = id;
    r.date = date;
    r.holes = QString::fromLatin1(holes);
    r.score = score;
    r.details = details;
    return r;
}

// One hole as its results against par are written: par, strokes, putts; the
// green is in regulation when strokes - putts <= par - 2, and the fairway
// (none on a par 3) is hit unless told.
inline Hole hole(qint64 id, int number, int par, int strokes, int putts, bool fairwayHit = true)
{
    Hole h;
    h.scoreIndex = id;
    h.hole = number;
    h.par = par;
    h.score = strokes;
    h.putts = putts;
    h.fairway = par == 3 ? -1 : (fairwayHit ? 1 : 0);
    h.green = strokes - putts <= par - 2;
    return h;
}

// Consecutive holes from `first`, all par `par`, with these strokes and two putts each.
inline QVector<Hole> holes(qint64 id, int first, int par, std::initializer_list<int> strokes)
{
    QVector<Hole> out;
    int n = first;
    for (int s : strokes)
        out << hole(id, n++, par, s, std::min(2, s - 1));
    return out;
}

} // namespace StatsTestData
