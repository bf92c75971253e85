/*
 * Builds the printed score details of one round and paints them as one page. DisplayScore writes
 * the header texts, reads the round through ScoreDetailsQuery, has RoundStats compute its figures
 * and passes them to fill. fill stores every printed value as text keyed by the view's label
 * names, plus two per-hole arrays for the fairway boxes. paint then lays out the title, header,
 * both nines, the statistics and the footer in design units, reading the texts back by name, so a
 * label never filled prints empty. PrintDetails runs these steps inside Guard::run and turns a
 * printer job that fails to begin or end into a PrintError.
 */
#include "reports/ui/frmPrintScoreDetails.h"

#include "ui/Guard.h"

#include "common/Format.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "reports/ui/LayoutCanvasUi.h"
#include "ui/BusyCursor.h"
#include "ui/Printing.h"
#include "ui/PrintoutUi.h"
#include "ui/TextPrinter.h"

#include <QPainter>
#include <QPrinter>

using RoundStats::kHoles;

namespace {

// The layout, in its own units (about a hundredth of an inch on Letter paper).
constexpr double kWidth = 760;
// The footer rule and its text are placed from this height (kHeight - 44 and kHeight - 38), so
// changing it moves them with it.
constexpr double kHeight = 1000;
constexpr double kMargin = 20;

// Widths of a nine's table columns. The back nine has two sum columns, so it spans 86 + 9*52 +
// 2*64 = 682 units, and paintNine centres both nines on that width.
constexpr double kCaptionColumn = 86;
constexpr double kHoleColumn = 52;
constexpr double kSumColumn = 64;
// A nine's table is one heading row and three value rows: 26 + 3*30 = 116 units.
constexpr double kHeadRow = 26;
constexpr double kRow = 30;

// Pairs a label name, the key into the text map, with the caption printed for it.
struct Caption {
    const char* name;
    const char* caption;
};

// paintStatistics reads entries 0 to 4 by index, so this table must keep exactly five entries.
const Caption kRecorded[] = {
    {"lblPenalties", "Penalties"},  {"lblLostBalls", "Lost Balls"},           {"lblTotalBunkers", "Total Bunkers"},
    {"lblSandSaves", "Sand Saves"}, {"lblAttemptedSaves", "Attempted Saves"},
};

// A framed group of captioned boxes; its painted height is 30 plus 30 per line.
struct Block {
    const char* title;
    std::initializer_list<Caption> lines;
};

// Four lines give a height of 30 + 4*30 = 150, so this block spans 634 to 784.
const Block kPutting{"Putting",
                     {{"lblOnePutts", "1 Putts"},
                      {"lblTwoPutts", "2 Putts"},
                      {"lblThreePlusPutts", "3+ Putts"},
                      {"lblChipIns", "Chip In's"}}};
// Painted under Putting in the first column at 784 + 12 = 796; two lines make it 90 tall, ending
// at 886.
const Block kRegulation{"Regulation", {{"lblGreens", "Greens in Reg."}, {"lblFairways", "Fairways in Reg."}}};
const Block kAverages{"Scoring Averages",
                      {{"lblAvgPar3", "Avg. Par 3's"}, {"lblAvgPar4", "Avg. Par 4's"}, {"lblAvgPar5", "Avg. Par 5's"}}};
// Seven lines make this the tallest block: 30 + 7*30 = 240, spanning 634 to 874 in the third
// column.
const Block kToPar{"Score to Par",
                   {{"lblEagles", "Eagles"},
                    {"lblBirdies", "Birdies"},
                    {"lblPars", "Pars"},
                    {"lblBogeys", "Bogeys"},
                    {"lblDoubleBogeys", "Double Bogeys"},
                    {"lblTripleBogeys", "Triple Bogeys"},
                    {"lblOthers", "Others"}}};

// A sum, a count or an average ends with one blank that keeps it off the
// box's right edge; a percentage and a hole's own value do not.
QString withBlank(const QString& text)
{
    // For example "36" becomes "36 ", while an empty text stays empty so an unfilled box prints
    // blank.
    return text.isEmpty() ? text : text + QLatin1Char(' ');
}

} // namespace

