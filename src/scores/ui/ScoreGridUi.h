#pragma once

#include <QSize>

class GridModel;
class QTableView;
class QWidget;

// The settings the score log and scoring record grids share: read-only, whole
// rows highlighted, a record selector at the left, no resizing by the user,
// two-line headings with the sort arrow, the columns' widths and hidden columns.
namespace ScoreGrid {

void setUp(QTableView* grid, GridModel* model);
// Measures the columns again for new rows and sets the widths and hidden
// columns (a model reset forgets them): each shown column as wide as its
// heading and widest cell, the text columns giving way on a narrow window.
void applyColumns(QTableView* grid);
// The size a window holding the grid asks for: at least `own`, and wide
// enough for every shown column at the width it needs, beside the record
// selectors and a vertical scroll bar (a view restored from maximised opens
// at that size where the area allows).
QSize windowHint(const QWidget* window, const QTableView* grid, QSize own);
// The top visible row (0 when the grid shows none).
int topRow(const QTableView* grid);

} // namespace ScoreGrid
