#pragma once

#include "courses/CourseValidation.h"
#include "data/basDatabase.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// Reading and writing the CourseLog and CourseDetails rows of a course and its
// tees. Every function works on the connection it is given and throws
// basDatabase::DbError when the database fails.
//
// Names compare without regard to letter case. The schema's NOCASE folds ASCII
// letters only, so names with other letters are matched here; a new set of
// tees of a known course is stored under the course's existing spelling, so
// that every row of one course carries one spelling and plain equality in SQL
// finds them all.
namespace CourseStore {

// Letter case ignored, for every alphabet.
bool SameName(const QString& a, const QString& b);
// The entry of a list equal to name without regard to letter case, or -1.
int IndexOfName(const QStringList& names, const QString& name);

// The course names, sorted ("SELECT DISTINCT CourseName FROM CourseLog ORDER BY CourseName").
QStringList CourseNames(const basDatabase::Connection& cn);
// The tees stored for a course, in the order the database returns them.
QStringList TeesOf(const basDatabase::Connection& cn, const QString& course);
// The spelling under which a course is stored, or the name itself when it is new.
QString StoredCourseName(const basDatabase::Connection& cn, const QString& course);
// Whether CourseLog holds this course and these tees.
bool TeesStored(const basDatabase::Connection& cn, const QString& course, const QString& tees);
// The number of CourseLog rows (one per course and tees).
int CountTees(const basDatabase::Connection& cn);
// The number of courses (distinct course names).
int CountCourses(const basDatabase::Connection& cn);

// One CourseLog row as stored; a column without a value holds a null QVariant,
// and so does one whose value is no available number (StoredValue): a rating
// reads as a double, every other figure as an int.
struct TeesFigures {
    bool found = false;
    QVariant OverallRating, OverallSlope, FrontRating, FrontSlope, BackRating, BackSlope;
    QVariant ParOut, ParIn, TotalPar, YardsOut, YardsIn, TotalYards;
};
TeesFigures ReadTees(const basDatabase::Connection& cn, const QString& course, const QString& tees);

// One CourseDetails row; rows whose Hole lies outside 1-18 are never returned.
// A figure that is no available whole number (StoredValue) is a null QVariant.
struct HoleFigures {
    int hole = 0;
    QVariant par, yards, handicap;
};
QVector<HoleFigures> ReadHoles(const basDatabase::Connection& cn, const QString& course, const QString& tees);

// Whether a stored figure is shown: it has an available value (StoredValue)
// and that value is not 0.
bool IsGiven(const QVariant& stored);
// A stored figure as plain number text: "72", "71.5", "113"; empty when not given.
QString PlainNumber(const QVariant& stored);
// A stored rating formatted "###.0"; empty when not given.
QString RatingText(const QVariant& stored);

// Writes a new course and tees under the entry's names as the checks take them
// (CourseValidation::CourseName): the CourseLog row and, with details, one
// CourseDetails row per hole that has a par; all in one transaction.
// Each write below returns the number of CourseLog rows it leaves (CountTees).
int InsertCourse(const basDatabase::Connection& cn, const CourseValidation::CourseEntry& entry, bool withDetails);
// Rewrites the course and tees found by storedCourse and the entry's tees (a
// row that has disappeared is added again). The six ratings and slopes are
// always written, an empty box as 0; with details also the six totals and the
// hole rows, a hole without par losing its row. One transaction.
int UpdateCourse(const basDatabase::Connection& cn, const QString& storedCourse,
                 const CourseValidation::CourseEntry& entry, bool withDetails);

// Whether any golfer has recorded a round on the course and tees: a round on
// every name DeleteTees takes (the names' stored bytes, as text or as a BLOB,
// ASCII letter case ignored), and on the names in another case in any alphabet.
bool HasRounds(const basDatabase::Connection& cn, const QString& course, const QString& tees);
// Deletes the hole rows and the CourseLog row of the course and tees in one transaction.
int DeleteTees(const basDatabase::Connection& cn, const QString& course, const QString& tees);

// The error number of a write refused because a hole figure is one no
// scorecard has (CourseValidation::HoleFiguresFault); nothing is written.
constexpr int kInvalidValue = 380;

// Whether a failure is a duplicate key (the course and tees are stored already).
bool IsDuplicateKey(int errorNumber);

} // namespace CourseStore
