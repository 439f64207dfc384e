/*
 * Lays out the pattern grid and answers clicks on it from the same rows, so strokes and click
 * bands stay aligned. AnalyzePatterns walks records 1 to 182 and marks the strokes of the tested
 * number.
 */
#include "model/patterns_analysis.h"

#include "platform/text/number_to_width.h"

namespace model {

namespace {

constexpr int kRowsTop = 19;
constexpr int kRowsRoom = 350;

}  // namespace

PatternRows PatternRowsOf(int pool) {
  // A pool of 80 gets pitch 4 and uses 320 pixel rows; half of the 30 left puts first_top at 34.
  const int pitch = kRowsRoom / pool;
  return PatternRows{
      .first_top = kRowsTop + (kRowsRoom - pitch * pool) / 2, .pitch = pitch, .pool = pool};
}

std::optional<int> PatternsNumberAt(int click_y, int pool) {
  const PatternRows rows = PatternRowsOf(pool);
  const int band_top = rows.first_top - 1;
  if (click_y <= band_top || !IsPatternsClickAccepted(click_y)) return std::nullopt;
  // For 70 numbers, y = 23 gives (23 - 18) / 5 + 1 = 2.
  const int number = (click_y - band_top) / rows.pitch + 1;
  // Pixel rows left over below the last number would otherwise count as numbers past the pool.
  if (number > pool) return std::nullopt;
  return number;
}

std::string IndicatedNumberText(int tested_number) {
  return platform::NumberToWidth(tested_number, 2) + " ";
}

PatternsAnalysis AnalyzePatterns(const data::DrawStore& store, int tested_number) {
  PatternsAnalysis result;
  result.label = IndicatedNumberText(tested_number);
  result.strokes.reserve(std::size_t{182} * static_cast<std::size_t>(store.game().drawn));
  const PatternRows rows = PatternRowsOf(store.game().pool);
  const int length = rows.pitch - 1;
  for (int record = 1; record <= 182; ++record) {
    const int x = 3 * record + 45;
    for (std::uint8_t number : store.RecentRecord(record)) {
      // A ring slot that never received a draw holds zeros, which are no number.
      if (number == 0) continue;
      const int top = rows.Top(number);
      result.strokes.push_back({{x, top}, {x, top + length}, number == tested_number});
    }
  }
  return result;
}

}  // namespace model
