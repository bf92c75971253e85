#include "scores/ScoreGridUi.h"

#include "scores/GridModel.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

namespace ScoreGrid {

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
    applyColumns(grid, model);
}

void applyColumns(QTableView* grid, const GridModel* model)
{
    const double pixelsPerTwip = grid->logicalDpiX() / 1440.0;
    const auto& columns = model->columns();
    for (int i = 0; i < columns.size(); ++i) {
        grid->setColumnHidden(i, !columns[i].shown);
        grid->setColumnWidth(i, static_cast<int>(columns[i].widthTwips * pixelsPerTwip + 0.5));
    }
}

int topRow(const QTableView* grid)
{
    const int row = grid->rowAt(0);
    return row < 0 ? 0 : row;
}

} // namespace ScoreGrid
