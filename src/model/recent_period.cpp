/*
 * Maps a period to its first record and its caption, checking the range before indexing either
 * table.
 */
#include "model/recent_period.h"

#include <array>

#include "data/period_tables.h"

namespace model {
namespace {

constexpr int kPastRecord = 183;

// Views of string literals, so a returned caption stays valid for the whole run.
constexpr std::array<std::string_view, 6> kCaptions = {
    "",
    "Past 6 Months - 182 Draws",
    "Past 3 Months - 91 Draws",
    "Past 6 Weeks - 42 Draws",
    "Past 3 Weeks - 21 Draws",
    "Past Week - 7 Draws",
};

constexpr bool IsRecentPeriod(int period) { return period >= 1 && period <= 5; }

}  // namespace

int PeriodFirstRecord(int period) {
  return IsRecentPeriod(period) ? data::kPeriodStart[static_cast<std::size_t>(period)]
                                : kPastRecord;
}

std::string_view PeriodCaption(int period) {
  return IsRecentPeriod(period) ? kCaptions[static_cast<std::size_t>(period)] : "";
}

std::string_view PeriodName(int period) {
  const std::string_view caption = PeriodCaption(period);
  // An empty caption has no separator; find then returns npos and substr yields the empty view.
  return caption.substr(0, caption.find(" - "));
}

}  // namespace model
