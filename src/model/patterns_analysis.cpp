#include "model/patterns_analysis.h"

#include "platform/text/number_to_width.h"

namespace model {

std::optional<int> PatternsNumberAt(int click_y) {
  if (click_y <= 18 || !IsPatternsClickAccepted(click_y)) return std::nullopt;
  return (click_y - 18) / 5 + 1;
}

std::string IndicatedNumberText(int tested_number) {
  return platform::NumberToWidth(tested_number, 2) + " ";
}

PatternsAnalysis AnalyzePatterns(const data::DrawStore& store, int tested_number) {
  PatternsAnalysis result;
  result.label = IndicatedNumberText(tested_number);
  result.strokes.reserve(std::size_t{182} * static_cast<std::size_t>(store.game().drawn));
  for (int record = 1; record <= 182; ++record) {
    const int x = 3 * record + 45;
    for (std::uint8_t number : store.RecentRecord(record)) {
      // A ring slot that never received a draw holds zeros, which are no number.
      if (number == 0) continue;
      result.strokes.push_back(
          {{x, 5 * number + 14}, {x, 5 * number + 18}, number == tested_number});
    }
  }
  return result;
}

}  // namespace model
