#include "archive/entry_question.h"

#include <vector>

#include "data/calendar.h"
#include "data/grouped_number.h"

namespace archive {
namespace {

// The days from `first` to `last` the game is drawn on, which a new draw on a later day leaves
// without a draw; the days it is not drawn on are never left out.
std::vector<int> LeftOutDays(const data::Game& game, int first, int last) {
  std::vector<int> days;
  for (int day = first; day <= last; ++day) {
    if (game.DrawnOnWeekday(data::WeekdayOfOffset(day))) days.push_back(day);
  }
  return days;
}

// "leaves 16 days without a draw, from Saturday December 26, 2026 to Sunday January 10, 2027".
std::string LeftOutText(const std::vector<int>& days) {
  if (days.size() == 1) return "leaves 1 day without a draw, " + data::PlainDateText(days.front());
  return "leaves " + data::GroupedNumber(static_cast<long long>(days.size())) +
         " days without a draw, from " + data::PlainDateText(days.front()) + " to " +
         data::PlainDateText(days.back());
}

}  // namespace

std::optional<std::string> NewDrawQuestion(const data::DrawStore& store, int day, int today) {
  const bool after_today = day > today;
  // Only a day past the last draw leaves days out; a day without a draw inside the history fills.
  const std::vector<int> left_out = store.total_draws() > 0
                                        ? LeftOutDays(store.game(), store.last_day() + 1, day - 1)
                                        : std::vector<int>{};
  const std::string date = data::PlainDateText(day);
  if (after_today && !left_out.empty()) {
    return date + " is after today, and saving this draw " + LeftOutText(left_out) + ". Save it?";
  }
  if (after_today) return date + " is after today. Save the draw for this day?";
  if (!left_out.empty()) return "Saving this draw " + LeftOutText(left_out) + ". Save it?";
  return std::nullopt;
}

std::string DeletionQuestion(int day) {
  return "Delete the draw of " + data::PlainDateText(day) + "?";
}

}  // namespace archive
