#pragma once

#include <string>
#include <vector>

#include "history_facts.h"

namespace history_generator {

struct FactResult {
  std::string name;
  bool holds = false;
  std::string seen;  // what the history gives, for the log
};

// Recomputes every known figure from the draws alone, the way the screens compute them, so that
// the search's own bookkeeping is checked rather than trusted.
std::vector<FactResult> CheckFacts(const std::vector<Draw>& rows);

}  // namespace history_generator
