/*
 * Maps periods 1 to 5 to records of the recent window and words them for the screen. The periods
 * all end at record 182, so each is known by its first record, which moves later when the history
 * is too short to fill it. The draws held then follow by subtraction, and the captions are built
 * from that count.
 */
#include "model/recent_period.h"

#include <algorithm>
#include <array>

#include "data/period_tables.h"
#include "platform/gfx/font.h"

namespace model {
namespace {

// One past the last record, so that subtracting a first record from it counts the records from
// there on.
constexpr int kPastRecord = data::DrawStore::kNewDrawSlot;

// Entry 0 is a filler that lets a period serve as the index.
constexpr std::array<std::string_view, 6> kNames = {
    "", "Past 6 Months", "Past 3 Months", "Past 6 Weeks", "Past 3 Weeks", "Past Week",
};

// The period buttons' captions; the fifth is each screen's own ("1 Week", "1 Weeks").
constexpr std::array<std::string_view, 6> kButtonNames = {
    "", "6 Months", "3 Months", "6 Weeks", "3 Weeks", "1 Week",
};

constexpr bool IsRecentPeriod(int period) { return period >= 1 && period <= 5; }

// Does no range check: callers pass a period from 1 to 5.
int PeriodLength(int period) { return data::kPeriodLength[static_cast<std::size_t>(period)]; }

std::string DrawsText(int draws) {
  if (draws == 0) return "No Draws";
  return std::to_string(draws) + (draws == 1 ? " Draw" : " Draws");
}

std::string JoinCaption(int period, int draws, bool in_draws) {
  if (!in_draws) {
    return std::string(kNames[static_cast<std::size_t>(period)]) + " - " + DrawsText(draws);
  }
  const int length = PeriodLength(period);
  if (draws == length) return PeriodName(period, true);
  if (draws == 0) return PeriodName(period, true) + " - No Draws";
  return "Past " + std::to_string(draws) + " of " + std::to_string(length) + " Draws";
}

}  // namespace

int PeriodFirstRecord(int period) {
  return IsRecentPeriod(period) ? data::kPeriodStart[static_cast<std::size_t>(period)]
                                : kPastRecord;
}

int FirstHeldRecord(const data::DrawStore& store) {
  // With 30 draws stored this is 183 - 30 = 153; from 182 draws on, the limit of 1 holds.
  return std::max(1, kPastRecord - store.total_draws());
}

int PeriodFirstHeldRecord(const data::DrawStore& store, int period) {
  return std::max(PeriodFirstRecord(period), FirstHeldRecord(store));
}

int PeriodDraws(const data::DrawStore& store, int period) {
  // With 3 draws stored, period 5 starts at 180 rather than 176 and holds 183 - 180 = 3.
  return kPastRecord - PeriodFirstHeldRecord(store, period);
}

bool PeriodsInDraws(const data::Game& game) { return !game.DrawnEveryDay(); }

std::string PeriodCaption(int period, int draws, bool in_draws) {
  if (!IsRecentPeriod(period)) return {};
  std::string caption = JoinCaption(period, draws, in_draws);
  const platform::Font& font = platform::SystemFont();
  // The longest caption of the period: the full one, or in draws the one of no draws.
  const int room = std::max(font.TextWidth(JoinCaption(period, PeriodLength(period), in_draws)),
                            in_draws ? font.TextWidth(JoinCaption(period, 0, in_draws)) : 0);
  while (font.TextWidth(caption) < room) caption += ' ';
  // The padding is measured in pixels of the system font, so it can pass the room by part of a
  // space.
  return caption;
}

std::string PeriodName(int period, bool in_draws) {
  if (!IsRecentPeriod(period)) return {};
  if (in_draws) return "Past " + std::to_string(PeriodLength(period)) + " Draws";
  return std::string(kNames[static_cast<std::size_t>(period)]);
}

std::string PeriodButtonText(int period, bool in_draws) {
  if (!IsRecentPeriod(period)) return {};
  if (in_draws) return std::to_string(PeriodLength(period)) + " Draws";
  return std::string(kButtonNames[static_cast<std::size_t>(period)]);
}

// Names the reach of period 1, the longest, whichever period is selected.
std::string PastEdgeText(bool in_draws) {
  return in_draws ? "<-" + std::to_string(PeriodLength(1)) + " Draws Ago" : "<-6 Months Ago";
}

}  // namespace model
