/*
 * Builds the program's menu bars as trees of templates and looks them up by name. Small builders
 * make the items, pop-ups and bars, and one static list, filled on first use, owns the results.
 * Items whose commands form a range get their ids by counting up from the range's first command,
 * so the order of the items and the order of the commands must stay in step. FindMenuTemplate
 * returns a pointer into the list, while LoadMenuResource makes a menu from the template and
 * aborts if there is none.
 */
#include "resources/menu_resources.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/ascii_case.h"
#include "resources/command_ids.h"
#include "resources/resource_defect.h"

namespace resources {
namespace {

using platform::MenuTemplate;

// MenuTemplate takes the text before the id, the reverse of the parameters here. The empty list
// marks an item without a sub-menu, and the last field is the help flag.
MenuTemplate Item(int id, std::string text) { return MenuTemplate{std::move(text), id, {}, false}; }

MenuTemplate Popup(std::string text, std::vector<MenuTemplate> items) {
  return MenuTemplate{std::move(text), 0, std::move(items), false};
}

// The only builder that sets the help flag. Each bar below passes this pop-up last, and the header
// promises that position to callers.
MenuTemplate HelpPopup(std::vector<MenuTemplate> items) {
  return MenuTemplate{"Help", 0, std::move(items), true};
}

MenuTemplate Bar(std::vector<MenuTemplate> popups) {
  return MenuTemplate{"", 0, std::move(popups), false};
}

// Periods count from 1, so period 1 gets the first command of the range and period 6 the first
// plus 5.
MenuTemplate PeriodItem(int period, std::string text) {
  return Item(kPeriodCommands.first + period - 1, std::move(text));
}

// The two leading spaces line 8 and 9 up with the two-digit numbers of their sub-pop-up.
std::string NumberItemText(int number) {
  if (number == 8 || number == 9) return "  " + std::to_string(number);
  return std::to_string(number);
}

// Offers the numbers 1 to 70 as ten sub-pop-ups of seven. The row titles are written out rather
// than computed, so a change to the row length or the range of numbers must be made in them as
// well.
MenuTemplate NumberToTestPopup() {
  static constexpr std::array<std::string_view, 10> kRowTitles = {
      "   1    2    3    4    5    6    7", "   8    9  10  11  12  13  14",
      " 15  16  17  18  19  20  21",        " 22  23  24  25  26  27  28",
      " 29  30  31  32  33  34  35",        " 36  37  38  39  40  41  42",
      " 43  44  45  46  47  48  49",        " 50  51  52  53  54  55  56",
      " 57  58  59  60  61  62  63",        " 64  65  66  67  68  69  70",
  };
  constexpr int kNumbersPerRow = 7;
  std::vector<MenuTemplate> rows;
  for (std::size_t row = 0; row < kRowTitles.size(); ++row) {
    std::vector<MenuTemplate> items;
    for (int column = 1; column <= kNumbersPerRow; ++column) {
      // Rows count from 0 and columns from 1: row 1, column 1 is 1 * 7 + 1 = 8, and row 9, column
      // 7 is 70. Number 8 then gets the range's first command plus 7.
      const int number = static_cast<int>(row) * kNumbersPerRow + column;
      items.push_back(Item(kNumberCommands.first + number - 1, NumberItemText(number)));
    }
    rows.push_back(Popup(std::string(kRowTitles[row]), std::move(items)));
  }
  return Popup("Number to Test", std::move(rows));
}

// "Go Back" and "Go Forward" share their four distances; only the command range differs.
MenuTemplate DrawJumpPopup(std::string title, CommandRange ids) {
  // The range must hold four consecutive commands, in the order of the distances below.
  const int first = ids.first;
  return Popup(std::move(title), {Item(first, "  100 Draws"), Item(first + 1, "  200 Draws"),
                                  Item(first + 2, "  500 Draws"), Item(first + 3, "1000 Draws")});
}

MenuTemplate MainMenu() {
  return Bar({
      Popup("About", {Item(kAboutCommand, "About Tarvel 'Keldo' Lottery Analyzer")}),
      HelpPopup({
          Item(kFrequencyAnalyzerHelp, "Frequency Analyzer Help"),
          Item(kRegressionAnalyzerHelp, "Regression Analyzer Help"),
          Item(kConjunctionAnalyzerHelp, "Conjunction Analyzer Help"),
          Item(kOverdueChartHelp, "'OVERDUE' Chart Help"),
          Item(kChartDateHelp, "Frequency Chart Help"),
          Item(kPatternsHelp, "'Patterns' Help"),
          Item(kSkippingHabitHelp, "Skipping Habit Table Help"),
          Item(kGraphDateHelp, "Archives and Trend Graph Help"),
          Item(kEntryDateHelp, "Enter New or Change Old Data Help"),
          Item(kRandomGeneratorHelp, "Random Generator Help"),
      }),
  });
}

MenuTemplate HelpOnlyMenu(MenuTemplate help_item) {
  return Bar({HelpPopup({std::move(help_item)})});
}

MenuTemplate DateSelectorMenu(int help_id, std::string help_text) {
  return Bar({DrawJumpPopup("Go Back", kGoBackCommands),
              DrawJumpPopup("Go Forward", kGoForwardCommands),
              HelpPopup({Item(help_id, std::move(help_text))})});
}

MenuTemplate SkippingTableMenu() {
  return Bar({
      NumberToTestPopup(),
      Popup("Time Period", {PeriodItem(1, "Past 6 Months"), PeriodItem(2, "Past 3 Months"),
                            PeriodItem(3, "Past 6 Weeks"), PeriodItem(4, "Past 3 Weeks"),
                            PeriodItem(5, "Past Week"), PeriodItem(6, "Since Nov 5, 1995")}),
      HelpPopup({Item(kSkippingHabitHelp, "Skipping Habit Table Help")}),
  });
}

MenuTemplate RandomGeneratorMenu() {
  std::vector<MenuTemplate> counts;
  // The smallest choice is 2, hence the - 2 in the id: 2 gets the first command and 10 the first
  // plus 8.
  for (int count = 2; count <= 10; ++count) {
    const std::string pad = count < 10 ? "  " : "";
    counts.push_back(
        Item(kRandomCountCommands.first + count - 2, pad + std::to_string(count) + " Numbers"));
  }
  return Bar({Popup("Numbers to Generate", std::move(counts)),
              HelpPopup({Item(kRandomGeneratorHelp, "Random Number Generator Help")})});
}

// The name is kept beside the template because a bar's own text is empty and can't identify it.
struct NamedMenu {
  std::string_view name;
  MenuTemplate menu;
};

const std::vector<NamedMenu>& AllMenus() {
  // Built once and never changed afterwards, so pointers to its menus stay valid until the program
  // exits.
  static const std::vector<NamedMenu> menus = {
      {"menum", MainMenu()},
      {"menu1", HelpOnlyMenu(Item(kFrequencyAnalyzerHelp, "Frequency Analyzer Help"))},
      {"menu2", Bar({NumberToTestPopup(),
                     HelpPopup({Item(kRegressionAnalyzerHelp, "Regression Analyzer Help")})})},
      {"menu3", HelpOnlyMenu(Item(kConjunctionAnalyzerHelp, "Conjunction Analyzer Help"))},
      {"menu4", HelpOnlyMenu(Item(kOverdueChartHelp, "'OVERDUE' Chart Help"))},
      {"menu5", DateSelectorMenu(kChartSelectorHelp, "Frequency Chart - Select Date Help")},
      {"menu6", HelpOnlyMenu(Item(kPatternsHelp, "Patterns Help"))},
      {"menu7", HelpOnlyMenu(Item(kEntrySelectorHelp, "Entering New or Changing Old Data Help"))},
      {"menu8",
       DateSelectorMenu(kGraphSelectorHelp, "Archives and Trend Graph - Select Date Help")},
      {"menu9", SkippingTableMenu()},
      {"menu0", RandomGeneratorMenu()},
      {"menu_1", HelpOnlyMenu(Item(kChartHelp, "Frequency Chart Help"))},
      {"menu_2", Bar({NumberToTestPopup(), HelpPopup({Item(kGraphHelp, "Trend Graph Help")})})},
      {"menu_3", HelpOnlyMenu(Item(kEntryHelp, "Enter New or Change Old Data Help"))},
  };
  return menus;
}

}  // namespace

const platform::MenuTemplate* FindMenuTemplate(std::string_view name) {
  for (const NamedMenu& entry : AllMenus()) {
    if (platform::EqualIgnoringAsciiCase(entry.name, name)) return &entry.menu;
  }
  return nullptr;
}

// The caller owns the returned menu; the template stays in the list for later loads.
std::unique_ptr<platform::Menu> LoadMenuResource(std::string_view name) {
  const MenuTemplate* resource = FindMenuTemplate(name);
  if (resource == nullptr) AbortOnResourceDefect("menu resource", name, "is missing");
  return platform::Menu::FromTemplate(*resource);
}

}  // namespace resources
