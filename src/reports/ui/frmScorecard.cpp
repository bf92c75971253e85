/*
 * Paints a course scorecard page from the content set on it: a header with course, tees and three
 * ratings, a 24-column grid of a heading row and eleven rows, then date, scorer and attest lines
 * and a footer. Only the distance, par, handicap and fairway rows and the distance and par sums
 * carry values; the Golfer field, the other rows and the Hcp and Net columns stay blank for
 * writing on. print sends paint to CardPainter::printPage with kDesign as the design size.
 */
#include "reports/ui/frmScorecard.h"

#include "common/Format.h"
#include "reports/ui/CardPainterUi.h"

#include <QPainter>

using CardPainter::Grid;

namespace {

// Columns: the row captions, holes 1-9, Out, holes 10-18, In, Tot, Hcp, Net.
constexpr double kCaption = 1290;
constexpr double kHole = 420;
constexpr double kSum = 530;
constexpr double kLeft = 190;
// 11880 - 380 = 11500, exactly 1290 + 18*420 + 5*530, so the grid fills the width between margins.
constexpr double kWidth = 11880 - 2 * kLeft;

const char* const kRows[] = {"Distance", "Par",        "Handicap", "Score",      "Putts",     "Fairway",
                             "Penalty",  "Lost Balls", "Bunkers",  "Sand Saves", "Att. Saves"};
// Grid rows of those captions; row 0 is the heading, so kRows[0], Distance, is row 1.
constexpr int kDistance = 1, kPar = 2, kHandicap = 3, kFairway = 6;

QVector<double> columns()
{
    // Column 10 is Out, column 20 is In, and columns 21 to 23 are Tot, Hcp and Net.
    QVector<double> w{kCaption};
    for (int i = 0; i < 9; ++i)
        w << kHole;
    w << kSum;
    for (int i = 0; i < 9; ++i)
        w << kHole;
    w << kSum << kSum << kSum << kSum;
    return w;
}

// The grid column of a hole (1-18).
int holeColumn(int hole)
{
    // Column 10 holds Out, so back-nine holes shift by one: hole 9 is column 9, hole 10 is column
    // 11.
    return hole <= 9 ? hole : hole + 1;
}

} // namespace

void frmScorecard::paint(QPainter& p) const
{
    const ScorecardLayout::Content& c = m_content;
    const QFont caption = CardPainter::font(10, true);
    const QFont value = CardPainter::font(10);
    const QFont small = CardPainter::font(8);
    const QFont smallBold = CardPainter::font(8, true);

    // Header: course and golfer, tees, the three ratings.
    double y = 200;
    CardPainter::field(p, {kLeft, y}, 1050, 6200, QStringLiteral("Course:"), c.course, caption, value);
    CardPainter::field(p, {kLeft + 7700, y}, 1050, kWidth - 8750, QStringLiteral("Golfer:"), {}, caption, value);
    y += 380;
    CardPainter::field(p, {kLeft, y}, 1050, 3000, QStringLiteral("Tees:"), c.tees, caption, value);
    y += 420;
    const std::pair<const char*, const QString*> ratings[] = {{"Front Rating/Slope:", &c.frontRating},
                                                              {"Back Rating/Slope:", &c.backRating},
                                                              {"Overall Rating/Slope:", &c.overallRating}};
    double x = kLeft;
    // Each rating takes a third of the width: its caption in 2200 units, its value after that.
    for (const auto& [label, rating] : ratings) {
        CardPainter::text(p, QRectF(x, y, 2200, 300), QString::fromLatin1(label), Qt::AlignLeft, smallBold);
        CardPainter::text(p, QRectF(x + 2200, y, 1400, 300), *rating, Qt::AlignLeft, small);
        x += kWidth / 3;
    }
    y += 460;

    // The grid: a heading row, then the eleven rows.
    const Grid grid({kLeft, y}, columns(), 12, 330);
    // The heading row and the sum columns are shaded, as on a printed card.
    const QColor shade(232, 232, 232);
    // Column 23, Net, is the last of the 24 columns.
    p.fillRect(grid.cell(0, 0).united(grid.cell(0, 23)), shade);
    for (int col : {10, 20, 21, 22, 23})
        p.fillRect(grid.cell(0, col).united(grid.cell(11, col)), shade);
    grid.draw(p);
    grid.value(p, 0, 0, QStringLiteral("Hole"), smallBold, Qt::AlignLeft);
    const char* const sums[] = {"Out", "In", "Tot", "Hcp", "Net"};
    for (int hole = 1; hole <= 18; ++hole)
        grid.value(p, 0, holeColumn(hole), QString::number(hole), smallBold, Qt::AlignCenter);
    const int sumColumns[] = {10, 20, 21, 22, 23};
    for (int i = 0; i < 5; ++i)
        grid.value(p, 0, sumColumns[i], QString::fromLatin1(sums[i]), smallBold, Qt::AlignCenter);
    for (int r = 0; r < 11; ++r)
        grid.value(p, r + 1, 0, QString::fromLatin1(kRows[r]), smallBold, Qt::AlignLeft);

    for (int hole = 1; hole <= 18; ++hole) {
        // The content arrays are indexed by hole - 1, from 0 to 17.
        const auto k = static_cast<size_t>(hole - 1);
        const int col = holeColumn(hole);
        grid.value(p, kDistance, col, c.distance[k], small, Qt::AlignCenter);
        grid.value(p, kPar, col, c.par[k], small, Qt::AlignCenter);
        grid.value(p, kHandicap, col, c.handicap[k], small, Qt::AlignCenter);
        grid.value(p, kFairway, col, c.fairway[k], small, Qt::AlignCenter);
    }
    // Only distance and par have sums, in Out, In and Tot; the Hcp and Net columns stay empty.
    grid.value(p, kDistance, 10, c.outDistance, smallBold, Qt::AlignCenter);
    grid.value(p, kDistance, 20, c.inDistance, smallBold, Qt::AlignCenter);
    grid.value(p, kDistance, 21, c.totalDistance, smallBold, Qt::AlignCenter);
    grid.value(p, kPar, 10, c.outPar, smallBold, Qt::AlignCenter);
    grid.value(p, kPar, 20, c.inPar, smallBold, Qt::AlignCenter);
    grid.value(p, kPar, 21, c.totalPar, smallBold, Qt::AlignCenter);

    // Date, scorer and attest lines, then the footer.
    y = grid.bounds().bottom() + 380;
    CardPainter::field(p, {kLeft, y}, 700, 2600, QStringLiteral("Date:"), {}, caption, value);
    CardPainter::field(p, {kLeft + 3800, y}, 950, 2700, QStringLiteral("Scorer:"), {}, caption, value);
    CardPainter::field(p, {kLeft + 7800, y}, 950, kWidth - 8750, QStringLiteral("Attest:"), {}, caption, value);
    CardPainter::text(p, QRectF(kLeft, kDesign.height() - 420, kWidth, 300), Format::footerLine(), Qt::AlignCenter,
                      small);
}

void frmScorecard::print() const
{
    CardPainter::printPage(kDesign, [this](QPainter& p) { paint(p); });
}
