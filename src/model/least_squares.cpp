/*
 * Fits a straight line to a row of values against their places 1..n and measures their
 * correlation, from sums of deviations about the two means.
 */
#include "model/least_squares.h"

#include <cmath>

namespace model {

LeastSquaresLine FitLeastSquares(std::span<const std::uint8_t> values) {
  LeastSquaresLine line;
  const int n = static_cast<int>(values.size());
  if (n == 0) return line;
  const double mean_x = (n + 1) / 2.0;
  double sum_y = 0.0;
  for (std::uint8_t value : values) sum_y += value;
  line.mean_y = sum_y / n;
  double sxy = 0.0;
  double sxx = 0.0;
  double syy = 0.0;
  for (int k = 1; k <= n; ++k) {
    const double dx = k - mean_x;
    const double dy = values[static_cast<std::size_t>(k - 1)] - line.mean_y;
    sxy += dx * dy;
    sxx += dx * dx;
    syy += dy * dy;
  }
  // A single value leaves sxx at 0. For the values 0, 1 both sxy and sxx are 0.5, so the slope is
  // 1, the intercept -1 and the end value 1.
  line.slope = sxx == 0.0 ? 0.0 : sxy / sxx;
  line.intercept = line.mean_y - line.slope * mean_x;
  line.end_value = line.intercept + line.slope * n;
  const double sigma_x = std::sqrt(sxx / n);
  const double sigma_y = std::sqrt(syy / n);
  if (sigma_x != 0.0 && sigma_y != 0.0) line.correlation = ((sxy / n) / sigma_x) / sigma_y;
  return line;
}

}  // namespace model
