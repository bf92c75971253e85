#pragma once

#include "reports/StatsAccumulator.h"

#include <QHash>
#include <QString>

// The texts of the statistics view's value labels, by label name, from the
// gathered statistics. A label whose statistic has no data in the set is
// either absent (the view leaves it empty) or reads "N/A" or "0.0%".
namespace StatsDisplay {

struct Texts {
    // Whether the Accuracy, Putting, Hole-by-Hole and Overall Totals pages apply.
    bool detailPages = false;
    QHash<QString, QString> labels;
    QString text(const QString& label) const { return labels.value(label); }
};

Texts DisplayStats(const StatsAccumulator::Totals& totals);

// "##0.0" of a quotient, "##0.0%" of a ratio; nothing when the divisor is 0.
std::optional<QString> average(qint64 dividend, qint64 divisor);
std::optional<QString> percentage(qint64 part, qint64 whole);

} // namespace StatsDisplay
