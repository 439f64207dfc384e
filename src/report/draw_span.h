#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/draw.h"
#include "data/draw_span.h"
#include "data/draw_store.h"

namespace report {

struct SpanDraws {
  std::vector<data::Draw> draws;   // oldest first
  std::vector<data::Bonus> bonus;  // the bonus numbers of each of them
  int first_day = 0;               // of the first and the last draw taken
  int last_day = 0;
  int first_row = 0;  // the store's row of the first draw taken
};

// The draws of `store` that `span` takes. Nothing, with `problem` saying why, when it takes none.
std::optional<SpanDraws> DrawsInSpan(const data::DrawStore& store, const data::DrawSpan& span,
                                     std::string* problem);

}  // namespace report
