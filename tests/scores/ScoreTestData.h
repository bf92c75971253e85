#pragma once

#include "app/MDIForm1.h"
#include "app/Refresh.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "support/MainWindowFixture.h"
#include "support/Rounds.h"
#include "support/TestSupport.h"
#include "ui/Windows.h"

#include "common/Clock.h"
#include "scores/GridModel.h"
#include "scores/ScoreLogModel.h"

#include <QApplication>
#include <QDate>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTest>
#include <QVariant>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include <memory>

namespace ScoreTestData {

using Round = TestSupport::SavedRound;

inline qint64 addRound(const Round& r)
{
    return TestSupport::AddRound(TestSupport::cn(), r);
}

struct RecordRow {
    QString last = QStringLiteral("Palmer");
    QString first = QStringLiteral("Ann");
    QString course = QStringLiteral("Pine Hollow");
    QDate date = QDate(2024, 5, 1);
    qint64 scoreIndex = 0;
    int score = 88;
    double rating = 71.2;
    int slope = 130;
    double differential = 14.4;
    QString used = QStringLiteral("Y");
    QString details;
};

inline void addRecordRow(const RecordRow& r)
{
    basDatabase::Execute(
        *basLogGlobals::gcnDatabase,
        QStringLiteral(
            "INSERT INTO ScoringRecord (LastName, FirstName, CourseName, Date, ScoreIndex, CombinedIndex, "
            "Score, Rating, Slope, Differential, Used, Details) VALUES (?, ?, ?, ?, ?, NULL, ?, ?, ?, ?, ?, ?)"),
        {r.last, r.first, r.course, basDatabase::DateText(r.date), r.scoreIndex, r.score, r.rating, r.slope,
         r.differential, r.used, r.details});
}

inline void addCourse(const QString& course, const QString& tees)
{
    basDatabase::Execute(
        *basLogGlobals::gcnDatabase,
        QStringLiteral("INSERT INTO CourseLog (CourseName, Tees, OverallRating, OverallSlope, TotalPar) "
                       "VALUES (?, ?, 71.2, 130, 72)"),
        {course, tees});
}

// The room a heading's text has beside the sort arrow, and the width of its text.
inline std::pair<int, int> headingRoom(const QTableView* grid, int column)
{
    const QHeaderView* heads = grid->horizontalHeader();
    QStyleOptionHeader opt;
    opt.initFrom(heads);
    opt.state |= QStyle::State_Horizontal;
    opt.orientation = Qt::Horizontal;
    opt.sortIndicator = QStyleOptionHeader::SortUp;
    opt.rect = QRect(0, 0, grid->columnWidth(column), heads->height());
    QRect label = heads->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, heads);
    const QRect arrow = heads->style()->subElementRect(QStyle::SE_HeaderArrow, &opt, heads);
    label.setRight(std::min(label.right(), arrow.left() - 1));
    const QString caption = grid->model()->headerData(column, Qt::Horizontal).toString();
    return {label.width(), QFontMetrics(heads->font()).size(0, caption).width()};
}

// A grid column as it must be: its heading (as shown, on two lines where it
// breaks) and whether it is shown; a shown column shows its heading whole,
// beside the place of the sort arrow.
struct ExpectedColumn {
    const char* heading;
    bool shown;
};

inline void expectColumns(const QTableView* grid, const GridModel* model, std::initializer_list<ExpectedColumn> columns)
{
    ASSERT_EQ(model->columnCount(), static_cast<int>(columns.size()));
    int i = 0;
    for (const ExpectedColumn& c : columns) {
        EXPECT_EQ(model->headerData(i, Qt::Horizontal).toString(), QString::fromLatin1(c.heading)) << i;
        EXPECT_EQ(grid->isColumnHidden(i), !c.shown) << i;
        if (c.shown) {
            const auto [room, text] = headingRoom(grid, i);
            EXPECT_GE(room, text) << i;
        }
        ++i;
    }
}

// A click on a column heading.
inline void clickHeading(const QTableView* grid, int column)
{
    QHeaderView* h = grid->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(column) + 5, h->height() / 2));
}

// A database and the score log's model, loaded as the score log loads its
// rows for the current golfer.
class ScoreLogModelTest : public TestSupport::DbTest {
protected:
    void GetScoreLogData(ScoreLogQuery::Filter filter, const ScoreLogQuery::Sort& sort)
    {
        m_log.setFilter(filter);
        m_log.load(basLogGlobals::db(), basLogGlobals::gstrLastName, basLogGlobals::gstrFirstName, sort,
                   Clock::today());
    }

    ScoreLogModel m_log;
};

// A database, a shown main window and the golfer Ann Palmer as the current golfer.
class MainWindowTest : public TestSupport::MainWindowFixture {
protected:
    void beforeMainWindow() override
    {
        addGolfer(QStringLiteral("Palmer"), QStringLiteral("Ann"));
        basLogGlobals::gstrLastName = QStringLiteral("Palmer");
        basLogGlobals::gstrFirstName = QStringLiteral("Ann");
    }
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        main = m_main.get();
        main->resize(1200, 800);
        main->show();
    }
    QAction* item(const char* name) const { return menuItem(QString::fromLatin1(name)); }
    bool checked(const char* name) const { return item(name)->isChecked(); }
    // Stores the golfer's index (kNoIndex: none) and shows it.
    static void setIndex(double index)
    {
        basDatabase::Execute(*basLogGlobals::gcnDatabase,
                             QStringLiteral("UPDATE HandicapLog SET Handicap = ? WHERE LastName = ? AND FirstName = ?"),
                             {index, basLogGlobals::gstrLastName, basLogGlobals::gstrFirstName});
        basLogGlobals::ReloadGolfer();
        Refresh::ShowHandicap();
    }

    MDIForm1* main = nullptr;
};

} // namespace ScoreTestData
