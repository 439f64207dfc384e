/*
 * Turns a choice of first day, last day and last N into a half-open index range over ascending
 * days. The day bounds are applied first by binary search, then the last N trims what they left
 * from the front. A backwards span and an empty result both return nothing and put the reason in
 * `problem`, which is left untouched on success.
 */
#include "check/draw_span.h"

#include <algorithm>

#include "data/calendar.h"
#include "data/grouped_number.h"

namespace check {
namespace {

// Only the ends the player gave are named, so that a first day past the last draw never reads
// as a span that runs backwards; the history's own span says where the draws are.
std::string NoDrawText(std::span<const int> days, const SpanChoice& choice) {
  std::string where;
  if (choice.from && choice.to) {
    where =
        "between " + data::PlainDateText(*choice.from) + " and " + data::PlainDateText(*choice.to);
  } else if (choice.from) {
    where = "on or after " + data::PlainDateText(*choice.from);
  } else {
    where = "on or before " + data::PlainDateText(choice.to.value_or(days.back()));
  }
  const std::string held = days.size() == 1
                               ? "its one draw is on " + data::PlainDateText(days.front())
                               : "its " + data::GroupedNumber(static_cast<long long>(days.size())) +
                                     " draws run from " + data::PlainDateText(days.front()) +
                                     " to " + data::PlainDateText(days.back());
  return "no draw of the history falls " + where + "; " + held;
}

}  // namespace

std::optional<DrawRange> SelectDraws(std::span<const int> days, const SpanChoice& choice,
                                     std::string* problem) {
  if (choice.from && choice.to && *choice.from > *choice.to) {
    *problem = "--from " + data::PlainDateText(*choice.from) + " is after --to " +
               data::PlainDateText(*choice.to);
    return std::nullopt;
  }
  DrawRange range{0, days.size()};
  if (choice.from) {
    // Both ends are inclusive: with days 10, 20, 20, 30 and a span from 20 to 20, begin is 1 and
    // end is 3, so draws sharing a day stay together. A last of 1 then moves begin to 2.
    range.begin = static_cast<std::size_t>(
        std::lower_bound(days.begin(), days.end(), *choice.from) - days.begin());
  }
  if (choice.to) {
    range.end = static_cast<std::size_t>(std::upper_bound(days.begin(), days.end(), *choice.to) -
                                         days.begin());
  }
  range.end = std::max(range.end, range.begin);
  if (choice.last && range.end - range.begin > static_cast<std::size_t>(*choice.last)) {
    range.begin = range.end - static_cast<std::size_t>(*choice.last);
  }
  // The empty history is told apart first because NoDrawText reads the front and back of `days`.
  if (range.begin == range.end) {
    *problem = days.empty() ? "the history holds no draw" : NoDrawText(days, choice);
    return std::nullopt;
  }
  return range;
}

}  // namespace check
