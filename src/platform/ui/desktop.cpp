/*
 * Turns mouse, keyboard and text input into calls on windows, dialogs and menus, and keeps the
 * composed picture of them all. The window list runs back to front, so hit-testing walks it from
 * its end and bringing a window forward means moving it there. While the program is minimised,
 * only its icon reacts; otherwise a left press or a key is offered to the menus first, then to the
 * last dialog opened, and to a window only when no dialog is open. A left press that starts a drag
 * or holds a button is remembered as a capture, which later moves and the release act on. Closing
 * a window only marks it: Update() destroys the marked ones and then paints, and Compose() builds
 * the picture from what is left.
 */
#include "platform/ui/desktop.h"

#include <algorithm>

#include "platform/text/ascii_case.h"
#include "platform/ui/desktop_scene.h"
#include "platform/ui/dialog.h"

namespace platform {
namespace {

constexpr int kIconSize = 32;

// A window counts as within itself, which Activate() relies on to move the window along with those
// it owns.
bool IsWithin(const Window& window, const Window& ancestor) {
  for (const Window* w = &window; w != nullptr; w = w->parent()) {
    if (w == &ancestor) return true;
  }
  return false;
}

// A window counts as gone as soon as it or one of its ancestors is closed.
bool IsClosed(const Window& window) {
  for (const Window* w = &window; w != nullptr; w = w->parent()) {
    if (w->closing()) return true;
  }
  return false;
}

// How much of a dragged caption stays on the desktop, across, so that it can be grabbed again.
constexpr int kCaptionKeptShown = 48;

// Where a frame whose outer rectangle is `outer` may stand when dragged to `wanted`: its caption
// bar stays below the desktop's top edge, above its bottom edge, and partly across.
Point CaptionKeptOnDesktop(Point wanted, const Rect& outer, const Rect& desktop) {
  const int caption_bottom = WindowFrame::kBorder + WindowFrame::kCaptionHeight;
  // A frame 300 wide on a desktop 640 wide may have its left edge from 48 - 300 = -252 to 640 - 48
  // = 592. std::clamp needs the lower bound not above the upper one, so the desktop must be at
  // least as tall as the border and caption together.
  return Point{std::clamp(wanted.x, desktop.left + kCaptionKeptShown - outer.Width(),
                          desktop.right - kCaptionKeptShown),
               std::clamp(wanted.y, desktop.top, desktop.bottom - caption_bottom)};
}

// The number of ancestors: 0 for a window without a parent. DestroyWindows() sorts by it to reach
// children before their parents.
int Depth(const Window& window) {
  int depth = 0;
  for (const Window* w = window.parent(); w != nullptr; w = w->parent()) ++depth;
  return depth;
}

// From desktop to client coordinates: with the client area at (10, 40), the point (15, 50) becomes
// (5, 10). Nothing is clamped, so a point left of or above the client area comes out negative.
Point ToClient(const Window& window, Point p) {
  const Rect client = window.client_rect();
  return Point{p.x - client.left, p.y - client.top};
}

}  // namespace

Desktop::Desktop(int width, int height)
    : menus_(Rect::FromSize(0, 0, width, height)),
      framebuffer_(width, height, kDesktopBackground) {}

// Dialogs are made with a reference to the window that owns them, so they go before the windows
// do.
Desktop::~Desktop() {
  menus_.CloseAll();
  dialogs_.clear();
  // Children stand in front of their parents, so front to back destroys children first.
  while (!windows_.empty()) windows_.pop_back();
}

// The desktop takes ownership. The reference returned stays good when the list grows or is
// reordered, as only the owning pointers move, and ends when the window is destroyed.
Window& Desktop::MakeWindow(std::unique_ptr<Window> window) {
  Window& made = *window;
  made.AttachToDesktop({}, *this);
  // The first window made is the main one: its destruction sets quit_, and its caption goes with
  // the minimised icon.
  if (main_ == nullptr) main_ = &made;
  windows_.push_back(std::move(window));
  focus_ = &made;
  return made;
}

// The new dialog takes over the input, so an open menu or a held button must not carry on behind
// it. Dropping the capture matters doubly for a drag or button of an earlier dialog: the mouse
// handlers look for the captured dialog at the end of the list, where the new one now stands. The
// reference returned is good until the dialog closes.
Dialog& Desktop::ShowDialog(const DialogTemplate& dialog, Window& owner) {
  menus_.CloseAll();
  ReleaseCapture();
  dialogs_.push_back(std::make_unique<Dialog>(dialog, owner, *this));
  return *dialogs_.back();
}

const Dialog* Desktop::active_dialog() const {
  return dialogs_.empty() ? nullptr : dialogs_.back().get();
}

void Desktop::RegisterIcon(std::string_view name, Bitmap icon) {
  std::string key = AsciiLowered(name);
  // The first name registered becomes the program's own icon, shown when minimised. Registering
  // that name again replaces the picture but not the choice.
  if (program_icon_.empty()) program_icon_ = key;
  icons_[std::move(key)] = std::move(icon);
}

const Bitmap* Desktop::FindIcon(std::string_view name) const {
  const auto found = icons_.find(AsciiLowered(name));
  return found == icons_.end() ? nullptr : &found->second;
}

// A copy of the list, so that a caller can walk it while windows are being made.
std::vector<Window*> Desktop::windows() const {
  std::vector<Window*> result;
  for (const auto& window : windows_) result.push_back(window.get());
  return result;
}

Window* Desktop::front_window() const {
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    if (!IsClosed(**it)) return it->get();
  }
  return nullptr;
}

