/*
 * Holds the Ultimate Scorecard's texts in a map keyed by the view's label names and paints them as
 * one page in design units. setHeader and setCard fill the map, and paint reads every value back
 * through text, so a label never set prints empty. paint lays out the title, five header fields,
 * two nine-hole grids, the round count and the footer. print hands paint to CardPainter::printPage
 * with kDesign as the page's design size.
 */
#include "reports/ui/frmPrintUltimate.h"

#include "common/Format.h"
#include "reports/ui/CardPainterUi.h"

#include <QPainter>

using CardPainter::Grid;

namespace {

constexpr double kCaption = 1500;
constexpr double kHole = 700;
constexpr double kSum = 900;
// 1500 + 9*700 + 2*900 = 9600. The width counts two sum columns, so both nines start at kLeft even
// though the front nine has one.
constexpr double kGridWidth = kCaption + 9 * kHole + 2 * kSum;
// (11880 - 9600) / 2 = 1140, centring the widest grid on the design width.
constexpr double kLeft = (11880 - kGridWidth) / 2;
constexpr double kRow = 380;

QString label(const char* name, int index)
{
    // For example label("lblPar", 3) gives "lblPar3".
    return QString::fromLatin1(name) + QString::number(index);
}

QString withBlank(const QString& s)
{
    // "72" becomes "72 "; an empty text stays empty.
    return s.isEmpty() ? s : s + QLatin1Char(' ');
}

} // namespace

void frmPrintUltimate::setHeader(const Header& h)
{
    m_labels[QStringLiteral("lblCourse")] = h.course;
    m_labels[QStringLiteral("lblTees")] = h.tees;
    m_labels[QStringLiteral("lblGolfer")] = h.golfer;
    m_labels[QStringLiteral("lblHandicap")] = h.handicap;
    // The date is formatted once, when the header is set.
    m_labels[QStringLiteral("lblDate")] = Format::shortDate(h.date);
}

void frmPrintUltimate::setCard(const UltimateScore::Card& card)
{
    // Zero-based labels; paint reads them as nine * 9 + c, so indices 0 to 17.
    for (int i = 0; i < UltimateScore::kHoles; ++i) {
        const auto k = static_cast<size_t>(i);
        m_labels[label("lblPar", i)] = card.par[k];
        m_labels[label("lblHdcp", i)] = card.hdcp[k];
        m_labels[label("lblScore", i)] = card.score[k];
    }
    m_labels[QStringLiteral("lblParOut")] = withBlank(card.parOut);
    m_labels[QStringLiteral("lblParIn")] = withBlank(card.parIn);
    m_labels[QStringLiteral("lblTotalPar")] = withBlank(card.totalPar);
    m_labels[QStringLiteral("lblOut")] = withBlank(card.out);
    m_labels[QStringLiteral("lblIn")] = withBlank(card.in);
    m_labels[QStringLiteral("lblTotal")] = withBlank(card.total);
    // The round count is stored without a blank and printed centred below the grids.
    m_labels[QStringLiteral("lblNumRounds")] = card.rounds;
}

