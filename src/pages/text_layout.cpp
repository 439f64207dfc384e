/*
 * Splits text at whitespace and packs the words greedily into lines, so its own line breaks and
 * repeated spaces vanish; verdicts take the same path.
 */
#include "pages/text_layout.h"

#include <sstream>

namespace report {
namespace {

constexpr std::size_t kWidth = 100;

}  // namespace

void WriteWrapped(std::ostream& out, const std::string& first, const std::string& text,
                  const std::string& indent) {
  std::istringstream words(text);
  std::string line = first;
  std::string word;
  bool line_has_word = false;
  while (words >> word) {
    // A percent sign stays on the line of its figure.
    std::string next;
    if (words >> std::ws && words.peek() == '%' && words >> next) word += ' ' + next;
    // The 1 is the joining space: after 95 characters a 4-character word fits, a 5-character one
    // wraps. A line's first word goes untested, so an overlong one is never split.
    if (line_has_word && line.size() + 1 + word.size() > kWidth) {
      out << line << "\n";
      line = indent;
      line_has_word = false;
    }
    if (line_has_word) line += ' ';
    line += word;
    line_has_word = true;
  }
  out << line << "\n";
}

void WriteVerdict(std::ostream& out, const Verdict& verdict) {
  WriteWrapped(out, verdict.flagged ? "  FLAGGED: " : "  Verdict: ", verdict.sentence, "    ");
}

}  // namespace report
