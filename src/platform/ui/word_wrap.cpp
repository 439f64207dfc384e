/*
 * Wraps text in three steps: WrapText splits it at newlines, WrapParagraph fills lines word by
 * word, and BreakOf cuts a word too wide for a line. The words are views into the caller's text;
 * the finished lines are copies.
 */
#include "platform/ui/word_wrap.h"

namespace platform {
namespace {

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t begin = text.find_first_not_of(' ', start);
    if (begin == std::string_view::npos) break;
    std::size_t end = text.find(' ', begin);
    if (end == std::string_view::npos) end = text.size();
    words.push_back(text.substr(begin, end - begin));
    start = end;
  }
  return words;
}

// How much of `word` goes on a line of its own: the longest start that fits (at least one
// character), shortened to end at a '/' when that start holds one.
std::size_t BreakOf(std::string_view word, int width, const Font& font) {
  std::size_t fits = 1;
  while (fits < word.size() && font.TextWidth(word.substr(0, fits + 1)) <= width) ++fits;
  const std::size_t slash = word.substr(0, fits).find_last_of('/');
  // A slash at the very start does not count, as it would stand alone on a line. If 8 characters
  // of "/home/user" fit, the cut comes after "/home/", at 6; if 4 fit, it comes after "/hom".
  if (slash != std::string_view::npos && slash > 0) return slash + 1;
  return fits;
}

void WrapParagraph(std::string_view text, int width, const Font& font,
                   std::vector<std::string>* lines) {
  std::string line;
  for (std::string_view word : Words(text)) {
    std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    // Measures the whole candidate, with its space, rather than adding up word widths.
    if (font.TextWidth(candidate) <= width) {
      line = std::move(candidate);
      continue;
    }
    if (!line.empty()) lines->push_back(std::move(line));
    // Each cut takes at least one character and leaves at least one, so the loop ends with a rest
    // that the next word may still join.
    while (font.TextWidth(word) > width && word.size() > 1) {
      const std::size_t cut = BreakOf(word, width, font);
      lines->emplace_back(word.substr(0, cut));
      word.remove_prefix(cut);
    }
    line = std::string(word);
  }
  // A paragraph without words adds no line, so an empty line in the text leaves no gap.
  if (!line.empty()) lines->push_back(std::move(line));
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, int width, const Font& font) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    WrapParagraph(text.substr(start, end == std::string_view::npos ? end : end - start), width,
                  font, &lines);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace platform
