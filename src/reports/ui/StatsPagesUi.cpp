/*
 * Builds the statistics tabs from fixed tables. Each page function describes one tab as a caption
 * prefix and two lists of rows, and pages() fixes their order. Build() gives each page a container
 * and a grid, which addColumn() fills column by column. Every row makes a caption label and,
 * unless it is a heading, one or two fixed-size value labels. These are gathered page by page,
 * left column then right, into the list Build() returns. Captions are named from the page's prefix
 * and the row's index; value labels take the row's names, which also select their tooltips.
 */
#include "reports/ui/StatsPagesUi.h"

#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QTabWidget>

#include <map>
#include <tuple>

namespace StatsPages {

namespace {

// A word-wrapped caption. Qt measures a wrapped label's height for each width
// the layouts ask about by laying its text out again, for every page of the
// tab control, on every opening; the captions never change, so each measure is
// kept, for all views, by what decides it (text, font, resolution, margins,
// width).
class CaptionLabel : public QLabel {
public:
    // Word wrap is what makes the layouts ask for a height at each width.
    CaptionLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { setWordWrap(true); }

    int heightForWidth(int width) const override
    {
        // Only the height is kept for this query; the zero width of the stored size is never read.
        return measured(width, [&] { return QSize(0, QLabel::heightForWidth(width)); }).height();
    }
    QSize sizeHint() const override
    {
        return measured(kSizeHint, [this] { return QLabel::sizeHint(); });
    }
    QSize minimumSizeHint() const override
    {
        return measured(kMinimumSizeHint, [this] { return QLabel::minimumSizeHint(); });
    }

private:
    // These negative markers stand in the width slot of the key for the two size hints, where no
    // real width falls.
    static constexpr int kSizeHint = -1;
    static constexpr int kMinimumSizeHint = -2;
    // Once the map holds this many entries, it is emptied before the next one is added.
    static constexpr std::size_t kMostKept = 8192;
    using Key = std::tuple<QString, QString, int, int, int, int, int, int, int>;

