#pragma once

#include "app/Views.h"
#include "common/Clock.h"
#include "reports/ui/frmGolferStats.h"
#include "scores/ScoreTestData.h"
#include "support/Rounds.h"
#include "ui/Commands.h"

#include <QLabel>
#include <QTabWidget>

#include <array>
#include <vector>

// Ann Palmer's rounds whose statistics are worked out by hand in
// frmGolferStatsTest.cpp, written straight into the tables.
namespace StatsFixture {

// Penalties, lost balls, bunker shots, sand saves, attempted saves (-1: not recorded).
using RoundStats = std::array<int, 5>;
inline constexpr RoundStats kNoneRecorded{-1, -1, -1, -1, -1};

// Ann Palmer's round at the Blue tees of Pine Hollow on that date.
inline TestSupport::SavedRound annsRound(const QDate& date)
{
    TestSupport::SavedRound r;
    r.date = date;
    return r;
}

inline qint64 addRound(const QDate& date, const char* holes, const QVariant& score, const RoundStats& stats,
                       bool details)
{
    TestSupport::SavedRound r = annsRound(date);
    r.holes = QString::fromLatin1(holes);
    r.score = score;
    r.adjusted = score;
    r.rating = 72.1;
    r.slope = 131;
    r.differential = 10.0;
    r.details = details ? 1 : 0;
    r.combinedIndex = QVariant();
    r.penalties = stats[0];
    r.lostBalls = stats[1];
    r.bunkers = stats[2];
    r.sandSaves = stats[3];
    r.attemptedSaves = stats[4];
    return TestSupport::AddRound(TestSupport::cn(), r);
}

// Hole rows from `first` on: par, strokes and putts a hole, fairway hit ('H'),
// missed ('M') or none ('-'); the green is in regulation when strokes - putts <= par - 2.
inline void addHoles(qint64 scoreIndex, const QDate& date, int first, const std::vector<int>& pars,
                     const std::vector<int>& strokes, const std::vector<int>& putts, const char* fairways)
{
    QVector<TestSupport::StoredHole> holes;
    for (size_t i = 0; i < pars.size(); ++i) {
        const int fairway = fairways[i] == 'H' ? 1 : fairways[i] == 'M' ? 0 : -1;
        holes.push_back({first + static_cast<int>(i), strokes[i], putts[i], pars[i], fairway,
                         strokes[i] - putts[i] <= pars[i] - 2 ? 1 : 0});
    }
    TestSupport::AddHoles(TestSupport::cn(), annsRound(date), scoreIndex, holes);
}

const std::vector<int> kFrontPars{4, 4, 3, 5, 4, 4, 3, 5, 4};
const std::vector<int> kBackPars{4, 3, 5, 4, 4, 4, 3, 5, 4};

// Four rounds:
//   R1 10 Sep 2023, 18 holes, 80 (39 out, 41 in), with details; stats 2, 1, 3, 1, 2
//   R2  2 Apr 2024, front nine, 41, with details; stats 1, 0, 1, 0, 1
//   R3 20 May 2024, 18 holes, 95, no details; nothing recorded
//   R4  1 Jun 2024, back nine, 38, no details; stats 0, -, 0, 0, 0
inline void addFourRounds()
{
    basDatabase::Transaction t(*basLogGlobals::gcnDatabase);
    const QDate d1(2023, 9, 10);
    const qint64 r1 = addRound(d1, "18-holes", 80, {2, 1, 3, 1, 2}, true);
    addHoles(r1, d1, 1, kFrontPars, {4, 5, 2, 5, 6, 4, 4, 6, 3}, {2, 2, 1, 2, 2, 2, 2, 3, 1}, "HM-HMH-MH");
    addHoles(r1, d1, 10, kBackPars, {5, 3, 4, 4, 7, 5, 3, 6, 4}, {2, 2, 1, 2, 3, 2, 2, 2, 1}, "H-HHMM-MM");
    const QDate d2(2024, 4, 2);
    const qint64 r2 = addRound(d2, "9-holes (front)", 41, {1, 0, 1, 0, 1}, true);
    addHoles(r2, d2, 1, kFrontPars, {5, 3, 3, 6, 4, 5, 5, 5, 5}, {2, 1, 2, 2, 1, 2, 3, 2, 2}, "MH-MHM-HM");
    addRound(QDate(2024, 5, 20), "18-holes", 95, kNoneRecorded, false);
    addRound(QDate(2024, 6, 1), "9-holes (back)", 38, {0, -1, 0, 0, 0}, false);
    t.commit();
}

// The text of a value label of the view.
inline QString text(const frmGolferStats* w, const char* label)
{
    const auto* l = w->findChild<QLabel*>(QString::fromLatin1(label));
    return l ? l->text() : QStringLiteral("<no label>");
}

// The main window with Ann Palmer current, today 15 June 2024.
class StatsWindowTest : public ScoreTestData::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Clock::setToday(QDate(2024, 6, 15));
        setIndex(9.6);
    }
    void TearDown() override
    {
        Clock::setToday(QDate());
        MainWindowTest::TearDown();
    }
    frmGolferStats* open()
    {
        Commands::run(QStringLiteral("mnuViewGolferStatistics"));
        return view();
    }
    static frmGolferStats* view()
    {
        return qobject_cast<frmGolferStats*>(Windows::find(QStringLiteral("frmGolferStats")));
    }
    static QList<bool> tabStates(const frmGolferStats* w)
    {
        const auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("tabStats"));
        QList<bool> out;
        for (int i = 0; i < tabs->count(); ++i)
            out << tabs->isTabEnabled(i);
        return out;
    }
};

} // namespace StatsFixture
