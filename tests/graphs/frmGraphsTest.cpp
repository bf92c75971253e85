/*
 * Tests the graphs view as it runs inside the main window. They cover opening it from the menu or
 * the toolbar, choosing charts in the combo box, drawing again on activation only after a change,
 * the no-data message, and printing the print layout to PDF. The fixture extends MainWindowTest,
 * seeds three rounds, and adds helpers that find the view and its named children, make a choice as
 * a user would, and render the print layout onto an in-memory page. Checks on the printed chart
 * render first, because the layout draws its chart only when it is rendered.
 */
#include "graphs/ui/frmGraphs.h"

#include "../scores/PrintTestSupport.h"
#include "../scores/ScoreTestData.h"
#include "GraphTestData.h"
#include "app/Views.h"
#include "graphs/ui/frmPrintGraph.h"
#include "support/ShownBox.h"
#include "ui/Commands.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace GraphTestData;

namespace {

class frmGraphsTest : public ScoreTestData::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Two detailed rounds with penalties, and a third without details.
        addRound(round(QDate(2024, 4, 2), 92).withPenalties(3).withHoles(holes(1, 18, 5, 2, 4, 1, 0)));
        addRound(round(QDate(2024, 5, 9), 84).withPenalties(1).withHoles(holes(1, 18, 5, 1, 5, 0, 1)));
        // Later tests rely on these three dates giving three points in the scoring trend, and on
        // this round being the only one left once the detailed rounds are deleted.
        addRound(round(QDate(2024, 6, 1), 88).withPenalties(2));
    }
    frmGraphs* openView()
    {
        // Opens the view through the same menu command a user runs; view() then finds it by object
        // name.
        main->runMenuCommand(QStringLiteral("mnuViewGraphs"));
        return view();
    }
    // qobject_cast yields null when nothing named frmGraphs is found, so callers can assert on the
    // result.
    static frmGraphs* view() { return qobject_cast<frmGraphs*>(Windows::find(QStringLiteral("frmGraphs"))); }
    template <class T>
    static T* child(QWidget* w, const char* name)
    {
        // findChild searches the whole widget tree by object name and gives null when no child
        // matches.
        return w->findChild<T*>(QString::fromLatin1(name));
    }
    static void choose(frmGraphs* v, const char* caption)
    {
        auto* list = child<QComboBox>(v, "cboGraphs");
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
        // view's handler as a user's pick would; a caption not in the list gives index -1.
        list->setCurrentIndex(list->findText(QString::fromLatin1(caption)));
        emit list->activated(list->currentIndex());
    }
    // Assumes crtStats exists and holds a chart; either missing would dereference null.
    static QString title(QWidget* w) { return child<QChartView>(w, "crtStats")->chart()->title(); }
    // The print layout drawn as it prints, onto a page in memory.
    static void printOnPage(frmPrintGraph* layout)
    {
        // The page's pixels are never read: only the side effect of rendering matters here, the
        // layout building its chart.
        QImage page(1200, 900, QImage::Format_ARGB32);
        QPainter painter(&page);
        layout->render(painter, QRectF(page.rect()));
    }
    // The title of the chart the print layout prints.
    static QString printedTitle(frmPrintGraph* layout)
    {
        // Rendering comes first so the layout's chart exists before its title is read.
        printOnPage(layout);
        return title(layout);
    }
};