    template <typename Measure>
    QSize measured(int width, Measure measure) const
    {
        // Static, so measures are shared by every caption label. Each of the three callers passes
        // its own lambda type, so each gets its own instantiation and its own map.
        static std::map<Key, QSize> known;
        const QMargins m = contentsMargins();
        // Two captions with the same text, font, resolution and margins share an entry. An
        // indented caption, with its wider left margin, gets its own.
        const Key key{text(),  font().key(), logicalDpiX(), logicalDpiY(), m.left(),
                      m.top(), m.right(),    m.bottom(),    width};
        const auto found = known.find(key);
        if (found != known.end())
            return found->second;
        // Qt lays the text out only on a miss.
        const QSize size = measure();
        // A width the user drags through is asked about once: what was kept
        // goes before it grows past what the captions at a few sizes need.
        if (known.size() >= kMostKept)
            known.clear();
        // After a clear, the map holds only this new entry.
        known.emplace(key, size);
        return size;
    }
};

// One statistic of a page: the caption it names, the caption's text, and the value labels beside
// it.
struct Row {
    int caption; // index in the page's caption array
    const char* text;
    const char* value; // null for a heading
    // Object name of a label in the third grid column beside the value, or null for none.
    const char* second = nullptr;
    // An indented row's caption gets a left margin of three average character widths.
    bool indented = false;
    const char* array = nullptr; // another caption array than the page's
};

// One tab: its title, the container's object name, the caption prefix, and the rows of its two
// columns.
struct Page {
    const char* tab;
    const char* container;
    const char* captions;
    QList<Row> left;
    QList<Row> right;
};

// What a statistic means, shown over its value and its caption.
const QHash<QString, QString>& toolTips()
{
    // Keyed by a value label's object name and built on the first call; a value with no entry gets
    // no tooltip.
    static const QHash<QString, QString> tips{
        {QStringLiteral("lblFairwaysInRegPercentage"),
         QStringLiteral("The number of times the ball landed in the fairway off the tee (excluding par 3's).")},
        {QStringLiteral("lblGreensInRegPercentage"),
         QStringLiteral("The number of times the ball reached the putting surface in two or more strokes under par.")},
        {QStringLiteral("lblTotalBunkers"), QStringLiteral("The number of times the ball landed in a bunker.")},
        {QStringLiteral("lblAttemptedSandSavePercentage"),
         QStringLiteral(
             "Green-side bunker shots made while it was still possible to score par or better on the hole.")},
        {QStringLiteral("lblSandSavePercentage"),
         QStringLiteral("The percentage of time par or better was achieved after playing from a green-side bunker.")},
        {QStringLiteral("lblAvgPuttsGR"), QStringLiteral("Putting average when the green was reached in regulation.")},
        {QStringLiteral("lblBounceBack"),
         QStringLiteral("The number of times you were over par on one hole and under par on the next.")},
        {QStringLiteral("lblBirdieConversion"),
         QStringLiteral("The percent of time you scored a birdie after reaching the green in regulation.")},
        {QStringLiteral("lblScrambling"),
         QStringLiteral("The percent of time you missed the green in regulation but still scored par or better.")},
        {QStringLiteral("lblParBreakers"), QStringLiteral("The percent of time you scored under par on a hole.")},
        {QStringLiteral("lblPar3Performance"),
         QStringLiteral("The total number of strokes under or over par for all par 3's played to date.")},
    };
    return tips;
}

Page accuracyPage()
{
    // Rows are listed in display order, which the caption index need not follow: here index 1 is
    // the seventh row of the left column and index 0 the eighth.
    return {"Accuracy",
            "picAccuracy",
            "lblAccuracyLabel",
            {
                {2, "Total Penalties", "lblTotalPenalties"},
                {3, "Average Penalties (18-hole round)", "lblAvgPenalties18"},
                {4, "Average Penalties (9-hole round)", "lblAvgPenalties9"},
                {5, "Total Lost Balls", "lblTotalLostBalls"},
                {9, "Average Lost Balls (18-hole round)", "lblAvgLostBalls18"},
                {10, "Average Lost Balls (9-hole round)", "lblAvgLostBalls9"},
                {1, "Greens in Regulation", "lblGreensInRegPercentage"},
                {0, "Fairways in Regulation (Driving Accuracy)", "lblFairwaysInRegPercentage"},
            },
            {
                {6, "Total Bunker Shots", "lblTotalBunkers"},
                {11, "Average Bunkers (18-hole round)", "lblAverageBunkers18"},
                {12, "Average Bunkers (9-hole round)", "lblAverageBunkers9"},
                {7, "Percentage of Attempted Sand Saves", "lblAttemptedSandSavePercentage"},
                {8, "Sand Save Percentage", "lblSandSavePercentage"},
                {13, "Best Greens in Regulation Percentage (single round)", "lblBestGRPercentage", "lblBestGRDate"},
                {14, "Best Fairways in Regulation Percentage (single round)", "lblBestFairwaysPercentage",
                 "lblBestFairwaysDate"},
            }};
}

Page puttingPage()
{
    // Every row of this page names one value label and no second.
    return {"Putting",
            "picPutting",
            "lblPuttingLabel",
            {
                {0, "Average Putts (Front 9)", "lblAvgFront9Putts"},
                {1, "Average Putts (Back 9)", "lblAvgBack9Putts"},
                {2, "Average Putts (18 Holes)", "lblAvg18HolePutts"},
                {3, "Average Putts per Hole", "lblAvgPuttsPerHole"},
                {4, "Average Putts (Greens in Reg.)", "lblAvgPuttsGR"},
                {5, "Putting Average Par 3's", "lblPar3Putts"},
                {6, "Putting Average Par 4's", "lblPar4Putts"},
                {7, "Putting Average Par 5's", "lblPar5Putts"},
            },
            {
                {8, "Low Putts Front 9", "lblLowPuttsFront"},
                {9, "Low Putts Back 9", "lblLowPuttsBack"},
                {10, "Low Putts 18 Holes", "lblLowPutts18"},
                {11, "Chip-ins", "lblChipInsPercentage"},
                {12, "1 Putts", "lblOnePuttsPercentage"},
                {13, "2 Putts", "lblTwoPuttsPercentage"},
                {14, "3 Putts or More", "lblThreePuttsPercentage"},
                {15, "Most consecutive holes played without 3 or more putts", "lblConsecutivePutts"},
            }};
}

Page scoringPage()
{
    // Each right-hand row has a second label in the third grid column; no left-hand row does.
    return {"Scoring",
            "picScoring",
            "lblScoringLabel",
            {
                {0, "18 Hole Rounds Played", "lbl18HoleRoundsPlayed"},
                {1, "9 Hole Rounds Played", "lbl9HoleRoundsPlayed"},
                {2, "Best 18 Hole Score", "lblBest18HoleScore"},
                {3, "Worst 18 Hole Score", "lblWorst18HoleScore"},
                {4, "Best Front 9 Score", "lblBestFrontScore"},
                {5, "Worst Front 9 Score", "lblWorstFrontScore"},
                {6, "Best Back 9 Score", "lblBestBackScore"},
                {7, "Worst Back 9 Score", "lblWorstBackScore"},
                {8, "Average Score (Front 9)", "lblStrokeAvgFront"},
                {9, "Average Score (Back 9)", "lblStrokeAvgBack"},
                {10, "Average Score (18 Holes)", "lblStrokeAvg18"},
            },
            {
                {11, "Total Scores Under 40 (Front 9)", "lblBroke40Front", "lblBroke40FrontPercentage"},
                {12, "Total Scores Under 40 (Back 9)", "lblBroke40Back", "lblBroke40BackPercentage"},
                {13, "Total Scores Under 100", "lblBroke100", "lblBroke100Percentage"},
                {14, "Total Scores Under 90", "lblBroke90", "lblBroke90Percentage"},
                {15, "Total Scores Under 80", "lblBroke80", "lblBroke80Percentage"},
                {16, "Total Scores Under 70", "lblBroke70", "lblBroke70Percentage"},
            }};
}

Page holeByHolePage()
{
    // A null value makes a bold heading row, and the indented rows under it each carry a second
    // label. Two right-hand rows take their captions' names from the lblHolebyHole array instead
    // of the page's.
    return {"Hole-by-Hole",
            "picHolebyHole",
            "lblHolebyHoleLabel",
            {
                {0, "Most sub-par holes", nullptr},
                {12, "Single 9-hole round", "lblSubParHoles9", "lblMostSubPars9Date", true},
                {13, "Single 18-hole round", "lblSubParHoles18", "lblMostSubPars18Date", true},
                {1, "Most pars", nullptr},
                {14, "Single 9-hole round", "lblMostPars9", "lblMostPars9Date", true},
                {15, "Single 18-hole round", "lblMostPars18", "lblMostPars18Date", true},
                {2, "Most above-par holes", nullptr},
                {16, "Single 9-hole round", "lblAboveParHoles9", "lblMostAbovePars9Date", true},
                {17, "Single 18-hole round", "lblAboveParHoles18", "lblMostAbovePars18Date", true},
                {3, "Most consecutive holes without a double bogey or greater", "lblConsecutiveStrokes"},
            },
            {
                {4, "Stroke Average Par 3's", "lblPar3StrokeAvg"},
                {5, "Stroke Average Par 4's", "lblPar4StrokeAvg"},
                {6, "Stroke Average Par 5's", "lblPar5StrokeAvg"},
                {7, "Bounce Back", "lblBounceBack"},
                {11, "Par 3 Performance", "lblPar3Performance", nullptr, false, "lblHolebyHole"},
                {9, "Scrambling", "lblScrambling"},
                {10, "Par Breakers", "lblParBreakers", nullptr, false, "lblHolebyHole"},
                {8, "Birdie Conversion", "lblBirdieConversion"},
            }};
}

Page overallTotalsPage()
{
    // This page's prefix has no lbl in front, so its captions are named MiscTotalsLabel0 to
    // MiscTotalsLabel21.
    return {"Overall Totals",
            "picMiscTotals",
            "MiscTotalsLabel",
            {
                {0, "Total Eagles", "lblTotalEagles", "lblEaglePercentage"},
                {1, "Total Birdies", "lblTotalBirdies", "lblBirdiePercentage"},
                {2, "Total Pars", "lblTotalPars", "lblParPercentage"},
                {3, "Total Bogeys", "lblTotalBogeys", "lblBogeyPercentage"},
                {4, "Total Double Bogeys", "lblTotalDoubleBogeys", "lblDoubleBogeyPercentage"},
                {5, "Total Triple Bogeys", "lblTotalTripleBogeys", "lblTripleBogeyPercentage"},
                {6, "Total Others", "lblTotalOthers", "lblOtherPercentage"},
                {7, "Avg. Birdies (18-hole round)", "lblAvgBirdies18"},
                {8, "Avg. Birdies (9-hole round)", "lblAvgBirdies9"},
                {9, "Avg. Pars (18-hole round)", "lblAvgPars18"},
                {10, "Avg. Pars (9-hole round)", "lblAvgPars9"},
                {11, "Avg. Bogeys (18-hole round)", "lblAvgBogeys18"},
                {12, "Avg. Bogeys (9-hole round)", "lblAvgBogeys9"},
            },
            {
                {13, "Birdies on Par 3's", "lblPar3BirdiePercentage"},
                {14, "Birdies on Par 4's", "lblPar4BirdiePercentage"},
                {15, "Birdies on Par 5's", "lblPar5BirdiePercentage"},
                {16, "Pars on Par 3's", "lblPar3ParPercentage"},
                {17, "Pars on Par 4's", "lblPar4ParPercentage"},
                {18, "Pars on Par 5's", "lblPar5ParPercentage"},
                {19, "Bogeys on Par 3's", "lblPar3BogeyPercentage"},
                {20, "Bogeys on Par 4's", "lblPar4BogeyPercentage"},
                {21, "Bogeys on Par 5's", "lblPar5BogeyPercentage"},
            }};
}

// The order here is the tab order, so the first page becomes tab 0.
QList<Page> pages()
{
    return {accuracyPage(), puttingPage(), scoringPage(), holeByHolePage(), overallTotalsPage()};
}

QLabel* valueLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Values are shown as the plain text they are.
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // As wide as the widest figure (a date) and as high as a line of text.
    const QString widest = QStringLiteral("10/10/2000");
    label->setText(widest);
    const int height = label->sizeHint().height();
    label->clear();
    // With a fixed size, a figure written later cannot change the label's size.
    label->setFixedSize(label->fontMetrics().horizontalAdvance(widest) + 12, height);
    return label;
}

// One column of rows at grid column `at`: caption, value, second value.
void addColumn(QGridLayout* grid, int at, const Page& page, const QList<Row>& rows, QList<QLabel*>& values)
{
    QWidget* parent = grid->parentWidget();
    // One grid row per Row, headings included, so both columns of a page start at row 0.
    int line = 0;
    for (const Row& row : rows) {
        auto* caption = new CaptionLabel(QString::fromLatin1(row.text), parent);
        // The name is the prefix and the index. On the Accuracy page the index 2 row becomes
        // lblAccuracyLabel2, while Par 3 Performance, with its own array, becomes lblHolebyHole11.
        caption->setObjectName(QString::fromLatin1(row.array ? row.array : page.captions) +
                               QString::number(row.caption));
        if (!row.value) {
            QFont bold = caption->font();
            bold.setBold(true);
            caption->setFont(bold);
        }
        if (row.indented)
            caption->setContentsMargins(caption->fontMetrics().averageCharWidth() * 3, 0, 0, 0);
        grid->addWidget(caption, line, at);
        if (row.value) {
            QLabel* value = valueLabel(row.value, parent);
            // The value goes one grid column after the caption and the second value two after.
            grid->addWidget(value, line, at + 1);
            values << value;
            // Tooltips are looked up by the value label's name only, and the second label gets
            // none.
            const QString tip = toolTips().value(value->objectName());
            if (!tip.isEmpty()) {
                value->setToolTip(tip);
                caption->setToolTip(tip);
            }
        }
        if (row.second) {
            QLabel* second = valueLabel(row.second, parent);
            grid->addWidget(second, line, at + 2);
            values << second;
        }
        // The row advances for every Row, whether it has a value or not.
        ++line;
    }
}

} // namespace

QList<QLabel*> Build(QTabWidget* tabs)
{
    QList<QLabel*> values;
    for (const Page& page : pages()) {
        auto* container = new QWidget(tabs);
        container->setObjectName(QString::fromLatin1(page.container));
        auto* grid = new QGridLayout(container);
        grid->setContentsMargins(16, 16, 16, 16);
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(8);
        // The left column uses grid columns 0 to 2 and the right one 4 to 6, leaving column 3 as
        // the gap.
        addColumn(grid, 0, page, page.left, values);
        addColumn(grid, 4, page, page.right, values);
        // Captions take the room; a gap keeps the two columns apart.
        grid->setColumnStretch(0, 3);
        grid->setColumnMinimumWidth(3, 32);
        grid->setColumnStretch(3, 1);
        grid->setColumnStretch(4, 3);
        // The row just below the longer column takes the spare height, so rows stay at the top:
        // the Scoring page, with 11 rows on the left and 6 on the right, stretches row 11.
        grid->setRowStretch(std::max(page.left.size(), page.right.size()), 1);
        // The tab's index follows the order of pages().
        tabs->addTab(container, QString::fromLatin1(page.tab));
    }
    return values;
}

} // namespace StatsPages
