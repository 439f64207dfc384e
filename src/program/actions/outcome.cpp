/*
 * Shared helpers for the actions' outcomes: making a refusal, keeping a page and splitting text
 * into lines.
 */
#include "program/actions/outcome.h"

#include <sstream>

#include "data/user_file.h"

namespace program::actions {

Outcome Refused(std::string problem) {
  Outcome outcome;
  outcome.problem = std::move(problem);
  return outcome;
}

bool KeepPage(std::string page, const PageChoice& choice, Outcome* outcome, std::string* error) {
  outcome->page = std::move(page);
  // Without a file the page in the outcome is all that was asked for.
  if (!choice.file) return true;
  if (!data::WriteUserFile(*choice.file, outcome->page, error)) return false;
  // Set only after the write succeeded, so a path here means the file was written.
  outcome->page_file = choice.file;
  return true;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // "a\n\nb\n" gives "a", "" and "b": blank lines stay, the final newline adds none, and empty
  // text gives no lines.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace program::actions
