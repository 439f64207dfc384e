#pragma once

#include <string>
#include <vector>

#include "data/draw_store.h"

namespace check {

// The page `check N1 ... --html` writes for one ticket over the whole of `store`: what the
// window's and the web page's Check Numbers show.
std::string TicketPage(const data::DrawStore& store, const std::vector<int>& numbers);

}  // namespace check
