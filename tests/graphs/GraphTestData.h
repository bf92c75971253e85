#pragma once

#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "support/Rounds.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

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

// Ann Palmer's saved round, set in a chain: round(date, 90).withHoles(...).withPenalties(2).
struct Round : TestSupport::SavedRound {
    // Hole rows under the round's keys; a round with any has its Details set.
    Round withHoles(const std::vector<Hole>& h) const
    {
        return set([&](Round& r) {
            r.holeRows.clear();
            for (const Hole& hole : h)
                r.holeRows.push_back({hole.hole, hole.score, hole.putts, hole.par, hole.fairway, hole.green});
            if (!h.empty())
                r.details = 1;
        });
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
    // Details set without hole rows.
    Round withDetailsFlag() const
    {
        return set([](Round& r) { r.details = 1; });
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
    return TestSupport::AddRound(TestSupport::cn(), r);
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

// Two rounds of Palmer's, stored without a first name, with a bogey on every
// hole. The second round's hole rows hold the missing name as NULL on the odd
// holes and as empty text on the even ones (a file another program wrote),
// the first round's as empty text: read by the golfer's index, which puts NULL
// before empty text, the second round's odd holes come first. Their ScoreIndex
// values, oldest first.
inline QVector<qint64> addRoundsOfBothSpellings()
{
    QVector<qint64> ids;
    for (int day : {1, 2}) {
        Round r = round(QDate(2024, 5, day)).withHoles(holes(1, 18, 5));
        r.first = QVariant(); // NULL
        ids << addRound(r);
    }
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("UPDATE ScoreDetails SET FirstName = CASE WHEN ScoreIndex = ? AND Hole % 2 = 1 "
                                        "THEN NULL ELSE '' END"),
                         {ids[1]});
    return ids;
}

} // namespace GraphTestData
