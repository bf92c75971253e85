#pragma once

#include "courses/CourseStore.h"

#include <QString>
#include <QStringList>

#include <array>

// What a printed course scorecard shows: the course, its ratings and the
// yardage, par and stroke index of every hole. A blank generic card is the
// default value.
namespace ScorecardLayout {

constexpr int kHoles = 18;

struct Content {
    QString course, tees;
    QString frontRating, backRating, overallRating; // "72 / 113", "71.5 / 125"
    // Index hole - 1.
    std::array<QString, kHoles> distance, par, handicap, fairway;
    QString outDistance, inDistance, totalDistance;
    QString outPar, inPar, totalPar;
};

// "rating / slope" as the plain texts of the numbers; empty when the rating
// is 0 or not stored.
QString RatingSlope(const QVariant& rating, const QVariant& slope);

// The card of a course and tees from its CourseLog row and CourseDetails rows.
Content Fill(const QString& course, const QString& tees, const CourseStore::TeesFigures& figures,
             const QVector<CourseStore::HoleFigures>& holes);

// Readers; they throw basDatabase::DbError when the database fails.
// The course names that have hole data, sorted.
QStringList CoursesWithHoles(const basDatabase::Connection& cn);
// Whether the course and tees have hole data.
bool HasHoles(const basDatabase::Connection& cn, const QString& course, const QString& tees);

} // namespace ScorecardLayout
