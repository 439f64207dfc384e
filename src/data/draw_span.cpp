/*
 * Narrows a history to the rows that a span of days and a count of latest draws leave over.
 * SelectDraws works on an ascending list of days, which DaysOfDraws can supply from a store, and
 * explains in problem why nothing is left.
 */
#include "data/draw_span.h"

#include <algorithm>

#include "data/calendar.h"
#include "data/grouped_number.h"

namespace data {
namespace {

// Only the ends the user gave are named, so that a first day past the last draw never reads as
// a span that runs backwards; the history's own span says where the draws are.
std::string NoDrawText(std::span<const int> days, const DrawSpan& span) {
  // Needs at least one day, since it reads the first and the last; SelectDraws handles an empty
  // list itself.
  std::string where;
  if (span.from_day) where += " from " + PlainDateText(*span.from_day);
  if (span.to_day) where += " to " + PlainDateText(*span.to_day);
  const std::string held = days.size() == 1
                               ? "its one draw is on " + PlainDateText(days.front())
                               : "its " + GroupedNumber(static_cast<long long>(days.size())) +
                                     " draws run from " + PlainDateText(days.front()) + " to " +
                                     PlainDateText(days.back());
  return "the store holds no draw" + where + "; " + held;
}

}  // namespace

std::optional<DrawRange> SelectDraws(std::span<const int> days, const DrawSpan& span,
                                     std::string* problem) {
  if (span.from_day && span.to_day && *span.from_day > *span.to_day) {
    *problem =
        "--from " + PlainDateText(*span.from_day) + " is after --to " + PlainDateText(*span.to_day);
    return std::nullopt;
  }
  // Both days are inclusive while the range's end is not. With days 0, 1, 3, 4, from 1 to 3 gives
  // rows [1, 3).
  DrawRange range{0, days.size()};
  if (span.from_day) {
    range.begin = static_cast<std::size_t>(
        std::lower_bound(days.begin(), days.end(), *span.from_day) - days.begin());
  }
  if (span.to_day) {
    range.end = static_cast<std::size_t>(std::upper_bound(days.begin(), days.end(), *span.to_day) -
                                         days.begin());
  }
  range.end = std::max(range.end, range.begin);
  // The count applies after the days: a last_draws of 1 turns [1, 3) into [2, 3). A count larger
  // than the range leaves it whole.
  if (span.last_draws && range.end - range.begin > static_cast<std::size_t>(*span.last_draws)) {
    range.begin = range.end - static_cast<std::size_t>(*span.last_draws);
  }
  if (range.begin == range.end) {
    *problem = days.empty() ? "the store holds no draw" : NoDrawText(days, span);
    return std::nullopt;
  }
  return range;
}

std::vector<int> DaysOfDraws(const DrawStore& store) {
  std::vector<int> days(static_cast<std::size_t>(store.total_draws()));
  for (std::size_t draw = 0; draw < days.size(); ++draw) {
    days[draw] = store.DayOfDraw(static_cast<int>(draw));
  }
  return days;
}

}  // namespace data
