#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/gfx/rect.h"
#include "platform/ui/button_face.h"
#include "platform/ui/menu_painter.h"
#include "platform/ui/window_look.h"

namespace platform {

// What each kind of layer shows besides its own content, as values compared with ==: the
// compositor composes a layer again when its look changed, and the layer paints from the look.

// A push button, its face in desktop coordinates.
struct ButtonLook {
  std::string caption;
  Rect face;
  ButtonFace flags;
  friend bool operator==(const ButtonLook&, const ButtonLook&) = default;
};

// A dialog: its caption, its place (which a drag changes) and what its texts, fields and lists
// show.
struct DialogLook {
  std::string caption;
  Rect client;
  std::string content;  // what its texts, fields and lists show (Dialog::Look)
  friend bool operator==(const DialogLook&, const DialogLook&) = default;
};

struct PopupLook {
  Rect rect;  // frame included, shadow not
  std::vector<MenuItemLook> items;
  int selected = -1;
  friend bool operator==(const PopupLook&, const PopupLook&) = default;
};

// The program's icon and caption alone on the desktop while it is minimised.
struct MinimizedLook {
  std::string icon;
  std::string caption;
  Rect icon_rect;
  friend bool operator==(const MinimizedLook&, const MinimizedLook&) = default;
};

using LayerLook = std::variant<WindowLook, DialogLook, PopupLook, MinimizedLook>;

}  // namespace platform
