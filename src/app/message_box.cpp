/*
 * Lays out and shows the program's message, question and help boxes. LayOutMessageBox wraps the
 * text, cuts it to the desktop's height and places the box; ShowMessageBox and ShowQuestionBox
 * show the result and copy a cut text to standard error. Answers arrive later through a listener,
 * so whatever a listener refers to must outlive the call that set it. A box with a help topic
 * gains a help button leading to ShowCommandHelp, which comes back through ShowMessageBox without
 * a topic.
 */
#include "app/message_box.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "platform/gfx/font.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "platform/ui/window_frame.h"
#include "platform/ui/word_wrap.h"
#include "resources/command_help.h"

namespace app {
namespace {

using platform::kDialogUnitPixels;
using platform::WindowFrame;

constexpr int kBoxWidth = 230;  // dialog units
// (319 - 230) / 2 gives 44, the wanted offset from the owner's client area; Place moves the box
// from there when the desktop's edge is too near.
constexpr int kBoxX = (319 - kBoxWidth) / 2;
constexpr int kBoxY = 30;
constexpr int kMargin = 7;
constexpr int kLineUnits = 8;  // one 16-pixel line
constexpr int kParagraphGap = kLineUnits / 2;
constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 10;
constexpr int kButtonPadding = 4;  // on each side of a caption
// The frame of a modal box around its client area, in pixels.
constexpr int kSideFrame = WindowFrame::kModalBorder;
constexpr int kTopFrame = WindowFrame::kModalBorder + WindowFrame::kCaptionHeight;
constexpr char kCutNotice[] = "... (the whole message is on standard error)";

// Splits at blank lines and turns single line breaks into spaces, so that wrapping alone decides
// the lines: "a\nb\n\nc" gives "a b" and "c". Empty parts are dropped, and an empty text gives no
// paragraphs.
std::vector<std::string> Paragraphs(const std::string& text) {
  std::vector<std::string> paragraphs;
  std::size_t start = 0;
  // A text ending in a blank line leaves start equal to the size, where substr is still valid and
  // yields an empty part.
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

// Plain division rounds towards zero, which is wrong for the negative offsets of a box left of or
// above its owner: FloorDiv(-7, 2) is -4 and CeilDiv(-7, 2) is -3. The divisor must be positive.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int CeilDiv(int a, int b) { return -FloorDiv(-a, b); }

// The dialog-unit offset from `origin` (pixels) that places a span of `length` units as near
// `wanted` as the room from `low` to `high` (pixels) allows.
int Place(int wanted, int length, int origin, int low, int high) {
  // At 2 pixels a unit, wanted 44, length 230, origin 300, low 4 and high 636 give first -148 and
  // last -62. The result is -62, which puts the right edge exactly at 636.
  const int first = CeilDiv(low - origin, kDialogUnitPixels);
  const int last = FloorDiv(high - origin - length * kDialogUnitPixels, kDialogUnitPixels);
  // When the span is longer than the room, last is below first and first wins, so the left or top
  // edge stays in view.
  return std::max(first, std::min(wanted, last));
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

MessageBoxLayout LayOutMessageBox(const std::string& caption, const std::string& text,
                                  const platform::Rect& owner_client, int desktop_width,
                                  int desktop_height, const std::vector<std::string>& buttons) {
  MessageBoxLayout layout;
  platform::DialogTemplate& box = layout.box;
  box.caption = caption;
  box.width = std::min(kBoxWidth, (desktop_width - 2 * kSideFrame) / kDialogUnitPixels);
  box.x = Place(kBoxX, box.width, owner_client.left, kSideFrame, desktop_width - kSideFrame);
  const int top_limit = CeilDiv(kTopFrame - owner_client.top, kDialogUnitPixels);
  const int max_height =
      FloorDiv(desktop_height - kSideFrame - owner_client.top, kDialogUnitPixels) - top_limit;
  // Room for the paragraphs, each with the gap after it, once the margins and the button are
  // counted.
  const int room = max_height - 2 * kMargin - kButtonHeight;

  const int text_width = box.width - 2 * kMargin;
  const platform::Font& font = platform::SystemFont();
  const std::vector<std::string> texts = Paragraphs(text);
  std::vector<std::vector<std::string>> paragraphs;
  int used = 0;
  for (const std::string& paragraph : texts) {
    paragraphs.push_back(platform::WrapText(paragraph, text_width * kDialogUnitPixels, font));
    used += static_cast<int>(paragraphs.back().size()) * kLineUnits + kParagraphGap;
  }
  // Lines come off the end until the rest and the notice in place of the last line fit.
  while (used > room && !paragraphs.empty()) {
    layout.cut = true;
    std::vector<std::string>& last = paragraphs.back();
    last.pop_back();
    used -= kLineUnits;
    if (last.empty()) {
      paragraphs.pop_back();
      used -= kParagraphGap;
    }
  }
  // The notice takes over an existing line, so the height counted in `used` still holds. If no
  // line is left there is no notice, but `cut` stays set for the callers.
  if (layout.cut && !paragraphs.empty()) paragraphs.back().back() = kCutNotice;

  int y = kMargin;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    const std::vector<std::string>& lines = paragraphs[i];
    const int height = static_cast<int>(lines.size()) * kLineUnits;
    // Only the cut paragraph is given as its lines, so that it wraps to what was counted.
    const bool cut_here = layout.cut && i + 1 == paragraphs.size();
    // Paragraphs were removed only from the end, so index i still names the same paragraph in
    // `texts`.
    box.controls.push_back({platform::DialogControlKind::kText, -1,
                            cut_here ? Joined(lines) : texts[i], kMargin, y, text_width, height});
    y += height + kParagraphGap;
  }
  // A button is as wide as its caption needs, at least kButtonWidth.
  std::vector<int> widths;
  int row = 0;
  for (const std::string& button : buttons) {
    // A caption 70 pixels wide needs 35 units plus 8 of padding, so its button is 43 wide.
    widths.push_back(std::max(
        kButtonWidth, CeilDiv(font.TextWidth(button), kDialogUnitPixels) + 2 * kButtonPadding));
    row += widths.back() + (row > 0 ? kButtonGap : 0);
  }
  int x = (box.width - row) / 2;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Button ids count from 1 in the order given; ShowQuestionBox relies on this to recognize its
    // help button.
    box.controls.push_back({platform::DialogControlKind::kButton, static_cast<int>(i) + 1,
                            buttons[i], x, y, widths[i], kButtonHeight});
    x += widths[i] + kButtonGap;
  }
  // y already includes the gap after the last paragraph, which separates the text from the
  // buttons.
  box.height = y + kButtonHeight + kMargin;
  // Placed last because the height is known only now.
  box.y = Place(kBoxY, box.height, owner_client.top, kTopFrame, desktop_height - kSideFrame);
  return layout;
}

void ShowMessageBox(platform::Desktop& desktop, platform::Window& owner, const std::string& caption,
                    const std::string& text, std::string_view help_topic) {
  // Without a known topic the box needs no listener; with one, it becomes a question whose only
  // answer, OK, does nothing.
  if (resources::FindCommandHelp(help_topic) == nullptr) {
    MessageBoxLayout layout =
        LayOutMessageBox(caption, text, owner.client_rect(), desktop.width(), desktop.height());
    if (layout.cut) std::cerr << caption << ": " << text << "\n";
    desktop.ShowDialog(layout.box, owner);
    return;
  }
  ShowQuestionBox(
      desktop, owner, caption, text, {"OK"}, [](int) {}, help_topic);
}

void ShowQuestionBox(platform::Desktop& desktop, platform::Window& owner,
                     const std::string& caption, const std::string& text,
                     const std::vector<std::string>& buttons, std::function<void(int)> answered,
                     std::string_view help_topic) {
  const bool help = resources::FindCommandHelp(help_topic) != nullptr;
  std::vector<std::string> shown = buttons;
  if (help) shown.emplace_back(platform::kHelpButtonText);
  // The help button is appended last, so its id equals the count: 3 after "Yes" and "No". Without
  // help this is the last ordinary button's id, which is why the listener tests `help` as well.
  const int help_id = static_cast<int>(shown.size());
  MessageBoxLayout layout = LayOutMessageBox(caption, text, owner.client_rect(), desktop.width(),
                                             desktop.height(), shown);
  if (layout.cut) std::cerr << caption << ": " << text << "\n";
  platform::Dialog& box = desktop.ShowDialog(layout.box, owner);
  box.SetListener(
      [&desktop, &owner, answered = std::move(answered), help, help_id,
       topic = std::string(help_topic)](platform::Dialog&, const platform::DialogEvent& event) {
        // Any other way of ending the box closes it without calling `answered`.
        if (event.kind != platform::DialogEvent::Kind::kButton) return true;
        if (help && event.id == help_id) {
          ShowCommandHelp(desktop, owner, topic);
          // False keeps the question open behind its help, still waiting for an answer.
          return false;
        }
        answered(event.id);
        return true;
      });
}

void ShowCommandHelp(platform::Desktop& desktop, platform::Window& owner, std::string_view topic) {
  const resources::CommandHelp* help = resources::FindCommandHelp(topic);
  // An unknown topic shows nothing.
  if (help == nullptr) return;
  ShowMessageBox(desktop, owner, std::string(help->topic) + " Help", std::string(help->text));
}

void ShowHelpOnCommands(platform::Desktop& desktop, platform::Window& owner) {
  constexpr int kShowButton = 1;
  constexpr int kCancelButton = 2;
  constexpr int kTopicList = 100;
  std::vector<std::string> topics;
  for (const resources::CommandHelp& help : resources::CommandHelps()) {
    topics.emplace_back(help.topic);
  }
  // The list shows every topic without scrolling: a row is 8 dialog units, its frame 6.
  const int list_height = static_cast<int>(topics.size()) * 8 + 6;
  const int buttons_top = 16 + list_height + 6;
  platform::DialogTemplate box;
  box.name = "COMMANDHELP";
  box.caption = "Help on These Commands";
  box.width = 150;
  box.height = buttons_top + 20;
  box.x = (319 - box.width) / 2;
  box.y = 12;
  box.controls = {
      {platform::DialogControlKind::kText, -1, "The program's own commands:", 8, 6, 134, 8},
      {platform::DialogControlKind::kList, kTopicList, "", 8, 16, 134, list_height},
      {platform::DialogControlKind::kButton, kShowButton, "Show", 22, buttons_top, 50, 14},
      {platform::DialogControlKind::kButton, kCancelButton, "Cancel", 78, buttons_top, 50, 14},
  };
  platform::Dialog& dialog = desktop.ShowDialog(box, owner);
  dialog.SetListItems(kTopicList, topics, 0);
  dialog.SetFocusTo(kTopicList);
  // `topics` is captured by copy, since the local vector ends with this function while the dialog
  // stays up.
  dialog.SetListener([&desktop, &owner, topics](platform::Dialog& shown,
                                                const platform::DialogEvent& event) {
    using Kind = platform::DialogEvent::Kind;
    if (event.kind == Kind::kCancel || (event.kind == Kind::kButton && event.id == kCancelButton)) {
      return true;
    }
    // Moving the selection opens nothing; the events left after this test, the Show button among
    // them, open the selected topic.
    if (event.kind == Kind::kListSelect) return false;
    const int chosen = shown.ListSelection(kTopicList);
    // The list keeps the order of `topics`, so the row is its index; the range test covers a list
    // with no selection.
    if (chosen >= 0 && chosen < static_cast<int>(topics.size())) {
      ShowCommandHelp(desktop, owner, topics[static_cast<std::size_t>(chosen)]);
    }
    return false;
  });
}

}  // namespace app