TEST_F(frmGraphsTest, OpensOnThePenaltyTrendAndSetsTheMenus)
{
    frmGraphs* v = openView();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(checked("mnuViewGraphs"));
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmScoreLog")));
    auto* list = child<QComboBox>(v, "cboGraphs");
    // Seventeen charts in all, so the last one checked is at index 16.
    ASSERT_EQ(list->count(), 17);
    EXPECT_EQ(list->currentText(), QStringLiteral("18 Hole Penalty Trend"));
    EXPECT_EQ(list->itemText(16), QStringLiteral("Scoring Breakdown by Hole"));
    EXPECT_EQ(child<QLabel>(v, "lblDesc")->text(),
              QStringLiteral("Charts total number of penalties over time (last 36 rounds) for each 18-hole round."));
    EXPECT_EQ(title(v), QStringLiteral("Penalties per 18-hole Round Trend"));
    // The print layout shows the same description as the view, prefixed with "Description: ".
    EXPECT_EQ(child<QLabel>(v->printLayout(), "lblDesc")->text(),
              QStringLiteral("Description: Charts total number of penalties over time (last 36 rounds) for each "
                             "18-hole round."));
    EXPECT_EQ(printedTitle(v->printLayout()), QStringLiteral("Penalties per 18-hole Round Trend"));
    EXPECT_TRUE(item("mnuPrintGraph")->isEnabled());
    EXPECT_FALSE(item("mnuPrintStatistics")->isEnabled());
    EXPECT_TRUE(item("mnuViewGraphs")->isEnabled());
    EXPECT_TRUE(main->toolButton(QStringLiteral("Graphs"))->isEnabled());
}

TEST_F(frmGraphsTest, TheToolbarButtonSwitchesViewsAndAgainDoesNothingAndReopeningStartsAfresh)
{
    Views::ShowScoreLogView();
    ASSERT_TRUE(Windows::isOpen(QStringLiteral("frmScoreLog")));
    main->Toolbar1_ButtonClick(QStringLiteral("Graphs"));
    frmGraphs* v = view();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmScoreLog")));
    EXPECT_EQ(Views::CheckedView(), QStringLiteral("mnuViewGraphs"));
    choose(v, "Putting Breakdown");
    // Counted after a choice, so the second toolbar click can be shown to neither activate the
    // view again nor reset the choice.
    const int activations = v->activations();
    main->Toolbar1_ButtonClick(QStringLiteral("Graphs"));
    EXPECT_EQ(view(), v);
    EXPECT_EQ(v->activations(), activations);
    EXPECT_EQ(child<QComboBox>(v, "cboGraphs")->currentText(), QStringLiteral("Putting Breakdown"));

    Windows::close(v);
    // Runs the deferred deletion, so the view opened next is a new window that starts on the
    // default chart, not the closed one.
    TestSupport::flushDeletes();
    Views::ShowScoreLogView();
    v = openView();
    EXPECT_EQ(child<QComboBox>(v, "cboGraphs")->currentText(), QStringLiteral("18 Hole Penalty Trend"));
}

// An entry window over the view restores the view behind it while it is up;
// the chart is laid out again at the view's full size once it is back. On a
// real display the windows are placed, shown and laid out as the server's
// events arrive, so each step waits for what it checks (up to a deadline),
// not for a fixed time.
TEST_F(frmGraphsTest, BackFromAnEntryWindowTheChartFillsTheViewAgain)
{
    constexpr int kDeadline = 10000; // milliseconds
    ScoreTestData::addCourse(QStringLiteral("Pine Hollow"), QStringLiteral("Blue"));
    basLogGlobals::gintCourseCount = 1;
    // Waits until the main window is on screen, so the view and its chart get real sizes.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    frmGraphs* v = openView();
    auto* chartView = child<QChartView>(v, "crtStats");
    QChart* chart = chartView->chart();
    // The chart counts as laid out when its size equals the chart view's and its plot area has a
    // width.
    const auto laidOutAtViewSize = [chart, chartView] {
        return chart->size() == QSizeF(chartView->size()) && chart->plotArea().width() > 0;
    };
    ASSERT_TRUE(QTest::qWaitFor(laidOutAtViewSize, kDeadline));
    // Kept so the plot area can be compared after the entry window closes.
    const QRectF plot = chart->plotArea();

    main->runMenuCommand(QStringLiteral("mnuNewScore"));
    const auto inFront = [](const char* name) {
        // Returns one predicate per window name, which qWaitFor polls until that window is the
        // active child.
        return [name] { return Windows::activeChildName() == QLatin1String(name); };
    };
    ASSERT_TRUE(QTest::qWaitFor(inFront("frmScore"), kDeadline)) << Windows::activeChildName().toStdString();
    QTest::mouseClick(Windows::find(QStringLiteral("frmScore"))->findChild<QPushButton*>(QStringLiteral("cmdCancel")),
                      Qt::LeftButton);
    // Lets the cancelled entry window be deleted before waiting for the view to come back in
    // front.
    TestSupport::flushDeletes();

    ASSERT_TRUE(QTest::qWaitFor(inFront("frmGraphs"), kDeadline)) << Windows::activeChildName().toStdString();
    // The second check repeats the comparison without waiting, so a timeout reports the actual
    // rectangle.
    EXPECT_TRUE(QTest::qWaitFor([&] { return laidOutAtViewSize() && chart->plotArea() == plot; }, kDeadline));
    EXPECT_EQ(chart->plotArea(), plot);
}