Window* Desktop::focus_window() const {
  // A closed window has handed the focus on, as a destroyed one would have.
  for (Window* w = focus_; w != nullptr; w = w->parent()) {
    if (!IsClosed(*w)) return w;
  }
  // Reached when the focused window and all its ancestors are closed, or nothing had the focus;
  // the result is null when no open window is left.
  return front_window();
}

bool Desktop::SendCommand(int id) {
  Window* target = focus_window();
  return target != nullptr && RouteCommand(*target, id);
}

bool Desktop::DropFile(const std::string& path) {
  for (Window* w = focus_window(); w != nullptr; w = w->parent()) {
    if (w->OnDropFile(path)) return true;
  }
  return false;
}

// Offers the command to the window itself, then to each parent in turn, until one returns true.
// False means that nobody took it.
bool Desktop::RouteCommand(Window& start, int id) {
  for (Window* w = &start; w != nullptr; w = w->parent()) {
    if (w->OnCommand(id)) return true;
  }
  return false;
}

// ---- Hit-testing and focus ----

Point Desktop::Clamp(Point p) const {
  // On a desktop 640 wide, x = 700 becomes 639 and x = -5 becomes 0. The inner std::max keeps the
  // bounds in order for a desktop of width or height 0.
  return Point{std::clamp(p.x, 0, std::max(0, width() - 1)),
               std::clamp(p.y, 0, std::max(0, height() - 1))};
}

// The first hit from the end of the list is the frontmost. Closed windows still in the list are
// passed over, so a click reaches what lies beneath them.
Window* Desktop::WindowAt(Point p) const {
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    if (!IsClosed(**it) && (*it)->outer_rect().Contains(p)) return it->get();
  }
  return nullptr;
}

// Takes a desktop point, while the buttons' rectangles are in client coordinates.
PushButton* Desktop::ButtonAt(const Window& window, Point p) const {
  if (!window.client_rect().Contains(p)) return nullptr;
  const Point client = ToClient(window, p);
  const auto& buttons = window.buttons();
  // The button made last is drawn on top.
  for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
    if ((*it)->rect().Contains(client)) return it->get();
  }
  return nullptr;
}

