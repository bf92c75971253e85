/*
 * Shared helpers for the course tests: a fixed 18-hole scorecard, plus functions that write
 * courses, tees and rounds straight into the tables, rewrite names as Latin-1 bytes, count rows
 * and find line edits. store, writeLatin1Names and count dereference basLogGlobals::gcnDatabase,
 * so a DbTest fixture must have opened it before any call.
 */
#pragma once

#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "support/Rounds.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <array>

// A real scorecard (par 72) used by the course tests.
namespace CourseCard {

inline constexpr std::array<int, 18> kPar{4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 5, 3, 4, 4, 3, 4, 5, 4};
inline constexpr std::array<int, 18> kYards{412, 385, 176, 528, 441, 367, 198, 545, 420,
                                            398, 510, 165, 433, 372, 189, 405, 560, 447};
inline constexpr std::array<int, 18> kHdcp{7, 3, 17, 1, 11, 5, 15, 9, 13, 8, 4, 18, 2, 10, 16, 6, 12, 14};

// Adds count entries starting at first; first + count must not pass 18. For example, sum(kPar, 9,
// 9) is 36.
inline int sum(const std::array<int, 18>& v, int first, int count)
{
    int s = 0;
    for (int i = first; i < first + count; ++i)
        s += v[static_cast<size_t>(i)];
    return s;
}

// Stores a course and tees directly; holes: 0 none, 9 the front nine, 18 both.
inline void store(const QString& course, const QString& tees, int holes, const QVariant& overallRating = 72.4,
                  const QVariant& overallSlope = 131, const QVariant& frontRating = QVariant(),
                  const QVariant& frontSlope = QVariant())
{
    const auto& cn = *basLogGlobals::gcnDatabase;
    const QVariant none;
    // The out figures are filled for 9 or 18 holes and the in figures only for 18. The totals sum
    // the first holes entries, so 9 holes give a TotalPar of 36 and 0 holes leave every figure
    // null.
    const QVariant parOut = holes >= 9 ? QVariant(sum(kPar, 0, 9)) : none;
    const QVariant parIn = holes == 18 ? QVariant(sum(kPar, 9, 9)) : none;
    const QVariant yardsOut = holes >= 9 ? QVariant(sum(kYards, 0, 9)) : none;
    const QVariant yardsIn = holes == 18 ? QVariant(sum(kYards, 9, 9)) : none;
    basDatabase::Execute(
        cn,
        QStringLiteral(
            "INSERT INTO CourseLog (CourseName, Tees, OverallRating, OverallSlope, FrontRating, FrontSlope, "
            "ParOut, ParIn, TotalPar, YardsOut, YardsIn, TotalYards) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {course, tees, overallRating, overallSlope, frontRating, frontSlope, parOut, parIn,
         holes ? QVariant(sum(kPar, 0, holes)) : none, yardsOut, yardsIn,
         holes ? QVariant(sum(kYards, 0, holes)) : none});
    // One CourseDetails row per hole, numbered from 1. For a nine, (k + 1) / 2 turns the front
    // nine's ranks 7, 3, 17, 1, 11, 5, 15, 9, 13 into 4, 2, 9, 1, 6, 3, 8, 5, 7, which is each of
    // 1 to 9 once.
    for (int i = 0; i < holes; ++i) {
        const auto k = static_cast<size_t>(i);
        basDatabase::Execute(
            cn,
            QStringLiteral(
                "INSERT INTO CourseDetails (CourseName, Tees, Hole, PAR, Yards, Handicap) VALUES (?, ?, ?, ?, ?, ?)"),
            {course, tees, i + 1, kPar[k], kYards[k], holes == 9 ? (kHdcp[k] + 1) / 2 : kHdcp[k]});
    }
}

// Every round shares the first name, date, holes and score, so two rounds on the same tees differ
// only by last name.
inline void addRound(const QString& last, const QString& course, const QString& tees)
{
    TestSupport::AddRound(TestSupport::cn(), {.last = last,
                                              .first = QStringLiteral("Pat"),
                                              .course = course,
                                              .tees = tees,
                                              .date = QDate(2024, 5, 1),
                                              .holes = QStringLiteral("18-holes"),
                                              .score = 88});
}

// How another program may have stored a name whose bytes are no UTF-8.
enum class Stored { Text, Blob };

// The course 'Gr\xfcnwald' and tees 'Wei\xdf' in Latin-1, as another program
// writes them, put in place of the names of the rows of `table` that match
// `where` (program text, never a user's).
inline void writeLatin1Names(const char* table, Stored as, const QString& where)
{
    // The blob literals are spliced into the SQL text rather than bound, so the bytes reach the
    // column without conversion. Text casts them to TEXT, and Blob leaves them as a BLOB.
    const QString course = QStringLiteral("X'4772FC6E77616C64'");
    const QString tees = QStringLiteral("X'576569DF'");
    const auto value = [as](const QString& bytes) {
        return as == Stored::Text ? QStringLiteral("CAST(%1 AS TEXT)").arg(bytes) : bytes;
    };
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("UPDATE %1 SET CourseName = %2, Tees = %3 WHERE %4")
                             .arg(QLatin1String(table), value(course), value(tees), where));
}

inline int count(const QString& sql, const QVariantList& params = {})
{
    return basDatabase::Scalar(*basLogGlobals::gcnDatabase, sql, params).toInt();
}

// EXPECT_NE records a failure but does not stop the test, so the result can still be null.
inline QLineEdit* box(QWidget* w, const QString& name)
{
    auto* b = w->findChild<QLineEdit*>(name);
    EXPECT_NE(b, nullptr) << name.toStdString();
    return b;
}

} // namespace CourseCard
