#pragma once

#include <string>

#include "model/number_card.h"

namespace card {

// The number's count so far less what chance expects of so many draws, over the span, within
// the 95 % band of that difference.
std::string DrawsOverTimeChart(const model::NumberCard& card);

// How many of its skips ran 0, 1, 2 ... draws, against the law of fair draws.
std::string SkipsChart(const model::NumberCard& card);

}  // namespace card