void frmPrintUltimate::paint(QPainter& p) const
{
    const QFont title = CardPainter::font(16, true);
    const QFont caption = CardPainter::font(10, true);
    const QFont value = CardPainter::font(10);
    const QFont figure = CardPainter::font(10);
    const QFont heading = CardPainter::font(9, true);

    CardPainter::text(p, QRectF(0, 200, kDesign.width(), 480), QStringLiteral("Ultimate Scorecard"), Qt::AlignCenter,
                      title);
    // 1140 + 4800 + 300 = 6240, just past the grid's middle.
    const double right = kLeft + kGridWidth / 2 + 300;
    CardPainter::field(p, {kLeft, 900}, 1000, 4000, QStringLiteral("Golfer:"), text(QStringLiteral("lblGolfer")),
                       caption, value);
    CardPainter::field(p, {right, 900}, 2450, 2100, QStringLiteral("Date:"), text(QStringLiteral("lblDate")), caption,
                       value);
    CardPainter::field(p, {kLeft, 1250}, 1000, 4000, QStringLiteral("Course:"), text(QStringLiteral("lblCourse")),
                       caption, value);
    CardPainter::field(p, {right, 1250}, 2450, 2100, QStringLiteral("Current Handicap:"),
                       text(QStringLiteral("lblHandicap")), caption, value);
    CardPainter::field(p, {kLeft, 1600}, 1000, 4000, QStringLiteral("Tees:"), text(QStringLiteral("lblTees")), caption,
                       value);

    // Each nine: the hole numbers over the Par, Handicap and Score rows, the
    // Out or In column and, beside the back nine, the Total.
    double y = 2150;
    for (int nine = 0; nine < 2; ++nine) {
        const bool front = nine == 0;
        CardPainter::text(p, QRectF(kLeft, y, 3000, 320),
                          front ? QStringLiteral("Front Nine") : QStringLiteral("Back Nine"), Qt::AlignLeft, caption);
        y += 340;
        // The front nine has 11 columns and the back nine 12, adding Total.
        QVector<double> columns{kCaption};
        for (int i = 0; i < 9; ++i)
            columns << kHole;
        columns << kSum;
        if (!front)
            columns << kSum;
        // One heading row over the Par, Handicap and Score rows, each 380 units tall.
        const Grid grid({kLeft, y}, columns, 4, kRow);
        // The heading row is shaded before the grid lines are drawn, so the lines stay on top.
        p.fillRect(grid.cell(0, 0).united(grid.cell(0, static_cast<int>(columns.size()) - 1)), QColor(232, 232, 232));
        grid.draw(p);
        grid.value(p, 0, 0, QStringLiteral("Hole"), heading, Qt::AlignLeft);
        const char* rows[] = {"Par", "Handicap", "Score"};
        for (int r = 0; r < 3; ++r)
            grid.value(p, r + 1, 0, QString::fromLatin1(rows[r]), heading, Qt::AlignLeft);
        for (int c = 0; c < 9; ++c) {
            const int index = nine * 9 + c;
            grid.value(p, 0, c + 1, QString::number(index + 1), heading, Qt::AlignCenter);
            grid.value(p, 1, c + 1, text(label("lblPar", index)), figure);
            grid.value(p, 2, c + 1, text(label("lblHdcp", index)), figure);
            grid.value(p, 3, c + 1, text(label("lblScore", index)), figure);
        }
        grid.value(p, 0, 10, front ? QStringLiteral("Out") : QStringLiteral("In"), heading, Qt::AlignCenter);
        // The Handicap row has no sum; only Par and Score fill the sum columns.
        grid.value(p, 1, 10, text(front ? QStringLiteral("lblParOut") : QStringLiteral("lblParIn")), figure);
        grid.value(p, 3, 10, text(front ? QStringLiteral("lblOut") : QStringLiteral("lblIn")), figure);
        if (!front) {
            grid.value(p, 0, 11, QStringLiteral("Total"), heading, Qt::AlignCenter);
            grid.value(p, 1, 11, text(QStringLiteral("lblTotalPar")), figure);
            grid.value(p, 3, 11, text(QStringLiteral("lblTotal")), figure);
        }
        // The next nine, or the round count, starts 350 units below this grid.
        y = grid.bounds().bottom() + 350;
    }
    CardPainter::text(p, QRectF(kLeft, y, kGridWidth, 340), text(QStringLiteral("lblNumRounds")), Qt::AlignCenter,
                      caption);
    // The footer sits 450 units above the bottom of the design, wherever the grids end.
    CardPainter::text(p, QRectF(kLeft, kDesign.height() - 450, kGridWidth, 300), Format::footerLine(), Qt::AlignCenter,
                      CardPainter::font(8));
}

void frmPrintUltimate::print() const
{
    CardPainter::printPage(kDesign, [this](QPainter& p) { paint(p); });
}
