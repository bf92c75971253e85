/*
 * Lays out the printed statistics report as lines of text cells placed at column positions. The
 * Row tables describe each section: a caption, an optional value label and an optional extra label
 * whose texts come from the input's label map, or from its two round counters for the special
 * names. A Section turns a heading and a table into lines at its Columns, skipping values with no
 * text. Lines writes a title block and then either the Scoring section alone, with its reduced
 * captions, or two columns of sections merged line by line.
 */
#include "reports/StatsReport.h"

#include "common/Format.h"

namespace StatsReport {

namespace {

// Where a column of sections puts its texts.
struct Columns {
    int heading;
    int caption;
    int value;
    int extra;
};
// Positions for the four kinds of text in a column; the right column uses the left one's positions
// plus 60.
constexpr Columns kLeft{5, 10, 42, 50};
constexpr Columns kRight{65, 70, 102, 110};

// The two round counts are printed from the counters, not from labels.
constexpr const char* kRounds18 = "#18";
// Compared by content with qstrcmp in valueOf, so these names must not match any label name in the
// input.
constexpr const char* kRounds9 = "#9";

// A row with only a caption prints just that caption: a sub-heading, or the second line of the
// caption above it.
struct Row {
    const char* caption;
    const char* value = nullptr;   // a value label's name
    const char* extra = nullptr;   // a second label at the extra column
    bool parens = false;           // the extra label's text between parentheses
    bool indented = false;         // a second caption line or a row under a sub-heading
    const char* reduced = nullptr; // the caption of the reduced report, where it differs
};

const Row kAccuracy[] = {
    {"Total Penalties", "lblTotalPenalties"},
    {"Avg. Penalties (18-hole round)", "lblAvgPenalties18"},
    {"Avg. Penalties (9-hole round)", "lblAvgPenalties9"},
    {"Total Lost Balls", "lblTotalLostBalls"},
    {"Avg. Lost Balls (18-hole round)", "lblAvgLostBalls18"},
    {"Avg. Lost Balls (9-hole round)", "lblAvgLostBalls9"},
    {"Greens in Regulation", "lblGreensInRegPercentage"},
    {"Best Greens in Regulation", "lblBestGRPercentage", "lblBestGRDate"},
    {"Percentage (single round)", nullptr, nullptr, false, true},
    {"Fairways in Regulation", "lblFairwaysInRegPercentage"},
    {"(Driving Accuracy)", nullptr, nullptr, false, true},
    {"Best Fairways in Regulation", "lblBestFairwaysPercentage", "lblBestFairwaysDate"},
    {"Percentage (single round)", nullptr, nullptr, false, true},
    {"Total Bunker Shots", "lblTotalBunkers"},
    {"Avg. Bunkers (18-hole round)", "lblAverageBunkers18"},
    {"Avg. Bunkers (9-hole round)", "lblAverageBunkers9"},
    {"Attempted Sand Saves", "lblAttemptedSandSavePercentage"},
    {"Sand Save Percentage", "lblSandSavePercentage"},
};

const Row kPutting[] = {
    {"Avg. Putts (Front 9)", "lblAvgFront9Putts"},
    {"Avg. Putts (Back 9)", "lblAvgBack9Putts"},
    {"Avg. Putts (18 Holes)", "lblAvg18HolePutts"},
    {"Avg. Putts per Hole", "lblAvgPuttsPerHole"},
    {"Avg. Putts (Greens in Reg.)", "lblAvgPuttsGR"},
    {"Putting Average Par 3's", "lblPar3Putts"},
    {"Putting Average Par 4's", "lblPar4Putts"},
    {"Putting Average Par 5's", "lblPar5Putts"},
    {"Low Putts Front 9", "lblLowPuttsFront"},
    {"Low Putts Back 9", "lblLowPuttsBack"},
    {"Low Putts 18 Holes", "lblLowPutts18"},
    {"Chip-ins", "lblChipInsPercentage"},
    {"1 Putts", "lblOnePuttsPercentage"},
    {"2 Putts", "lblTwoPuttsPercentage"},
    {"3 Putts or More", "lblThreePuttsPercentage"},
    {"Most consecutive holes played", "lblConsecutivePutts"},
    {"without 3 or more putts", nullptr, nullptr, false, true},
};

// Only the first two rows have reduced captions, and they read the round counters instead of
// labels.
const Row kScoring[] = {
    {"18 Hole Rounds", kRounds18, nullptr, false, false, "Number of 18 Hole Rounds"},
    {"9 Hole Rounds", kRounds9, nullptr, false, false, "Number of 9 Hole Rounds"},
    {"Best 18 Hole Score", "lblBest18HoleScore"},
    {"Worst 18 Hole Score", "lblWorst18HoleScore"},
    {"Best Front 9 Score", "lblBestFrontScore"},
    {"Worst Front 9 Score", "lblWorstFrontScore"},
    {"Best Back 9 Score", "lblBestBackScore"},
    {"Worst Back 9 Score", "lblWorstBackScore"},
    {"Avg. Score (Front 9)", "lblStrokeAvgFront"},
    {"Avg. Score (Back 9)", "lblStrokeAvgBack"},
    {"Avg. Score (18 Holes)", "lblStrokeAvg18"},
    {"Total Scores Under 40 (Front 9)", "lblBroke40Front", "lblBroke40FrontPercentage", true},
    {"Total Scores Under 40 (Back 9)", "lblBroke40Back", "lblBroke40BackPercentage", true},
    {"Total Scores Under 100", "lblBroke100", "lblBroke100Percentage", true},
    {"Total Scores Under 90", "lblBroke90", "lblBroke90Percentage", true},
    {"Total Scores Under 80", "lblBroke80", "lblBroke80Percentage", true},
    {"Total Scores Under 70", "lblBroke70", "lblBroke70Percentage", true},
};

// Caption-only rows act as sub-headings, and the indented rows under them carry the values and
// dates.
const Row kHoleByHole[] = {
    {"Most sub-par holes"},
    {"Single 9-hole round", "lblSubParHoles9", "lblMostSubPars9Date", false, true},
    {"Single 18-hole round", "lblSubParHoles18", "lblMostSubPars18Date", false, true},
    {"Most pars"},
    {"Single 9-hole round", "lblMostPars9", "lblMostPars9Date", false, true},
    {"Single 18-hole round", "lblMostPars18", "lblMostPars18Date", false, true},
    {"Most above-par holes"},
    {"Single 9-hole round", "lblAboveParHoles9", "lblMostAbovePars9Date", false, true},
    {"Single 18-hole round", "lblAboveParHoles18", "lblMostAbovePars18Date", false, true},
    {"Bounce Back", "lblBounceBack"},
    {"Birdie Conversion", "lblBirdieConversion"},
    {"Scrambling", "lblScrambling"},
    {"Par Breakers", "lblParBreakers"},
    {"Par 3 Performance", "lblPar3Performance"},
    {"Stroke Average Par 3's", "lblPar3StrokeAvg"},
    {"Stroke Average Par 4's", "lblPar4StrokeAvg"},
    {"Stroke Average Par 5's", "lblPar5StrokeAvg"},
    {"Most consecutive holes without", "lblConsecutiveStrokes"},
    {"a double bogey or greater", nullptr, nullptr, false, true},
};

const Row kOverallTotals[] = {
    {"Total Eagles", "lblTotalEagles", "lblEaglePercentage", true},
    {"Total Birdies", "lblTotalBirdies", "lblBirdiePercentage", true},
    {"Total Pars", "lblTotalPars", "lblParPercentage", true},
    {"Total Bogeys", "lblTotalBogeys", "lblBogeyPercentage", true},
    {"Total Double Bogeys", "lblTotalDoubleBogeys", "lblDoubleBogeyPercentage", true},
    {"Total Triple Bogeys", "lblTotalTripleBogeys", "lblTripleBogeyPercentage", true},
    {"Total Others", "lblTotalOthers", "lblOtherPercentage", true},
    {"Avg. Birdies (18-hole round)", "lblAvgBirdies18"},
    {"Avg. Birdies (9-hole round)", "lblAvgBirdies9"},
    {"Avg. Pars (18-hole round)", "lblAvgPars18"},
    {"Avg. Pars (9-hole round)", "lblAvgPars9"},
    {"Avg. Bogeys (18-hole round)", "lblAvgBogeys18"},
    {"Avg. Bogeys (9-hole round)", "lblAvgBogeys9"},
    {"Birdies on Par 3's", "lblPar3BirdiePercentage"},
    {"Birdies on Par 4's", "lblPar4BirdiePercentage"},
    {"Birdies on Par 5's", "lblPar5BirdiePercentage"},
    {"Pars on Par 3's", "lblPar3ParPercentage"},
    {"Pars on Par 4's", "lblPar4ParPercentage"},
    {"Pars on Par 5's", "lblPar5ParPercentage"},
    {"Bogeys on Par 3's", "lblPar3BogeyPercentage"},
    {"Bogeys on Par 4's", "lblPar4BogeyPercentage"},
    {"Bogeys on Par 5's", "lblPar5BogeyPercentage"},
};

// The lines of a column of sections, one after the other.
class Section {
public:
    // Stores a reference to input, so the Input must outlive the Section.
    Section(const Input& input, const Columns& columns, bool reduced = false)
        : m_input(input),
          m_columns(columns),
          m_reduced(reduced)
    {
    }

