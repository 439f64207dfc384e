#pragma once

#include <string>

#include "check/band_cache.h"
#include "check/ticket_check.h"

namespace check {

// The inline SVG pictures of the check's page, each in its own units, scaled by the page.

// Draws per catch, with the law's expected counts as a curve and each count's 95 % band behind
// its bar; a bar outside its band stands out.
std::string CatchChart(const TicketCheck& check);

// The net money after each draw against what chance expects, with the 95 % band of the net
// that chance alone gives after that many draws. Needs the ticket's money.
std::string NetChart(const TicketCheck& check, BandCache& bands);

}  // namespace check
