#include "graphs/ChartConfig.h"

#include "common/Format.h"

#include <algorithm>

namespace ChartConfig {

bool IsPrime(int n)
{
    for (int d = 2; d < n; ++d) {
        if (n % d == 0)
            return false;
    }
    return true;
}

TrendScale SetTrendAxes(int min, int max)
{
    TrendScale s{min, max, 0};
    const int r = max - min;
    // One value only (a single round, or every round alike): a scale one unit
    // high, so the point stands inside the chart rather than on an empty range.
    if (r <= 0) {
        s.maximum = min + 1;
        s.majorDivisions = 1;
        return s;
    }
    if (r <= 18) {
        s.majorDivisions = r;
        return s;
    }
    if (r % 2 == 0 && r <= 36) {
        s.majorDivisions = r / 2;
        return s;
    }
    if (r % 2 == 1 && r <= 35 && IsPrime(r)) {
        s.maximum = max + 1;
        s.majorDivisions = (r + 1) / 2;
        return s;
    }
    for (int i = r; i <= r + 4; ++i) {
        for (int d = 3; d <= 10; ++d) {
            if (i % d == 0 && i / d <= 18) {
                s.maximum = min + i;
                s.majorDivisions = i / d;
                return s;
            }
        }
    }
    // No step of 3 to 10 fits: whole steps of a tenth of the range or more,
    // at most ten divisions, never what an earlier chart left behind.
    const int step = (r + 9) / 10;
    s.majorDivisions = (r + step - 1) / step;
    s.maximum = min + step * s.majorDivisions;
    return s;
}

int LabelStride(int divisions, double axisLength, double labelRoom)
{
    if (divisions <= 1 || labelRoom <= 0)
        return 1;
    for (int stride = 1; stride < divisions; ++stride) {
        // The numbered lines share the axis: the lowest, then one every stride.
        const int numbered = divisions / stride + 1;
        if (axisLength / numbered >= labelRoom)
            return stride;
    }
    return divisions;
}

QVector<ChartDescription::Slice> FillPie(const QVector<PieBin>& bins, int total)
{
    QVector<ChartDescription::Slice> slices;
    const int last = static_cast<int>(bins.size()) - 1;
    // Shares are kept in whole tenths so the remainder is exact.
    int remainder = 1000;
    for (int c = 0; c <= last; ++c) {
        ChartDescription::Slice s;
        s.legend = bins[c].legend;
        s.shade = bins[c].shade;
        int tenths = 0;
        if (bins[c].count >= 1 && total >= 1) {
            s.empty = false;
            tenths = c < last ? Format::roundToTenths(bins[c].count * 100.0 / total) : std::max(0, remainder);
            s.data = Format::tenthsWithZero(tenths);
        } else {
            s.data = QStringLiteral("0");
        }
        s.value = tenths / 10.0;
        if (c == 0)
            remainder = 1000 - tenths;
        else if (c < last && !s.empty)
            remainder -= tenths;
        slices.push_back(s);
    }
    SetPieLabels(slices, TwoSmallSlices(slices));
    return slices;
}

bool TwoSmallSlices(const QVector<ChartDescription::Slice>& slices)
{
    const auto small = std::count_if(slices.begin(), slices.end(),
                                     [](const ChartDescription::Slice& s) { return !s.empty && s.value < 10.0; });
    return small >= 2;
}

void SetPieLabels(QVector<ChartDescription::Slice>& slices, bool smallSlicesInLegend)
{
    double sum = 0;
    for (const auto& s : slices)
        sum += std::max(0.0, s.value);
    for (auto& s : slices) {
        s.label = sum > 0 ? Format::tenthsWithZero(Format::roundToTenths(s.value * 100.0 / sum)) + QLatin1Char('%')
                          : QStringLiteral("0.0%");
        const bool small = s.value > 0 && s.value < 10;
        if (smallSlicesInLegend && small) {
            s.labelShown = false;
            s.legend = s.legend.trimmed() + QStringLiteral(" (") + s.data + QStringLiteral("%)  ");
        } else {
            // A slice of nothing has no room for a label: it would sit on its neighbour's.
            s.labelShown = s.value > 0;
        }
    }
}

} // namespace ChartConfig
