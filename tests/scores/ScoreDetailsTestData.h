#pragma once

#include "ScoreTestData.h"
#include "common/Clock.h"

#include <QVariant>
#include <QVector>

// A rated course with hole data and rounds with hole rows, for the score
// details view and its printout.
namespace ScoreDetailsTestData {

// Par 72: four par 3s (holes 3, 7, 12, 16), four par 5s (2, 8, 13, 17), ten par 4s.
inline const int kPar[18] = {4, 5, 3, 4, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4};
inline const int kYards[18] = {385, 512, 160, 402, 371, 420, 188, 530, 395,
                               410, 366, 175, 545, 390, 404, 150, 498, 430};
inline const int kStrokeIndex[18] = {7, 1, 17, 5, 11, 3, 15, 9, 13, 8, 12, 18, 2, 10, 4, 16, 6, 14};

// The CourseLog row and the hole rows of holes `first` to `last` of the par-72 card.
inline void addCourseWithHoles(const QString& course, const QString& tees, int first = 1, int last = 18)
{
    ScoreTestData::addCourse(course, tees);
    for (int h = first; h <= last; ++h)
        basDatabase::Execute(*basLogGlobals::gcnDatabase,
                             QStringLiteral("INSERT INTO CourseDetails (CourseName, Tees, Hole, PAR, Yards, Handicap) "
                                            "VALUES (?, ?, ?, ?, ?, ?)"),
                             {course, tees, h, kPar[h - 1], kYards[h - 1], kStrokeIndex[h - 1]});
}

// One hole row; an invalid QVariant is stored as NULL. PAR defaults to the card's.
struct Hole {
    int hole;
    QVariant score;
    QVariant putts = 2;
    int fairway = -1;
    QVariant par = QVariant();
};

inline void addHoles(qint64 scoreIndex, const ScoreTestData::Round& r, const QVector<Hole>& holes)
{
    QVector<TestSupport::StoredHole> rows;
    for (const Hole& h : holes) {
        const QVariant par = h.par.isValid()               ? h.par
                             : h.hole >= 1 && h.hole <= 18 ? QVariant(kPar[h.hole - 1])
                                                           : QVariant(4);
        rows.push_back({h.hole, h.score, h.putts, par, h.fairway, 0});
    }
    TestSupport::AddHoles(TestSupport::cn(), r, scoreIndex, rows);
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("UPDATE ScoreLog SET Details = 1 WHERE ScoreIndex = ?"), {scoreIndex});
}

// Par on every hole of a nine (or both), two putts, fairways hit on the par 4s and 5s.
inline QVector<Hole> parRound(int first = 1, int last = 18)
{
    QVector<Hole> holes;
    for (int h = first; h <= last; ++h)
        holes.push_back({h, kPar[h - 1], 2, kPar[h - 1] == 3 ? -1 : 1});
    return holes;
}

// A par round with hole rows at the round's own course and tees, which get the par-72 card.
inline qint64 addParRoundAt(const ScoreTestData::Round& r)
{
    addCourseWithHoles(r.course.toString(), r.tees.toString());
    const qint64 id = ScoreTestData::addRound(r);
    addHoles(id, r, parRound());
    return id;
}

// The five statistics recorded with a round (-1: not recorded).
inline void setRecorded(qint64 scoreIndex, int penalties, int lostBalls, int bunkers, int sandSaves, int attempted)
{
    basDatabase::Execute(*basLogGlobals::gcnDatabase,
                         QStringLiteral("UPDATE ScoreLog SET Penalties = ?, LostBalls = ?, Bunkers = ?, SandSaves = ?, "
                                        "AttemptedSaves = ? WHERE ScoreIndex = ?"),
                         {penalties, lostBalls, bunkers, sandSaves, attempted, scoreIndex});
}

inline const QString kCourse = QStringLiteral("Pine Hollow");
inline const QString kTees = QStringLiteral("Blue");

// A main window, Ann Palmer current and the par-72 card of Pine Hollow's Blue tees.
class RoundTest : public ScoreTestData::MainWindowTest {
protected:
    void SetUp() override
    {
        ScoreTestData::MainWindowTest::SetUp();
        Clock::setToday(QDate(2024, 8, 1));
        addCourseWithHoles(kCourse, kTees);
        basLogGlobals::gintCourseCount = 1;
    }
};

} // namespace ScoreDetailsTestData
