/*
 * Resolves a span to a range of store rows, then copies those rows' draws and bonus numbers side
 * by side, so that index i means the same draw in both lists.
 */
#include "report/draw_span.h"

namespace report {

std::optional<SpanDraws> DrawsInSpan(const data::DrawStore& store, const data::DrawSpan& span,
                                     std::string* problem) {
  const std::optional<data::DrawRange> range =
      data::SelectDraws(data::DaysOfDraws(store), span, problem);
  if (!range) return std::nullopt;
  const auto first = static_cast<int>(range->begin);
  const auto end = static_cast<int>(range->end);
  SpanDraws taken;
  taken.draws.reserve(static_cast<std::size_t>(end - first));
  taken.bonus.reserve(static_cast<std::size_t>(end - first));
  for (int row = first; row < end; ++row) {
    taken.draws.push_back(store.ArchiveRow(row));
    taken.bonus.push_back(store.BonusOf(row));
  }
  taken.first_row = first;
  taken.first_day = store.DayOfDraw(first);
  // The range's end is exclusive, so the last draw taken is the row before it.
  taken.last_day = store.DayOfDraw(end - 1);
  return taken;
}

}  // namespace report
