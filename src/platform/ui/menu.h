#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// A menu resource as data: an entry with sub-entries is a pop-up, one without is a command.
struct MenuTemplate {
  std::string text;
  int id = 0;
  std::vector<MenuTemplate> items;
  bool help = false;  // a pop-up that stands right-justified at the end of the bar
};

class Menu;

struct MenuItem {
  int id = 0;  // command id; 0 for a pop-up
  std::string text;
  bool grayed = false;
  bool help = false;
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
  // The item indices that lead from this menu through its pop-ups to the first command item
  // with this id; empty when there is none.
  std::vector<int> PathTo(int id) const;

 private:
  std::vector<MenuItem> items_;
};

}  // namespace platform