void Desktop::Activate(Window& window) {
  // With A, its child B, and C listed back to front, activating A gives C, A, B: the partition
  // keeps the order inside both groups. Activating B gives A, C, B, so the parent does not come
  // along.
  focus_ = &window;
  // The window comes to the front together with the windows it owns, which stay in front of it.
  std::stable_partition(windows_.begin(), windows_.end(),
                        [&window](const auto& w) { return !IsWithin(*w, window); });
}

void Desktop::Minimize() {
  menus_.CloseAll();
  // MouseMove() and MouseUp() act on a capture without looking at minimized_, so one left in place
  // would go on dragging a window that no longer shows.
  ReleaseCapture();
  minimized_ = true;
}

void Desktop::ReleaseCapture() {
  // The button comes up without being clicked; a click is sent only by ButtonMouseUp().
  if (capture_.button != nullptr) capture_.button->set_pressed(false);
  capture_ = Capture{};
}

// ---- Mouse ----

void Desktop::MouseDown(Point at) {
  const Point p = Clamp(at);
  // A press that arrives while an earlier one is still held ends the earlier one, with no click.
  ReleaseCapture();
  if (minimized_) {
    if (MinimizedIconRect().Contains(p)) Restore();
    return;
  }
  if (MenusTook(menus_.MouseDown(p, WindowAt(p)))) return;
  // Any open dialog keeps presses from the windows, and only the last one opened gets them. The
  // null window passed to the menus marks the system menu as a dialog's, which MenusTook() reads
  // back.
  if (!dialogs_.empty()) {
    Dialog& dialog = *dialogs_.back();
    if (!MenusTook(menus_.FrameMouseDown(nullptr, dialog.frame(), p))) DialogMouseDown(dialog, p);
  } else if (Window* window = WindowAt(p)) {
    // Activation comes before the frame is asked, so a press that only opens a menu brings the
    // window to the front as well.
    Activate(*window);
    if (!MenusTook(menus_.FrameMouseDown(window, window->frame(), p))) WindowMouseDown(*window, p);
  }
}

void Desktop::RightMouseDown(Point at) {
  const Point p = Clamp(at);
  // A right press during a left-button drag or a held button is ignored, so it cannot change the
  // focus or the window order halfway through.
  if (minimized_ || capture_.kind != CaptureKind::kNone) return;
  if (menus_.RightMouseDown() || !dialogs_.empty()) return;
  Window* window = WindowAt(p);
  // Only the bare client area reacts: the frame and the push buttons have no use for the right
  // button.
  if (window == nullptr || window->frame().HitTest(p) != WindowFrame::Hit::kClient ||
      ButtonAt(*window, p) != nullptr) {
    return;
  }
  Activate(*window);
  window->OnRightButtonDown(ToClient(*window, p));
}

void Desktop::WindowMouseDown(Window& window, Point p) {
  switch (window.frame().HitTest(p)) {
    case WindowFrame::Hit::kMinimize:
      Minimize();
      break;
    case WindowFrame::Hit::kCaption:
      // Keeps both the press point and the window's corner at that moment, from which DragTo()
      // works out each position afresh.
      capture_ = Capture{CaptureKind::kDrag, &window, nullptr, p,
                         Point{window.outer_rect().left, window.outer_rect().top}};
      break;
    case WindowFrame::Hit::kClient:
      ClientMouseDown(window, p);
      break;
    default:
      break;
  }
}

void Desktop::ClientMouseDown(Window& window, Point p) {
  if (PushButton* button = ButtonAt(window, p)) {
    window.SetFocusedButton({}, button);
    button->set_pressed(true);
    capture_ = Capture{CaptureKind::kButton, &window, button, p, Point{}};
    return;
  }
  // A click beside the buttons takes the focus off them, so that the keys go to the window itself
  // again.
  window.SetFocusedButton({}, nullptr);
  window.OnLeftButtonDown(ToClient(window, p));
}

