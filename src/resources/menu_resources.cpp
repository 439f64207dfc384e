#include "resources/menu_resources.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "resources/resource_name.h"

namespace resources {
namespace {

using platform::MenuTemplate;

MenuTemplate Item(int id, std::string text) { return MenuTemplate{std::move(text), id, {}, false}; }

MenuTemplate Popup(std::string text, std::vector<MenuTemplate> items) {
  return MenuTemplate{std::move(text), 0, std::move(items), false};
}

MenuTemplate HelpPopup(std::vector<MenuTemplate> items) {
  return MenuTemplate{"Help", 0, std::move(items), true};
}

MenuTemplate Bar(std::vector<MenuTemplate> popups) {
  return MenuTemplate{"", 0, std::move(popups), false};
}

// The two leading spaces line 8 and 9 up with the two-digit numbers of their sub-pop-up.
std::string NumberItemText(int number) {
  if (number == 8 || number == 9) return "  " + std::to_string(number);
  return std::to_string(number);
}

MenuTemplate NumberToTestPopup() {
  static constexpr std::array<std::string_view, 10> kRowTitles = {
      "   1    2    3    4    5    6    7", "   8    9  10  11  12  13  14",
      " 15  16  17  18  19  20  21",        " 22  23  24  25  26  27  28",
      " 29  30  31  32  33  34  35",        " 36  37  38  39  40  41  42",
      " 43  44  45  46  47  48  49",        " 50  51  52  53  54  55  56",
      " 57  58  59  60  61  62  63",        " 64  65  66  67  68  69  70",
  };
  constexpr int kNumbersPerRow = 7;
  constexpr int kFirstCommand = 600;
  std::vector<MenuTemplate> rows;
  for (std::size_t row = 0; row < kRowTitles.size(); ++row) {
    std::vector<MenuTemplate> items;
    for (int column = 1; column <= kNumbersPerRow; ++column) {
      const int number = static_cast<int>(row) * kNumbersPerRow + column;
      items.push_back(Item(kFirstCommand + number, NumberItemText(number)));
    }
    rows.push_back(Popup(std::string(kRowTitles[row]), std::move(items)));
  }
  return Popup("Number to Test", std::move(rows));
}

// "Go Back" and "Go Forward" share their four distances; only the command range differs.
MenuTemplate DrawJumpPopup(std::string title, int first_id) {
  return Popup(std::move(title),
               {Item(first_id, "  100 Draws"), Item(first_id + 1, "  200 Draws"),
                Item(first_id + 2, "  500 Draws"), Item(first_id + 3, "1000 Draws")});
}

MenuTemplate MainMenu() {
  return Bar({
      Popup("About", {Item(12, "About Tarvel 'Keldo' Lottery Analyzer")}),
      HelpPopup({
          Item(109, "Frequency Analyzer Help"),
          Item(110, "Regression Analyzer Help"),
          Item(111, "Conjunction Analyzer Help"),
          Item(112, "'OVERDUE' Chart Help"),
          Item(113, "Frequency Chart Help"),
          Item(114, "'Patterns' Help"),
          Item(117, "Skipping Habit Table Help"),
          Item(116, "Archives and Trend Graph Help"),
          Item(115, "Enter New or Change Old Data Help"),
          Item(118, "Random Generator Help"),
      }),
  });
}

MenuTemplate HelpOnlyMenu(int id, std::string text) {
  return Bar({HelpPopup({Item(id, std::move(text))})});
}

MenuTemplate DateSelectorMenu(int help_id, std::string help_text) {
  return Bar({DrawJumpPopup("Go Back", 301), DrawJumpPopup("Go Forward", 401),
              HelpPopup({Item(help_id, std::move(help_text))})});
}

MenuTemplate SkippingTableMenu() {
  return Bar({
      NumberToTestPopup(),
      Popup("Time Period",
            {Item(101, "Past 6 Months"), Item(102, "Past 3 Months"), Item(103, "Past 6 Weeks"),
             Item(104, "Past 3 Weeks"), Item(105, "Past Week"), Item(106, "Since Nov 5, 1995")}),
      HelpPopup({Item(117, "Skipping Habit Table Help")}),
  });
}

MenuTemplate RandomGeneratorMenu() {
  std::vector<MenuTemplate> counts;
  for (int count = 2; count <= 10; ++count) {
    const std::string pad = count < 10 ? "  " : "";
    counts.push_back(Item(199 + count, pad + std::to_string(count) + " Numbers"));
  }
  return Bar({Popup("Numbers to Generate", std::move(counts)),
              HelpPopup({Item(118, "Random Number Generator Help")})});
}

struct NamedMenu {
  std::string_view name;
  MenuTemplate menu;
};

const std::vector<NamedMenu>& AllMenus() {
  static const std::vector<NamedMenu> menus = {
      {"menum", MainMenu()},
      {"menu1", HelpOnlyMenu(109, "Frequency Analyzer Help")},
      {"menu2", Bar({NumberToTestPopup(), HelpPopup({Item(110, "Regression Analyzer Help")})})},
      {"menu3", HelpOnlyMenu(111, "Conjunction Analyzer Help")},
      {"menu4", HelpOnlyMenu(112, "'OVERDUE' Chart Help")},
      {"menu5", DateSelectorMenu(1131, "Frequency Chart - Select Date Help")},
      {"menu6", HelpOnlyMenu(114, "Patterns Help")},
      {"menu7", HelpOnlyMenu(1151, "Entering New or Changing Old Data Help")},
      {"menu8", DateSelectorMenu(1161, "Archives and Trend Graph - Select Date Help")},
      {"menu9", SkippingTableMenu()},
      {"menu0", RandomGeneratorMenu()},
      {"menu_1", HelpOnlyMenu(1132, "Frequency Chart Help")},
      {"menu_2", Bar({NumberToTestPopup(), HelpPopup({Item(1162, "Trend Graph Help")})})},
      {"menu_3", HelpOnlyMenu(1152, "Enter New or Change Old Data Help")},
  };
  return menus;
}

}  // namespace

const platform::MenuTemplate* FindMenuTemplate(std::string_view name) {
  for (const NamedMenu& entry : AllMenus()) {
    if (SameResourceName(entry.name, name)) return &entry.menu;
  }
  return nullptr;
}

}  // namespace resources
