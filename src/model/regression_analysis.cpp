/*
 * Fits a straight line to one number's appearances over each of the five recent periods and
 * prepares its texts and screen line. FlagDraws first turns the 182 records into 0 or 1 flags,
 * which all five fits share. A period's start and length must be set before Fit, and Fit must run
 * before WriteTexts and PlaceLine, which read the fitted values.
 */
#include "model/regression_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/least_squares.h"
#include "model/recent_period.h"
#include "platform/text/number_to_width.h"

namespace model {
namespace {

constexpr int kLastRecord = 182;
constexpr double kPixelsPerUnit = 270.0;
constexpr int kRightColumn = 592;

// Below this a fitted value is zero apart from floating-point noise, whose sign means nothing.
constexpr double kNoise = 1e-12;

// Fixed-point text as printf rounds it: a small negative value keeps its minus sign ("-0.00"),
// since the fit does fall; only a value that is zero but for rounding noise reads as 0.
std::string Fixed(double value, int width, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals,
                std::fabs(value) < kNoise ? 0.0 : value);
  return text;
}

// Adds to drawn_count, so the result must come in fresh. Each flag sits at its record's own
// number, which lets Fit use period.start as the offset.
void FlagDraws(const data::DrawStore& store, int tested_number, RegressionAnalysis& result) {
  for (int record = 1; record <= kLastRecord; ++record) {
    const data::Draw& draw = store.RecentRecord(record);
    const bool drawn = std::find(draw.begin(), draw.end(), tested_number) != draw.end();
    result.drawn_flag[record] = drawn ? 1 : 0;
    result.drawn_count += drawn ? 1 : 0;
  }
}

// An empty period starts at 183 with length 0, which is still a valid empty span because the flags
// reach index 182.
void Fit(const RegressionAnalysis& analysis, PeriodRegression& period) {
  const LeastSquaresLine line =
      FitLeastSquares(std::span<const std::uint8_t>(analysis.drawn_flag)
                          .subspan(static_cast<std::size_t>(period.start),
                                   static_cast<std::size_t>(period.length)));
  period.mean_y = line.mean_y;
  period.slope = line.slope;
  period.intercept = line.intercept;
  period.end_value = line.end_value;
  period.correlation = line.correlation;
}

void WriteTexts(PeriodRegression& period) {
  // Rise of the fitted line per 1000 draws: from 0.25 to 0.341 over 182 draws gives 0.50. An empty
  // period gives 0 instead of dividing by zero.
  const double factor =
      period.length == 0 ? 0.0 : ((period.end_value - period.intercept) / period.length) * 1000.0;
  period.factor_text = Fixed(factor, 7, 2);
  if (period.correlation) {
    const double r = *period.correlation;
    period.correlation_text = Fixed(r, 8, 4);
    period.determination_text.assign(1, '{').append(Fixed(r * r * 100.0, 6, 3)).append("%}");
  } else {
    // The dashes are as wide as the figures they stand in for, 8 and 9 characters, so the columns
    // keep their width.
    period.correlation_text = "  --.---";
    period.determination_text = "{--.---%}";
  }
  period.frequency_text = Fixed(period.mean_y * 100.0, 5, 2) + "%";
}

void PlaceLine(int p, PeriodRegression& period) {
  // Heights are cut to whole pixels: 0.25 and 0.341 become 67 and 92. With p = 1 the line then
  // runs from y 322 up to 297, as y grows downwards.
  const int y0 = static_cast<int>(kPixelsPerUnit * period.intercept);
  const int y1 = static_cast<int>(kPixelsPerUnit * period.end_value);
  const int base = 365 - 34 * (p + 1);
  period.line_to = {kRightColumn, base};
  // A period without a draw has no span to draw its line across.
  period.line_from =
      period.length == 0 ? period.line_to : platform::Point{3 * period.start + 45, base + y1 - y0};
}

}  // namespace

RegressionAnalysis AnalyzeRegression(const data::DrawStore& store, int tested_number) {
  RegressionAnalysis result;
  FlagDraws(store, tested_number, result);
  result.first_record = FirstHeldRecord(store);
  for (int p = 1; p <= 5; ++p) {
    PeriodRegression& period = result.periods[static_cast<std::size_t>(p - 1)];
    period.start = PeriodFirstHeldRecord(store, p);
    period.length = PeriodDraws(store, p);
    period.label = PeriodName(p, PeriodsInDraws(store.game()));
    period.row_y = 15 * p + 3;
    Fit(result, period);
    WriteTexts(period);
    PlaceLine(p, period);
  }
  result.tested_number_text = platform::NumberToWidth(tested_number, 2);
  result.expected_text.assign(1, '{')
      .append(Fixed(store.game().Share() * 100.0, 5, 2))
      .append("%}");
  return result;
}

}  // namespace model
