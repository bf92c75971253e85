#include "scores/ui/frmScoreLog.h"

#include "common/Clock.h"
#include "data/StoredValue.h"
#include "data/basLogGlobals.h"
#include "scores/GridModel.h"
#include "scores/ScoreLogRows.h"
#include "scores/ui/ScoreGridUi.h"
#include "scores/ui/frmViewScoreDetails.h"
#include "ui/BusyCursor.h"
#include "ui/Guard.h"
#include "ui/MsgBox.h"
#include "ui/PrintoutUi.h"
#include "ui/TextPrinter.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Fmt = GridModel::Format;

// The grid's columns, in order: caption, stored column, format, shown, and whether
// the text may be cut short on a narrow window.
QList<GridModel::Column> scoreLogColumns()
{
    return {
        {QStringLiteral("LastName"), QStringLiteral("LastName"), Fmt::Plain, false},
        {QStringLiteral("FirstName"), QStringLiteral("FirstName"), Fmt::Plain, false},
        {QStringLiteral("Course"), QStringLiteral("CourseName"), Fmt::Plain, true, true},
        {QStringLiteral("Tees"), QStringLiteral("Tees"), Fmt::Plain, true, true},
        {QStringLiteral("Date"), QStringLiteral("Date"), Fmt::Date, true},
        {QStringLiteral("ScoreIndex"), QStringLiteral("ScoreIndex"), Fmt::Number, false},
        {QStringLiteral("Holes"), QStringLiteral("Holes"), Fmt::Plain, true},
        {QStringLiteral("Adj. Score "), QStringLiteral("AdjustedScore"), Fmt::Number, true},
        {QStringLiteral("Course  Rating "), QStringLiteral("Rating"), Fmt::OneDecimal, true},
        {QStringLiteral("Slope   Rating "), QStringLiteral("Slope"), Fmt::Number, true},
        // "Yes/No" on a text column leaves the letters as they are.
        {QStringLiteral("Type"), QStringLiteral("Type"), Fmt::Plain, false},
        {QStringLiteral("Differential "), QStringLiteral("Differential"), Fmt::OneDecimal, true},
        {QStringLiteral("Used"), QStringLiteral("Used"), Fmt::Plain, false},
        {QStringLiteral("Penalties"), QStringLiteral("Penalties"), Fmt::Number, false},
        {QStringLiteral("LostBalls"), QStringLiteral("LostBalls"), Fmt::Number, false},
        {QStringLiteral("Bunkers"), QStringLiteral("Bunkers"), Fmt::Number, false},
        {QStringLiteral("SandSaves"), QStringLiteral("SandSaves"), Fmt::Number, false},
        {QStringLiteral("AttemptedSaves"), QStringLiteral("AttemptedSaves"), Fmt::Number, false},
    };
}

// The sort column of each sortable grid column.
std::optional<ScoreLogQuery::Column> sortColumnOf(int gridColumn)
{
    using C = ScoreLogQuery::Column;
    switch (gridColumn) {
    case 2: return C::CourseName;
    case 3: return C::Tees;
    case 4: return C::Date;
    case 6: return C::Holes;
    case 7: return C::AdjustedScore;
    case 8: return C::Rating;
    case 9: return C::Slope;
    case 11: return C::Differential;
    default: return std::nullopt;
    }
}

int gridColumnOf(ScoreLogQuery::Column column)
{
    for (int i = 0; i < 18; ++i) {
        if (sortColumnOf(i) == column)
            return i;
    }
    return -1;
}

QString plain(const QVariant& v)
{
    return GridModel::format(v, Fmt::Plain);
}

constexpr int kRowsPerPage = 35;

constexpr Printout::Head kLogHeads[] = {{10, "Course"},        {55, "Tees"},         {73, "Date"},
                                        {87, "Holes"},         {105, "Adj. Score"},  {118, "Course Rating"},
                                        {135, "Slope Rating"}, {151, "Differential"}};

void printLogHeader(TextPrinter& p, int pageNo, int pageCount)
{
    Printout::header(p, QStringLiteral("Score Log"), QStringLiteral("Page %1 of %2").arg(pageNo).arg(pageCount),
                     kLogHeads);
}

// A row's values from the date on stand at their columns; the course and the
// tees before them are names of any length, and a long one pushes what
// follows to the next line.
constexpr qsizetype kFixedValues = 2;

