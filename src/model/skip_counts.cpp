#include "model/skip_counts.h"

#include <algorithm>

#include "data/calendar.h"
#include "data/period_tables.h"
#include "model/recent_period.h"
#include "platform/text/number_to_width.h"

namespace model {
namespace {

constexpr int kLongGapCell = 99;

// The spaces before and after each recent period's caption, so that every header wipes the
// longest one before it.
struct Padding {
  std::size_t before;
  std::size_t after;
};
constexpr std::array<Padding, 6> kPaddings = {{{0, 0}, {2, 8}, {3, 9}, {3, 10}, {3, 10}, {5, 15}}};

constexpr std::array<int, 7> kWindowLengths = {0, 182, 91, 42, 21, 7, 1};

constexpr bool IsPeriod(int period) { return period >= 1 && period <= 6; }

void CountGap(int gap, std::array<int, 100>& counts) {
  ++counts[static_cast<std::size_t>(std::min(gap, kLongGapCell))];
}

}  // namespace

std::array<int, 100> CountSkips(const data::DrawStore& store, int tested_number,
                                int window_length) {
  std::array<int, 100> counts{};
  const int last_row = store.total_draws() - 1;
  const int window = window_length == 1 ? last_row : window_length;
  // Rows from here on are in the window; a window longer than the archive takes it all.
  const int first_counted = std::max(last_row - window + 1, 0);
  const auto hit = [&](int row) {
    const data::Draw& draw = store.ArchiveRow(row);
    return std::find(draw.begin(), draw.end(), tested_number) != draw.end();
  };
  // From the newest row back, only as far as the hit before the window, whose row ends the gap
  // of the window's oldest hit; a gap is the misses between two hits.
  int newest = -1;
  int later = -1;  // the hit met just before, one row nearer the present
  int row = last_row;
  for (; row >= 0; --row) {
    if (!hit(row)) continue;
    if (later < 0) newest = row;
    if (later >= first_counted) CountGap(later - row - 1, counts);
    later = row;
    if (row < first_counted) break;
  }
  // With no hit before it, the oldest hit's gap runs from the first row.
  if (row < 0 && later >= first_counted) CountGap(later, counts);
  // The current run of misses belongs in every period's table.
  if (newest + 1 < last_row + 1) CountGap(last_row - newest, counts);
  return counts;
}

int SkipWindowLength(int period) {
  return IsPeriod(period) ? kWindowLengths[static_cast<std::size_t>(period)] : 0;
}

std::string SkipPeriodText(int period, int first_day, int total_draws, bool in_draws) {
  if (period == data::kAllDrawsPeriod) {
    const data::CalendarDate date = data::OffsetToDate(first_day);
    return "  Draws since " + std::string(data::kMonthNames[static_cast<std::size_t>(date.month)]) +
           " " + std::to_string(date.day) + ", " + std::to_string(date.year);
  }
  const std::string caption =
      PeriodCaption(period, std::min(SkipWindowLength(period), total_draws), in_draws);
  if (caption.empty()) return {};
  const Padding& padding = kPaddings[static_cast<std::size_t>(period)];
  return std::string(padding.before, ' ') + std::string(caption) + std::string(padding.after, ' ');
}

std::string SkipSincePeriodItem(int first_day) {
  const data::CalendarDate date = data::OffsetToDate(first_day);
  return "Since " +
         std::string(data::kMonthNames[static_cast<std::size_t>(date.month)].substr(0, 3)) + " " +
         std::to_string(date.day) + ", " + std::to_string(date.year);
}

std::string SkipDrawCountText(const data::DrawStore& store) {
  return std::to_string(store.total_draws());
}

std::string SkipTestedNumberText(int tested_number) {
  return platform::NumberToWidth(tested_number, 2) + "  ";
}

}  // namespace model
