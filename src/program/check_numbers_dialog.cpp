/*
 * Lays out and runs the dialog that collects tickets to check, and lends its number picker to
 * other dialogs. The text in the numbers field is the one record of the picked numbers: a click on
 * the grid reads the field, changes one number, writes the field back and then presses the buttons
 * to match. Next Ticket moves the field's ticket to a list that the listener holds, and Check
 * reads that list and the field together through the form's reader. Refused values are told in a
 * message box while the dialog stays open.
 */
#include "program/check_numbers_dialog.h"

#include <algorithm>
#include <memory>

#include "app/message_box.h"
#include "check/catch_law.h"
#include "check/check_words.h"
#include "check/text_fields.h"
#include "check/ticket.h"
#include "platform/ui/dialog.h"
#include "program/check_numbers_form.h"
#include "program/my_tickets_dialog.h"
#include "tickets/ledger.h"
#include "tickets/ledger_files.h"

namespace program {
namespace {

using platform::DialogControlKind;

constexpr char kCaption[] = "Check Numbers";
constexpr int kCheckButton = 1;
constexpr int kCancelButton = 2;
constexpr int kHelpButton = 3;
constexpr int kChoosePaysButton = 4;
constexpr int kNextTicketButton = 5;
constexpr int kNumbersField = kPickedNumbersField;
constexpr int kCheckStakeField = 201;
constexpr int kFromField = 202;
constexpr int kToField = 203;
constexpr int kPayTableText = 204;
constexpr int kKeptTicketsText = 205;
// The grid's ids start at 101 and the fields' at 200, so a pool must stay below 100 numbers for
// the two to keep apart.
constexpr int kFirstNumberButton = 100;  // the button of number n is this plus n
constexpr int kColumns = 10;
// Dialog units.
constexpr int kCellWidth = 22;
constexpr int kCellHeight = 14;
constexpr int kGridLeft = 8;
constexpr int kGridTop = 36;
// Margins of 8 on both sides and ten cells of 22, less the gap of 2 after the last button: 234
// units.
constexpr int kWidth = 2 * kGridLeft + kColumns * kCellWidth - 2;
constexpr int kSideButtonWidth = 50;
// Characters the kept tickets' two lines hold before they are counted instead.
constexpr std::size_t kKeptLineRoom = 56;

// The rows of ten buttons the pool's numbers take: seven for the built-in 70.
int Rows(const data::Game& game) { return (game.pool + kColumns - 1) / kColumns; }

// The height of a row of buttons: the built-in game's 14, closer for the eight or nine rows of
// a larger pool, whose grid then takes about the height of the built-in seven rows.
constexpr int kMostGridHeight = 7 * kCellHeight + 2;
// The grid may take 7 * 14 + 2 = 100 units. Seven rows keep their 14, eight get 100 / 8 = 12 and
// nine get 11, each including the gap of 2 below the button.
int RowHeight(const data::Game& game) {
  return std::min(kCellHeight, kMostGridHeight / Rows(game));
}

// The numbers the field holds, as far as they read as numbers of some game, ascending and once
// each; the check says which of them the game has not.
std::vector<int> FieldNumbers(const std::string& text) {
  std::vector<int> numbers;
  for (std::string_view word : check::Words(text)) {
    int number = 0;
    // Words that do not pass are left out without a message, so the words 5, 3, 5 and 0 give 3 and
    // 5.
    if (check::ReadWhole(word, &number) && number >= 1 && number <= data::kHighestPool &&
        std::find(numbers.begin(), numbers.end(), number) == numbers.end()) {
      numbers.push_back(number);
    }
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// Shows the picked numbers as pressed buttons.
void ShowPicked(platform::Dialog& dialog, const std::vector<int>& numbers) {
  // Goes up to the highest pool of any game, so it needs no game: numbers without a button are
  // skipped.
  for (int n = 1; n <= data::kHighestPool; ++n) {
    if (platform::PushButton* button = dialog.FindButton(kFirstNumberButton + n)) {
      button->set_pressed(std::find(numbers.begin(), numbers.end(), n) != numbers.end());
    }
  }
}

// Starts from the field and not from the pressed buttons, so typed numbers count as well. With 7
// and 3 typed, the button 7 leaves 3, and the button 5 then gives 3 and 5. Writing the field back
// also drops the words FieldNumbers left out.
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

// The strict reading, for when a ticket is wanted: a bad value comes back as a problem, where the
// grid's reading passes over it.
std::optional<std::vector<int>> PickedNumbers(const platform::Dialog& dialog,
                                              std::string* problem) {
  return check::ReadTicketNumbers(check::Words(dialog.EditText(kNumbersField)), problem);
}

namespace {

// The tickets Next Ticket kept for the check, as the dialog lists them.
std::string KeptTicketsLine(const std::vector<std::vector<int>>& kept) {
  if (kept.empty()) return "Next Ticket checks another ticket too.";
  std::string line = "Checked too: ";
  for (std::size_t i = 0; i < kept.size(); ++i) {
    line += (i > 0 ? "; " : "") + check::NumbersText(kept[i]);
  }
  // A line of more than 56 characters gives way to the count and the last ticket. The early return
  // above makes sure there is a last one.
  if (line.size() <= kKeptLineRoom) return line;
  return "Checked too: " + std::to_string(kept.size()) + " tickets, the last " +
         check::NumbersText(kept.back());
}

// The tickets kept and the one in the field, with the stake and the span; nothing, with
// `problem` naming the value, when one is not good.
std::optional<actions::TicketsToCheck> ChoicesOf(const platform::Dialog& dialog,
                                                 const std::vector<std::vector<int>>& kept,
                                                 std::string* problem) {
  CheckNumbersForm form{.tickets = {},
                        .stake = dialog.EditText(kCheckStakeField),
                        .from = dialog.EditText(kFromField),
                        .to = dialog.EditText(kToField)};
  for (const std::vector<int>& ticket : kept) form.tickets.push_back(check::NumbersText(ticket));
  // The field may be empty here: the form's reader skips blank tickets, so Check works right after
  // Next Ticket has cleared the field.
  form.tickets.push_back(dialog.EditText(kNumbersField));
  return ReadCheckNumbersForm(form, problem);
}

void Refuse(app::Application& app, platform::Window& owner, const std::string& problem) {
  app::ShowMessageBox(app.desktop(), owner, kCaption,
                      "These numbers cannot be checked: " + problem + ".", kCaption);
}

}  // namespace

int CheckNumbersWidth() { return kWidth; }

int AddNumberPicker(platform::DialogTemplate& box, int top, const data::Game& game) {
  box.controls.push_back({DialogControlKind::kText, -1,
                          "Type or pick the 1 to " + std::to_string(check::MaxSpots(game)) +
                              " numbers of your ticket:",
                          kGridLeft, top, kWidth - 2 * kGridLeft, 8});
  box.controls.push_back({DialogControlKind::kEdit, kNumbersField, "", kGridLeft, top + 11,
                          kWidth - 2 * kGridLeft, 12});
  // With the top at 6, as in Check Numbers, the grid starts at 36, which is kGridTop.
  const int grid_top = top + kGridTop - 6;
  for (int n = 1; n <= game.pool; ++n) {
    // Counted from zero, ten to a row: number 23 falls in row 2, column 2, so its button starts at
    // 8 + 2 * 22 = 52.
    const int row = (n - 1) / kColumns;
    const int column = (n - 1) % kColumns;
    box.controls.push_back({DialogControlKind::kButton, kFirstNumberButton + n, std::to_string(n),
                            kGridLeft + column * kCellWidth, grid_top + row * RowHeight(game),
                            kCellWidth - 2, RowHeight(game) - 2});
  }
  return grid_top + Rows(game) * RowHeight(game);
}

bool PickerTakes(platform::Dialog& dialog, int button) {
  // The grid holds the buttons of the game's numbers only.
  if (button <= kFirstNumberButton || button > kFirstNumberButton + data::kHighestPool ||
      dialog.FindButton(button) == nullptr) {
    // Leaves the dialog's own buttons, with ids below 100, to the caller, as well as numbers
    // beyond the game's pool.
    return false;
  }
  Toggle(dialog, button - kFirstNumberButton);
  return true;
}

void SetPicked(platform::Dialog& dialog, const std::vector<int>& numbers) {
  dialog.SetEditText(kNumbersField, check::NumbersText(numbers));
  ShowPicked(dialog, numbers);
}

platform::DialogTemplate CheckNumbersTemplate(const std::string& pay_table,
                                              const data::Game& game) {
  platform::DialogTemplate box;
  box.name = "CHECKNUMBERS";
  box.caption = kCaption;
  box.width = kWidth;
  box.x = (319 - box.width) / 2;
  // A grid taller than the built-in seven rows starts higher, to keep inside the window.
  box.y = Rows(game) > 7 ? 0 : 4;
  // Everything below hangs on the grid's bottom. For the built-in seven rows that is 36 + 98 =
  // 134, which puts the fields at 138, the last row of buttons at 192 and the dialog's height at
  // 212.
  const int fields_top = AddNumberPicker(box, 6, game) + 4;
  const struct {
    int id;
    const char* label;
    int x;
    int label_width;
    int field_width;
  } fields[] = {{kCheckStakeField, "Stake:", kGridLeft, 24, 30},
                {kFromField, "From:", kGridLeft + 62, 22, 52},
                {kToField, "To:", kGridLeft + 144, 14, 60}};
  for (const auto& field : fields) {
    box.controls.push_back(
        {DialogControlKind::kText, -1, field.label, field.x, fields_top + 2, field.label_width, 8});
    // The stake starts at 1; the days start empty, which the form's reader accepts and leaves
    // unset.
    box.controls.push_back({DialogControlKind::kEdit, field.id,
                            field.id == kCheckStakeField ? "1" : "", field.x + field.label_width,
                            fields_top, field.field_width, 12});
  }
  // The texts run from 8 to 172 and the side buttons start at 176, so a long line stays 4 units
  // clear of them.
  const int text_width = kWidth - 2 * kGridLeft - kSideButtonWidth - 4;
  const int side_x = kWidth - kGridLeft - kSideButtonWidth;
  const int pays_top = fields_top + 16;
  box.controls.push_back(
      {DialogControlKind::kText, kPayTableText, pay_table, kGridLeft, pays_top, text_width, 16});
  box.controls.push_back({DialogControlKind::kButton, kChoosePaysButton, "Pay Table...", side_x,
                          pays_top, kSideButtonWidth, 14});
  const int next_top = pays_top + 18;
  box.controls.push_back({DialogControlKind::kText, kKeptTicketsText, KeptTicketsLine({}),
                          kGridLeft, next_top, text_width, 16});
  box.controls.push_back({DialogControlKind::kButton, kNextTicketButton, "Next Ticket", side_x,
                          next_top, kSideButtonWidth, 14});
  const int buttons_top = next_top + 20;
  box.controls.push_back(
      {DialogControlKind::kButton, kCheckButton, "Check", kWidth / 2 - 84, buttons_top, 50, 14});
  box.controls.push_back(
      {DialogControlKind::kButton, kCancelButton, "Cancel", kWidth / 2 - 25, buttons_top, 50, 14});
  box.controls.push_back({DialogControlKind::kButton, kHelpButton,
                          std::string(platform::kHelpButtonText), kWidth / 2 + 34, buttons_top, 50,
                          14});
  box.height = buttons_top + 14 + 6;
  return box;
}

void ShowCheckNumbersDialog(app::Application& app,
                            std::function<void(const actions::TicketsToCheck&)> checked) {
  platform::Desktop& desktop = app.desktop();
  platform::Window* owner = desktop.main_window();
  // Without a main window no dialog is shown and `checked` does not run.
  if (owner == nullptr) return;
  platform::Dialog& dialog = desktop.ShowDialog(
      CheckNumbersTemplate(KeptPayTableLine(app.store_path()), app.store().game()), *owner);
  dialog.SetFocusTo(kNumbersField);
  // Shared, since the list must outlive this function, and since the listener's captures are const
  // to it: through the pointer it can still add tickets.
  auto kept = std::make_shared<std::vector<std::vector<int>>>();
  // The listener returns true to close the dialog and false to keep it open. It holds `app` and
  // the owner without owning them, so both must outlast the dialog.
  dialog.SetListener([&app, owner, kept, checked = std::move(checked)](
                         platform::Dialog& shown, const platform::DialogEvent& event) {
    if (event.kind == platform::DialogEvent::Kind::kCancel) return true;
    if (event.kind != platform::DialogEvent::Kind::kButton) return false;
    // The grid is asked first; its clicks end here and do not reach the switch.
    if (PickerTakes(shown, event.id)) return false;
    std::string problem;
    switch (event.id) {
      case kCancelButton:
        return true;
      case kHelpButton:
        app::ShowCommandHelp(app.desktop(), *owner, kCaption);
        return false;
      case kChoosePaysButton:
        // This callback holds the dialog by reference, so the dialog must still stand when it
        // runs.
        ChooseKeptPayTable(app, [&app, &shown] {
          shown.SetText(kPayTableText, KeptPayTableLine(app.store_path()));
        });
        return false;
      case kNextTicketButton:
        if (const std::optional<std::vector<int>> numbers = PickedNumbers(shown, &problem)) {
          kept->push_back(*numbers);
          // Cleared once kept, or Check would take the same ticket a second time from the field.
          SetPicked(shown, {});
          shown.SetText(kKeptTicketsText, KeptTicketsLine(*kept));
          shown.SetFocusTo(kNumbersField);
        } else {
          Refuse(app, *owner, problem);
        }
        return false;
      case kCheckButton:
        if (const std::optional<actions::TicketsToCheck> choices =
                ChoicesOf(shown, *kept, &problem)) {
          // Runs before the dialog closes, which happens on the return below.
          checked(*choices);
          return true;
        }
        Refuse(app, *owner, problem);
        return false;
      default:
        return false;
    }
  });
}

}  // namespace program
