#pragma once

#include <QList>

class QLabel;
class QTabWidget;

// The five pages of the statistics view: each statistic a row of a caption and
// one or two value labels (named after the statistic), in a left and a right
// column. The captions carry the names of their page's caption array.
namespace StatsPages {

// Adds the pages to the tab control, each captioned and named as the view's
// tab order has it, and returns every value label. The value labels have a
// fixed size, so writing the figures does not lay the pages out again.
QList<QLabel*> Build(QTabWidget* tabs);

} // namespace StatsPages
