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

}  // namespace

int SpacedTextWidth(std::string_view text, const Font& font, int spacing) {
  return font.TextWidth(text) + spacing * static_cast<int>(text.size());
}

std::vector<std::string> WrapText(std::string_view text, int width, const Font& font, int spacing) {
  std::vector<std::string> lines;
  std::string line;
  for (std::string_view word : Words(text)) {
    std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (!line.empty() && SpacedTextWidth(candidate, font, spacing) > width) {
      lines.push_back(std::move(line));
      line = std::string(word);
    } else {
      line = std::move(candidate);
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

FittedText FitText(std::string_view text, int width, int height, const Font& font, int tightest) {
  const auto room = static_cast<std::size_t>(height / font.height());
  FittedText fitted;
  for (int spacing = 0; spacing >= tightest; --spacing) {
    fitted = FittedText{WrapText(text, width, font, spacing), spacing};
    if (fitted.lines.size() <= room) break;
  }
  return fitted;
}

void DrawSpacedText(Bitmap& target, Point at, std::string_view text, const Font& font, int spacing,
                    Color color, const Rect& clip) {
  if (spacing == 0) {
    font.DrawText(target, at, text, color, clip);
    return;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    font.DrawText(target, at, text.substr(i, 1), color, clip);
    at.x += font.Advance(static_cast<unsigned char>(text[i])) + spacing;
  }
}

}  // namespace platform