void Desktop::DialogMouseDown(Dialog& dialog, Point p) {
  switch (dialog.frame().HitTest(p)) {
    case WindowFrame::Hit::kCaption:
      // No window is recorded, as the dialog is found at the end of the list. The origin here is
      // the client area's corner, not the frame's as for a window; DragTo() allows for the
      // difference.
      capture_ = Capture{CaptureKind::kDialogDrag, nullptr, nullptr, p,
                         Point{dialog.client_rect().left, dialog.client_rect().top}};
      break;
    case WindowFrame::Hit::kClient:
      if (PushButton* button = dialog.ButtonAt(p)) {
        dialog.SetFocus(button);
        button->set_pressed(true);
        capture_ = Capture{CaptureKind::kDialogButton, nullptr, button, p, Point{}};
      } else if (const Dialog::Taken taken = dialog.ClickAt(p); taken.event) {
        // This may close and destroy the dialog, so nothing may use it afterwards.
        DialogEventHappened(dialog, *taken.event);
      }
      break;
    default:
      break;
  }
}

void Desktop::MouseMove(Point at) {
  const Point p = Clamp(at);
  switch (capture_.kind) {
    case CaptureKind::kDrag:
    case CaptureKind::kDialogDrag:
      DragTo(p);
      break;
    case CaptureKind::kButton:
      // The button comes up while the pointer is off it and goes down again when it returns; the
      // capture lasts until the release.
      capture_.button->set_pressed(ButtonAt(*capture_.window, p) == capture_.button);
      break;
    case CaptureKind::kDialogButton:
      capture_.button->set_pressed(dialogs_.back()->ButtonAt(p) == capture_.button);
      break;
    case CaptureKind::kNone:
      MenusTook(menus_.MouseMove(p, WindowAt(p)));
      break;
  }
}

void Desktop::DragTo(Point p) {
  // With the origin at (100, 50) and the press at (120, 60), a pointer at (150, 90) asks for (130,
  // 80). Measuring from the press rather than the last move means that a stretch held back at the
  // desktop's edge adds no offset when the pointer returns.
  const Point wanted{capture_.origin.x + p.x - capture_.start.x,
                     capture_.origin.y + p.y - capture_.start.y};
  if (capture_.kind == CaptureKind::kDrag) {
    const Point at =
        CaptionKeptOnDesktop(wanted, capture_.window->outer_rect(), framebuffer_.bounds());
    capture_.window->SetPosition(at.x, at.y);
  } else {
    // A dialog's drag follows its client area, which stands inside its frame.
    Dialog& dialog = *dialogs_.back();
    const Rect client = dialog.client_rect();
    const Rect outer = dialog.outer_rect();
    // Limits apply to the frame, so the client position is turned into a frame position first:
    // with the client at (104, 80) in a frame at (100, 50), the inset is (4, 30), and a wanted
    // client corner of (200, 200) means a frame at (196, 170).
    const Point inset{client.left - outer.left, client.top - outer.top};
    const Point at = CaptionKeptOnDesktop(Point{wanted.x - inset.x, wanted.y - inset.y}, outer,
                                          framebuffer_.bounds());
    dialog.MoveBy(at.x - outer.left, at.y - outer.top);
  }
}

void Desktop::MouseUp(Point at) {
  const Point p = Clamp(at);
  switch (capture_.kind) {
    case CaptureKind::kDrag:
    case CaptureKind::kDialogDrag:
      // The release point counts too, even if no move was reported there.
      DragTo(p);
      ReleaseCapture();
      break;
    case CaptureKind::kButton:
    case CaptureKind::kDialogButton:
      ButtonMouseUp(p);
      break;
    case CaptureKind::kNone:
      MenusTook(menus_.MouseUp(p));
      break;
  }
}

