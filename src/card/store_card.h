#pragma once

#include <optional>
#include <string>

#include "data/draw_store.h"
#include "model/number_card.h"
#include "report/draw_span.h"

namespace card {

// The card of `number` (1..70) over the draws of `store` that `span` takes. Nothing, with
// `problem` saying why, when the span takes no draw.
std::optional<model::NumberCard> CardOfStore(const data::DrawStore& store, int number,
                                             const report::DrawSpan& span, std::string* problem);

// The number a user typed, when it is one of 1..70; else nothing, with `problem` saying why.
std::optional<int> ReadCardNumber(const std::string& text, std::string* problem);

}  // namespace card