TEST_F(frmGraphsTest, NoDataShowsTheMessageOnTheViewAndTheLayoutUntilAChartHasData)
{
    frmGraphs* v = openView();
    choose(v, "Front 9 Scoring Breakdown"); // no 9-hole round and ... the 18-hole rounds have details: data
    EXPECT_FALSE(child<QLabel>(v, "lblMessage")->isVisibleTo(v));
    // With Details cleared on every row, no breakdown chart has data left.
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("UPDATE ScoreLog SET Details = 0"));
    choose(v, "Putting Breakdown");
    EXPECT_TRUE(child<QLabel>(v, "lblMessage")->isVisibleTo(v));
    EXPECT_FALSE(child<QChartView>(v, "crtStats")->isVisibleTo(v));
    // The print layout shows the same message and keeps the description of the chart chosen.
    EXPECT_TRUE(child<QLabel>(v->printLayout(), "lblMessage")->isVisibleTo(v->printLayout()));
    EXPECT_EQ(child<QLabel>(v->printLayout(), "lblDesc")->text(),
              QStringLiteral("Description: Charts the percentage of putts by type (see legend) for each hole played."));
    // The scoring trend does not use details, so it has data again and the message goes away.
    choose(v, "18 Hole Scoring Trend");
    EXPECT_FALSE(child<QLabel>(v, "lblMessage")->isVisibleTo(v));
    EXPECT_TRUE(child<QChartView>(v, "crtStats")->isVisibleTo(v));
    EXPECT_FALSE(child<QLabel>(v->printLayout(), "lblMessage")->isVisibleTo(v->printLayout()));
    EXPECT_EQ(printedTitle(v->printLayout()), QStringLiteral("18 Hole Scoring Trend"));
}

// Chosen again or activated while nothing changed, the view keeps the chart it
// shows (it would draw the very same one); after a change it draws afresh.
TEST_F(frmGraphsTest, TheSameChartOfUnchangedRowsIsNotDrawnAgain)
{
    frmGraphs* v = openView();
    choose(v, "18 Hole Scoring Trend");
    QChart* shown = child<QChartView>(v, "crtStats")->chart();
    // A redraw would replace this title, so the mark shows whether the chart was drawn again.
    shown->setTitle(QStringLiteral("marked"));
    choose(v, "18 Hole Scoring Trend");
    v->activate();
    EXPECT_EQ(child<QChartView>(v, "crtStats")->chart()->title(), QStringLiteral("marked"));

    // A new round changes the rows, so the next activation must draw the chart again.
    addRound(round(QDate(2024, 7, 1), 80));
    v->activate();
    EXPECT_EQ(child<QChartView>(v, "crtStats")->chart()->title(), QStringLiteral("18 Hole Scoring Trend"));
    shown->setTitle(QStringLiteral("marked"));
    choose(v, "Putting Breakdown");
    // Switching to another chart and back draws afresh even though no row changed.
    choose(v, "18 Hole Scoring Trend");
    EXPECT_EQ(child<QChartView>(v, "crtStats")->chart()->title(), QStringLiteral("18 Hole Scoring Trend"));
}

