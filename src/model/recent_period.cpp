#include "model/recent_period.h"

#include <algorithm>
#include <array>

#include "data/period_tables.h"
#include "platform/gfx/font.h"

namespace model {
namespace {

constexpr int kPastRecord = data::DrawStore::kNewDrawSlot;

constexpr std::array<std::string_view, 6> kNames = {
    "", "Past 6 Months", "Past 3 Months", "Past 6 Weeks", "Past 3 Weeks", "Past Week",
};

constexpr bool IsRecentPeriod(int period) { return period >= 1 && period <= 5; }

int PeriodLength(int period) { return data::kPeriodLength[static_cast<std::size_t>(period)]; }

std::string DrawsText(int draws) {
  if (draws == 0) return "No Draws";
  return std::to_string(draws) + (draws == 1 ? " Draw" : " Draws");
}

std::string JoinCaption(int period, int draws) {
  return std::string(kNames[static_cast<std::size_t>(period)]) + " - " + DrawsText(draws);
}

}  // namespace

int PeriodFirstRecord(int period) {
  return IsRecentPeriod(period) ? data::kPeriodStart[static_cast<std::size_t>(period)]
                                : kPastRecord;
}

int FirstHeldRecord(const data::DrawStore& store) {
  return std::max(1, kPastRecord - store.total_draws());
}

int PeriodFirstHeldRecord(const data::DrawStore& store, int period) {
  return std::max(PeriodFirstRecord(period), FirstHeldRecord(store));
}

int PeriodDraws(const data::DrawStore& store, int period) {
  return kPastRecord - PeriodFirstHeldRecord(store, period);
}

std::string PeriodCaption(int period, int draws) {
  if (!IsRecentPeriod(period)) return {};
  std::string caption = JoinCaption(period, draws);
  const platform::Font& font = platform::SystemFont();
  const int room = font.TextWidth(JoinCaption(period, PeriodLength(period)));
  while (font.TextWidth(caption) < room) caption += ' ';
  return caption;
}

std::string_view PeriodName(int period) {
  return IsRecentPeriod(period) ? kNames[static_cast<std::size_t>(period)] : "";
}

}  // namespace model
