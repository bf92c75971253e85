/*
 * Writes test rounds straight into the ScoreLog and ScoreDetails tables, filling each column with
 * a chosen default unless a test overrides it.
 */
#include "support/Rounds.h"

#include <QDate>

namespace TestSupport {

namespace {

// Prepares a field for binding: an unset value becomes a null of string type, a date becomes
// basDatabase's stored date text, and anything else passes as it is.
QVariant stored(const QVariant& v)
{
    if (!v.isValid())
        return QVariant(QMetaType::fromType<QString>());
    if (v.typeId() == QMetaType::QDate)
        return basDatabase::DateText(v.toDate());
    return v;
}

} // namespace

SavedRound::SavedRound()
{
    last = QStringLiteral("Palmer");
    first = QStringLiteral("Ann");
    course = QStringLiteral("Pine Hollow");
    tees = QStringLiteral("Blue");
    date = QDate(2024, 5, 1);
    holes = QStringLiteral("18-holes");
    score = 90;
    adjusted = 88;
    rating = 71.2;
    slope = 130;
    differential = 14.4;
    used = QStringLiteral("N");
    details = 0;
    type = QStringLiteral("A");
    // -1 in each of the five counts marks it as not recorded.
    penalties = lostBalls = bunkers = sandSaves = attemptedSaves = -1;
    combinedIndex = 1;
}

qint64 AddRound(const basDatabase::Connection& cn, const StoredRound& r)
{
    QVariantList values;
    // The order of this list must match the INSERT's column list: twenty fields, twenty columns,
    // twenty placeholders.
    for (const QVariant* v :
         {&r.last,      &r.first,     &r.course,  &r.tees,         &r.date,           &r.holes,        &r.score,
          &r.adjusted,  &r.rating,    &r.slope,   &r.differential, &r.used,           &r.details,      &r.type,
          &r.penalties, &r.lostBalls, &r.bunkers, &r.sandSaves,    &r.attemptedSaves, &r.combinedIndex})
        values << stored(*v);
    const qint64 index = basDatabase::Insert(
        cn,
        QStringLiteral("INSERT INTO ScoreLog (LastName, FirstName, CourseName, Tees, Date, Holes, Score, "
                       "AdjustedScore, Rating, Slope, Differential, Used, Details, Type, Penalties, LostBalls, "
                       "Bunkers, SandSaves, AttemptedSaves, CombinedIndex) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        values);
    // The hole rows go in after the round, so they carry its new ScoreIndex; empty holeRows adds
    // none.
    AddHoles(cn, r, index, r.holeRows);
    return index;
}

void AddHoles(const basDatabase::Connection& cn, const StoredRound& r, qint64 scoreIndex,
              const QVector<StoredHole>& holes)
{
    // Each hole row repeats the round's names and date and is tied to it by scoreIndex; every
    // field passes through stored(), so unset values stay null.
    for (const StoredHole& h : holes) {
        basDatabase::Execute(cn,
                             QStringLiteral("INSERT INTO ScoreDetails (LastName, FirstName, CourseName, Tees, Date, "
                                            "ScoreIndex, Hole, Score, Putts, PAR, Fairway, GreenInRegulation) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             {stored(r.last), stored(r.first), stored(r.course), stored(r.tees), stored(r.date),
                              scoreIndex, stored(h.hole), stored(h.score), stored(h.putts), stored(h.par),
                              stored(h.fairway), stored(h.green)});
    }
}

} // namespace TestSupport
