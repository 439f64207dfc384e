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
// The numbers a game's menus offer: the pool to test, and the largest set to generate.
struct MenuNumbers {
  int pool = 70;
  int most_generated = 10;
  // The "Time Period" items name draws ("Past 182 Draws") rather than months and weeks.
  bool periods_in_draws = false;

  friend bool operator==(const MenuNumbers&, const MenuNumbers&) = default;
};

// The same for another game: its "Number to Test" pop-up, where it has one, offers the numbers
// 1..pool, seven to a row, "Numbers to Generate" the sets of 2..most_generated, and "Time
// Period" its periods by their draws when they are named so.
std::unique_ptr<platform::Menu> LoadMenuResource(std::string_view name, const MenuNumbers& numbers);

}  // namespace resources
