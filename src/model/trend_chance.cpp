#include "model/trend_chance.h"

#include <algorithm>
#include <cmath>

namespace model {

double TrendChance(double correlation, std::size_t draws) {
  const double z = std::abs(correlation) * std::sqrt(static_cast<double>(draws) - 1.0);
  // Twice the upper tail of the standard normal law at z.
  return std::min(1.0, std::erfc(z / std::sqrt(2.0)));
}

}  // namespace model
