#pragma once

#include <memory>
#include <string_view>

#include "platform/ui/menu.h"

namespace resources {

// The menu bar resource of this name ("menum", "menu0".."menu9", "menu_1".."menu_3"), matched
// without regard to case; null for any other name. The bar's items are its pop-ups, left to
// right, with the help-flagged "Help" pop-up last.
const platform::MenuTemplate* FindMenuTemplate(std::string_view name);

// The menu made from the resource of this name, which the program is built with.
std::unique_ptr<platform::Menu> LoadMenuResource(std::string_view name);

}  // namespace resources
