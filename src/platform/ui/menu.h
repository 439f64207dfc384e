#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// The command of the system menu's Close item, which closes the window (or dialog) instead of
// reaching its OnCommand.
inline constexpr int kSystemCloseCommand = 0xF060;

// A menu resource as data: an entry with sub-entries is a pop-up, one without is a command.
struct MenuTemplate {
  std::string text;  // "&" marks the letter after it as the item's key ("&&" is an "&")
  int id = 0;
  std::vector<MenuTemplate> items;
  bool help = false;       // a pop-up that stands right-justified at the end of the bar
  bool separator = false;  // a line between groups of items, never chosen
};

// A window's system menu: the program's own items, if any, then a separator and Close.
MenuTemplate SystemMenuTemplate(std::vector<MenuTemplate> program_items);

class Menu;

struct MenuItem {
  int id = 0;          // command id; 0 for a pop-up
  std::string text;    // as shown, without the template's "&"
  int underline = -1;  // index in `text` of the letter that picks the item; -1 for none
  bool grayed = false;
  bool help = false;
  bool separator = false;
  bool checked = false;         // shows a check mark before the text
  std::unique_ptr<Menu> popup;  // set for a pop-up or a cascading sub-pop-up
};

// A menu bar or a pop-up: an ordered list of items.
class Menu {
 public:
  static std::unique_ptr<Menu> FromTemplate(const MenuTemplate& resource);

  std::vector<MenuItem>& items() { return items_; }
  const std::vector<MenuItem>& items() const { return items_; }

  // Grays or enables every command item with this id, in this menu and all its pop-ups.
  // Returns false when the menu has no such item (which changes nothing).
  bool EnableItem(int id, bool enabled);
  // The first command item with this id, searched depth first; null when there is none.
  const MenuItem* FindItem(int id) const;
  bool IsGrayed(int id) const;
  // Sets or clears the check mark of every command item with this id; false when there is none.
  bool CheckItem(int id, bool checked);
  // The first item whose underlined letter is `letter` (either case); -1 when there is none.
  int ItemWithLetter(char letter) const;
  // The index of the item `step` (1 or -1) places after `from` that can be selected, going round
  // and passing over separators; `from` -1 starts before the first. -1 when there is none.
  int NextSelectable(int from, int step) const;
  // Renames every command item with this id; returns false when there is none.
  bool SetItemText(int id, const std::string& text);
  // The item indices that lead from this menu through its pop-ups to the first command item
  // with this id; empty when there is none.
  std::vector<int> PathTo(int id) const;

 private:
  template <typename Change>
  bool ForEachCommand(int id, const Change& change);

  std::vector<MenuItem> items_;
};

}  // namespace platform
