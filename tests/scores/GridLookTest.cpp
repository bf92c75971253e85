// How the score log and scoring record grids look on a small and a large
// screen: every column in sight and every cell whole, and sort arrows that
// point up for an ascending order.
#include "ScoreTestData.h"
#include "app/Views.h"
#include "common/Format.h"
#include "scores/GridModel.h"
#include "scores/ui/frmScoreLog.h"
#include "scores/ui/frmScoringRecord.h"
#include "ui/Commands.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace ScoreTestData;

namespace {

const QString kLongCourse = QStringLiteral("The Country Club at Pine Hollow Ridge");
const QString kLongTees = QStringLiteral("Championship Black");

// The main window filling a screen of that size, the view maximised in it.
const QSize kSmallScreen(1024, 600);
const QSize kLargeScreen(1920, 1080);

void expectAllColumnsInSight(const QTableView* grid, const char* where);
void expectWholeTexts(const QTableView* grid, const GridModel* model, const char* where);

class GridLook : public MainWindowTest {
public: // the tests hand the opening functions on
    void addRounds()
    {
        Round r;
        r.course = kLongCourse;
        r.tees = kLongTees;
        r.holes = QStringLiteral("9-holes (front)");
        r.date = QDate(2024, 12, 28);
        r.adjusted = 112;
        r.rating = 135.5;
        r.slope = 155;
        r.differential = -12.3;
        addRound(r);
        Round other;
        other.differential = 40.4;
        addRound(other);
        // Direction controls are drawn as marks of their own: they take room.
        Round marked;
        marked.course = kLongCourse + QStringLiteral("\u202e\u202e");
        marked.tees = QStringLiteral("\u202e\u202e") + kLongTees;
        addRound(marked);
    }
    void addRecord()
    {
        RecordRow row;
        row.course = QStringLiteral("Combined");
        row.date = QDate(2025, 12, 31);
        row.details = QStringLiteral("Combined 9-hole rounds from 12/28/2025 and 12/31/2025");
        addRecordRow(row);
        addRecordRow(RecordRow{});
    }
    void resizeMain(const QSize& size)
    {
        main->resize(size);
        QApplication::processEvents();
    }
    frmScoreLog* openLog()
    {
        Views::ShowScoreLog();
        QApplication::processEvents();
        return qobject_cast<frmScoreLog*>(Windows::find(QStringLiteral("frmScoreLog")));
    }
    frmScoringRecord* openRecord()
    {
        Commands::run(QStringLiteral("mnuViewScoringRecord"));
        QApplication::processEvents();
        return qobject_cast<frmScoringRecord*>(Windows::find(QStringLiteral("frmScoringRecord")));
    }
    // Opens the view on each screen and checks its grid there: every column in
    // sight, every text whole, and what `more` checks besides.
    template <class View>
    void expectAtEachScreen(View* (GridLook::*open)(),
                            const std::function<void(const QTableView*, const std::string&)>& more = {})
    {
        // At 1024 x 600 the main window opens at 92% of the screen; filling
        // it, as a golfer may make it, is the other small case.
        for (const QSize& size : {kSmallScreen, kSmallScreen * 0.92, kLargeScreen}) {
            resizeMain(size);
            View* view = (this->*open)();
            ASSERT_NE(view, nullptr);
            const std::string where = std::to_string(size.width()) + "x" + std::to_string(size.height());
            expectAllColumnsInSight(view->grid(), where.c_str());
            expectWholeTexts(view->grid(), view->model(), where.c_str());
            if (more)
                more(view->grid(), where);
        }
    }
};

// Every shown column lies within the grid's viewport (no sideways scrolling).
void expectAllColumnsInSight(const QTableView* grid, const char* where)
{
    int right = 0;
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        if (!grid->isColumnHidden(c))
            right = std::max(right, grid->columnViewportPosition(c) + grid->columnWidth(c));
    }
    EXPECT_LE(right, grid->viewport()->width()) << where;
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << where;
}

// Every cell's text and every heading of the shown columns is drawn whole.
void expectWholeTexts(const QTableView* grid, const GridModel* model, const char* where)
{
    const QFontMetrics fm(grid->font());
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    for (int c = 0; c < model->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        const auto [room, heading] = headingRoom(grid, c);
        EXPECT_GE(room, heading) << where << ": heading of column " << c;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QString text = Format::shown(model->displayText(r, c));
            EXPECT_GE(grid->columnWidth(c), fm.horizontalAdvance(text) + margin)
                << where << ": " << text.toStdString() << " in column " << c;
        }
    }
}

// Which way the sort arrow of a heading points: +1 up, -1 down, 0 no arrow
// (told by whether the dark triangle widens towards its foot or its top).
int arrowDirection(QHeaderView* heads, int column)
{
    const QImage image = heads->grab().toImage();
    QStyleOptionHeader opt;
    opt.initFrom(heads);
    opt.state |= QStyle::State_Horizontal;
    opt.rect = QRect(heads->sectionViewportPosition(column), 0, heads->sectionSize(column), heads->height());
    opt.sortIndicator = QStyleOptionHeader::SortUp;
    // Within the arrow's place, off the section's borders.
    const QRect arrow =
        heads->style()->subElementRect(QStyle::SE_HeaderArrow, &opt, heads) & opt.rect.adjusted(2, 2, -2, -2);
    const int ground = qGray(image.pixel(opt.rect.left() + 2, opt.rect.center().y()));
    QList<int> widths;
    for (int y = arrow.top(); y <= arrow.bottom(); ++y) {
        int dark = 0;
        for (int x = arrow.left(); x <= arrow.right(); ++x)
            dark += ground - qGray(image.pixel(x, y)) > 60 ? 1 : 0;
        if (dark > 0)
            widths << dark;
    }
    if (widths.size() < 2 || widths.front() == widths.back())
        return 0;
    return widths.back() > widths.front() ? 1 : -1;
}

} // namespace

