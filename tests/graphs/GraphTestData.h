#pragma once

#include "data/basDatabase.h"
#include "handicap/basLogGlobals.h"
#include "support/Rounds.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

// Rounds with hole rows written straight into the tables, for the chart tests.
namespace GraphTestData {

struct Hole {
    int hole;
    QVariant score;
    QVariant putts = 2;
    QVariant par = 4;
    QVariant fairway = 1;
    QVariant green = 0;
};

struct Round {
    QDate date = QDate(2024, 5, 1);
    QString holes = QStringLiteral("18-holes");
    QVariant score = 90;
    QString course = QStringLiteral("Pine Hollow");
    QString tees = QStringLiteral("Blue");
    QVariant adjusted = 88;
    QVariant differential = 14.4;
    QVariant penalties = -1;
    std::vector<Hole> holeRows; // written with the round's keys; Details follows whether there are any
    bool details = false;       // Details set without hole rows
    QString last = QStringLiteral("Palmer");
    QString first = QStringLiteral("Ann");

    // Chained settings: round(date, 90).withHoles(...).withPenalties(2).
    Round withHoles(std::vector<Hole> h) const
    {
        return set([&](Round& r) { r.holeRows = std::move(h); });
    }
    Round withPenalties(QVariant p) const
    {
        return set([&](Round& r) { r.penalties = p; });
    }
    Round ofKind(const char* code) const
    {
        return set([&](Round& r) { r.holes = QString::fromLatin1(code); });
    }
    Round atCourse(const char* c) const
    {
        return set([&](Round& r) { r.course = QString::fromLatin1(c); });
    }
    Round withAdjusted(QVariant a) const
    {
        return set([&](Round& r) { r.adjusted = a; });
    }
    Round withDetailsFlag() const
    {
        return set([](Round& r) { r.details = true; });
    }

private:
    template <class F>
    Round set(F f) const
    {
        Round r = *this;
        f(r);
        return r;
    }
};

inline Round round(const QDate& date, QVariant score = 90)
{
    Round r;
    r.date = date;
    r.score = score;
    return r;
}

inline qint64 addRound(const Round& r)
{
    QVector<TestSupport::StoredHole> holes;
    for (const Hole& h : r.holeRows)
        holes.push_back({h.hole, h.score, h.putts, h.par, h.fairway, h.green});
    return TestSupport::AddRound(TestSupport::cn(), {.last = r.last,
                                                     .first = r.first,
                                                     .course = r.course,
                                                     .tees = r.tees,
                                                     .date = r.date,
                                                     .holes = r.holes,
                                                     .score = r.score,
                                                     .adjusted = r.adjusted,
                                                     .rating = 71.2,
                                                     .slope = 130,
                                                     .differential = r.differential,
                                                     .used = QStringLiteral("N"),
                                                     .details = (r.details || !r.holeRows.empty()) ? 1 : 0,
                                                     .type = QStringLiteral("A"),
                                                     .penalties = r.penalties,
                                                     .lostBalls = -1,
                                                     .bunkers = -1,
                                                     .sandSaves = -1,
                                                     .attemptedSaves = -1,
                                                     .combinedIndex = 1,
                                                     .holeRows = holes});
}

// Removes every round and hole row.
inline void clearRounds()
{
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM ScoreDetails"));
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM ScoreLog"));
}

// Holes from..to, each with the same values.
inline std::vector<Hole> holes(int from, int to, int score, int putts = 2, int par = 4, int fairway = 1, int green = 0)
{
    std::vector<Hole> out;
    for (int h = from; h <= to; ++h)
        out.push_back({h, score, putts, par, fairway, green});
    return out;
}

} // namespace GraphTestData
