#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "data/draw_store.h"
#include "platform/gfx/point.h"

namespace model {

// The least-squares fit of the drawn flags over one period, with the texts of its row. Each
// text is already padded; the paint writes the given number of characters of it: label
// (13, 13, 12, 12, 9), factor 7, correlation 8, determination 9, frequency 6.
struct PeriodRegression {
  int start = 0;   // first record of the period that holds a draw
  int length = 0;  // draws in the period, fewer than its full length in a short history
  double mean_y = 0.0;
  double slope = 0.0;
  double intercept = 0.0;             // fitted value just before the first draw
  double end_value = 0.0;             // fitted value at the most recent draw
  std::optional<double> correlation;  // none when the number was drawn in none or all draws
  std::string factor_text;            // 1000 * slope, "%7.2f"
  std::string correlation_text;       // "%8.4f", or "  --.---"
  std::string determination_text;     // "{%6.3f%}" of 100 r^2, or "{--.---%}"
  std::string frequency_text;         // "%5.2f%" of 100 * mean_y; "100.00%" is 7 characters
  platform::Point line_from;
  platform::Point line_to;
  std::string label;  // "Past 6 Months" ...
  int row_y = 0;      // y of the period's text row
};

// Everything the regression analyzer shows for one tested number.
struct RegressionAnalysis {
  std::array<std::uint8_t, 183> drawn_flag{};  // index 1..182: 1 when the record holds the number
  int drawn_count = 0;
  int first_record = 1;  // the first record holding a draw: the chart's columns start there
  std::array<PeriodRegression, 5> periods{};  // periods 1..5 at index 0..4
  std::string tested_number_text;             // right-aligned in 2 characters, at (610,3)
  // The share chance alone gives a number, beside each period's: "{28.57%}" for 20 of 70.
  std::string expected_text;
};

// Fits periods 1..5 of the recent window for `tested_number`, each over the draws it holds: in a
// history shorter than a period, the period's fit and line start at its first draw. A negative
// figure that rounds to zero keeps its sign ("-0.00"); only one within floating-point noise of zero
// reads "0.00".
RegressionAnalysis AnalyzeRegression(const data::DrawStore& store, int tested_number);

}  // namespace model
