/*
 * Builds a histogram of how many draws passed between hits of the tested number, along with the
 * texts for its header. CountSkips walks the archive from its first row, so that a gap which began
 * before the window keeps its full length, and it leaves out gaps closed by a hit before the
 * window. SkipWindowLength turns a period into the window length that CountSkips takes.
 */
#include "analyses/skip_counts.h"

#include <algorithm>

#include "analyses/recent_period.h"
#include "data/period_tables.h"
#include "platform/text/number_to_width.h"

namespace analyses {
namespace {

constexpr int kLongGapCell = 99;

constexpr std::string_view kAllDrawsText = "  Draws since November 5, 1995";

// The spaces before and after each recent period's caption, so that every header wipes the
// longest one before it.
struct Padding {
  std::size_t before;
  std::size_t after;
};
// Indexed by period; entry 0 just fills the place, since a period without a caption returns before
// the lookup.
constexpr std::array<Padding, 6> kPaddings = {{{0, 0}, {2, 8}, {3, 9}, {3, 10}, {3, 10}, {5, 15}}};

constexpr std::array<int, 7> kWindowLengths = {0, 182, 91, 42, 21, 7, 1};

constexpr bool IsPeriod(int period) { return period >= 1 && period <= 6; }

// Gaps of 99 and more share the last cell, so a gap of 130 is counted under 99.
void CountGap(int gap, std::array<int, 100>& counts) {
  ++counts[static_cast<std::size_t>(std::min(gap, kLongGapCell))];
}

}  // namespace

std::array<int, 100> CountSkips(const data::DrawStore& store, int tested_number,
                                int window_length) {
  std::array<int, 100> counts{};
  const int last_row = store.total_draws() - 1;
  // A length of 1 does not mean a single draw: it widens the window to the last row index.
  const int window = window_length == 1 ? last_row : window_length;
  int next_after_hit = 0;
  for (int row = 0; row <= last_row; ++row) {
    const data::Draw& draw = store.ArchiveRow(row);
    if (std::find(draw.begin(), draw.end(), tested_number) == draw.end()) continue;
    // Hits in rows 3 and 7 give 7 - 4 = 3, the misses in rows 4 to 6; hits in neighbouring rows
    // give 0.
    const int gap = row - next_after_hit;
    next_after_hit = row + 1;
    if (row > last_row - window) CountGap(gap, counts);
  }
  // The current run of misses belongs in every period's table.
  if (next_after_hit < last_row + 1) CountGap(last_row + 1 - next_after_hit, counts);
  return counts;
}

int SkipWindowLength(int period) {
  return IsPeriod(period) ? kWindowLengths[static_cast<std::size_t>(period)] : 0;
}

std::string SkipPeriodText(int period) {
  if (period == data::kAllDrawsPeriod) return std::string(kAllDrawsText);
  const std::string_view caption = PeriodCaption(period);
  if (caption.empty()) return {};
  const Padding& padding = kPaddings[static_cast<std::size_t>(period)];
  return std::string(padding.before, ' ') + std::string(caption) + std::string(padding.after, ' ');
}

std::string SkipDrawCountText(const data::DrawStore& store) {
  return std::to_string(store.total_draws());
}

std::string SkipTestedNumberText(int tested_number) {
  return platform::NumberToWidth(tested_number, 2) + "  ";
}

}  // namespace analyses