    // Adds one heading line at the heading column, then one line per row, in table order.
    template <std::size_t N>
    void add(const char* heading, const Row (&rows)[N])
    {
        m_lines << QList<Cell>{{m_columns.heading, QString::fromLatin1(heading)}};
        for (const Row& row : rows)
            m_lines << cells(row);
    }
    void emptyLine() { m_lines << QList<Cell>{}; }
    // Adds a line holding a single cell at the given column.
    void add(int column, const QString& text) { m_lines << QList<Cell>{{column, text}}; }
    const QList<QList<Cell>>& lines() const { return m_lines; }

private:
    // The two counter names print as numbers; every other name is looked up in the label texts,
    // and cells skips an empty result.
    QString valueOf(const char* name) const
    {
        if (qstrcmp(name, kRounds18) == 0)
            return QString::number(m_input.rounds18);
        if (qstrcmp(name, kRounds9) == 0)
            return QString::number(m_input.rounds9);
        return m_input.labels.value(QString::fromLatin1(name));
    }

    QList<Cell> cells(const Row& row) const
    {
        // A reduced caption replaces the normal one only when the section is reduced and the row
        // has one.
        const char* caption = m_reduced && row.reduced ? row.reduced : row.caption;
        // Indented captions move two positions right: 12 instead of 10 in the left column.
        QList<Cell> out{{m_columns.caption + (row.indented ? 2 : 0), QString::fromLatin1(caption)}};
        // A label without text prints nothing.
        if (row.value) {
            const QString value = valueOf(row.value);
            if (!value.isEmpty())
                out << Cell{m_columns.value, value};
        }
        if (row.extra) {
            const QString extra = valueOf(row.extra);
            if (!extra.isEmpty())
                out << Cell{m_columns.extra, row.parens ? QLatin1Char('(') + extra + QLatin1Char(')') : extra};
        }
        return out;
    }

