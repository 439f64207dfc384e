#pragma once

#include <string>

namespace report {

// One section's finding: whether it flags a bias at the report's level, and one sentence that
// says so in plain words.
struct Verdict {
  bool flagged = false;
  std::string sentence;
};

}  // namespace report
