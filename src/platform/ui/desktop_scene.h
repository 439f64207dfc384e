#pragma once

#include <memory>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/rect.h"
#include "platform/ui/compositor.h"
#include "platform/ui/dialog.h"
#include "platform/ui/layer_look.h"
#include "platform/ui/menu_tracker.h"
#include "platform/ui/window.h"

namespace platform {

// What stands on the desktop, as the layers the compositor composes, back to front: every
// window, then the dialogs, then the open pop-ups; or the program's icon alone while it is
// minimised. Each layer paints from its look, its parts and its own content only, so what the
// compositor compares is all that it paints.
struct DesktopScene {
  const std::vector<std::unique_ptr<Window>>& windows;  // back to front
  const std::vector<std::unique_ptr<Dialog>>& dialogs;  // the last one takes the input
  const MenuTracker& menus;
  const Window* active = nullptr;  // drawn active; null while a dialog takes the input
  bool minimized = false;
  MinimizedLook icon;
  const Bitmap* icon_picture = nullptr;  // null paints a plain box
  Rect desktop;

  // Every window's client bitmap hands over what was written since the last time.
  std::vector<Layer> Layers() const;
};

}  // namespace platform