void Desktop::ButtonMouseUp(Point p) {
  // The copy is needed because ReleaseCapture() clears the capture. Releasing before the click is
  // delivered means that a handler which opens a dialog or closes the window finds no button held.
  const Capture released = capture_;
  ReleaseCapture();
  if (released.kind == CaptureKind::kDialogButton) {
    Dialog& dialog = *dialogs_.back();
    if (dialog.ButtonAt(p) == released.button) {
      DialogEventHappened(dialog, {DialogEvent::Kind::kButton, released.button->id()});
    }
    return;
  }
  // Only a release on the button that was pressed clicks it.
  if (ButtonAt(*released.window, p) == released.button && !IsClosed(*released.window)) {
    // A click goes to the button's own window only; unlike a menu command, it is not offered to
    // the parents.
    released.window->OnCommand(released.button->id());
  }
}

// ---- Menus ----

bool Desktop::MenusTook(const MenuTracker::Taken& taken) {
  // Without a chosen item there is nothing to carry out, and the caller only learns whether the
  // menus used up the event.
  if (!taken.chosen) return taken.taken;
  const MenuTracker::Chosen& chosen = *taken.chosen;
  if (chosen.system && chosen.id == kSystemCloseCommand) {
    if (chosen.window != nullptr) {
      chosen.window->Close();
    } else if (!dialogs_.empty()) {
      // A system menu without a window belongs to the dialog in front, where closing means
      // cancelling, so the dialog's listener still has its say.
      DialogEventHappened(*dialogs_.back(), {DialogEvent::Kind::kCancel, 0});
    }
  } else if (chosen.window != nullptr) {
    RouteCommand(*chosen.window, chosen.id);
  }
  return true;
}

std::optional<Rect> Desktop::MenuBarItemRect(const Window& window, int index) const {
  if (minimized_) return std::nullopt;
  return MenuTracker::BarItemRect(window, index);
}

std::optional<Rect> Desktop::OpenMenuItemRect(int level, int index) const {
  return menus_.ItemRect(level, index);
}

// ---- Keyboard ----

void Desktop::KeyDown(Key key) {
  if (minimized_) {
    MinimizedKeyDown(key);
    return;
  }
  // The menus see the key before any dialog or window, and get both so that they know whose menu a
  // key may open.
  if (MenusTook(menus_.KeyDown(key, {.window = focus_window(), .dialog = active_dialog()}))) {
    return;
  }
  if (!dialogs_.empty()) {
    Dialog& dialog = *dialogs_.back();
    if (const Dialog::Taken taken = dialog.KeyDown(key); taken.event) {
      DialogEventHappened(dialog, *taken.event);
    }
  } else if (Window* window = focus_window()) {
    WindowKeyDown(*window, key);
  }
}

// The icon holds the focus: Enter restores the program, Alt+F4 closes it.
void Desktop::MinimizedKeyDown(Key key) {
  if (key == Key::kEnter) Restore();
  if (key == Key::kAltF4 && main_ != nullptr && main_->style().system_menu) main_->Close();
}

// The window that holds the focus gets the keys its focused button does not take.
void Desktop::WindowKeyDown(Window& window, Key key) {
  // In a window without a system menu, Alt+F4 does not close; it goes on like any other key.
  if (key == Key::kAltF4 && window.style().system_menu) {
    window.Close();
  } else if (key == Key::kTab || key == Key::kShiftTab) {
    MoveButtonFocus(window, key == Key::kTab ? 1 : -1);
  } else if (PushButton* button = window.focused_button()) {
    if (key == Key::kSpace || key == Key::kEnter) window.OnCommand(button->id());
    // A button has no use for Delete: it stays the window's, so that it acts after a click too.
    if (key == Key::kDelete) window.OnKeyDown(key);
  } else {
    window.OnKeyDown(key);
  }
}

