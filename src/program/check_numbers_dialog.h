#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/desktop.h"
#include "platform/ui/dialog_template.h"

namespace program {

// The "Check Numbers" dialog: a field to type the ticket's numbers in, the 70 numbers as
// buttons to pick them with the mouse (or Tab and Space), Check and Cancel. `checked` runs with
// the ticket once Check found 1 to 10 good numbers; a bad ticket is said in a message box and
// the dialog stays open.
void ShowCheckNumbersDialog(platform::Desktop& desktop, platform::Window& owner,
                            std::function<void(const std::vector<int>&)> checked);

// The dialog's template, for its tests.
platform::DialogTemplate CheckNumbersTemplate();

}  // namespace program