// The print layout's chart is drawn when it prints, from the chart chosen
// last, not at every choice of the view.
TEST_F(frmGraphsTest, ThePrintLayoutDrawsItsChartOnlyWhenItIsPrinted)
{
    frmGraphs* v = openView();
    choose(v, "Putting Breakdown");
    choose(v, "18 Hole Scoring Trend");
    const auto* undrawn = child<QChartView>(v->printLayout(), "crtStats");
    // Undrawn means any of these: no chart view yet, no chart, or a chart with no series.
    EXPECT_TRUE(undrawn == nullptr || !undrawn->chart() || undrawn->chart()->series().isEmpty());

    printOnPage(v->printLayout());
    auto* layoutChart = child<QChartView>(v->printLayout(), "crtStats");
    ASSERT_NE(layoutChart, nullptr);
    ASSERT_NE(layoutChart->chart(), nullptr);
    EXPECT_EQ(layoutChart->chart()->title(), QStringLiteral("18 Hole Scoring Trend"));
    // The scoring trend is drawn as one series.
    EXPECT_EQ(layoutChart->chart()->series().size(), 1);
}

TEST_F(frmGraphsTest, AChartThatCannotBeReadShowsTheErrorReportAndKeepsItsDescription)
{
    frmGraphs* v = openView();
    // Without the ScoreDetails table, reading the putting breakdown fails.
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DROP TABLE ScoreDetails"));
    // The box's answer is set before the choice that shows it.
    TestSupport::Boxes::answer(MsgBox::Answer::OK);
    choose(v, "Putting Breakdown");
    ASSERT_TRUE(
        TestSupport::ShowedOneBox({.text = QStringLiteral("Error "), .icon = MsgBox::Icon::Critical, .prefix = true}));
    EXPECT_EQ(child<QLabel>(v, "lblDesc")->text(),
              QStringLiteral("Charts the percentage of putts by type (see legend) for each hole played."));
}

TEST_F(frmGraphsTest, ActivationDrawsTheChosenChartAgainFromTheData)
{
    frmGraphs* v = openView();
    choose(v, "18 Hole Scoring Trend");
    auto points = [v] {
        // value(0) yields null when the chart has no series, so points() returns -1 instead of
        // crashing.
        auto* series = qobject_cast<QLineSeries*>(child<QChartView>(v, "crtStats")->chart()->series().value(0));
        return series ? series->count() : -1;
    };
    // One point for each of the three seeded rounds.
    EXPECT_EQ(points(), 3);
    addRound(round(QDate(2024, 7, 1), 80));
    v->activate();
    EXPECT_EQ(child<QComboBox>(v, "cboGraphs")->currentText(), QStringLiteral("18 Hole Scoring Trend"));
    EXPECT_EQ(points(), 4);
    // Hidden around a dialog and shown again: drawn again as well.
    addRound(round(QDate(2024, 7, 2), 81));
    Views::HideCurrentView();
    Views::ShowCurrentView();
    // Lets the queued show events run before the points are counted.
    QApplication::processEvents();
    EXPECT_EQ(points(), 5);
}

