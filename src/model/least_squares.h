#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace model {

// The least-squares line through a number's draws over n draws in a row: y_k is 1 when draw k
// holds the number and 0 when not, against its place x_k = k (1..n).
struct LeastSquaresLine {
  double mean_y = 0.0;
  double slope = 0.0;
  double intercept = 0.0;  // the fitted value at x = 0, just before the first draw
  double end_value = 0.0;  // the fitted value at x = n, the last draw
  // r; none when y never varies (the number drawn in none or all of the draws).
  std::optional<double> correlation;
};

// The Regression screen's fit, worked in its order of operations. One value has no slope and no
// correlation; no value gives the zero line with no correlation.
LeastSquaresLine FitLeastSquares(std::span<const std::uint8_t> values);

}  // namespace model
