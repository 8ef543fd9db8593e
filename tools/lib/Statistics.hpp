#pragma once

#include <vector>

namespace tessera::tools {

// The middle value (the mean of the two middle ones for an even count); 0 for none.
double Median(std::vector<double> values);

// Spearman's rank correlation of two equally long series, tied values sharing their mean
// rank: 1 when y rises whenever x does, -1 when it falls, 0 for no trend and for series of
// fewer than two values or without spread.
double RankCorrelation(const std::vector<double>& x, const std::vector<double>& y);

}  // namespace tessera::tools
