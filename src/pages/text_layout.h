#pragma once

#include <cstdio>
#include <ostream>
#include <string>

#include "pages/verdict.h"

namespace report {

// Writes `text` wrapped at word boundaries to the width of the summary, every line after `first`
// starting with `indent`.
void WriteWrapped(std::ostream& out, const std::string& first, const std::string& text,
                  const std::string& indent);

// "  Verdict: ..." or "  FLAGGED: ...", wrapped.
void WriteVerdict(std::ostream& out, const Verdict& verdict);

// One row of a table of the summary, laid out by a printf format.
template <typename... Values>
std::string Row(const char* format, Values... values) {
  char text[160];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

}  // namespace report