TEST_F(GridLook, EveryScoreLogColumnIsInSightAndWholeOnASmallAndALargeScreen)
{
    addRounds();
    expectAtEachScreen(&GridLook::openLog, [](const QTableView* grid, const std::string& where) {
        // The figures keep to what they need: the course name has the room.
        EXPECT_GT(grid->columnWidth(2), grid->columnWidth(3)) << where;
        EXPECT_GT(grid->columnWidth(3), grid->columnWidth(6)) << where;
    });
}

TEST_F(GridLook, ACourseNameTooLongForTheWindowIsCutAndTheFiguresStayWhole)
{
    Round r;
    r.course = QString(QStringLiteral("Very Long Course Name ")).repeated(8);
    addRound(r);
    resizeMain(kSmallScreen);
    frmScoreLog* log = openLog();
    ASSERT_NE(log, nullptr);
    QTableView* grid = log->grid();
    expectAllColumnsInSight(grid, "small screen");
    const QFontMetrics fm(grid->font());
    EXPECT_LT(grid->columnWidth(2), fm.horizontalAdvance(r.course.toString()));
    for (int c : {4, 6, 7, 8, 9, 11})
        EXPECT_GE(grid->columnWidth(c), fm.horizontalAdvance(log->model()->displayText(0, c))) << c;

    // A wider window gives the name its room back.
    resizeMain(kLargeScreen * 1.5);
    EXPECT_GE(grid->columnWidth(2), fm.horizontalAdvance(r.course.toString()));
}

TEST_F(GridLook, EveryScoringRecordColumnIsInSightAndWholeOnASmallAndALargeScreen)
{
    addRecord();
    expectAtEachScreen(&GridLook::openRecord);
}

TEST_F(GridLook, AnAscendingOrderShowsAnArrowPointingUp)
{
    addRounds();
    addRecord();
    resizeMain(kSmallScreen);
    frmScoreLog* log = openLog();
    ASSERT_NE(log, nullptr);
    QHeaderView* heads = log->grid()->horizontalHeader();
    EXPECT_EQ(arrowDirection(heads, 4), -1) << "newest first at the start";
    clickHeading(log->grid(), 4);
    EXPECT_EQ(arrowDirection(heads, 4), 1) << "dates ascending";
    EXPECT_EQ(arrowDirection(heads, 3), 0);
    clickHeading(log->grid(), 3);
    EXPECT_EQ(arrowDirection(heads, 3), 1) << "tees ascending";
    EXPECT_EQ(arrowDirection(heads, 4), 0);
    clickHeading(log->grid(), 3);
    EXPECT_EQ(arrowDirection(heads, 3), -1) << "tees descending";

    frmScoringRecord* view = openRecord();
    ASSERT_NE(view, nullptr);
    heads = view->grid()->horizontalHeader();
    EXPECT_EQ(arrowDirection(heads, 3), -1) << "newest first at the start";
    clickHeading(view->grid(), 8);
    EXPECT_EQ(arrowDirection(heads, 8), 1) << "differentials ascending";
    clickHeading(view->grid(), 8);
    EXPECT_EQ(arrowDirection(heads, 8), -1) << "differentials descending";
}

// The headings' need is measured once and kept while the columns are resized:
// at every size, sort order and font the header stands as high as a fresh
// measure of its headings asks (a narrow window wraps no heading).
TEST_F(GridLook, TheHeadingsKeepTheHeightAFreshMeasureGives)
{
    addRounds();
    resizeMain(kLargeScreen);
    frmScoreLog* log = openLog();
    ASSERT_NE(log, nullptr);
    QTableView* grid = log->grid();
    QHeaderView* heads = grid->horizontalHeader();
    // A fresh measure: a header of the same model, font and order, never resized.
    const auto fresh = [grid, heads] {
        QHeaderView measure(Qt::Horizontal);
        measure.setFont(heads->font());
        measure.setModel(grid->model());
        measure.setSortIndicatorShown(true);
        measure.setSortIndicator(heads->sortIndicatorSection(), heads->sortIndicatorOrder());
        for (int c = 0; c < heads->count(); ++c)
            measure.setSectionHidden(c, heads->isSectionHidden(c));
        return measure.sizeHint();
    };
    const auto check = [&](const char* where) {
        QApplication::processEvents();
        EXPECT_EQ(heads->sizeHint(), fresh()) << where;
        EXPECT_EQ(heads->height(), std::max(heads->minimumHeight(), fresh().height())) << where;
    };
    check("large screen");
    for (const QSize& size : {kSmallScreen, QSize(640, 480), kLargeScreen * 1.5})
        resizeMain(size), check("resized");
    clickHeading(grid, 3);
    check("sorted by tees");
    QFont big = heads->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    heads->setFont(big);
    check("larger font");
}
