#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace check {

// Which draws a check looks at: from a first day, to a last day, and of those the last N.
struct SpanChoice {
  std::optional<int> from;  // day offsets
  std::optional<int> to;
  std::optional<int> last;
};

// The draws [begin, end) of the history, whose days are `days` ascending, that `choice` picks.
struct DrawRange {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// Nothing, with `problem` saying why, when the choice picks no draw.
std::optional<DrawRange> SelectDraws(std::span<const int> days, const SpanChoice& choice,
                                     std::string* problem);

}  // namespace check
