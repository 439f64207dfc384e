#pragma once

#include <ostream>

#include "model/number_card.h"

namespace card {

// The card as the command line prints it: its span, the headline, then the figures.
void WriteCardText(const model::NumberCard& card, std::ostream& out);

}  // namespace card