    const Input& m_input;
    Columns m_columns;
    bool m_reduced;
    QList<QList<Cell>> m_lines;
};

} // namespace

QList<Line> Lines(const Input& input)
{
    QList<Line> lines;
    auto empty = [&lines](int count) {
        for (int i = 0; i < count; ++i)
            lines << Line{};
    };
    empty(3);
    // The title and date lines set Line's second member to true; every other line leaves it at its
    // default.
    lines << Line{{{1, QStringLiteral("Golf Statistics for ") + input.firstName + QLatin1Char(' ') + input.lastName}},
                  true};
    lines << Line{{{1, QStringLiteral("Date: ") + Format::shortDate(input.today)}}, true};
    empty(1);
    lines << Line{{{1, QStringLiteral("Current ") + input.handicapPanel}}};
    empty(1);

    // Without details the report holds only the Scoring section in the left column, with no second
    // column and no footer.
    if (!input.hasDetails) {
        Section scoring(input, kLeft, true);
        scoring.add("Scoring", kScoring);
        for (const auto& cells : scoring.lines())
            lines << Line{cells};
        return lines;
    }

    Section left(input, kLeft);
    left.add("Accuracy", kAccuracy);
    left.emptyLine();
    left.add("Putting", kPutting);
    left.emptyLine();
    left.add("Scoring", kScoring);

    // The right column starts on the line of the left one's first heading.
    Section right(input, kRight);
    right.add("Hole-by-Hole", kHoleByHole);
    right.emptyLine();
    right.add("Overall Totals", kOverallTotals);
    right.emptyLine();
    right.emptyLine();
    right.emptyLine();
    // The footer goes at the right column's caption position, after three empty lines.
    right.add(kRight.caption, Format::footerLine());

    // The left column holds 57 lines and the right 48, so the footer shares a line with a Scoring
    // row, and the last 9 lines carry only left cells.
    const qsizetype rows = std::max(left.lines().size(), right.lines().size());
    for (qsizetype i = 0; i < rows; ++i) {
        Line line;
        if (i < left.lines().size())
            line.cells << left.lines()[i];
        if (i < right.lines().size())
            line.cells << right.lines()[i];
        lines << line;
    }
    return lines;
}

} // namespace StatsReport
