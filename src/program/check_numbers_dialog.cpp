#include "program/check_numbers_dialog.h"

#include <algorithm>
#include <memory>

#include "app/message_box.h"
#include "check/check_words.h"
#include "check/text_fields.h"
#include "check/ticket.h"
#include "platform/ui/dialog.h"

namespace program {
namespace {

using platform::DialogControlKind;

constexpr char kCaption[] = "Check Numbers";
constexpr int kCheckButton = 1;
constexpr int kCancelButton = 2;
constexpr int kHelpButton = 3;
constexpr int kNumbersField = 200;
constexpr int kFirstNumberButton = 100;  // the button of number n is this plus n
constexpr int kColumns = 10;
constexpr int kRows = 7;
// Dialog units.
constexpr int kCellWidth = 22;
constexpr int kCellHeight = 14;
constexpr int kGridLeft = 8;
constexpr int kGridTop = 36;
constexpr int kWidth = 2 * kGridLeft + kColumns * kCellWidth - 2;

// The numbers the field holds, as far as they read as numbers of 1..70, ascending and once each.
std::vector<int> FieldNumbers(const std::string& text) {
  std::vector<int> numbers;
  for (std::string_view word : check::Words(text)) {
    int number = 0;
    if (check::ReadWhole(word, &number) && number >= 1 && number <= 70 &&
        std::find(numbers.begin(), numbers.end(), number) == numbers.end()) {
      numbers.push_back(number);
    }
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// Shows the picked numbers as pressed buttons.
void ShowPicked(platform::Dialog& dialog, const std::vector<int>& numbers) {
  for (int n = 1; n <= 70; ++n) {
    if (platform::PushButton* button = dialog.FindButton(kFirstNumberButton + n)) {
      button->set_pressed(std::find(numbers.begin(), numbers.end(), n) != numbers.end());
    }
  }
}

void Toggle(platform::Dialog& dialog, int number) {
  std::vector<int> numbers = FieldNumbers(dialog.EditText(kNumbersField));
  const auto found = std::find(numbers.begin(), numbers.end(), number);
  if (found != numbers.end()) {
    numbers.erase(found);
  } else {
    numbers.push_back(number);
    std::sort(numbers.begin(), numbers.end());
  }
  dialog.SetEditText(kNumbersField, check::NumbersText(numbers));
  ShowPicked(dialog, numbers);
}

}  // namespace

int CheckNumbersWidth() { return kWidth; }

int AddNumberPicker(platform::DialogTemplate& box, int top) {
  box.controls.push_back({DialogControlKind::kText, -1,
                          "Type or pick the 1 to 10 numbers of your ticket:", kGridLeft, top,
                          kWidth - 2 * kGridLeft, 8});
  box.controls.push_back({DialogControlKind::kEdit, kNumbersField, "", kGridLeft, top + 11,
                          kWidth - 2 * kGridLeft, 12});
  const int grid_top = top + kGridTop - 6;
  for (int n = 1; n <= 70; ++n) {
    const int row = (n - 1) / kColumns;
    const int column = (n - 1) % kColumns;
    box.controls.push_back({DialogControlKind::kButton, kFirstNumberButton + n, std::to_string(n),
                            kGridLeft + column * kCellWidth, grid_top + row * kCellHeight,
                            kCellWidth - 2, kCellHeight - 2});
  }
  return grid_top + kRows * kCellHeight;
}

bool PickerTakes(platform::Dialog& dialog, int button) {
  if (button <= kFirstNumberButton || button > kFirstNumberButton + 70) return false;
  Toggle(dialog, button - kFirstNumberButton);
  return true;
}

void SetPicked(platform::Dialog& dialog, const std::vector<int>& numbers) {
  dialog.SetEditText(kNumbersField, check::NumbersText(numbers));
  ShowPicked(dialog, numbers);
}

std::optional<std::vector<int>> PickedNumbers(const platform::Dialog& dialog,
                                              std::string* problem) {
  return check::ReadTicketNumbers(check::Words(dialog.EditText(kNumbersField)), problem);
}

platform::DialogTemplate CheckNumbersTemplate() {
  platform::DialogTemplate box;
  box.name = "CHECKNUMBERS";
  box.caption = kCaption;
  box.width = kWidth;
  box.height = kGridTop + kRows * kCellHeight + 22;
  box.x = (319 - box.width) / 2;
  box.y = 10;
  const int buttons_top = AddNumberPicker(box, 6) + 4;
  box.controls.push_back(
      {DialogControlKind::kButton, kCheckButton, "Check", kWidth / 2 - 84, buttons_top, 50, 14});
  box.controls.push_back(
      {DialogControlKind::kButton, kCancelButton, "Cancel", kWidth / 2 - 25, buttons_top, 50, 14});
  box.controls.push_back({DialogControlKind::kButton, kHelpButton,
                          std::string(platform::kHelpButtonText), kWidth / 2 + 34, buttons_top, 50,
                          14});
  return box;
}

void ShowCheckNumbersDialog(platform::Desktop& desktop, platform::Window& owner,
                            std::function<void(const std::vector<int>&)> checked) {
  platform::Dialog& dialog = desktop.ShowDialog(CheckNumbersTemplate(), owner);
  dialog.SetFocusTo(kNumbersField);
  dialog.SetListener([&desktop, &owner, checked = std::move(checked)](
                         platform::Dialog& shown, const platform::DialogEvent& event) {
    if (event.kind == platform::DialogEvent::Kind::kCancel) return true;
    if (event.kind != platform::DialogEvent::Kind::kButton) return false;
    if (event.id == kCancelButton) return true;
    if (event.id == kHelpButton) {
      app::ShowCommandHelp(desktop, owner, kCaption);
      return false;
    }
    if (PickerTakes(shown, event.id)) return false;
    if (event.id != kCheckButton) return false;
    std::string problem;
    const std::optional<std::vector<int>> numbers = PickedNumbers(shown, &problem);
    if (!numbers) {
      app::ShowMessageBox(desktop, owner, kCaption,
                          "These numbers cannot be checked: " + problem + ".", kCaption);
      return false;
    }
    checked(*numbers);
    return true;
  });
}

}  // namespace program
