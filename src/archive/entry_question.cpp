#include "archive/entry_question.h"

#include "data/calendar.h"
#include "data/grouped_number.h"

namespace archive {
namespace {

// "leaves 16 days without a draw, from Saturday December 26, 2026 to Sunday January 10, 2027".
std::string LeftOutText(int first, int last) {
  const int days = last - first + 1;
  if (days == 1) return "leaves 1 day without a draw, " + data::PlainDateText(first);
  return "leaves " + data::GroupedNumber(days) + " days without a draw, from " +
         data::PlainDateText(first) + " to " + data::PlainDateText(last);
}

}  // namespace

std::optional<std::string> NewDrawQuestion(const data::DrawStore& store, int day, int today) {
  const bool after_today = day > today;
  // Only a day past the last draw leaves days out; a day without a draw inside the history fills.
  const bool leaves_days = store.total_draws() > 0 && day > store.last_day() + 1;
  const std::string date = data::PlainDateText(day);
  if (after_today && leaves_days) {
    return date + " is after today, and saving this draw " +
           LeftOutText(store.last_day() + 1, day - 1) + ". Save it?";
  }
  if (after_today) return date + " is after today. Save the draw for this day?";
  if (leaves_days) {
    return "Saving this draw " + LeftOutText(store.last_day() + 1, day - 1) + ". Save it?";
  }
  return std::nullopt;
}

std::string DeletionQuestion(int day) {
  return "Delete the draw of " + data::PlainDateText(day) + "?";
}

}  // namespace archive