frmPrintScoreDetails::frmPrintScoreDetails()
{
    // The designed layout: every fairway box shown and empty.
    m_fairwayShown.fill(true);
    // No fairway is checked until fill reads holes; a round without holes leaves every box empty.
    m_fairwayChecked.fill(false);
    // The footer is kept in the text map like any value, so paint reads it back by name.
    setText(QStringLiteral("lblFooter"), Format::footerLine());
}

QSizeF frmPrintScoreDetails::designSize()
{
    // Fixed design units; LayoutCanvas scales them to whatever area paint is given.
    return QSizeF(kWidth, kHeight);
}

void frmPrintScoreDetails::DisplayScore(const RoundKey& key)
{
    using namespace basLogGlobals;
    // The golfer's name comes from the program-wide globals rather than from key, so it names the
    // current golfer.
    setText(QStringLiteral("lblGolfer"), gstrFirstName + QLatin1Char(' ') + gstrLastName);
    setText(QStringLiteral("lblCourse"), key.courseName);
    setText(QStringLiteral("lblDate"), Format::shortDate(key.date));
    setText(QStringLiteral("lblTees"), key.tees);
    // May throw a database error; the four header texts above are already set by then.
    const ScoreDetailsQuery::RoundData data = ScoreDetailsQuery::ReadRound(basLogGlobals::database(), key);
    fill(RoundStats::Compute(data.round, data.holes, data.course));
}

void frmPrintScoreDetails::fill(const RoundStats::Figures& f)
{
    // Copied for every hole whether or not the round or its holes were found.
    for (size_t i = 0; i < kHoles; ++i)
        m_fairwayShown[i] = f.hole[i].fairwayShown;
    // The round texts and the hole texts are guarded separately; holes can still print when the
    // round itself was not found.
    if (f.roundFound) {
        setText(QStringLiteral("lblType"), f.type);
        // Gross score without a blank; replaced by the hole total below whenever the round has
        // holes.
        setText(QStringLiteral("lblTotal"), f.grossScore);
        setText(QStringLiteral("lblAdjustedScore"), withBlank(f.adjustedScore));
        for (const RoundStats::Value& v : RoundStats::RecordedTexts(f))
            setText(QString::fromLatin1(v.name), withBlank(v.text));
    }
    if (!f.hasHoles)
        return;
    for (size_t i = 0; i < kHoles; ++i) {
        // Labels are zero-based (lblScore0 to lblScore17), matching the first + i index used in
        // paintNine.
        setText(QStringLiteral("lblScore%1").arg(i), f.hole[i].score);
        setText(QStringLiteral("lblPutts%1").arg(i), f.hole[i].putts);
        // Checked marks are set only here, so a round without holes keeps the constructor's
        // all-false state.
        m_fairwayChecked[i] = f.hole[i].fairwayHit;
    }
    // The sums always print, a nine without rows as 0.
    setText(QStringLiteral("lblOut"), withBlank(QString::number(f.out)));
    setText(QStringLiteral("lblIn"), withBlank(QString::number(f.in)));
    // Overwrites the gross score written above with the sum of both nines.
    setText(QStringLiteral("lblTotal"), withBlank(QString::number(f.total())));
    setText(QStringLiteral("lblOutPutts"), withBlank(QString::number(f.outPutts)));
    setText(QStringLiteral("lblInPutts"), withBlank(QString::number(f.inPutts)));
    setText(QStringLiteral("lblTotalPutts"), withBlank(QString::number(f.totalPutts())));
    for (const RoundStats::Value& v : RoundStats::StatisticTexts(f)) {
        const QString name = QString::fromLatin1(v.name);
        // Greens and fairways in regulation are percentages and print without the trailing blank.
        const bool percentage = name == QLatin1String("lblGreens") || name == QLatin1String("lblFairways");
        setText(name, percentage ? v.text : withBlank(v.text));
    }
}

