#include "app/message_box.h"

#include <sstream>
#include <vector>

#include "platform/gfx/font.h"

namespace app {
namespace {

constexpr int kBoxWidth = 230;  // dialog units
constexpr int kMargin = 7;
constexpr int kLineUnits = 8;  // one 16-pixel line
constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 14;

std::vector<std::string> Paragraphs(const std::string& text) {
  std::vector<std::string> paragraphs;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find("\n\n", start);
    std::string part = text.substr(start, end == std::string::npos ? end : end - start);
    for (char& c : part) {
      if (c == '\n') c = ' ';
    }
    if (!part.empty()) paragraphs.push_back(part);
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return paragraphs;
}

// The number of lines a greedy word wrap gives within `width_pixels`.
int WrappedLines(const std::string& text, int width_pixels) {
  const platform::Font& font = platform::SystemFont();
  std::istringstream words(text);
  std::string word;
  std::string line;
  int lines = 0;
  while (words >> word) {
    std::string candidate = line;
    if (!candidate.empty()) candidate += ' ';
    candidate += word;
    if (!line.empty() && font.TextWidth(candidate) > width_pixels) {
      ++lines;
      line = word;
    } else {
      line = candidate;
    }
  }
  return lines + (line.empty() ? 0 : 1);
}

}  // namespace

platform::DialogTemplate MessageBoxTemplate(const std::string& caption, const std::string& text) {
  platform::DialogTemplate box;
  box.caption = caption;
  box.width = kBoxWidth;
  box.x = (319 - kBoxWidth) / 2;
  box.y = 30;
  const int text_width = kBoxWidth - 2 * kMargin;
  int y = kMargin;
  for (const std::string& paragraph : Paragraphs(text)) {
    int height = WrappedLines(paragraph, text_width * platform::kDialogUnitPixels) * kLineUnits;
    box.controls.push_back(
        {platform::DialogControlKind::kText, -1, paragraph, kMargin, y, text_width, height});
    y += height + kLineUnits / 2;
  }
  box.controls.push_back({platform::DialogControlKind::kButton, 1, "OK",
                          (kBoxWidth - kButtonWidth) / 2, y, kButtonWidth, kButtonHeight});
  box.height = y + kButtonHeight + kMargin;
  return box;
}

void ShowMessageBox(platform::Desktop& desktop, platform::Window& owner, const std::string& caption,
                    const std::string& text) {
  desktop.ShowDialog(MessageBoxTemplate(caption, text), owner);
}

}  // namespace app