void Desktop::MoveButtonFocus(Window& window, int step) {
  std::vector<PushButton*> stops;
  // The null entry stands for the window itself, so Tab passes through the window's own content as
  // well as its buttons.
  if (window.TakesKeyboardFocus()) stops.push_back(nullptr);
  for (const auto& button : window.buttons()) stops.push_back(button.get());
  if (stops.empty()) return;
  const int count = static_cast<int>(stops.size());
  const auto current = std::find(stops.begin(), stops.end(), window.focused_button());
  // When nothing in the list has the focus, the start lies just outside it. With three stops, Tab
  // gives (-1 + 1 + 3) % 3 = 0, the first, and Shift+Tab gives (3 - 1 + 3) % 3 = 2, the last.
  int index =
      current == stops.end() ? (step > 0 ? -1 : count) : static_cast<int>(current - stops.begin());
  index = (index + step + count) % count;
  window.SetFocusedButton({}, stops[static_cast<std::size_t>(index)]);
}

void Desktop::Character(char c) {
  // The order matters: the menus get the character even while a dialog is open, but a window gets
  // it only without one. Text for a dialog comes through TypeText().
  if (minimized_ || MenusTook(menus_.Character(c)) || !dialogs_.empty()) return;
  Window* window = focus_window();
  if (window != nullptr && window->focused_button() == nullptr) window->OnCharacter(c);
}

// Alt with a letter opens the bar's menu whose title has that letter underlined.
void Desktop::AltCharacter(char c) {
  if (minimized_ || !dialogs_.empty()) return;
  MenusTook(menus_.AltCharacter(c, focus_window()));
}

void Desktop::MenuReplaced(WindowOnly, const Window& window) {
  if (menus_.window() == &window) menus_.CloseAll();
}

bool Desktop::TypeText(std::string_view text) {
  if (minimized_ || menus_.open() || dialogs_.empty()) return false;
  return dialogs_.back()->TypeText(text).taken;
}

void Desktop::Wheel(Point at, int rows) {
  if (minimized_ || menus_.open() || dialogs_.empty()) return;
  dialogs_.back()->Scroll(Clamp(at), rows);
}

void Desktop::DialogEventHappened(Dialog& dialog, const DialogEvent& event) {
  // A listener decides by its return value whether the dialog closes. Without one, a button or a
  // cancel closes it and other events leave it open.
  const bool closes = dialog.listener() ? dialog.listener()(dialog, event)
                                        : event.kind == DialogEvent::Kind::kButton ||
                                              event.kind == DialogEvent::Kind::kCancel;
  if (closes) CloseDialog(&dialog);
}

void Desktop::Close(const Dialog& dialog) {
  // Compares addresses, so a dialog that is not in the list is left alone.
  const bool open = std::any_of(dialogs_.begin(), dialogs_.end(),
                                [&dialog](const auto& shown) { return shown.get() == &dialog; });
  if (open) CloseDialog(&dialog);
}

void Desktop::CloseDialog(const Dialog* dialog) {
  // The listener may have opened the next dialog already; only this one goes.
  if (dialogs_.back().get() == dialog) ReleaseDialogInput();
  std::erase_if(dialogs_, [dialog](const auto& open) { return open.get() == dialog; });
}

void Desktop::ReleaseDialogInput() {
  // A held dialog button or an open dialog system menu must not outlive its dialog.
  if (capture_.kind == CaptureKind::kDialogButton || capture_.kind == CaptureKind::kDialogDrag) {
    ReleaseCapture();
  }
  // A window's own menu stays open; only a system menu without a window is the dialog's.
  if (menus_.is_system_menu() && menus_.window() == nullptr) menus_.CloseAll();
}

// ---- Paint pass ----

void Desktop::Update() {
  DestroyClosedWindows();
  // Paint handlers may make windows; they are painted on the next pass.
  for (Window* window : windows()) PaintInvalid(*window);
}

void Desktop::DestroyClosedWindows() {
  // OnDestroy() may close further windows, so the search repeats until a pass finds none.
  for (;;) {
    std::vector<Window*> doomed;
    for (const auto& window : windows_) {
      if (IsClosed(*window)) doomed.push_back(window.get());
    }
    if (doomed.empty()) return;
    DestroyWindows(doomed);
  }
}

