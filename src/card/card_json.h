#pragma once

#include <nlohmann/json.hpp>

#include "model/number_card.h"

namespace card {

// The card's figures: {number, draws, first_day, last_day, last_drawn, current_skip,
// longest_skip: {draws, from, to, chance}, mean_skip, periods: [{draws, count, low, high,
// verdict}], last_days, companions: {most, least, low, high}, trend: {slope, p_value}}, days as
// ISO dates and null where there is none. Each companion {number, count, low, high} carries its
// band given the two numbers' counts; the companions' low and high are a pair's band whatever
// its numbers' counts.
nlohmann::ordered_json CardJson(const model::NumberCard& card);

}  // namespace card
