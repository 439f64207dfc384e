/*
 * Fits a least-squares line to a 0/1 series over positions 1..n and formats its slope, correlation
 * and hit rate as text, together with the height of the line's left end. Along the way it flags
 * values that sit too near a rounding edge to be relied on.
 */
#include "regression_row.h"

#include <cmath>
#include <cstdio>

namespace history_generator {

namespace {

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

bool NearHalfStep(double value, int decimals) {
  const double scaled = std::fabs(value) * std::pow(10.0, decimals);
  return std::fabs(scaled - std::floor(scaled) - 0.5) < 1e-6;
}

// Truncation toward zero only flips for a value just short of a non-zero whole number.
bool NearWholeAwayFromZero(double value) {
  const double whole = std::round(value);
  return whole != 0 && std::fabs(value - whole) < 1e-9;
}

}  // namespace

// Needs at least two flags, as a single one makes sxx zero and leaves the slope undefined.
RegressionRow ComputeRegressionRow(std::span<const std::uint8_t> flags, int period) {
  const auto n = static_cast<double>(flags.size());
  double y_sum = 0;
  for (std::uint8_t flag : flags) y_sum += flag;
  const double x_mean = (n + 1) / 2;
  const double y_mean = y_sum / n;
  double sxy = 0, sxx = 0, syy = 0;
  for (std::size_t k = 0; k < flags.size(); ++k) {
    const double dx = static_cast<double>(k + 1) - x_mean;
    const double dy = flags[k] - y_mean;
    sxy += dx * dy;
    sxx += dx * dx;
    syy += dy * dy;
  }
  const double b = sxy / sxx;
  const double a = y_mean - b * x_mean;
  const double e = a + b * n;
  const double sigma_x = std::sqrt(sxx / n);
  const double sigma_y = std::sqrt(syy / n);

  RegressionRow row;
  // (e - a) / n is the slope, so this prints it in thousandths: one hit at position 5 of 7 gives 1
  // / 28, or 35.71.
  const double factor = (e - a) / n * 1000;
  row.factor = Fixed(factor, 2);
  row.frequency = Fixed(y_mean * 100, 2);
  row.fragile = NearHalfStep(factor, 2) || NearHalfStep(y_mean * 100, 2);
  // A series of all zeros or all ones has no spread, and dividing by sigma_y would fail.
  if (sigma_x != 0 && sigma_y != 0) {
    const double r = sxy / n / sigma_x / sigma_y;
    row.correlation = Fixed(r, 4);
    row.determination = Fixed(r * r * 100, 3);
    row.fragile = row.fragile || NearHalfStep(r, 4) || NearHalfStep(r * r * 100, 3);
  } else {
    row.correlation = "--.---";
    row.determination = "--.---";
  }
  const double low = 270 * a;
  const double high = 270 * e;
  row.fragile = row.fragile || NearWholeAwayFromZero(low) || NearWholeAwayFromZero(high);
  const int base = 365 - 34 * (period + 1);
  // Each end is truncated before subtracting. For period 4 with 7 hits summing to 59, the ends
  // 26.88 and 159.43 give 195 + 26 - 159 = 62, while truncating their difference would give 63.
  row.line_left_y = base + static_cast<int>(std::trunc(high)) - static_cast<int>(std::trunc(low));
  return row;
}

}  // namespace history_generator
