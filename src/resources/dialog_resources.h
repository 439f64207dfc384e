#pragma once

#include <string_view>

#include "platform/ui/dialog_template.h"

namespace resources {

// The dialog resource of this name ("ABOUT", "DIALOG_0".."DIALOG_9", "DIALOG_5A", "DIALOG_5B",
// "DIALOG_7A", "DIALOG_7B", "DIALOG_8A", "DIALOG_8B"), matched without regard to case; null for
// any other name.
const platform::DialogTemplate* FindDialogTemplate(std::string_view name);

// The dialog resource of this name, which the program is built with.
const platform::DialogTemplate& DialogResource(std::string_view name);

// The name of the help dialog that a help menu command (109..118, 1131, 1132, 1151, 1152, 1161,
// 1162) opens; empty for any other command.
std::string_view HelpDialogFor(int command);

}  // namespace resources
