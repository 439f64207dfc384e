#include "platform/ui/menu.h"

namespace platform {
namespace {

bool IsCommand(const MenuItem& item) { return item.popup == nullptr; }

}  // namespace

std::unique_ptr<Menu> Menu::FromTemplate(const MenuTemplate& resource) {
  auto menu = std::make_unique<Menu>();
  for (const MenuTemplate& entry : resource.items) {
    MenuItem item;
    item.text = entry.text;
    item.help = entry.help;
    if (entry.items.empty()) {
      item.id = entry.id;
    } else {
      item.popup = FromTemplate(entry);
    }
    menu->items_.push_back(std::move(item));
  }
  return menu;
}

bool Menu::EnableItem(int id, bool enabled) {
  bool found = false;
  for (MenuItem& item : items_) {
    if (IsCommand(item)) {
      if (item.id == id) {
        item.grayed = !enabled;
        found = true;
      }
    } else if (item.popup->EnableItem(id, enabled)) {
      found = true;
    }
  }
  return found;
}

const MenuItem* Menu::FindItem(int id) const {
  for (const MenuItem& item : items_) {
    if (IsCommand(item)) {
      if (item.id == id) return &item;
    } else if (const MenuItem* found = item.popup->FindItem(id)) {
      return found;
    }
  }
  return nullptr;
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
    } else {
      path = item.popup->PathTo(id);
      if (path.empty()) continue;
    }
    path.insert(path.begin(), static_cast<int>(i));
    return path;
  }
  return {};
}

}  // namespace platform
