#pragma once

#include <QList>

// The widths of a grid's columns for the room the grid has. The widths a
// column needs are measured by the window (fonts are a window's business);
// sharing out the room is plain arithmetic, kept here.
namespace ColumnFit {

struct Column {
    // What the heading and the widest cell need, in pixels.
    int natural = 0;
    // Text that may be cut short when the room runs out (a course name, say)
    // gives way first, down to `minimum`; a figure never does.
    bool flexible = false;
    int minimum = 0;
    bool hidden = false;
};

// One width per column (0 for a hidden one). While every shown column fits at
// its natural width, each gets it; otherwise the flexible columns give up the
// excess in proportion to what each can give, none below its minimum. When
// even that is not enough they stay at their minimum and the grid scrolls.
QList<int> widths(const QList<Column>& columns, int room);

} // namespace ColumnFit
