#include "report/draw_span.h"

#include <algorithm>

#include "data/calendar.h"
#include "data/grouped_number.h"

namespace report {

std::optional<SpanDraws> DrawsInSpan(const data::DrawStore& store, const DrawSpan& span,
                                     std::string* problem) {
  if (span.from_day && span.to_day && *span.from_day > *span.to_day) {
    *problem = "--from " + data::PlainDateText(*span.from_day) + " is after --to " +
               data::PlainDateText(*span.to_day);
    return std::nullopt;
  }
  const int begin = span.from_day ? store.DrawsUpToDay(*span.from_day - 1) : 0;
  int end = span.to_day ? store.DrawsUpToDay(*span.to_day) : store.total_draws();
  int first = begin;
  if (span.last_draws) first = std::max(begin, end - *span.last_draws);
  if (first >= end) {
    *problem = "the store holds no draw " +
               (span.from_day ? "from " + data::PlainDateText(*span.from_day) : std::string()) +
               (span.from_day && span.to_day ? " " : "") +
               (span.to_day ? "to " + data::PlainDateText(*span.to_day) : std::string()) +
               "; its " + data::GroupedNumber(store.total_draws()) + " draws run from " +
               data::PlainDateText(store.first_day()) + " to " +
               data::PlainDateText(store.last_day());
    return std::nullopt;
  }
  SpanDraws taken;
  taken.draws.reserve(static_cast<std::size_t>(end - first));
  taken.bonus.reserve(static_cast<std::size_t>(end - first));
  for (int row = first; row < end; ++row) {
    taken.draws.push_back(store.ArchiveRow(row));
    taken.bonus.push_back(store.BonusOf(row));
  }
  taken.first_row = first;
  taken.first_day = store.DayOfDraw(first);
  taken.last_day = store.DayOfDraw(end - 1);
  return taken;
}

}  // namespace report
