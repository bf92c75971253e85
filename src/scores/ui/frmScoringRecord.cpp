/*
 * Shows the current golfer's scoring record in a grid that sorts by column and prints it. The
 * constructor builds the grid over a GridModel with a fixed column list. activate() counts the
 * call and runs InitializeForm, which resets the order to Date descending and calls load(). load()
 * reads the rows through Rows(), binds them, and sets the header indicator and the first row. A
 * heading click is mapped through kSorts to a new order before the rows are read again. Printing
 * reads the rows afresh in the open view's order and lays them out in fixed text columns.
 */
#include "scores/ui/frmScoringRecord.h"

#include "data/basLogGlobals.h"
#include "handicap/HandicapStore.h"
#include "scores/GridModel.h"
#include "scores/ui/ScoreGridUi.h"
#include "ui/BusyCursor.h"
#include "ui/Guard.h"
#include "ui/MsgBox.h"
#include "ui/PrintoutUi.h"
#include "ui/TextPrinter.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using Fmt = GridModel::Format;

// Position in this list is the grid column index that kSorts refers to: Date is 3, Score 5, Rating
// 6, Slope 7, Differential 8, Used 9, Details 10.
QList<GridModel::Column> scoringRecordColumns()
{
    return {
        {QStringLiteral("LastName"), QStringLiteral("LastName"), Fmt::Plain, false},
        {QStringLiteral("FirstName"), QStringLiteral("FirstName"), Fmt::Plain, false},
        // A combined pair's course is "Combined": the course is not shown.
        {QStringLiteral("Course"), QStringLiteral("CourseName"), Fmt::Plain, false},
        {QStringLiteral("Date"), QStringLiteral("Date"), Fmt::Date, true},
        {QStringLiteral("ScoreIndex"), QStringLiteral("ScoreIndex"), Fmt::Number, false},
        {QStringLiteral("Adj. Score "), QStringLiteral("Score"), Fmt::Number, true},
        {QStringLiteral("Course  Rating "), QStringLiteral("Rating"), Fmt::OneDecimal, true},
        {QStringLiteral("Slope   Rating "), QStringLiteral("Slope"), Fmt::Number, true},
        {QStringLiteral("Differential "), QStringLiteral("Differential"), Fmt::OneDecimal, true},
        // "Yes/No" on the letters Y and N leaves them as they are.
        {QStringLiteral("Used"), QStringLiteral("Used"), Fmt::Plain, true},
        {QStringLiteral("Details"), QStringLiteral("Details"), Fmt::Plain, true, true},
    };
}

// Ties a grid column index to its SortColumn and to the field name written into the order clause.
struct SortEntry {
    int gridColumn;
    frmScoringRecord::SortColumn column;
    const char* name;
};

// The only column names that enter the order clause.
constexpr SortEntry kSorts[] = {
    {3, frmScoringRecord::SortColumn::Date, "Date"},
    {5, frmScoringRecord::SortColumn::Score, "Score"},
    {6, frmScoringRecord::SortColumn::Rating, "Rating"},
    {7, frmScoringRecord::SortColumn::Slope, "Slope"},
    {8, frmScoringRecord::SortColumn::Differential, "Differential"},
    {9, frmScoringRecord::SortColumn::Used, "Used"},
    {10, frmScoringRecord::SortColumn::Details, "Details"},
};

// Linear search of kSorts; a value not in the table falls back to the Date entry, so text() never
// writes a name from outside kSorts.
const SortEntry& entryOf(frmScoringRecord::SortColumn column)
{
    for (const SortEntry& e : kSorts) {
        if (e.column == column)
            return e;
    }
    return kSorts[0];
}

} // namespace

// Example: Sort{Score, true} gives "ORDER BY Score ASC", and a default Sort gives "ORDER BY Date
// DESC".
QString frmScoringRecord::Sort::text() const
{
    return QStringLiteral("ORDER BY %1 %2")
        .arg(QLatin1String(entryOf(column).name), ascending ? QStringLiteral("ASC") : QStringLiteral("DESC"));
}

frmScoringRecord::frmScoringRecord(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Scoring Record"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(6);

    m_instructions =
        new QLabel(QStringLiteral("Single-click on a column heading to sort in ascending order (click again to sort in "
                                  "descending order)."),
                   this);
    m_instructions->setObjectName(QStringLiteral("lblInstructions"));
    layout->addWidget(m_instructions);

    m_model = new GridModel(scoringRecordColumns(), this);
    m_model->setObjectName(QStringLiteral("rdcScores"));
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    ScoreGrid::setUp(m_grid, m_model);
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    layout->addWidget(m_grid, 1);

    // Each heading click runs DBGrid1_HeadClick inside Guard::run.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { Guard::run([this, column] { DBGrid1_HeadClick(column); }); });
}

QSize frmScoringRecord::sizeHint() const
{
    return ScoreGrid::windowHint(this, m_grid, QWidget::sizeHint());
}

frmScoringRecord::~frmScoringRecord() = default;

