/*
 * Turns a choice of days into a half-open range of indexes by binary search, so the days must be
 * ascending. The day limits are applied first and the count of last draws second, so that count is
 * taken within the chosen days.
 */
#include "check/draw_span.h"

#include <algorithm>

#include "data/calendar.h"

namespace check {

std::optional<DrawRange> SelectDraws(std::span<const int> days, const SpanChoice& choice,
                                     std::string* problem) {
  if (choice.from && choice.to && *choice.from > *choice.to) {
    *problem = "--from " + data::PlainDateText(*choice.from) + " is after --to " +
               data::PlainDateText(*choice.to);
    return std::nullopt;
  }
  DrawRange range{0, days.size()};
  if (choice.from) {
    range.begin = static_cast<std::size_t>(
        std::lower_bound(days.begin(), days.end(), *choice.from) - days.begin());
  }
  if (choice.to) {
    // The upper bound keeps every draw held on the last day itself.
    range.end = static_cast<std::size_t>(std::upper_bound(days.begin(), days.end(), *choice.to) -
                                         days.begin());
  }
  // Keeps the unsigned subtraction below from wrapping round.
  range.end = std::max(range.end, range.begin);
  if (choice.last && range.end - range.begin > static_cast<std::size_t>(*choice.last)) {
    // Drops the oldest draws: [10, 110) with a last of 20 becomes [90, 110).
    range.begin = range.end - static_cast<std::size_t>(*choice.last);
  }
  if (range.begin == range.end) {
    *problem = days.empty() ? "the history holds no draw"
                            : "no draw of the history falls between " +
                                  data::PlainDateText(choice.from.value_or(days.front())) +
                                  " and " + data::PlainDateText(choice.to.value_or(days.back()));
    return std::nullopt;
  }
  return range;
}

}  // namespace check
