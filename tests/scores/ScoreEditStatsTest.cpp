#include "scores/ui/frmScore.h"

#include "scores/RoundFixtures.h"
#include "scores/ScoreTestData.h"

#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace {

class ScoreEditStats : public ScoreTestData::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Tees without hole rows: the round's score is typed in the Score box.
        RoundFixtures::Tees t;
        t.holes = 0;
        RoundFixtures::store(t);
        basLogGlobals::gintCourseCount = 1;
        basLogGlobals::ReloadGolfer();
    }

    static frmScore* window() { return qobject_cast<frmScore*>(Windows::find(QStringLiteral("frmScore"))); }
};

// Penalties, Lost Balls, Total Bunkers, Sand Saves, Attempted Saves as stored (-1: not recorded).
using Stats = std::array<int, 5>;

constexpr const char* kBoxes[] = {"txtPenalties", "txtLostBalls", "txtTotalBunkers", "txtSandSaves",
                                  "txtAttemptedSaves"};

Stats storedStats(qint64 id)
{
    const QString sql = QStringLiteral("SELECT %1 FROM ScoreLog WHERE ScoreIndex = ?");
    const char* columns[] = {"Penalties", "LostBalls", "Bunkers", "SandSaves", "AttemptedSaves"};
    Stats out{};
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = RoundFixtures::count(sql.arg(QLatin1String(columns[i])), {id});
    return out;
}

} // namespace

// A statistic that was not recorded is shown empty and stays not recorded when
// the golfer changes something else, even where the box before it holds the 0
// that fills it while typing.
TEST_F(ScoreEditStats, AnEditKeepsTheStatisticsNotRecorded)
{
    const Stats cases[] = {
        {0, -1, -1, -1, -1},
        {-1, -1, 0, -1, -1},
        {1, 1, 2, -1, 0},
        {0, 0, 3, 1, 2},
    };
    for (const Stats& c : cases) {
        ScoreTestData::Round r;
        r.penalties = c[0];
        r.lostBalls = c[1];
        r.bunkers = c[2];
        r.sandSaves = c[3];
        r.attemptedSaves = c[4];
        const qint64 id = ScoreTestData::addRound(r);
        frmScore::ForEditScore()->EditScore(r.course.toString(), r.tees.toString(), r.date.toDate(),
                                            static_cast<qint32>(id));
        frmScore* w = window();
        ASSERT_NE(w, nullptr);
        for (size_t i = 0; i < c.size(); ++i) {
            const QString shown = c[i] < 0 ? QString() : QString::number(c[i]);
            EXPECT_EQ(w->findChild<QLineEdit*>(QLatin1String(kBoxes[i]))->text(), shown) << kBoxes[i] << " of " << id;
        }
        auto* total = w->findChild<QLineEdit*>(QStringLiteral("txtTotalScore"));
        total->selectAll();
        QTest::keyClicks(total, QStringLiteral("91"));
        auto* save = w->findChild<QPushButton*>(QStringLiteral("cmdSave"));
        ASSERT_TRUE(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        TestSupport::flushDeletes();
        ASSERT_EQ(window(), nullptr) << id;
        EXPECT_EQ(RoundFixtures::count(QStringLiteral("SELECT Score FROM ScoreLog WHERE ScoreIndex = ?"), {id}), 91);
        EXPECT_EQ(storedStats(id), c) << id;
    }
}
