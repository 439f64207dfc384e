#pragma once

#include <optional>
#include <string>

#include "data/draw_store.h"
#include "model/number_card.h"
#include "report/draw_span.h"

namespace card {

// The card of `number` over the draws of `store` that `span` takes. Nothing, with `problem`
// saying why, when the number is not one of the store's game or the span takes no draw.
std::optional<model::NumberCard> CardOfStore(const data::DrawStore& store, int number,
                                             const data::DrawSpan& span, std::string* problem);

// The whole number a user typed; else nothing, with `problem` saying why. Whether it is one of
// the game's is the card's to say, once the store is read.
std::optional<int> ReadCardNumber(const std::string& text, std::string* problem);

// Why `number` has no card in a game of 1..`pool`; empty when it has one.
std::string CardNumberProblem(int number, int pool);

}  // namespace card
