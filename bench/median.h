#pragma once

// The median of a benchmark's per-round figures: the benches that alternate
// a case with its reference over rounds print the median of the rounds', so
// that one spell of load on the machine does not move the figure.

#include <algorithm>
#include <vector>

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}
