/*
 * Builds a back-to-front list of layers from the live windows, dialogs and menus, each with an id,
 * bounds, a look to compare and a closure that paints it. Window and dialog layers also turn their
 * buttons into parts, which their closures paint last. The closures copy looks and parts but refer
 * to client bitmaps, dialogs and the icon picture, so those objects must still exist when a layer
 * is painted. Building a window's layer takes the changes recorded in its bitmap, so a second list
 * built without new drawing would not report them again.
 */
#include "platform/ui/desktop_scene.h"

#include <algorithm>

#include "platform/gfx/font.h"
#include "platform/ui/window_frame.h"

namespace platform {
namespace {

// The icon's layer stands for no object of its own.
constexpr char kIconLayer = 0;

// Button rectangles are relative to the client area: with the client at (100, 50), a button at
// (10, 5) gets its face at (110, 55) on the desktop.
ButtonLook LookOf(const PushButton& button, const Rect& client, ButtonFace flags) {
  return ButtonLook{button.caption(), button.rect().Offset(client.left, client.top), flags};
}

// The part's area is cut to the client, but the look keeps the whole face, so a button that sticks
// out is drawn at full size and clipped rather than squeezed.
void AddButtonParts(Layer& layer, const Rect& client, const std::vector<ButtonLook>& looks) {
  for (const ButtonLook& look : looks) {
    layer.parts.push_back(LayerPart{look.face.Intersect(client), look});
  }
}

void PaintButtons(ChromePainter& inside, const std::vector<LayerPart>& parts) {
  for (const LayerPart& part : parts) {
    inside.PushButtonFace(part.look.face, part.look.caption, part.look.flags);
  }
}

Layer WindowLayer(Window& window, const WindowLook& look) {
  const Rect client = window.client_rect();
  Layer layer;
  layer.id = &window;
  layer.bounds = look.outer;
  layer.opaque = client;
  std::vector<ButtonLook> buttons;
  for (const auto& button : window.buttons()) {
    // A window that is not drawn active shows no focused button, though it still remembers which
    // one it is.
    const bool focused = look.active && window.focused_button() == button.get();
    buttons.push_back(LookOf(*button, client, {.pressed = button->pressed(), .focused = focused}));
  }
  AddButtonParts(layer, client, buttons);
  layer.look = look;
  // The bitmap reports changes in its own coordinates, and the layer needs them in desktop
  // coordinates.
  layer.content_changed = window.client_bitmap().TakeChanged().Offset(client.left, client.top);
  layer.paint = [look, parts = layer.parts,
                 content = &window.client_bitmap()](ChromePainter& painter) {
    PaintWindowFrame(painter, look);
    const Rect inner = WindowFrame(look.outer, look.style, look.has_menu).client();
    ChromePainter inside = painter.Clipped(inner);
    inside.Blit(*content, Point{inner.left, inner.top});
    // The cursor goes over the content and the buttons over both, since the blit would wipe out
    // anything painted before it.
    PaintKeyboardCursor(inside, look);
    PaintButtons(inside, parts);
  };
  return layer;
}

Layer DialogLayer(const Dialog& dialog) {
  const Rect client = dialog.client_rect();
  Layer layer;
  layer.id = &dialog;
  layer.bounds = dialog.outer_rect();
  layer.opaque = client;
  // The dialog's text, fields, lists and focus enter the comparison through Look(); its buttons
  // enter through the parts.
  layer.look = DialogLook{dialog.caption(), client, dialog.Look()};
  std::vector<ButtonLook> buttons;
  for (const auto& button : dialog.buttons()) {
    buttons.push_back(LookOf(*button, client,
                             {.pressed = button->pressed(),
                              .strong = button.get() == dialog.default_button(),
                              .focused = dialog.focused_button() == button.get()}));
  }
  AddButtonParts(layer, client, buttons);
  layer.paint = [&dialog, client, parts = layer.parts](ChromePainter& painter) {
    dialog.Paint(painter);
    ChromePainter inside = painter.Clipped(client);
    PaintButtons(inside, parts);
  };
  return layer;
}

Layer PopupLayer(const MenuTracker::Level& level) {
  const PopupLook look{level.rect, MenuPainter::LooksOf(*level.menu), level.selected};
  Layer layer;
  layer.id = level.menu;
  // The shadow falls right of and below the pop-up's rectangle.
  const Rect& r = level.rect;
  // Without the extra margin the shadow would lie outside the layer's bounds.
  layer.bounds =
      Rect{r.left, r.top, r.right + MenuPainter::kShadow, r.bottom + MenuPainter::kShadow};
  layer.look = look;
  layer.paint = [look](ChromePainter& painter) {
    MenuPainter::PaintPopup(painter, look.items, look.rect, look.selected);
  };
  return layer;
}

Layer MinimizedLayer(const MinimizedLook& look, const Bitmap* picture, const Rect& desktop) {
  Layer layer;
  layer.id = &kIconLayer;
  // The bounds are the whole desktop because the caption below the icon can be wider than the icon
  // itself.
  layer.bounds = desktop;
  layer.look = look;
  layer.paint = [look, picture](ChromePainter& painter) {
    const Rect& icon = look.icon_rect;
    if (picture != nullptr) {
      painter.Blit(*picture, Point{icon.left, icon.top});
    } else {
      painter.Fill(icon, kFace);
      painter.Outline(icon, kFrameLine);
    }
    if (look.caption.empty()) return;
    const int text_width = SystemFont().TextWidth(look.caption);
    // Centres the caption under the icon but keeps it 2 pixels from the left edge: a 60-pixel
    // caption under a 32-pixel icon at 10 would start at 10 - 14 = -4, so it starts at 2.
    const int left = std::max(2, icon.left + (icon.Width() - text_width) / 2);
    painter.Text(Point{left, icon.bottom + 4}, look.caption, kIconText);
  };
  return layer;
}

}  // namespace

std::vector<Layer> DesktopScene::Layers() const {
  std::vector<Layer> layers;
  if (minimized) {
    layers.push_back(MinimizedLayer(icon, icon_picture, desktop));
    return layers;
  }
  for (const auto& window : windows) {
    // An open system menu belongs to no title of the menu bar, so the bar then gets -1 and
    // highlights none.
    const bool open_here = menus.window() == window.get() && !menus.is_system_menu();
    layers.push_back(WindowLayer(*window, WindowLook::Of(*window, window.get() == active,
                                                         open_here ? menus.bar_index() : -1)));
  }
  for (const auto& dialog : dialogs) layers.push_back(DialogLayer(*dialog));
  for (const MenuTracker::Level& level : menus.levels()) layers.push_back(PopupLayer(level));
  return layers;
}

}  // namespace platform