void frmPrintScoreDetails::paint(QPainter& painter, const QRectF& area) const
{
    // Maps the 760 by 1000 design onto area; every coordinate below is in design units.
    LayoutCanvas c(painter, area, designSize());
    c.text(QRectF(0, 18, kWidth, 40), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Score Details"), 26, true);
    // A 2-unit rule under the title, spanning the margins.
    c.line(QPointF(kMargin, 66), QPointF(kWidth - kMargin, 66), 2);
    paintHeader(c);
    paintNine(c, true);
    paintNine(c, false);
    paintStatistics(c);
    // The footer rule, 44 units above the bottom of the design.
    c.line(QPointF(kMargin, kHeight - 44), QPointF(kWidth - kMargin, kHeight - 44), 1);
    c.text(QRectF(0, kHeight - 38, kWidth, 24), Qt::AlignHCenter | Qt::AlignVCenter, text("lblFooter"), 11);
}

// The golfer, date and course on the left; tees, type and the adjusted score on the right.
void frmPrintScoreDetails::paintHeader(LayoutCanvas& c) const
{
    // Each entry places a caption; its value is painted 80 units to the right of it.
    const struct {
        double x;
        double y;
        const char* caption;
        const char* name;
    } header[] = {
        {kMargin, 80, "Golfer:", "lblGolfer"},  {kMargin, 108, "Date:", "lblDate"},
        {kMargin, 136, "Course:", "lblCourse"}, {440, 80, "Tees:", "lblTees"},
        {440, 108, "Type:", "lblType"},
    };
    for (const auto& h : header) {
        c.text(QRectF(h.x, h.y, 80, 24), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(h.caption), 13);
        const double valueX = h.x + 80;
        // Left-column values end at 430 and right-column values at the right margin; for example
        // Golfer gets 430 - 100 = 330 units and Tees gets 740 - 520 = 220.
        const double width = (h.x < 400 ? 430 : kWidth - kMargin) - valueX;
        c.text(QRectF(valueX, h.y, width, 24), Qt::AlignLeft | Qt::AlignVCenter, text(h.name), 13, true);
    }
    c.text(QRectF(440, 136, 130, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Adjusted Score:"), 13);
    // The adjusted score is boxed rather than written as plain text, between x 580 and 644.
    c.box(QRectF(580, 134, 64, 28), text("lblAdjustedScore"), 13, true);
}

// A nine, ruled like a scorecard.
void frmPrintScoreDetails::paintNine(LayoutCanvas& c, bool front) const
{
    // The front frame spans 180 to 336 and the back 352 to 508, leaving room above the statistics
    // frame at 528.
    const double top = front ? 180 : 352;
    const int first = front ? 0 : 9;
    // The front nine has Out only; the back nine has In and Total.
    const int sums = front ? 1 : 2;
    // Both nines start at the same left edge, so their columns line up.
    const double left = (kWidth - (kCaptionColumn + 9 * kHoleColumn + 2 * kSumColumn)) / 2;
    c.frame(QRectF(kMargin, top, kWidth - 2 * kMargin, 156),
            front ? QStringLiteral("Front Nine") : QStringLiteral("Back Nine"));
    // Leaves 22 units at the frame's top for its title.
    const double y0 = top + 22;
    LayoutCanvas::Table t;
    t.left = left;
    t.top = y0;
    t.columns.push_back(kCaptionColumn);
    for (int i = 0; i < 9; ++i)
        t.columns.push_back(kHoleColumn);
    for (int i = 0; i < sums; ++i)
        t.columns.push_back(kSumColumn);
    t.rows = {kHeadRow, kRow, kRow, kRow};
    c.table(t);

    // The empty first head keeps heads[col] aligned with the caption column; the front gives 11
    // heads and the back 12.
    QStringList heads{QString()};
    for (int i = 0; i < 9; ++i)
        heads << QString::number(first + i + 1);
    heads << (front ? QStringLiteral("Out") : QStringLiteral("In"));
    if (!front)
        heads << QStringLiteral("Total");
    for (int col = 0; col < heads.size(); ++col)
        c.text(t.cell(0, col), Qt::AlignCenter, heads[col], 12, true);
    const QString rowCaptions[] = {QStringLiteral("Score"), QStringLiteral("Putts"), QStringLiteral("Fairways")};
    for (int r = 0; r < 3; ++r)
        c.text(t.cell(r + 1, 0).adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, rowCaptions[r], 12, true);
    for (int i = 0; i < 9; ++i) {
        const int k = first + i;
        // Values are right-aligned 8 units in from the cell edge; the sums below use 6.
        c.text(t.cell(1, i + 1).adjusted(0, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter,
               text(QStringLiteral("lblScore%1").arg(k)), 13);
        c.text(t.cell(2, i + 1).adjusted(0, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter,
               text(QStringLiteral("lblPutts%1").arg(k)), 13);
        // A hole whose fairway is not shown gets no box at all, not an empty one.
        if (fairwayShown(k))
            c.checkBox(t.cell(3, i + 1), fairwayChecked(k));
    }
    // The second entry, Total, is read only on the back nine, where sums is 2.
    const char* scoreSums[] = {front ? "lblOut" : "lblIn", "lblTotal"};
    const char* puttSums[] = {front ? "lblOutPutts" : "lblInPutts", "lblTotalPutts"};
    // Sum columns follow the caption column and nine holes, so they are columns 10 and 11.
    for (int s = 0; s < sums; ++s) {
        c.text(t.cell(1, 10 + s).adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter, text(scoreSums[s]), 13,
               true);
        c.text(t.cell(2, 10 + s).adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter, text(puttSums[s]), 13, true);
    }
}

void frmPrintScoreDetails::paintStatistics(LayoutCanvas& c) const
{
    // The statistics recorded with the round, each caption over its box.
    c.frame(QRectF(kMargin, 528, kWidth - 2 * kMargin, 84), QStringLiteral("Round Statistics"));
    // (760 - 40 - 20) / 5 = 140 units per recorded statistic.
    const double slot = (kWidth - 2 * kMargin - 20) / 5;
    for (int i = 0; i < 5; ++i) {
        const double x = kMargin + 10 + i * slot;
        c.text(QRectF(x, 548, slot, 22), Qt::AlignCenter, QString::fromLatin1(kRecorded[i].caption), 12);
        // A 64-wide box centred in its slot: x + 70 - 32.
        c.box(QRectF(x + slot / 2 - 32, 572, 64, 28), text(kRecorded[i].name), 13, false);
    }

    // The statistics of the holes played.
    const auto block = [&](const Block& b, double x, double y, double width) {
        const double height = 30 + 30 * static_cast<double>(b.lines.size());
        c.frame(QRectF(x, y, width, height), QString::fromLatin1(b.title));
        // The first line sits 22 units below the frame top; each following line is 30 lower.
        double lineY = y + 22;
        for (const Caption& line : b.lines) {
            c.text(QRectF(x + 12, lineY, width - 100, 26), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(line.caption), 12);
            // Boxes are 72 wide, ending 12 units in from the frame's right edge.
            c.box(QRectF(x + width - 84, lineY, 72, 26), text(line.name), 12, false);
            lineY += 30;
        }
        // Returns the block's bottom, so a caller can stack another block under it.
        return y + height;
    };
    // (720 - 30) / 3 = 230 units per column, with 15 between columns.
    const double columnWidth = (kWidth - 2 * kMargin - 2 * 15) / 3;
    const double statsTop = 634;
    const double afterPutting = block(kPutting, kMargin, statsTop, columnWidth);
    block(kRegulation, kMargin, afterPutting + 12, columnWidth);
    block(kAverages, kMargin + columnWidth + 15, statsTop, columnWidth);
    // Score to Par ends at 874 and Regulation at 886, both above the footer rule at 956.
    block(kToPar, kMargin + 2 * (columnWidth + 15), statsTop, columnWidth);
}

bool frmPrintScoreDetails::PrintDetails(const RoundKey& key)
{
    // Held for the whole call, including the printing.
    BusyCursor busy;
    // Reading the round and starting or ending the job can throw; all of it runs inside
    // Guard::run, whose result is returned.
    return Guard::run([&key] {
        frmPrintScoreDetails layout;
        layout.DisplayScore(key);
        QPrinter* printer = Printing::printer();
        Printing::Job job(printer);
        if (!job.begin())
            throw PrintError(QStringLiteral("Printer error"));
        // Paints across the printer's full width and height; paint scales the design into that
        // area.
        layout.paint(job.painter(), QRectF(0, 0, printer->width(), printer->height()));
        if (!job.end())
            throw PrintError(QStringLiteral("Printer error"));
    });
}