void Desktop::DestroyWindows(const std::vector<Window*>& doomed) {
  // Front to back first, then sorted by depth, deepest first; the stable sort keeps front before
  // back among equals. A grandchild goes before the child, and the child before the parent.
  std::vector<Window*> order(doomed.rbegin(), doomed.rend());
  std::stable_sort(order.begin(), order.end(),
                   [](const Window* a, const Window* b) { return Depth(*a) > Depth(*b); });
  for (Window* window : order) {
    // A window may be here only because an ancestor closed, so it is marked closed itself. Every
    // OnDestroy() runs before any window of this batch is freed.
    window->Close();
    window->OnDestroy();
  }
  auto is_doomed = [&doomed](const Window* w) {
    return std::find(doomed.begin(), doomed.end(), w) != doomed.end();
  };
  // The focus passes to the nearest ancestor that stays. It must be found now, while the parent
  // chain can still be followed.
  Window* heir = focus_;
  while (heir != nullptr && is_doomed(heir)) heir = heir->parent();
  // Menus, capture and dialogs that refer to a doomed window are let go before it is freed, or
  // they would point at nothing.
  if (menus_.window() != nullptr && is_doomed(menus_.window())) menus_.CloseAll();
  if (capture_.window != nullptr && is_doomed(capture_.window)) ReleaseCapture();
  const auto dialog_goes = [&](const auto& dialog) { return is_doomed(&dialog->owner()); };
  if (std::any_of(dialogs_.begin(), dialogs_.end(), dialog_goes)) {
    ReleaseDialogInput();
    // These dialogs go without an event, so their listeners are not asked.
    std::erase_if(dialogs_, dialog_goes);
  }
  if (main_ != nullptr && is_doomed(main_)) {
    quit_ = true;
    main_ = nullptr;
  }
  for (Window* window : order) {
    std::erase_if(windows_, [window](const auto& w) { return w.get() == window; });
  }
  // With no surviving ancestor, the frontmost window left gets the focus.
  focus_ = heir != nullptr ? heir : (windows_.empty() ? nullptr : windows_.back().get());
}

void Desktop::PaintInvalid(Window& window) {
  const Window::PendingPaint pending = window.TakePendingPaint({});
  if (pending.clip.IsEmpty() || IsClosed(window)) return;
  Bitmap& client = window.client_bitmap();
  // Only the part to be painted is filled, so the rest of the client picture stays as it was.
  if (pending.erase) client.FillRect(pending.clip, kWindowBackground);
  window.ApplyPending();
  DeviceContext dc(client, pending.clip, call_recorder(), window.caption());
  window.Paint(dc);
}

// ---- Composing ----

const Bitmap& Desktop::Compose() {
  // With a dialog open, no window is given as the active one.
  const DesktopScene scene{
      .windows = windows_,
      .dialogs = dialogs_,
      .menus = menus_,
      .active = dialogs_.empty() ? focus_window() : nullptr,
      .minimized = minimized_,
      .icon = MinimizedLook{program_icon_, main_ != nullptr ? main_->caption() : std::string(),
                            MinimizedIconRect()},
      .icon_picture = FindIcon(program_icon_),
      .desktop = framebuffer_.bounds(),
  };
  compositor_.Compose(scene.Layers());
  return framebuffer_;
}

void Desktop::ComposeAllNextTime() { compositor_.ComposeAllNextTime(); }

Rect Desktop::MinimizedIconRect() const {
  // On a desktop 480 high, the top is 480 - 32 - 28 = 420. Painting and clicking both use this
  // rectangle, so the icon reacts exactly where it shows.
  return Rect::FromSize(16, height() - kIconSize - 28, kIconSize, kIconSize);
}

}  // namespace platform
