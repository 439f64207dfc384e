/*
 * Holds a window's geometry, menus, buttons and client bitmap, and gathers repaint requests until
 * the desktop takes them. Before AttachToDesktop the setters only store values; after it, a change
 * of style, size or menu goes through ResizeClient, which makes a new bitmap when the client size
 * differs. The event handlers here are defaults that do nothing or return false, for subclasses to
 * override.
 */
#include "platform/ui/window.h"

#include "platform/ui/chrome_painter.h"
#include "platform/ui/desktop.h"

namespace platform {

Window::Window(Window* parent, std::string caption)
    : parent_(parent), caption_(std::move(caption)) {}

Window::~Window() = default;

void Window::SetStyle(const WindowStyle& style) {
  style_ = style;
  ResizeClient();
}

void Window::SetPosition(int x, int y) { outer_ = outer_.Offset(x - outer_.left, y - outer_.top); }

void Window::SetSize(int width, int height) {
  outer_ = Rect::FromSize(outer_.left, outer_.top, width, height);
  ResizeClient();
}

void Window::AttachMenu(std::unique_ptr<Menu> menu) {
  // Open pop-ups hold pointers to the old menu, so the desktop hears of the change before the
  // assignment below destroys it.
  if (desktop_ != nullptr) desktop_->MenuReplaced({}, *this);
  menu_ = std::move(menu);
  // A first menu takes 19 rows: the client area of a captioned 640 by 480 window shrinks from 638
  // by 459 to 638 by 440. Swapping one menu for another keeps the size, and so the bitmap.
  ResizeClient();
}

PushButton& Window::AddButton(int id, std::string caption, int x, int y, int width, int height) {
  // Each button has its own allocation, so the reference returned below stays valid when the
  // vector grows.
  buttons_.push_back(
      std::make_unique<PushButton>(id, std::move(caption), Rect::FromSize(x, y, width, height)));
  return *buttons_.back();
}

void Window::SetSystemMenuItems(std::vector<MenuTemplate> items) {
  // An open system menu points into the old one.
  if (desktop_ != nullptr) desktop_->MenuReplaced({}, *this);
  system_menu_ = Menu::FromTemplate(SystemMenuTemplate(std::move(items)));
}

PushButton* Window::FindButton(int id) const {
  for (const auto& button : buttons_) {
    if (button->id() == id) return button.get();
  }
  return nullptr;
}

WindowFrame Window::frame() const {
  return WindowFrame(outer_, style_, menu_ != nullptr, WindowFrame::kBorder);
}

void Window::InvalidateRect(const Rect& client, bool erase) {
  const Rect visible = client.Intersect(client_bitmap_.bounds());
  // A request wholly outside the client area ends here, before its erase flag could reach the area
  // already pending.
  if (visible.IsEmpty()) return;
  invalid_ = invalid_.Union(visible);
  // As on the platform we stand in for, one request to erase erases the whole pending area.
  erase_pending_ = erase_pending_ || erase;
}

DeviceContext Window::GetDC() {
  ++outside_writes_;
  return DeviceContext(client_bitmap_, client_bitmap_.bounds(),
                       desktop_ != nullptr ? desktop_->call_recorder() : nullptr, caption_);
}

void Window::Close() { closing_ = true; }

void Window::AttachToDesktop(DesktopOnly, Desktop& desktop) {
  desktop_ = &desktop;
  const Rect client = client_rect();
  client_bitmap_ = Bitmap(client.Width(), client.Height(), kWindowBackground);
  ++outside_writes_;
  invalid_ = Rect{};
  InvalidateAll(true);
}

Window::PendingPaint Window::TakePendingPaint(DesktopOnly) {
  const PendingPaint pending{invalid_.Intersect(client_bitmap_.bounds()), erase_pending_};
  invalid_ = Rect{};
  // Counted while the flag is still set, since the next line clears it.
  if (erase_pending_) ++outside_writes_;
  erase_pending_ = false;
  return pending;
}

void Window::ApplyPending() {}

void Window::Paint(DeviceContext&) {}

bool Window::OnCommand(int) { return false; }

void Window::OnLeftButtonDown(Point) {}

void Window::OnRightButtonDown(Point) {}

void Window::OnDestroy() {}

bool Window::OnKeyDown(Key) { return false; }

bool Window::OnCharacter(char) { return false; }

bool Window::TakesKeyboardFocus() const { return false; }

Rect Window::KeyboardCursor() const { return Rect{}; }

int Window::KeyboardCursorItem() const { return 0; }

void Window::ResizeClient() {
  // Before the window is made its client bitmap does not exist yet.
  if (desktop_ == nullptr) return;
  const Rect client = client_rect();
  // An equal size keeps what was drawn and what is pending.
  if (client.Width() == client_bitmap_.width() && client.Height() == client_bitmap_.height()) {
    return;
  }
  client_bitmap_ = Bitmap(client.Width(), client.Height(), kWindowBackground);
  ++outside_writes_;
  invalid_ = Rect{};
  InvalidateAll(true);
}

bool Window::OnDropFile(const std::string&) { return false; }

}  // namespace platform
