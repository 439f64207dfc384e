#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "data/game.h"
#include "platform/ui/desktop.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_template.h"
#include "program/actions/check_numbers_action.h"

namespace program {

// The "Check Numbers" dialog: a field to type the ticket's numbers in, the game's numbers as
// buttons ten to a row to pick them with the mouse (or Tab and Space), the stake a draw, the first
// and last day of the draws counted, the game's pay table kept beside the store (Pay Table... keeps
// one), Next Ticket to check another ticket with it, then Check, Cancel and Help. `checked` runs
// with the tickets once Check found each good; a bad value is said in a message box and the dialog
// stays open.
void ShowCheckNumbersDialog(app::Application& app,
                            std::function<void(const actions::TicketsToCheck&)> checked);

// The dialog's template, for its tests; `pay_table` is the line on the kept pay table.
platform::DialogTemplate CheckNumbersTemplate(const std::string& pay_table,
                                              const data::Game& game = data::BuiltInGame());

// The picker's field of the numbers, in every dialog that has the picker.
inline constexpr int kPickedNumbersField = 200;

// The number picker of the dialog, for others that ask for a ticket's numbers: a line of words,
// the field and the grid of the game's numbers, from `top` (dialog units) down; returns the
// grid's bottom. Its width is that of Check Numbers, CheckNumbersWidth().
int AddNumberPicker(platform::DialogTemplate& box, int top, const data::Game& game);
int CheckNumbersWidth();
// Toggles the number of a grid button; false when `button` is none of the grid's.
bool PickerTakes(platform::Dialog& dialog, int button);
// Puts `numbers` in the field and shows them pressed on the grid.
void SetPicked(platform::Dialog& dialog, const std::vector<int>& numbers);
// The ticket in the field; nothing, with `problem` naming the value, when it is not one.
std::optional<std::vector<int>> PickedNumbers(const platform::Dialog& dialog, std::string* problem);

}  // namespace program
