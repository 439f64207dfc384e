/*
 * Turns the state of a desktop into one line of JSON by joining strings, without building a tree
 * first. DesktopStateJson writes the outer object and hands each window, the active dialog and the
 * keyboard position to a helper that returns a complete JSON value. Because the helpers return
 * whole values, they can be nested freely, and what is absent still gets its field, as null or an
 * empty list. Nothing on the desktop is changed.
 */
#include "platform/host/desktop_state_json.h"

#include <vector>

#include "platform/text/json_string.h"
#include "platform/ui/dialog.h"

namespace platform {
namespace {

// Gives left, top, width and height, not the right and bottom edges that Rect stores: Rect{10, 20,
// 110, 50} becomes [10,20,100,30].
std::string RectJson(const Rect& r) {
  std::string json(1, '[');
  for (const int part : {r.left, r.top, r.Width(), r.Height()}) {
    if (json.size() > 1) json += ',';
    json += std::to_string(part);
  }
  return json + "]";
}

std::string Bool(bool value) { return value ? "true" : "false"; }

template <typename Item, typename Writer>
std::string List(const std::vector<Item>& items, Writer write) {
  std::string json = "[";
  for (const Item& item : items) {
    // Anything past the opening bracket means an item came before, so the comma goes between items
    // and never leads or trails.
    if (json.size() > 1) json += ",";
    json += write(item);
  }
  return json + "]";
}

std::string ButtonsJson(const std::vector<std::unique_ptr<PushButton>>& buttons) {
  return List(buttons, [](const std::unique_ptr<PushButton>& button) {
    return "{\"id\":" + std::to_string(button->id()) +
           ",\"text\":" + JsonString(button->caption()) + ",\"rect\":" + RectJson(button->rect()) +
           "}";
  });
}

// Every command item, the items of pop-ups and sub-pop-ups taking the place of their pop-up.
void AppendMenuItems(const Menu& menu, std::string& json) {
  // Expects `json` to hold at least the opening bracket. The recursion appends to the same string,
  // so the comma test works across levels: item 1, a pop-up of 2 and 3, then item 4 come out as
  // one flat list 1, 2, 3, 4.
  for (const MenuItem& item : menu.items()) {
    if (item.popup != nullptr) {
      AppendMenuItems(*item.popup, json);
      continue;
    }
    if (json.size() > 1) json += ",";
    json += "{\"id\":" + std::to_string(item.id) + ",\"text\":" + JsonString(item.text) +
            ",\"grayed\":" + Bool(item.grayed) + "}";
  }
}

std::string MenuJson(const Menu* menu) {
  std::string json = "[";
  if (menu != nullptr) AppendMenuItems(*menu, json);
  return json + "]";
}

std::string WindowJson(const Window& window, bool focus) {
  return "{\"caption\":" + JsonString(window.caption()) +
         ",\"rect\":" + RectJson(window.outer_rect()) +
         ",\"client\":" + RectJson(window.client_rect()) + ",\"focus\":" + Bool(focus) +
         ",\"buttons\":" + ButtonsJson(window.buttons()) + ",\"menu\":" + MenuJson(window.menu()) +
         "}";
}

// The lists are asked for by the ids the dialog itself names, as the result of ListItems is
// dereferenced without a check. For the focus a focused button takes precedence over the focused
// control.
std::string DialogJson(const Dialog* dialog) {
  if (dialog == nullptr) return "null";
  return "{\"name\":" + JsonString(dialog->name()) +
         ",\"caption\":" + JsonString(dialog->caption()) +
         ",\"rect\":" + RectJson(dialog->outer_rect()) +
         ",\"texts\":" + List(dialog->texts(), JsonString) +
         ",\"fields\":" + List(dialog->field_texts(), JsonString) + ",\"lists\":" +
         List(dialog->list_ids(),
              [dialog](int id) {
                return "{\"id\":" + std::to_string(id) +
                       ",\"items\":" + List(*dialog->ListItems(id), JsonString) +
                       ",\"selected\":" + std::to_string(dialog->ListSelection(id)) + "}";
              }) +
         // The id of the field, list or button that holds the focus.
         ",\"focus\":" +
         std::to_string(dialog->focused_button() != nullptr ? dialog->focused_button()->id()
                                                            : dialog->focused_control()) +
         ",\"buttons\":" + ButtonsJson(dialog->buttons()) + "}";
}

// Zero is a real position, the first one, so only negative values become null.
std::string IndexOrNull(int index) { return index < 0 ? "null" : std::to_string(index); }

// Where the keyboard stands: the window holding the focus, its focused button or its own
// cursor, and the highlighted menu title and item.
std::string KeyboardJson(const Desktop& desktop) {
  const Window* focus = desktop.focus_window();
  const PushButton* button = focus != nullptr ? focus->focused_button() : nullptr;
  // The window's own cursor counts only while none of its buttons has the focus; 0 stands for no
  // cursor and is written as null below.
  const int item = focus != nullptr && button == nullptr ? focus->KeyboardCursorItem() : 0;
  // A positive `item` implies a focus window, so the pointer is not null here. An item whose
  // cursor rectangle is empty is still reported, with cursor_shown false.
  const bool shown = item > 0 && !focus->KeyboardCursor().IsEmpty();
  return std::string("{\"window\":") +
         (focus != nullptr ? JsonString(focus->caption()) : std::string("null")) +
         ",\"button\":" + (button != nullptr ? std::to_string(button->id()) : "null") +
         ",\"cursor\":" + (item > 0 ? std::to_string(item) : "null") +
         ",\"cursor_shown\":" + Bool(shown) +
         ",\"menu_title\":" + IndexOrNull(desktop.selected_menu_title()) +
         ",\"menu_item\":" + IndexOrNull(desktop.selected_menu_item()) + "}";
}

}  // namespace

// `extra_fields` is copied in unescaped ahead of the other fields, so it must be finished JSON
// members without braces or a trailing comma: "step":3 gives {"step":3,"windows":[ and so on.
std::string DesktopStateJson(const Desktop& desktop, std::string_view extra_fields) {
  std::string json = "{";
  if (!extra_fields.empty()) json += std::string(extra_fields) + ",";
  const Window* focus = desktop.focus_window();
  // Focus is decided by comparing addresses; with no focus window every entry says false.
  json += "\"windows\":" + List(desktop.windows(), [focus](const Window* window) {
            return WindowJson(*window, window == focus);
          });
  json += ",\"dialog\":" + DialogJson(desktop.active_dialog());
  json += ",\"open_menus\":" + std::to_string(desktop.open_menu_levels());
  json += ",\"keyboard\":" + KeyboardJson(desktop);
  json += ",\"minimized\":" + Bool(desktop.minimized()) + "}";
  return json;
}

}  // namespace platform
