/*
 * Builds menu trees from templates and looks items up by command id, letter or position.
 * FromTemplate makes the tree, in which a pop-up item owns its sub-menu. Changes by id go through
 * ForEachCommand and reach every match, while FindItem and PathTo stop at the first one, depth
 * first. Searches by id pass over separators, whose own id stays 0.
 */
#include "platform/ui/menu.h"

#include "platform/text/ascii_case.h"

namespace platform {
namespace {

bool IsCommand(const MenuItem& item) { return item.popup == nullptr && !item.separator; }

// Takes the "&" marks out of a template's text; returns the index of the marked letter.
int TakeUnderline(std::string& text) {
  // Only the first marked letter counts, and its index refers to the shown text: "E&xit" gives
  // "Exit" and 1, "A && B" gives "A & B" and -1. An "&" at the very end marks nothing and stays in
  // the text.
  int underline = -1;
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != '&' && underline < 0) underline = static_cast<int>(shown.size());
    }
    shown += text[i];
  }
  text = std::move(shown);
  return underline;
}

}  // namespace

MenuTemplate SystemMenuTemplate(std::vector<MenuTemplate> program_items) {
  MenuTemplate menu{"", 0, std::move(program_items), false};
  if (!menu.items.empty()) menu.items.push_back(MenuTemplate{"", 0, {}, false, true});
  menu.items.push_back(MenuTemplate{"Close  Alt+F4", kSystemCloseCommand, {}, false});
  return menu;
}

std::unique_ptr<Menu> Menu::FromTemplate(const MenuTemplate& resource) {
  auto menu = std::make_unique<Menu>();
  for (const MenuTemplate& entry : resource.items) {
    MenuItem item;
    item.text = entry.text;
    item.underline = TakeUnderline(item.text);
    item.help = entry.help;
    item.separator = entry.separator;
    if (entry.separator) {
      // A separator carries no command.
    } else if (entry.items.empty()) {
      item.id = entry.id;
    } else {
      item.popup = FromTemplate(entry);
    }
    menu->items_.push_back(std::move(item));
  }
  return menu;
}

bool Menu::EnableItem(int id, bool enabled) {
  return ForEachCommand(id, [enabled](MenuItem& item) { item.grayed = !enabled; });
}

bool Menu::CheckItem(int id, bool checked) {
  return ForEachCommand(id, [checked](MenuItem& item) { item.checked = checked; });
}

template <typename Change>
bool Menu::ForEachCommand(int id, const Change& change) {
  // There is no early return, because the same id may stand in several pop-ups and all of them
  // must change together.
  bool found = false;
  for (MenuItem& item : items_) {
    if (IsCommand(item)) {
      if (item.id == id) {
        change(item);
        found = true;
      }
    } else if (item.popup != nullptr && item.popup->ForEachCommand(id, change)) {
      found = true;
    }
  }
  return found;
}

int Menu::ItemWithLetter(char letter) const {
  const char wanted = AsciiLower(letter);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const MenuItem& item = items_[i];
    if (item.underline >= 0 &&
        AsciiLower(item.text[static_cast<std::size_t>(item.underline)]) == wanted) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int Menu::NextSelectable(int from, int step) const {
  const int count = static_cast<int>(items_.size());
  // A start outside the list makes the first step land on an end: with 5 items, `from` -1 gives 0
  // for step 1 and 4 for step -1. The loop is bounded by the count, so an empty menu or one of
  // separators alone ends with -1. Grayed items can be selected.
  int index = from < 0 ? (step > 0 ? -1 : count) : from;
  for (int tries = 0; tries < count; ++tries) {
    index = (index + step + count) % count;
    if (!items_[static_cast<std::size_t>(index)].separator) return index;
  }
  return -1;
}

const MenuItem* Menu::FindItem(int id) const {
  for (const MenuItem& item : items_) {
    if (IsCommand(item)) {
      if (item.id == id) return &item;
    } else if (item.popup == nullptr) {
      continue;
    } else if (const MenuItem* found = item.popup->FindItem(id)) {
      return found;
    }
  }
  return nullptr;
}

bool Menu::SetItemText(int id, const std::string& text) {
  return ForEachCommand(id, [&text](MenuItem& item) { item.text = text; });
}

bool Menu::IsGrayed(int id) const {
  const MenuItem* item = FindItem(id);
  return item != nullptr && item->grayed;
}

std::vector<int> Menu::PathTo(int id) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const MenuItem& item = items_[i];
    std::vector<int> path;
    if (IsCommand(item)) {
      if (item.id != id) continue;
    } else if (item.popup == nullptr) {
      continue;
    } else {
      path = item.popup->PathTo(id);
      if (path.empty()) continue;
    }
    // The path grows from the inside out: a match at 2 in the pop-up at 1 comes back as {2} and
    // leaves here as {1, 2}.
    path.insert(path.begin(), static_cast<int>(i));
    return path;
  }
  return {};
}

}  // namespace platform