TEST_F(frmGraphsTest, PrintsTheLayoutAsTextAndVectorsOnLetterAndA4)
{
    frmGraphs* v = openView();
    choose(v, "Par 4 Scoring Breakdown");
    for (const auto size : {QPageSize::Letter, QPageSize::A4}) {
        // The enum value goes into the file name, so each page size is written to its own PDF.
        const QString pdf = PrintTestSupport::printToPdf(m_dir, QStringLiteral("graph%1.pdf").arg(int(size)));
        Printing::printer()->setPageSize(QPageSize(size));
        main->runMenuCommand(QStringLiteral("mnuPrintGraph"));
        // A print that works shows no message box.
        EXPECT_TRUE(TestSupport::Boxes::shown().isEmpty());
        const QString text = PrintTestSupport::pdfText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("Par 4 Scoring Breakdown"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Description: Charts the percentage of scores by type")));
        EXPECT_TRUE(text.contains(QStringLiteral("Bogeys")));
        // The text extractor folds the footer's double blanks.
        EXPECT_TRUE(text.contains(QStringLiteral("Quorvale for Golf")));
        EXPECT_TRUE(text.contains(QStringLiteral("Copyright (c)")));
        // The whole layout fits on one page at both sizes.
        EXPECT_EQ(PrintTestSupport::pdfPages(text).size(), 1);
        // Drawn, not a picture of the window: no image in the file, and it stays small.
        QProcess images;
        images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        ASSERT_TRUE(images.waitForFinished(30000));
        // pdfimages -list prints two header lines and one line per image, so at most two lines
        // means the PDF holds no image.
        EXPECT_LE(QString::fromUtf8(images.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')).size(), 2);
        EXPECT_LT(QFileInfo(pdf).size(), 200 * 1024);
    }
}

// A high handicapper's scoring trend (scores 70 to 106, 18 divisions of two)
// prints its y axis in numbers, none cut to "...".
TEST_F(frmGraphsTest, AWideTrendPrintsTheNumbersOfItsScale)
{
    // Scores 70, 74, … 106 on July 1 to 10, so the axis must span 70 to 106.
    for (int i = 0; i < 10; ++i)
        addRound(round(QDate(2024, 7, 1 + i), 70 + 4 * i));
    frmGraphs* v = openView();
    choose(v, "18 Hole Scoring Trend");
    const QString pdf = PrintTestSupport::printToPdf(m_dir, QStringLiteral("wide.pdf"));
    main->runMenuCommand(QStringLiteral("mnuPrintGraph"));
    const QString text = PrintTestSupport::pdfText(pdf);
    EXPECT_FALSE(text.contains(QLatin1String("..."))) << text.toStdString();
    QStringList numbers;
    // Matches lines holding only a number, the way the extracted axis labels appear.
    static const QRegularExpression number(QStringLiteral("^\\s*(\\d+)\\s*$"));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const auto m = number.match(line);
        if (m.hasMatch())
            numbers << m.captured(1);
    }
    // The lowest line and others at one stride from it: every second or
    // third line at the layout's size, the highest among them.
    EXPECT_GE(numbers.size(), 6) << text.toStdString();
    EXPECT_TRUE(numbers.contains(QStringLiteral("70"))) << text.toStdString();
    EXPECT_TRUE(numbers.contains(QStringLiteral("106"))) << text.toStdString();
}

TEST_F(frmGraphsTest, AfterAChartWithoutDataThePrintoutShowsTheMessageNotTheChartBefore)
{
    frmGraphs* v = openView();
    choose(v, "18 Hole Scoring Trend");
    // Left: one 18-hole round without details, which no back-nine breakdown counts.
    basDatabase::Execute(*basLogGlobals::gcnDatabase, QStringLiteral("DELETE FROM ScoreLog WHERE Details <> 0"));
    choose(v, "Back 9 Scoring Breakdown");
    const QString pdf = PrintTestSupport::printToPdf(m_dir, QStringLiteral("nodata.pdf"));
    main->runMenuCommand(QStringLiteral("mnuPrintGraph"));
    const QString text = PrintTestSupport::pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("(No Data to Display)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Description: Charts the percentage of scores in the ranges")));
    // Neither the breakdown's title nor its range labels are printed; only the message and the
    // description appear.
    EXPECT_FALSE(text.contains(QStringLiteral("Back 9 Scoring Breakdown")));
    EXPECT_FALSE(text.contains(QStringLiteral("Scores under 40")));
}

TEST_F(frmGraphsTest, PrintWithoutAPrinterShowsOnlyTheMessage)
{
    openView();
    Printing::reset();
    // If a default printer still exists after the reset, the no-printer path cannot be reached, so
    // the test is skipped.
    if (Printing::printer())
        GTEST_SKIP() << "this machine has a default printer";
    // The answer is set in advance for the one box the print command is expected to show.
    TestSupport::Boxes::answer(MsgBox::Answer::OK);
    main->runMenuCommand(QStringLiteral("mnuPrintGraph"));
    ASSERT_TRUE(TestSupport::ShowedOneBox(PrintTestSupport::kNoPrinterBox));
}

} // namespace
