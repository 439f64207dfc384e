#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/draw_store.h"

namespace data {

// The part of a history a command looks at: the draws from one day to another, and of those the
// last N. Unset bounds take the whole history.
struct DrawSpan {
  std::optional<int> from_day = std::nullopt;  // day offsets, as the calendar counts them
  std::optional<int> to_day = std::nullopt;
  std::optional<int> last_draws = std::nullopt;
};

// The draws [begin, end) of a history, by their rows.
struct DrawRange {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// The draws of the history, whose days are `days` ascending, that `span` takes. Nothing, with
// `problem` saying why, when it takes none.
std::optional<DrawRange> SelectDraws(std::span<const int> days, const DrawSpan& span,
                                     std::string* problem);

// The days of the store's draws, oldest first.
std::vector<int> DaysOfDraws(const DrawStore& store);

}  // namespace data
