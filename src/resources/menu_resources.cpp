/*
 * Builds the program's menus as templates and turns them into live menus by name. Helpers compose
 * items, pop-ups and bars, and AllMenus keeps the finished templates for the built-in game.
 * LoadMenuResource looks a template up and, for a game with other numbers, replaces the affected
 * pop-ups in a copy before making the menu. Pop-ups are recognised by their titles, so the title
 * constants serve both the building and the replacing.
 */
#include "resources/menu_resources.h"

#include <algorithm>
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

constexpr int kBuiltInPool = 70;
// This title and the next two are compared in LoadMenuResource to find the pop-ups to rebuild; a
// pop-up built with another spelling would keep the built-in game's items.
constexpr std::string_view kNumberToTestTitle = "Number to Test";
constexpr std::string_view kNumbersToGenerateTitle = "Numbers to Generate";
constexpr std::string_view kTimePeriodTitle = "Time Period";

// An item has an id and no sub-items. Pop-ups and bars are the reverse, with id 0 and a list, and
// the last flag is true only for the "Help" pop-up.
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

// Periods count from 1: period 1 has id 101 and period 6 has id 106, the end of the range.
MenuTemplate PeriodItem(int period, std::string text) {
  return Item(kPeriodCommands.first + period - 1, std::move(text));
}

// The two leading spaces line 8 and 9 up with the two-digit numbers of their sub-pop-up.
std::string NumberItemText(int number) {
  if (number == 8 || number == 9) return "  " + std::to_string(number);
  return std::to_string(number);
}

// A row's title lists its numbers in columns of one width: a digit is two spaces wide, so a
// one-digit number takes two more spaces ("   1    2 ...", " 15  16 ...").
std::string NumberRowTitle(int first, int last) {
  std::string title;
  for (int number = first; number <= last; ++number) {
    const bool leading = number == first;
    // For the row 8 to 14 this gives "   8    9  10  11" and so on. The first number of a row
    // takes one space less than those after it.
    title += (number < 10 ? (leading ? "   " : "    ") : (leading ? " " : "  ")) +
             std::to_string(number);
  }
  return title;
}

// The numbers 1..pool, seven to a row, each row a sub-pop-up; the last row may hold fewer.
MenuTemplate NumberToTestPopup(int pool) {
  constexpr int kNumbersPerRow = 7;
  std::vector<MenuTemplate> rows;
  // A pool of 70 gives ten full rows, the last starting at 64. A pool of 80 gives twelve, the last
  // holding only 78 to 80, which is why the row's end is capped at the pool.
  for (int first = 1; first <= pool; first += kNumbersPerRow) {
    const int last = std::min(first + kNumbersPerRow - 1, pool);
    std::vector<MenuTemplate> items;
    for (int number = first; number <= last; ++number) {
      // Number 42 gets id 642. The command range ends at 690, so a pool above 90 would hand out
      // ids outside it.
      items.push_back(Item(kNumberCommands.first + number - 1, NumberItemText(number)));
    }
    rows.push_back(Popup(NumberRowTitle(first, last), std::move(items)));
  }
  return Popup(std::string(kNumberToTestTitle), std::move(rows));
}

// The built-in game's menus, whose "Number to Test" pop-ups hold 1..70.
MenuTemplate NumberToTestPopup() { return NumberToTestPopup(kBuiltInPool); }

// "Go Back" and "Go Forward" share their four distances; only the command range differs.
MenuTemplate DrawJumpPopup(std::string title, CommandRange ids) {
  // Counting up from the first id needs the four ids of a direction to be consecutive and in the
  // order of the distances: 301 is 100 draws back and 304 is 1000.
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

// The periods of the skipping table; by their draws, for a game not drawn every day.
MenuTemplate TimePeriodPopup(bool in_draws) {
  // Only the wording differs between the two forms. The ids are the same, so a handler sees the
  // same period number either way.
  if (in_draws) {
    return Popup(std::string(kTimePeriodTitle),
                 {PeriodItem(1, "Past 182 Draws"), PeriodItem(2, "Past 91 Draws"),
                  PeriodItem(3, "Past 42 Draws"), PeriodItem(4, "Past 21 Draws"),
                  PeriodItem(5, "Past 7 Draws"), PeriodItem(6, "Since Nov 5, 1995")});
  }
  return Popup(std::string(kTimePeriodTitle),
               {PeriodItem(1, "Past 6 Months"), PeriodItem(2, "Past 3 Months"),
                PeriodItem(3, "Past 6 Weeks"), PeriodItem(4, "Past 3 Weeks"),
                PeriodItem(5, "Past Week"), PeriodItem(6, "Since Nov 5, 1995")});
}

MenuTemplate SkippingTableMenu() {
  return Bar({
      NumberToTestPopup(),
      TimePeriodPopup(false),
      HelpPopup({Item(kSkippingHabitHelp, "Skipping Habit Table Help")}),
  });
}

// The sets of 2..most numbers; the built-in game's go up to 10.
MenuTemplate NumbersToGeneratePopup(int most) {
  std::vector<MenuTemplate> counts;
  for (int count = 2; count <= most; ++count) {
    const std::string pad = count < 10 ? "  " : "";
    // Sets start at 2 numbers, so 2 gets id 201 and 10 gets 209, the last of the range; a larger
    // maximum would run past it. A maximum below 2 leaves the pop-up empty.
    counts.push_back(
        Item(kRandomCountCommands.first + count - 2, pad + std::to_string(count) + " Numbers"));
  }
  return Popup(std::string(kNumbersToGenerateTitle), std::move(counts));
}

MenuTemplate RandomGeneratorMenu() {
  return Bar({NumbersToGeneratePopup(10),
              HelpPopup({Item(kRandomGeneratorHelp, "Random Number Generator Help")})});
}

struct NamedMenu {
  std::string_view name;
  MenuTemplate menu;
};

// Built on first use and then constant, so pointers to these menus stay valid. The templates are
// shared by every load and must not be altered.
const std::vector<NamedMenu>& AllMenus() {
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

std::unique_ptr<platform::Menu> LoadMenuResource(std::string_view name) {
  return LoadMenuResource(name, MenuNumbers{});
}

std::unique_ptr<platform::Menu> LoadMenuResource(std::string_view name,
                                                 const MenuNumbers& numbers) {
  const MenuTemplate* resource = FindMenuTemplate(name);
  if (resource == nullptr) AbortOnResourceDefect("menu resource", name, "is missing");
  // Default numbers mean the built-in game, whose stored template is used as it stands, without a
  // copy.
  if (numbers == MenuNumbers{}) return platform::Menu::FromTemplate(*resource);
  // A copy, because the stored template serves later loads, perhaps for another game.
  MenuTemplate menu = *resource;
  // Looks only at the pop-ups directly on the bar. Each rebuilt one keeps its title and place, and
  // the others, such as "Help", stay as they are.
  for (MenuTemplate& popup : menu.items) {
    if (popup.text == kNumberToTestTitle) popup = NumberToTestPopup(numbers.pool);
    if (popup.text == kNumbersToGenerateTitle)
      popup = NumbersToGeneratePopup(numbers.most_generated);
    if (popup.text == kTimePeriodTitle) popup = TimePeriodPopup(numbers.periods_in_draws);
  }
  return platform::Menu::FromTemplate(menu);
}

}  // namespace resources