// The widest of each fixed value among the measured rows: the page is laid
// out for them.
QList<TextPrinter::Cell> widestValues(const QList<QList<TextPrinter::Cell>>& rows)
{
    QList<TextPrinter::Cell> widest;
    for (const QList<TextPrinter::Cell>& row : rows) {
        if (widest.isEmpty())
            widest = row.mid(kFixedValues);
        for (qsizetype i = kFixedValues; i < row.size(); ++i) {
            TextPrinter::Cell& w = widest[i - kFixedValues];
            if (row[i].width > w.width)
                w = row[i];
        }
    }
    return widest;
}

// The rows, up to 35 a page, each page under its header, then the footer and
// the end of the document. A page breaks earlier when the next row (with the
// footer, after the last row) would run off it. Returns the number of pages.
int printLogPages(TextPrinter& p, const QList<QList<TextPrinter::Cell>>& rows, int pageCount)
{
    constexpr int kFooterLines = 2; // an empty line and the footer
    printLogHeader(p, 1, pageCount);
    int onPage = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const int needed = p.linesFor(rows[i]) + (i + 1 == rows.size() ? kFooterLines : 0);
        if (onPage == kRowsPerPage || (onPage > 0 && needed > p.linesLeft())) {
            p.newPage();
            printLogHeader(p, p.page(), pageCount);
            onPage = 0;
        }
        for (const TextPrinter::Cell& c : rows[i])
            Printout::cell(p, c);
        p.newLine();
        ++onPage;
    }
    const int pages = p.page();
    Printout::footer(p);
    return pages;
}

} // namespace

frmScoreLog::frmScoreLog(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Score Log"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(6);

    m_instructions = new QLabel(this);
    m_instructions->setObjectName(QStringLiteral("lblInstructions"));
    m_instructions->setText(QStringLiteral(
        "Single-click on a column heading to sort in ascending order (click again to sort in descending order).\n"
        "Double-click on a row in the Score Log to view score details."));
    layout->addWidget(m_instructions);

    m_model = new GridModel(scoreLogColumns(), this);
    // The grid's rows travel through this model as they did through the data control.
    m_model->setObjectName(QStringLiteral("rdcScores"));
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    ScoreGrid::setUp(m_grid, m_model);
    layout->addWidget(m_grid, 1);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblMessage"));
    QFont big = m_message->font();
    big.setPointSizeF(13.5);
    big.setBold(true);
    m_message->setFont(big);
    m_message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_message->setWordWrap(true);
    m_message->setContentsMargins(0, 40, 0, 0);
    m_message->hide();
    layout->addWidget(m_message, 1);

    m_grid->viewport()->installEventFilter(this);
    m_grid->installEventFilter(this);
    // The row clicked is remembered as the button goes down: a click that
    // brings the log to the front can maximise it under the pointer, and the
    // release then lands on another row, where no click is reported.
    connect(m_grid, &QTableView::pressed, this, Guard::slot([this] { rememberRow(); }));
    connect(m_grid, &QTableView::doubleClicked, this, Guard::slot([this] { ShowScoreDetails(); }));
    connect(this, &frmScoreLog::scoreDetailsRequested, this,
            [](const frmScoreLog::Round& round) { Guard::run([&round] { frmViewScoreDetails::Open(round); }); });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { Guard::run([this, column] { DBGrid1_HeadClick(column); }); });

    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    m_grid->horizontalHeader()->setSortIndicator(gridColumnOf(m_sortOrder.column), Qt::DescendingOrder);
}

frmScoreLog::~frmScoreLog() = default;

QSize frmScoreLog::sizeHint() const
{
    return ScoreGrid::windowHint(this, m_grid, QWidget::sizeHint());
}

QString frmScoreLog::noScoresText()
{
    return QStringLiteral("(No scores have been entered)");
}

QString frmScoreLog::noUsedScoresText()
{
    return QStringLiteral("No scores have been used to calculate your handicap. \nYou must record 5 scores to obtain a "
                          "handicap.");
}

QString frmScoreLog::noCurrentYearScoresText(int year)
{
    return QStringLiteral("No scores have been recorded for %1.\nSelect View\\View All Scores on the Quorvale menu to "
                          "view all recorded scores.")
        .arg(year);
}

void frmScoreLog::setRowsModel(ScoreLogModel* rows)
{
    m_rows = rows ? rows : &m_ownRows;
}