std::unique_ptr<basDatabase::Resultset> frmScoringRecord::Rows(const Sort& sort)
{
    return HandicapStore::ReadScoringRecord(basLogGlobals::database(), basLogGlobals::gstrLastName,
                                            basLogGlobals::gstrFirstName, sort.text());
}

void frmScoringRecord::load()
{
    std::unique_ptr<basDatabase::Resultset> rows;
    try {
        // When a heading click leads here, m_sortOrder already holds the new order, so it stays
        // even if this read fails.
        rows = Rows(m_sortOrder);
    } catch (const basDatabase::DbError&) {
        // A failed query shows an empty grid, then is reported.
        m_model->setRows(basDatabase::Resultset({}, {}));
        ScoreGrid::applyColumns(m_grid);
        throw;
    }
    m_model->setRows(*rows);
    ScoreGrid::applyColumns(m_grid);
    // With the default order this is grid column 3 (Date), marked descending, so the header
    // matches the order the rows were read in.
    const auto e = entryOf(m_sortOrder.column);
    m_grid->horizontalHeader()->setSortIndicator(e.gridColumn,
                                                 m_sortOrder.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    // The first row becomes current with its Date cell focused; an empty result leaves no current
    // row.
    if (m_model->rowCount() > 0)
        m_grid->selectionModel()->setCurrentIndex(m_model->index(0, 3),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void frmScoringRecord::InitializeForm()
{
    BusyCursor busy;
    // The order is reset before each load, so every InitializeForm call, and so every activation,
    // starts from Date, newest first.
    m_sortOrder = Sort{};
    load();
    emit reloaded();
}

void frmScoringRecord::activate()
{
    ++m_activations;
    // A failed read leaves an empty grid that still takes the view's place.
    Windows::readThenMaximize(this, [this] { InitializeForm(); });
}

// Only columns listed in kSorts react; clicks on LastName, FirstName, Course or ScoreIndex (0–2
// and 4) do nothing.
void frmScoringRecord::DBGrid1_HeadClick(int column)
{
    for (const SortEntry& e : kSorts) {
        if (e.gridColumn != column)
            continue;
        // Worked order: from Date DESC, a click on Score gives Score ASC, a second click Score
        // DESC, a third Score ASC. A click on a different column always starts ascending.
        const bool wasAscending = m_sortOrder.column == e.column && m_sortOrder.ascending;
        m_sortOrder = Sort{e.column, !wasAscending};
        BusyCursor busy;
        load();
        return;
    }
}

void frmScoringRecord::PrintScoringRecord(TextPrinterBackend* backend)
{
    Printout::run(backend, [](TextPrinterBackend& out) {
        // The open view's order, else newest first. The rows are read afresh: a
        // view left open behind the score log keeps the rows it loaded, while a
        // round saved or deleted there has rebuilt the record since.
        const auto* view = Windows::findAs<frmScoringRecord>(kName);
        // Without an open view the default Sort is used; the rows are read here, whatever the view
        // has loaded.
        PrintRowsTo(out, *Rows(view ? view->m_sortOrder : Sort{}));
    });
}

void frmScoringRecord::PrintRowsTo(TextPrinterBackend& backend, const basDatabase::Resultset& rows)
{
    // Heading texts and their start positions on the printed line; the value cells below use
    // positions of their own.
    static constexpr Printout::Head kHeads[] = {{10, "Date"},         {24, "Adj. Score"},   {37, "Course Rating"},
                                                {53, "Slope Rating"}, {69, "Differential"}, {84, "Used"},
                                                {94, "Details"}};
    constexpr int kRuleEnd = 152;
    QList<QList<TextPrinter::Cell>> lines;
    for (const auto& row : rows.rows()) {
        // A field missing from the result set gives a null QVariant, which is passed to
        // GridModel::format like any other value.
        const auto value = [&](const char* column) {
            const int ordinal = rows.columnIndex(QString::fromLatin1(column));
            return ordinal < 0 ? QVariant() : row[ordinal];
        };
        QList<TextPrinter::Cell> line{{10, GridModel::format(value("Date"), Fmt::Date)},
                                      {27, GridModel::format(value("Score"), Fmt::Number)},
                                      {41, GridModel::format(value("Rating"), Fmt::OneDecimal)},
                                      {57, GridModel::format(value("Slope"), Fmt::Number)},
                                      {72, GridModel::format(value("Differential"), Fmt::OneDecimal)},
                                      {84, GridModel::format(value("Used"), Fmt::Plain)}};
        // Details is added only when it is not empty, so a line holds six or seven cells.
        const QString details = GridModel::format(value("Details"), Fmt::Plain);
        if (!details.isEmpty())
            line.push_back({94, details});
        lines.push_back(line);
    }
    TextPrinter p(backend);
    p.begin();
    // At most 20 rows, each value in a form of its own width: all of them stand clear.
    Printout::fit(p, kHeads, kRuleEnd, lines);
    Printout::header(p, QStringLiteral("Scoring Record"), QString(), kHeads, kRuleEnd);
    for (const QList<TextPrinter::Cell>& line : std::as_const(lines)) {
        for (const TextPrinter::Cell& c : line)
            Printout::cell(p, c);
        p.newLine();
    }
    Printout::footer(p);
}
