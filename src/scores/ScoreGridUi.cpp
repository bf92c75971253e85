#include "scores/ScoreGridUi.h"

#include "scores/GridModel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include <algorithm>

namespace ScoreGrid {

namespace {

// Keeps every shown column in sight on a narrow window: the columns keep their
// set widths while they fit, and otherwise the widest one (the course name)
// gives way, down to half its width, so the figures at the right stay visible.
class ColumnFitter : public QObject {
public:
    ColumnFitter(QTableView* grid, const GridModel* model) : QObject(grid), m_grid(grid), m_model(model)
    {
        setObjectName(QString::fromLatin1(kName));
        grid->viewport()->installEventFilter(this);
    }

    static constexpr const char* kName = "columnFitter";

    void fit()
    {
        const double pixelsPerTwip = m_grid->logicalDpiX() / 1440.0;
        const auto& columns = m_model->columns();
        int total = 0;
        int widest = -1;
        QList<int> widths;
        for (int i = 0; i < columns.size(); ++i) {
            widths << static_cast<int>(columns[i].widthTwips * pixelsPerTwip + 0.5);
            if (!columns[i].shown)
                continue;
            total += widths[i];
            if (widest < 0 || widths[i] > widths[widest])
                widest = i;
        }
        const int excess = total - m_grid->viewport()->width();
        if (widest >= 0 && excess > 0)
            widths[widest] = std::max(widths[widest] / 2, widths[widest] - excess);
        for (int i = 0; i < columns.size(); ++i) {
            m_grid->setColumnHidden(i, !columns[i].shown);
            m_grid->setColumnWidth(i, widths[i]);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == m_grid->viewport())
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    QTableView* m_grid;
    const GridModel* m_model;
};

ColumnFitter* fitterOf(QTableView* grid)
{
    // The fitter has no meta-object of its own, so it is found by its name.
    return static_cast<ColumnFitter*>(
        grid->findChild<QObject*>(QString::fromLatin1(ColumnFitter::kName), Qt::FindDirectChildrenOnly));
}

} // namespace

void setUp(QTableView* grid, GridModel* model)
{
    QFont font = grid->font();
    font.setPointSizeF(8.25);
    grid->setFont(font);
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSortingEnabled(false);
    grid->setWordWrap(false);
    grid->setCornerButtonEnabled(false);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid->setContextMenuPolicy(Qt::NoContextMenu);

    const QFontMetrics fm(font);
    QHeaderView* heads = grid->horizontalHeader();
    heads->setFont(font);
    heads->setSectionResizeMode(QHeaderView::Fixed);
    heads->setSectionsMovable(false);
    heads->setSectionsClickable(true);
    heads->setHighlightSections(false);
    heads->setDefaultAlignment(Qt::AlignCenter);
    heads->setMinimumHeight(fm.lineSpacing() * 2 + 8);

    // Every row is one text line high: the view never measures rows, so a log
    // of thousands of rounds lays out at once.
    QHeaderView* selectors = grid->verticalHeader();
    selectors->setFont(font);
    selectors->setSectionResizeMode(QHeaderView::Fixed);
    selectors->setDefaultSectionSize(fm.lineSpacing() + 6);
    selectors->setMinimumSectionSize(fm.lineSpacing() + 6);
    selectors->setFixedWidth(fm.horizontalAdvance(QStringLiteral("\u25B8")) + 10);
    selectors->setDefaultAlignment(Qt::AlignCenter);
    selectors->setSectionsClickable(false);
    selectors->setHighlightSections(false);
    // The record selector marks the current row.
    QObject::connect(
        grid->selectionModel(), &QItemSelectionModel::currentRowChanged, model,
        [model](const QModelIndex& current) { model->setCurrentRow(current.isValid() ? current.row() : -1); });
    new ColumnFitter(grid, model);
    applyColumns(grid);
}

void applyColumns(QTableView* grid)
{
    if (ColumnFitter* fitter = fitterOf(grid))
        fitter->fit();
}

int topRow(const QTableView* grid)
{
    const int row = grid->rowAt(0);
    return row < 0 ? 0 : row;
}

} // namespace ScoreGrid