void frmScoreLog::loadRows()
{
    using namespace basLogGlobals;
    m_rows->load(db(), gstrLastName, gstrFirstName, m_sortOrder, Clock::today());
}

void frmScoreLog::InitializeForm()
{
    using ScoreLogQuery::Filter;
    BusyCursor busy;
    const Filter filter = m_rows->filter();
    try {
        loadRows();
    } catch (const basDatabase::DbError&) {
        // A failed query shows an empty grid rather than a message that there are no scores.
        bindRows();
        showGrid();
        throw;
    }
    bindRows();
    const bool empty = m_rows->isEmpty();
    if (!empty) {
        showGrid();
    } else if (filter == Filter::CurrentYear) {
        showMessage(noCurrentYearScoresText(Clock::today().year()));
    } else if (filter == Filter::Used) {
        showMessage(noUsedScoresText());
    } else {
        showMessage(noScoresText());
    }
    emit reloaded();
}

void frmScoreLog::bindRows()
{
    // The rows shown already: no reset of the model and no new fit of the
    // columns (the same rows give the same widths). The current row is let go
    // as a reset lets it go, so the row the caller stands on next is scrolled
    // to as after a reset.
    if (m_model->shows(m_rows->rows())) {
        m_grid->selectionModel()->reset();
        m_model->setCurrentRow(-1);
        return;
    }
    if (m_rows->rows())
        m_model->setRows(m_rows->rows());
    else
        m_model->clear();
    ScoreGrid::applyColumns(m_grid);
}

void frmScoreLog::showGrid()
{
    m_message->hide();
    m_instructions->show();
    m_grid->show();
}

void frmScoreLog::showMessage(const QString& text)
{
    m_message->setText(text);
    m_message->show();
    m_instructions->hide();
    m_grid->hide();
}

void frmScoreLog::activate()
{
    ++m_activations;
    // A failed read leaves an empty grid that still takes the view's place.
    Windows::readThenMaximize(
        this, [this] { InitializeForm(); },
        [this] {
            setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
            restoreRow();
        });
}

void frmScoreLog::DBGrid1_HeadClick(int column)
{
    const auto sortColumn = sortColumnOf(column);
    if (!sortColumn) {
        // Only the shown columns sort; the heading keeps showing the current order.
        m_grid->horizontalHeader()->setSortIndicator(
            gridColumnOf(m_sortOrder.column),
            m_sortOrder.direction == ScoreLogQuery::Direction::Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        return;
    }
    m_sortOrder = ScoreLogQuery::toggled(m_sortOrder, *sortColumn);
    {
        BusyCursor busy;
        // Bound either way: a failed read shows the log empty, then is reported.
        const auto bind = qScopeGuard([this] { bindRows(); });
        loadRows();
    }
    m_grid->horizontalHeader()->setSortIndicator(column, m_sortOrder.direction == ScoreLogQuery::Direction::Ascending
                                                             ? Qt::AscendingOrder
                                                             : Qt::DescendingOrder);
    if (m_model->rowCount() > 0)
        setCurrentRow(0);
}

void frmScoreLog::rememberRow()
{
    const int row = currentRow();
    if (row < 0)
        return;
    m_row = row - ScoreGrid::topRow(m_grid) + 1;
    m_absPos = row + 1;
}

void frmScoreLog::restoreRow()
{
    const int count = m_model->rowCount();
    if (m_row <= 0 || count == 0)
        return;
    // The row is restored by position; when the log has become shorter, the
    // nearest row (the last) is taken.
    const int row = std::min(m_absPos, count) - 1;
    const int top = std::max(0, row - (m_row - 1));
    if (QLayout* l = layout())
        l->activate();
    m_grid->doItemsLayout();
    setCurrentRow(row);
    m_grid->verticalScrollBar()->setValue(top);
}

void frmScoreLog::setCurrentRow(int row)
{
    if (row < 0 || row >= m_model->rowCount()) {
        m_grid->selectionModel()->clear();
        return;
    }
    const QModelIndex index = m_model->index(row, 2);
    m_grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int frmScoreLog::currentRow() const
{
    const QModelIndex index = m_grid->selectionModel()->currentIndex();
    return index.isValid() ? index.row() : -1;
}

int frmScoreLog::rowOf(qint32 scoreIndex) const
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->field(row, QStringLiteral("ScoreIndex")).toInt() == scoreIndex)
            return row;
    }
    return -1;
}

