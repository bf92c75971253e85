#pragma once

class GridModel;
class QTableView;

// The settings the score log and scoring record grids share: read-only, whole
// rows highlighted, a record selector at the left, no resizing by the user,
// two-line headings, the columns' fixed widths and hidden columns.
namespace ScoreGrid {

void setUp(QTableView* grid, GridModel* model);
// Widths and hidden columns again (a model reset forgets them). The widest
// shown column narrows, to half its width at most, when the grid is too narrow
// for all of them.
void applyColumns(QTableView* grid);
// The top visible row (0 when the grid shows none).
int topRow(const QTableView* grid);

} // namespace ScoreGrid
