// The one statistic that the figures need.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace Zarnel2::Bench {

inline constexpr double Median = 50, Worst = 100;

/// By nearest rank, of what `measure` gives for each item. Of no items it is not a number, which meets no target.
template <class Item>
double Percentile(double percent, const std::vector<Item>& items, auto measure) {
    if (items.empty()) return NAN;
    std::vector<double> values;
    for (const Item& item : items) values.push_back(static_cast<double>(std::invoke(measure, item)));
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(values.size()))) - 1];
}

}  // namespace Zarnel2::Bench
