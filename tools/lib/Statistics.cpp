/*
 * Offers a median and a rank correlation for small summaries of data. RankCorrelation replaces
 * both series by their ranks and then computes an ordinary linear correlation of those, so only
 * the order of the values matters, not their distances.
 */
#include "tools/lib/Statistics.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tessera::tools {

namespace {

// Sorts indexes instead of values so each rank can go back to its value's place. Ranks start at 0,
// and a run of ties from i to j gets the mean (i + j) / 2: the values 5, 2, 5 get 1.5, 0, 1.5.
std::vector<double> Ranks(const std::vector<double>& values) {
    std::vector<size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) {
            ++j;
        }
        for (size_t k = i; k <= j; ++k) {
            ranks[order[k]] = (static_cast<double>(i) + static_cast<double>(j)) / 2;
        }
        i = j + 1;
    }
    return ranks;
}

}  // namespace

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    // Five values give index 2 twice; four give 1 and 2.
    return (values[(n - 1) / 2] + values[n / 2]) / 2;
}

double RankCorrelation(const std::vector<double>& x, const std::vector<double>& y) {
    // Surplus values of the longer series are ignored.
    size_t n = std::min(x.size(), y.size());
    if (n < 2) {
        return 0;
    }
    std::vector<double> rx = Ranks(std::vector<double>(x.begin(), x.begin() + n));
    std::vector<double> ry = Ranks(std::vector<double>(y.begin(), y.begin() + n));
    // Averaging ties keeps the sum of ranks, so the mean is that of 0 to n - 1 in either series.
    double mean = (static_cast<double>(n) - 1) / 2;
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < n; ++i) {
        sxy += (rx[i] - mean) * (ry[i] - mean);
        sxx += (rx[i] - mean) * (rx[i] - mean);
        syy += (ry[i] - mean) * (ry[i] - mean);
    }
    // A series of equal values has no spread and would divide by zero.
    return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0;
}

}  // namespace tessera::tools
