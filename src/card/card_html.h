#pragma once

#include <ostream>

#include "model/number_card.h"

namespace card {

// The card as a self-contained page in the report's style: the headline, the figures beside
// chance, the number's draws over time and its skips as charts. Nothing is fetched.
void WriteCardHtml(const model::NumberCard& card, std::ostream& out);

}  // namespace card
