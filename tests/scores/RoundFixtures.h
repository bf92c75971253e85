#pragma once

#include "courses/CourseFixtures.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"

#include <QFile>
#include <QStringList>

// Tees, hole rows and injected write failures for the tests of saving and
// deleting rounds.
namespace RoundFixtures {

// A CourseLog row with every rating and slope given (a null QVariant: no value),
// and hole rows 1..holes with the scorecard's pars (holes 0, 9 or 18; 10 gives
// the back nine only).
struct Tees {
    QString course = QStringLiteral("Pine Hollow");
    QString tees = QStringLiteral("Blue");
    QVariant overallRating = 71.2, overallSlope = 130;
    QVariant frontRating = 35.6, frontSlope = 128;
    QVariant backRating = 35.6, backSlope = 132;
    int holes = 18;
};

inline void store(const Tees& t)
{
    const auto& cn = *basLogGlobals::gcnDatabase;
    basDatabase::Execute(
        cn,
        QStringLiteral("INSERT INTO CourseLog (CourseName, Tees, OverallRating, OverallSlope, "
                       "FrontRating, FrontSlope, BackRating, BackSlope) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {t.course, t.tees, t.overallRating, t.overallSlope, t.frontRating, t.frontSlope, t.backRating, t.backSlope});
    const int first = t.holes == 10 ? 9 : 0;
    const int last = t.holes == 10 ? 18 : t.holes;
    for (int i = first; i < last; ++i) {
        basDatabase::Execute(cn,
                             QStringLiteral("INSERT INTO CourseDetails (CourseName, Tees, Hole, PAR, Yards, Handicap) "
                                            "VALUES (?, ?, ?, ?, ?, ?)"),
                             {t.course, t.tees, i + 1, CourseCard::kPar[static_cast<size_t>(i)],
                              CourseCard::kYards[static_cast<size_t>(i)], CourseCard::kHdcp[static_cast<size_t>(i)]});
    }
}

// A long-named course's tees beside the usual Pine Hollow Blue, the program
// knowing of both courses: for the tests that every list shows a name whole.
inline void storeLongNamed(const QString& course, const QString& tees)
{
    Tees named;
    named.course = course;
    named.tees = tees;
    store(named);
    store({});
    basLogGlobals::gintCourseCount = 2;
}

inline int count(const QString& sql, const QVariantList& params = {})
{
    return basDatabase::Scalar(*basLogGlobals::gcnDatabase, sql, params).toInt();
}

// Every hole row of the round with that ScoreIndex, every column, in hole order.
inline QString holeRowsText(qint64 scoreIndex)
{
    return basDatabase::Scalar(*basLogGlobals::gcnDatabase,
                               QStringLiteral("SELECT group_concat(Row, ';') FROM (SELECT quote(LastName) || ',' || "
                                              "quote(FirstName) || ',' || quote(CourseName) || ',' || quote(Tees) || "
                                              "',' || quote(Date) || ',' || quote(Hole) || ',' || quote(Score) || ',' "
                                              "|| quote(Putts) || ',' || quote(PAR) || ',' || quote(Fairway) || ',' "
                                              "|| quote(GreenInRegulation) AS Row FROM ScoreDetails WHERE ScoreIndex "
                                              "= ? ORDER BY Hole)"),
                               {scoreIndex})
        .toString();
}

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The tables a save or a deletion writes.
inline const QStringList& writtenTables()
{
    static const QStringList tables{QStringLiteral("ScoreLog"), QStringLiteral("ScoreDetails"),
                                    QStringLiteral("HandicapLog"), QStringLiteral("ScoringRecord")};
    return tables;
}

// Makes the nth row written (inserted, updated or deleted) in those tables
// fail. The triggers and their counter are temporary objects of the
// connection: the database file itself is not touched by them.
inline void failWrite(int n)
{
    const auto& cn = *basLogGlobals::gcnDatabase;
    basDatabase::Execute(cn, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS qv_writes (n INTEGER)"));
    basDatabase::Execute(cn, QStringLiteral("DELETE FROM qv_writes"));
    basDatabase::Execute(cn, QStringLiteral("INSERT INTO qv_writes (n) VALUES (0)"));
    for (const QString& table : writtenTables()) {
        for (const char* op : {"INSERT", "UPDATE", "DELETE"}) {
            basDatabase::Execute(
                cn, QStringLiteral("DROP TRIGGER IF EXISTS temp.qv_fail_%1_%2").arg(table, QLatin1String(op)));
            basDatabase::Execute(
                cn, QStringLiteral("CREATE TEMP TRIGGER qv_fail_%1_%2 BEFORE %2 ON %1 BEGIN "
                                   "UPDATE qv_writes SET n = n + 1; "
                                   "SELECT RAISE(ABORT, 'injected failure') WHERE (SELECT n FROM qv_writes) = %3; "
                                   "END")
                        .arg(table, QLatin1String(op))
                        .arg(n));
        }
    }
}

inline void stopFailing()
{
    const auto& cn = *basLogGlobals::gcnDatabase;
    for (const QString& table : writtenTables()) {
        for (const char* op : {"INSERT", "UPDATE", "DELETE"})
            basDatabase::Execute(
                cn, QStringLiteral("DROP TRIGGER IF EXISTS temp.qv_fail_%1_%2").arg(table, QLatin1String(op)));
    }
    basDatabase::Execute(cn, QStringLiteral("DROP TABLE IF EXISTS temp.qv_writes"));
}

} // namespace RoundFixtures
