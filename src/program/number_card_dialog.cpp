/*
 * Lays out and runs two dialogs: a number's card, and the question for which number to show. Text
 * heights are measured by wrapping the text in the system font, so the card's box grows with its
 * content up to the room the desktop has. Both dialogs work through listeners that outlive the
 * Show call; true closes the dialog, false leaves it open. The results leave through callbacks,
 * `show_page` and `chosen`.
 */
#include "program/number_card_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/message_box.h"
#include "card/card_words.h"
#include "card/store_card.h"
#include "platform/gfx/font.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window_frame.h"
#include "platform/ui/word_wrap.h"

namespace program {
namespace {

using platform::DialogControlKind;
using platform::kDialogUnitPixels;

// Dialog units.
constexpr int kCardWidth = 312;
constexpr int kMargin = 7;
constexpr int kLineUnits = 8;  // one 16-pixel line
constexpr int kGap = 4;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 10;
constexpr char kMoreOnThePage[] = "... the rest is on the page (Show Page).";

constexpr int kNumberField = 100;
constexpr int kAskWidth = 186;
constexpr int kAskHelpButton = 3;

// WrapText measures in pixels while templates use dialog units, hence the conversion. Callers must
// pass the width the text control really gets, or the counted lines will not match the drawn ones.
int WrappedLines(const std::string& text, int width_units) {
  return static_cast<int>(
      platform::WrapText(text, width_units * kDialogUnitPixels, platform::SystemFont()).size());
}

struct ButtonOfRow {
  int id;
  std::string text;
};

// The buttons side by side, centred in the dialog's width.
void AddButtonRow(platform::DialogTemplate& box, int top, const std::vector<ButtonOfRow>& buttons) {
  const int count = static_cast<int>(buttons.size());
  // Three buttons take 3 * 50 + 2 * 10 = 170 units, so in the 312-unit card the row starts at 71.
  // The box's width has to be set before this is called.
  int x = (box.width - count * kButtonWidth - (count - 1) * kButtonGap) / 2;
  for (const ButtonOfRow& button : buttons) {
    box.controls.push_back(
        {DialogControlKind::kButton, button.id, button.text, x, top, kButtonWidth, kButtonHeight});
    x += kButtonWidth + kButtonGap;
  }
}

// One newline between lines and none at the end, so the text takes no more rows than its lines
// were counted for.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

// Works from top to bottom: headline, figures, buttons, with each height measured before the next
// position is set. The box's own height comes last.
platform::DialogTemplate NumberCardTemplate(const model::NumberCard& card, int desktop_height) {
  platform::DialogTemplate box;
  box.name = "NUMBERCARD";
  box.caption = "Number Card of " + std::to_string(card.number);
  box.width = kCardWidth;
  box.x = (319 - kCardWidth) / 2;
  box.y = 4;
  const int text_width = kCardWidth - 2 * kMargin;
  const std::string headline = card::HeadlineSentence(card);
  const int headline_height = WrappedLines(headline, text_width) * kLineUnits;
  box.controls.push_back(
      {DialogControlKind::kText, -1, headline, kMargin, kMargin, text_width, headline_height});

  // The figures take what room the desktop leaves under the headline; lines that do not fit
  // give way to a pointer to the page, which has them all.
  const int frame = platform::WindowFrame::kModalBorder * 2 + platform::WindowFrame::kCaptionHeight;
  // What remains for the figures, in dialog units: the desktop without the window frame, less the
  // box's offset above and below, the headline, the gap, the buttons and three margins (top, above
  // the buttons, bottom). This sum must match the positions below, or the box can outgrow the
  // desktop.
  const int room = (desktop_height - frame) / kDialogUnitPixels - 2 * box.y - headline_height -
                   3 * kMargin - kGap - kButtonHeight;
  std::vector<std::string> lines = card::FigureLines(card);
  // Counts wrapped rows, not entries, as one long figure can take several rows.
  const auto height_of = [&](const std::vector<std::string>& shown) {
    int rows = 0;
    for (const std::string& line : shown) rows += WrappedLines(line, text_width);
    return rows * kLineUnits;
  };
  // One row is kept free for the pointer while lines are dropped from the end. With room for 40
  // units, seven one-row lines need 56; they shrink to four, 32 units, and the pointer brings them
  // to 40. If nothing fits, the pointer alone remains.
  if (height_of(lines) > room) {
    while (!lines.empty() && height_of(lines) + kLineUnits > room) lines.pop_back();
    lines.push_back(kMoreOnThePage);
  }
  const int figures_top = kMargin + headline_height + kGap;
  const int figures_height = height_of(lines);
  box.controls.push_back({DialogControlKind::kText, -1, Joined(lines), kMargin, figures_top,
                          text_width, figures_height});
  const int buttons_top = figures_top + figures_height + kMargin;
  AddButtonRow(box, buttons_top,
               {{kShowCardPageButton, "Show Page"},
                {kCloseCardButton, "Close"},
                {kCardHelpButton, std::string(platform::kHelpButtonText)}});
  box.height = buttons_top + kButtonHeight + kMargin;
  return box;
}

// The template is sized for the desktop's height at this moment. The card is used only to build
// it, so the listener does not hold on to the card.
void ShowNumberCardDialog(platform::Desktop& desktop, platform::Window& owner,
                          const model::NumberCard& card, std::function<void()> show_page) {
  platform::Dialog& dialog = desktop.ShowDialog(NumberCardTemplate(card, desktop.height()), owner);
  dialog.SetListener([&desktop, &owner, show_page = std::move(show_page)](
                         platform::Dialog&, const platform::DialogEvent& event) {
    if (event.kind == platform::DialogEvent::Kind::kCancel) return true;
    if (event.kind != platform::DialogEvent::Kind::kButton) return false;
    if (event.id == kCardHelpButton) {
      app::ShowCommandHelp(desktop, owner, kNumberCardTopic);
      return false;
    }
    // Help has returned by now, so whatever button is not Show Page closes the dialog.
    if (event.id != kShowCardPageButton) return true;
    show_page();
    return false;
  });
}

// Returns once the dialog is up; the answer comes through `chosen`, which is not called when the
// user cancels.
void AskCardNumber(platform::Desktop& desktop, platform::Window& owner, int suggested, int pool,
                   std::function<void(int)> chosen) {
  platform::DialogTemplate box;
  box.name = "CARDNUMBER";
  box.caption = kNumberCardTopic;
  box.width = kAskWidth;
  box.x = (319 - kAskWidth) / 2;
  box.y = 60;
  const std::string question = "The card of which number, 1 to " + std::to_string(pool) + "?";
  box.controls.push_back({DialogControlKind::kText, -1, question, kMargin, kMargin,
                          kAskWidth - 2 * kMargin, kLineUnits});
  box.controls.push_back({DialogControlKind::kEdit, kNumberField, std::to_string(suggested),
                          kMargin, kMargin + kLineUnits + kGap, kAskWidth - 2 * kMargin, 12});
  // The tops add up as 7 + 8 + 4 + 12 + 7 = 38, which makes the box 59 units high.
  const int buttons_top = kMargin + kLineUnits + kGap + 12 + kMargin;
  AddButtonRow(
      box, buttons_top,
      {{1, "OK"}, {2, "Cancel"}, {kAskHelpButton, std::string(platform::kHelpButtonText)}});
  box.height = buttons_top + kButtonHeight + kMargin;
  platform::Dialog& dialog = desktop.ShowDialog(box, owner);
  dialog.SetFocusTo(kNumberField);
  dialog.SetListener([&desktop, &owner, pool, chosen = std::move(chosen)](
                         platform::Dialog& shown, const platform::DialogEvent& event) {
    if (event.kind == platform::DialogEvent::Kind::kCancel) return true;
    if (event.kind != platform::DialogEvent::Kind::kButton) return false;
    if (event.id == kAskHelpButton) {
      app::ShowCommandHelp(desktop, owner, kNumberCardTopic);
      return false;
    }
    if (event.id != 1) return true;
    std::string text = shown.EditText(kNumberField);
    // Strips spaces at both ends: " 7 " becomes "7 " and then "7". A field of spaces only is
    // emptied here, and the next line leaves it empty, since npos + 1 is 0.
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    std::string problem;
    const std::optional<int> number = card::ReadCardNumber(text, &problem);
    // A number that reads is checked against the pool, and the result replaces `problem`, so an
    // empty `problem` now means a good number. Using *number further down relies on ReadCardNumber
    // setting `problem` whenever it returns nothing.
    if (number) problem = card::CardNumberProblem(*number, pool);
    if (!problem.empty()) {
      app::ShowMessageBox(desktop, owner, kNumberCardTopic,
                          "There is no card to show: " + problem + ".", kNumberCardTopic);
      return false;
    }
    // The card opens in front of this dialog, which then closes: only this one goes.
    chosen(*number);
    return true;
  });
}

}  // namespace program