void frmScoreLog::standOn(int row)
{
    const int count = m_model->rowCount();
    if (count == 0) {
        setCurrentRow(-1);
        m_row = -1;
        return;
    }
    setCurrentRow(std::clamp(row, 0, count - 1));
    m_grid->scrollTo(m_model->index(currentRow(), 2));
    rememberRow();
}

std::optional<frmScoreLog::Round> frmScoreLog::currentRound() const
{
    const int row = currentRow();
    if (row < 0)
        return std::nullopt;
    Round r;
    r.courseName = plain(m_model->field(row, QStringLiteral("CourseName")));
    r.tees = plain(m_model->field(row, QStringLiteral("Tees")));
    r.date = basDatabase::DateValue(m_model->field(row, QStringLiteral("Date")));
    // A value that is not a number, or does not fit, counts as 0: no round has
    // that key, and a wrapped key could be another round's.
    r.scoreIndex = StoredValue::key(m_model->field(row, QStringLiteral("ScoreIndex"))).value_or(0);
    r.adjustedScore =
        static_cast<qint16>(StoredValue::figure(m_model->field(row, QStringLiteral("AdjustedScore"))).value_or(0));
    return r;
}

std::optional<frmScoreLog::Round> frmScoreLog::CurrentRound()
{
    const auto* log = Windows::findAs<frmScoreLog>(kName);
    return log ? log->currentRound() : std::nullopt;
}

void frmScoreLog::ShowScoreDetails()
{
    BusyCursor busy;
    rememberRow();
    const auto round = currentRound();
    if (!round)
        return;
    emit scoreDetailsRequested(*round);
}

void frmScoreLog::openPopup(const QPoint& viewportPos)
{
    // The row under the pointer becomes the current row first, so that the
    // popup's commands work on the round that was clicked.
    const int row = m_grid->rowAt(viewportPos.y());
    if (row >= 0)
        setCurrentRow(row);
    emit popupRequested(m_grid->viewport()->mapToGlobal(viewportPos));
}

bool frmScoreLog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid->viewport()) {
        const auto type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
            type == QEvent::MouseButtonDblClick) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton) {
                if (type == QEvent::MouseButtonRelease) {
                    const QPoint at = mouse->position().toPoint();
                    Guard::run([this, at] { openPopup(at); });
                }
                return true;
            }
        }
    } else if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Guard::run([this] { ShowScoreDetails(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmScoreLog::PrintLog(const ScoreLogSelection* rows, TextPrinterBackend* backend)
{
    Printout::run(backend, [rows](TextPrinterBackend& b) { PrintLogTo(b, rows); });
}

void frmScoreLog::PrintLogTo(TextPrinterBackend& backend, const ScoreLogSelection* shown)
{
    using F = ScoreLogRows::Field;
    QList<QList<TextPrinter::Cell>> rows;
    if (const ScoreLogSelection* rs = shown) {
        rows.reserve(rs->rowCount());
        for (int i = 0; i < rs->rowCount(); ++i) {
            rows.push_back({
                {10, rs->text(i, F::CourseName, Fmt::Plain)},
                {55, rs->text(i, F::Tees, Fmt::Plain)},
                {73, rs->text(i, F::Date, Fmt::Date)},
                {87, rs->text(i, F::Holes, Fmt::Plain)},
                {109, rs->text(i, F::AdjustedScore, Fmt::Number)},
                {124, rs->text(i, F::Rating, Fmt::OneDecimal)},
                {140, rs->text(i, F::Slope, Fmt::Number)},
                {155, rs->text(i, F::Differential, Fmt::OneDecimal)},
            });
        }
    }
    TextPrinter p(backend);
    p.begin();
    // Each value is measured once, for both passes below (and once more when
    // the page makes the printout smaller).
    for (QList<TextPrinter::Cell>& row : rows)
        p.measure(row);
    Printout::fit(p, kLogHeads, 0, {widestValues(rows)});
    if (p.scale() != 1.0) {
        for (QList<TextPrinter::Cell>& row : rows)
            p.measure(row);
    }
    int pageCount = 0;
    {
        // Rows that wrap (a long course name) can make a page hold fewer than 35:
        // a first pass lays the log out without printing, for the page count.
        TextPrinter measure(backend, TextPrinter::Mode::Measure);
        measure.begin();
        measure.adoptLayout(p);
        pageCount = printLogPages(measure, rows, 0);
    }
    printLogPages(p, rows, pageCount);
}
