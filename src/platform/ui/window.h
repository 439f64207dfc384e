#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/device_context.h"
#include "platform/gfx/point.h"
#include "platform/gfx/rect.h"
#include "platform/ui/key.h"
#include "platform/ui/menu.h"
#include "platform/ui/push_button.h"
#include "platform/ui/window_frame.h"
#include "platform/ui/window_style.h"

namespace platform {

class Desktop;

// A top-level window: frame (caption, menu bar), push-button children and a client area with
// its own bitmap, which keeps what a paint left until something draws over it.
//
// Attributes (style, position, size, menu, buttons) are set before the window is made
// (Desktop::MakeWindow). A window stays in front of its parent and is destroyed with it.
class Window {
 public:
  Window(Window* parent, std::string caption);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void SetStyle(const WindowStyle& style);
  void SetPosition(int x, int y);
  void SetSize(int width, int height);  // outer size, frame included
  // Replacing the menu of a made window closes its open pop-ups and resizes the client area.
  void AttachMenu(std::unique_ptr<Menu> menu);
  PushButton& AddButton(int id, std::string caption, int x, int y, int width, int height);
  // Puts the program's own commands in the system menu, above Close after a separator; their
  // commands reach OnCommand. A window without them has the menu of Close alone.
  void SetSystemMenuItems(std::vector<MenuTemplate> items);

  Window* parent() const { return parent_; }
  const std::string& caption() const { return caption_; }
  // A new caption; the frame shows it at the next composition, which compares looks.
  void set_caption(std::string caption) { caption_ = std::move(caption); }
  const WindowStyle& style() const { return style_; }
  Menu* menu() { return menu_.get(); }
  const Menu* menu() const { return menu_.get(); }
  // The window's own system menu; null when it has only the desktop's Close.
  Menu* system_menu() { return system_menu_.get(); }
  const Menu* system_menu() const { return system_menu_.get(); }
  const std::vector<std::unique_ptr<PushButton>>& buttons() const { return buttons_; }
  PushButton* FindButton(int id) const;
  Desktop* desktop() const { return desktop_; }
  bool closing() const { return closing_; }

  // In desktop coordinates.
  Rect outer_rect() const { return outer_; }
  Rect client_rect() const { return frame().client(); }
  WindowFrame frame() const;
  // The button that holds the focus inside this window (it was clicked last); null when the
  // window itself holds it.
  PushButton* focused_button() const { return focused_button_; }

  // Asks for a paint of `client` (client coordinates); with `erase` the paint first fills it
  // with the window background (light gray). Rectangles add up until the paint pass.
  void InvalidateRect(const Rect& client, bool erase);
  void InvalidateAll(bool erase) { InvalidateRect(client_bitmap_.bounds(), erase); }
  const Rect& invalid_rect() const { return invalid_; }

  // A context on the whole client area for drawing outside a paint; it draws straight into the
  // client bitmap and is released when it goes out of scope.
  DeviceContext GetDC();
  Bitmap& client_bitmap() { return client_bitmap_; }
  // How many times the client bitmap was written other than by Paint: made anew, erased before a
  // paint, or drawn on through GetDC. A paint that draws over what the last one left checks that
  // it has not moved.
  int outside_writes() const { return outside_writes_; }
  const Bitmap& client_bitmap() const { return client_bitmap_; }

  // Destroys the window, its children and its object once the current event has been handled.
  void Close();

  // Overridables. OnCommand returns false for an id it does not handle, which passes the
  // command to the parent.
  //
  // ApplyPending runs right before each Paint: a change that waits for the next paint (a click,
  // a choice the paint shows) is applied there, so that Paint itself only draws.
  virtual void ApplyPending();
  virtual void Paint(DeviceContext& dc);
  virtual bool OnCommand(int id);
  virtual void OnLeftButtonDown(Point client);
  // The right button pressed over the client area, off its buttons.
  virtual void OnRightButtonDown(Point client);
  // A file dropped on the window; false passes it to the parent.
  virtual bool OnDropFile(const std::string& path);
  virtual void OnDestroy();

  // Keys reach a window while it holds the focus itself (none of its buttons has it); each
  // returns whether the window used the key. Letters and digits come as characters.
  virtual bool OnKeyDown(Key key);
  virtual bool OnCharacter(char c);
  // Whether Tab stops at the window itself as well as at its buttons.
  virtual bool TakesKeyboardFocus() const;
  // Where the keyboard cursor stands, in client coordinates: the desktop draws it as a dotted
  // focus rectangle over the client area while the window holds the focus. Empty for none.
  virtual Rect KeyboardCursor() const;
  // What the cursor stands on (a number, a row), for a script's state; 0 for nothing.
  virtual int KeyboardCursorItem() const;

  // The calls only the desktop makes. Only Desktop can make the key, so nothing else can make
  // the calls, and neither class reaches into the other's members.
  class DesktopOnly {
    friend class Desktop;
    DesktopOnly() = default;
  };
  // The window becomes part of `desktop`: its client bitmap is made, light gray, and all of it
  // waits for a paint that erases first.
  void AttachToDesktop(DesktopOnly, Desktop& desktop);
  void SetFocusedButton(DesktopOnly, PushButton* button) { focused_button_ = button; }
  // The part of the client area waiting for a paint, and whether it is erased first; the window
  // then has none waiting.
  struct PendingPaint {
    Rect clip;
    bool erase = false;
  };
  PendingPaint TakePendingPaint(DesktopOnly);

 private:
  Window* parent_;
  std::string caption_;
  WindowStyle style_;
  Rect outer_{0, 0, 640, 480};
  std::unique_ptr<Menu> menu_;
  std::unique_ptr<Menu> system_menu_;
  std::vector<std::unique_ptr<PushButton>> buttons_;
  Bitmap client_bitmap_;
  Rect invalid_;
  bool erase_pending_ = false;
  int outside_writes_ = 0;
  bool closing_ = false;
  PushButton* focused_button_ = nullptr;
  Desktop* desktop_ = nullptr;

  void ResizeClient();
};

}  // namespace platform
