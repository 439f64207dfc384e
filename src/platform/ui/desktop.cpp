#include "platform/ui/desktop.h"

#include <algorithm>

#include "platform/gfx/font.h"
#include "platform/text/ascii_case.h"
#include "platform/ui/dialog.h"
#include "platform/ui/menu_painter.h"

namespace platform {
namespace {

constexpr int kIconSize = 32;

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
  return Point{std::clamp(wanted.x, desktop.left + kCaptionKeptShown - outer.Width(),
                          desktop.right - kCaptionKeptShown),
               std::clamp(wanted.y, desktop.top, desktop.bottom - caption_bottom)};
}

int Depth(const Window& window) {
  int depth = 0;
  for (const Window* w = window.parent(); w != nullptr; w = w->parent()) ++depth;
  return depth;
}

Point ToClient(const Window& window, Point p) {
  const Rect client = window.client_rect();
  return Point{p.x - client.left, p.y - client.top};
}

}  // namespace

Desktop::Desktop(int width, int height) : framebuffer_(width, height, kDesktopBackground) {
  system_menu_ = Menu::FromTemplate(SystemMenuTemplate({}));
}

Desktop::~Desktop() {
  menus_.CloseAll();
  dialogs_.clear();
  // Children stand in front of their parents, so front to back destroys children first.
  while (!windows_.empty()) windows_.pop_back();
}

Window& Desktop::MakeWindow(std::unique_ptr<Window> window) {
  Window& made = *window;
  made.AttachToDesktop({}, *this);
  if (main_ == nullptr) main_ = &made;
  windows_.push_back(std::move(window));
  focus_ = &made;
  return made;
}

void Desktop::ShowDialog(const DialogTemplate& dialog, Window& owner) {
  menus_.CloseAll();
  ReleaseCapture();
  dialogs_.push_back(std::make_unique<Dialog>(dialog, owner, *this));
}

const Dialog* Desktop::active_dialog() const {
  return dialogs_.empty() ? nullptr : dialogs_.back().get();
}

void Desktop::RegisterIcon(std::string_view name, Bitmap icon) {
  std::string key = AsciiLowered(name);
  if (program_icon_.empty()) program_icon_ = key;
  icons_[std::move(key)] = std::move(icon);
}

const Bitmap* Desktop::FindIcon(std::string_view name) const {
  const auto found = icons_.find(AsciiLowered(name));
  return found == icons_.end() ? nullptr : &found->second;
}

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
  return front_window();
}

bool Desktop::SendCommand(int id) {
  Window* target = focus_window();
  return target != nullptr && RouteCommand(*target, id);
}

bool Desktop::RouteCommand(Window& start, int id) {
  for (Window* w = &start; w != nullptr; w = w->parent()) {
    if (w->OnCommand(id)) return true;
  }
  return false;
}

// ---- Hit-testing and focus ----

Point Desktop::Clamp(Point p) const {
  return Point{std::clamp(p.x, 0, std::max(0, width() - 1)),
               std::clamp(p.y, 0, std::max(0, height() - 1))};
}

Window* Desktop::WindowAt(Point p) const {
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    if (!IsClosed(**it) && (*it)->outer_rect().Contains(p)) return it->get();
  }
  return nullptr;
}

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

int Desktop::BarItemAt(const Window& window, Point p) const {
  if (window.menu() == nullptr) return -1;
  const std::vector<Rect> rects =
      MenuPainter::BarItemRects(*window.menu(), window.frame().menu_bar());
  for (std::size_t i = 0; i < rects.size(); ++i) {
    if (rects[i].Contains(p)) return static_cast<int>(i);
  }
  return -1;
}

void Desktop::Activate(Window& window) {
  focus_ = &window;
  // The window comes to the front together with the windows it owns, which stay in front of it.
  std::stable_partition(windows_.begin(), windows_.end(),
                        [&window](const auto& w) { return !IsWithin(*w, window); });
}

void Desktop::Minimize() {
  menus_.CloseAll();
  ReleaseCapture();
  minimized_ = true;
}

void Desktop::ReleaseCapture() {
  if (capture_.button != nullptr) capture_.button->set_pressed(false);
  capture_ = Capture{};
}

// ---- Mouse ----

void Desktop::MouseDown(Point at) {
  const Point p = Clamp(at);
  ReleaseCapture();
  if (minimized_) {
    if (MinimizedIconRect().Contains(p)) Restore();
    return;
  }
  if (menus_.open()) {
    MenuMouseDown(p);
  } else if (!dialogs_.empty()) {
    DialogMouseDown(p);
  } else if (Window* window = WindowAt(p)) {
    WindowMouseDown(*window, p);
  }
}

void Desktop::WindowMouseDown(Window& window, Point p) {
  Activate(window);
  switch (window.frame().HitTest(p)) {
    case WindowFrame::Hit::kSystemMenu:
      OpenSystemMenu(&window);
      break;
    case WindowFrame::Hit::kMinimize:
      Minimize();
      break;
    case WindowFrame::Hit::kCaption:
      capture_ = Capture{CaptureKind::kDrag, &window, nullptr, p,
                         Point{window.outer_rect().left, window.outer_rect().top}};
      break;
    case WindowFrame::Hit::kMenuBar:
      if (const int index = BarItemAt(window, p); index >= 0) OpenBarItem(window, index);
      break;
    case WindowFrame::Hit::kClient:
      ClientMouseDown(window, p);
      break;
    case WindowFrame::Hit::kBorder:
    case WindowFrame::Hit::kNone:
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
  window.SetFocusedButton({}, nullptr);
  window.OnLeftButtonDown(ToClient(window, p));
}

void Desktop::DialogMouseDown(Point p) {
  Dialog& dialog = *dialogs_.back();
  switch (dialog.frame().HitTest(p)) {
    case WindowFrame::Hit::kSystemMenu:
      OpenSystemMenu(nullptr);
      break;
    case WindowFrame::Hit::kCaption:
      capture_ = Capture{CaptureKind::kDialogDrag, nullptr, nullptr, p,
                         Point{dialog.client_rect().left, dialog.client_rect().top}};
      break;
    case WindowFrame::Hit::kClient:
      if (PushButton* button = dialog.ButtonAt(p)) {
        dialog.SetFocus(button);
        button->set_pressed(true);
        capture_ = Capture{CaptureKind::kDialogButton, nullptr, button, p, Point{}};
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
      capture_.button->set_pressed(ButtonAt(*capture_.window, p) == capture_.button);
      break;
    case CaptureKind::kDialogButton:
      capture_.button->set_pressed(dialogs_.back()->ButtonAt(p) == capture_.button);
      break;
    case CaptureKind::kNone:
      if (menus_.open()) MenuMouseMove(p);
      break;
  }
}

void Desktop::DragTo(Point p) {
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
      DragTo(p);
      ReleaseCapture();
      break;
    case CaptureKind::kButton:
    case CaptureKind::kDialogButton:
      ButtonMouseUp(p);
      break;
    case CaptureKind::kNone:
      if (menus_.open()) MenuMouseUp(p);
      break;
  }
}

void Desktop::ButtonMouseUp(Point p) {
  const Capture released = capture_;
  ReleaseCapture();
  if (released.kind == CaptureKind::kDialogButton) {
    if (dialogs_.back()->ButtonAt(p) == released.button) CloseDialog();
    return;
  }
  // Only a release on the button that was pressed clicks it.
  if (ButtonAt(*released.window, p) == released.button && !IsClosed(*released.window)) {
    released.window->OnCommand(released.button->id());
  }
}

// ---- Menus ----

void Desktop::OpenBarItem(Window& window, int index) {
  const MenuItem& item = window.menu()->items()[static_cast<std::size_t>(index)];
  if (item.popup == nullptr) {
    // A command right on the bar has no pop-up to open: it is chosen at once.
    menus_.CloseAll();
    if (!item.grayed) RouteCommand(window, item.id);
    return;
  }
  const Rect title = *MenuBarItemRect(window, index);
  const Point below{title.left, window.frame().menu_bar().bottom + 1};
  menus_.Open(&window, index, *item.popup, below, framebuffer_.bounds());
}

void Desktop::OpenSystemMenu(Window* window) {
  const Rect box =
      window != nullptr ? window->frame().system_box() : dialogs_.back()->frame().system_box();
  const Menu& menu = window != nullptr && window->system_menu() != nullptr ? *window->system_menu()
                                                                           : *system_menu_;
  menus_.Open(window, -1, menu, Point{box.left, box.bottom + 1}, framebuffer_.bounds());
}

// Alt+Space opens the system menu of the dialog, or else of the window that holds the focus.
void Desktop::OpenSystemMenuByKey() {
  menus_.CloseAll();
  if (!dialogs_.empty()) {
    if (!dialogs_.back()->system_menu()) return;
    OpenSystemMenu(nullptr);
  } else {
    Window* window = focus_window();
    if (window == nullptr || !window->style().system_menu) return;
    OpenSystemMenu(window);
  }
  menus_.Select({0, 0});
}

void Desktop::MenuMouseDown(Point p) {
  if (const auto hit = menus_.HitTest(p)) {
    PressMenuItem(*hit);
    return;
  }
  if (menus_.Contains(p)) return;
  Window* window = menus_.window();
  if (window != nullptr && !menus_.is_system_menu() && WindowAt(p) == window) {
    const int index = BarItemAt(*window, p);
    if (index >= 0 && index != menus_.bar_index()) {
      OpenBarItem(*window, index);
      return;
    }
  }
  // Anywhere else the click only closes the menus.
  menus_.CloseAll();
}

void Desktop::PressMenuItem(const MenuTracker::Hit& hit) {
  menus_.CloseAbove(hit.level);
  menus_.Select(hit);
  const MenuItem& item = menus_.ItemAt(hit);
  if (item.popup != nullptr && !item.grayed) {
    menus_.OpenCascade(hit.level, hit.index, framebuffer_.bounds());
  }
}

void Desktop::MenuMouseMove(Point p) {
  if (const auto hit = menus_.HitTest(p)) {
    const auto& levels = menus_.levels();
    const bool already_open = static_cast<int>(levels.size()) > hit->level + 1 &&
                              levels[static_cast<std::size_t>(hit->level)].selected == hit->index;
    if (!already_open) PressMenuItem(*hit);
    return;
  }
  Window* window = menus_.window();
  if (window == nullptr || menus_.is_system_menu() || WindowAt(p) != window) return;
  const int index = BarItemAt(*window, p);
  if (index >= 0 && index != menus_.bar_index()) OpenBarItem(*window, index);
}

void Desktop::MenuMouseUp(Point p) {
  const auto hit = menus_.HitTest(p);
  if (hit && menus_.ItemAt(*hit).popup == nullptr) ActivateMenuItem(*hit);
}

void Desktop::ActivateMenuItem(const MenuTracker::Hit& hit) {
  // A grayed item cannot be chosen; letting go of it just closes the menus.
  if (menus_.ItemAt(hit).grayed) {
    menus_.CloseAll();
  } else {
    ChooseMenuItem(hit);
  }
}

void Desktop::ChooseMenuItem(const MenuTracker::Hit& hit) {
  const int id = menus_.ItemAt(hit).id;
  Window* window = menus_.window();
  const bool system = menus_.is_system_menu();
  menus_.CloseAll();
  if (system && id == kSystemCloseCommand) {
    if (window != nullptr) {
      window->Close();
    } else {
      CloseDialog();
    }
  } else if (window != nullptr) {
    RouteCommand(*window, id);
  }
}

std::optional<Rect> Desktop::MenuBarItemRect(const Window& window, int index) const {
  if (minimized_ || window.menu() == nullptr) return std::nullopt;
  const std::vector<Rect> rects =
      MenuPainter::BarItemRects(*window.menu(), window.frame().menu_bar());
  if (index < 0 || index >= static_cast<int>(rects.size())) return std::nullopt;
  return rects[static_cast<std::size_t>(index)];
}

std::optional<Rect> Desktop::OpenMenuItemRect(int level, int index) const {
  return menus_.ItemRect(level, index);
}

// ---- Keyboard ----

void Desktop::KeyDown(Key key) {
  if (minimized_) {
    // The icon holds the focus: Enter restores the program, Alt+F4 closes it.
    if (key == Key::kEnter) Restore();
    if (key == Key::kAltF4 && main_ != nullptr && main_->style().system_menu) main_->Close();
    return;
  }
  if (key == Key::kAltSpace) {
    OpenSystemMenuByKey();
  } else if (key == Key::kF10 || key == Key::kAlt) {
    ToggleMenuBarByKey();
  } else if (key == Key::kF1) {
    OpenHelpByKey();
  } else if (menus_.open()) {
    MenuKey(key);
  } else if (!dialogs_.empty()) {
    DialogKey(key);
  } else {
    WindowKey(key);
  }
}

void Desktop::MenuKey(Key key) {
  const int deepest = open_menu_levels() - 1;
  const MenuTracker::Level& level = menus_.levels().back();
  const int count = static_cast<int>(level.menu->items().size());
  switch (key) {
    case Key::kEscape:
    case Key::kLeft:
      if (deepest > 0) {
        menus_.CloseAbove(deepest - 1);
      } else if (key == Key::kEscape) {
        menus_.CloseAll();
      } else {
        MoveToBarMenu(-1);
      }
      break;
    case Key::kUp:
    case Key::kDown: {
      const int next = level.menu->NextSelectable(level.selected, key == Key::kDown ? 1 : -1);
      if (count == 0 || next < 0) break;
      menus_.Select({deepest, level.selected < 0 ? level.menu->NextSelectable(-1, 1) : next});
      break;
    }
    case Key::kRight:
    case Key::kEnter: {
      const bool leaf =
          level.selected < 0 || menus_.ItemAt({deepest, level.selected}).popup == nullptr;
      if (key == Key::kRight && leaf) {
        MoveToBarMenu(1);
        break;
      }
      if (level.selected < 0) break;
      const MenuTracker::Hit hit{deepest, level.selected};
      if (leaf) {
        ActivateMenuItem(hit);
        break;
      }
      PressMenuItem(hit);
      if (open_menu_levels() > deepest + 1) menus_.Select({deepest + 1, 0});
      break;
    }
    case Key::kAltF4:
      menus_.CloseAll();
      KeyDown(key);
      break;
    default:
      break;
  }
}

void Desktop::DialogKey(Key key) {
  Dialog& dialog = *dialogs_.back();
  switch (key) {
    case Key::kEnter:
    case Key::kEscape:
      CloseDialog();
      break;
    case Key::kAltF4:
      if (dialog.system_menu()) CloseDialog();
      break;
    case Key::kTab:
    case Key::kShiftTab:
      dialog.FocusNext();
      break;
    case Key::kSpace:
      if (dialog.focused_button() != nullptr) CloseDialog();
      break;
    default:
      break;
  }
}

void Desktop::WindowKey(Key key) {
  Window* window = focus_window();
  if (window == nullptr) return;
  if (key == Key::kAltF4 && window->style().system_menu) window->Close();
  if (key == Key::kTab || key == Key::kShiftTab)
    MoveButtonFocus(*window, key == Key::kTab ? 1 : -1);
  if ((key == Key::kSpace || key == Key::kEnter) && window->focused_button() != nullptr) {
    window->OnCommand(window->focused_button()->id());
  }
}

void Desktop::ToggleMenuBarByKey() {
  if (menus_.open()) {
    menus_.CloseAll();
    return;
  }
  Window* window = focus_window();
  if (!dialogs_.empty() || window == nullptr || window->menu() == nullptr) return;
  const auto& items = window->menu()->items();
  const auto first = std::find_if(items.begin(), items.end(),
                                  [](const MenuItem& item) { return item.popup != nullptr; });
  if (first == items.end()) return;
  OpenBarItem(*window, static_cast<int>(first - items.begin()));
  menus_.Select({0, 0});
}

// Left and Right go round the bar's pop-ups; a command standing on the bar itself is skipped,
// since opening it would choose it.
void Desktop::MoveToBarMenu(int step) {
  Window* window = menus_.window();
  if (window == nullptr || menus_.is_system_menu() || window->menu() == nullptr) return;
  const auto& items = window->menu()->items();
  const int count = static_cast<int>(items.size());
  int index = menus_.bar_index();
  for (int tries = 0; tries < count; ++tries) {
    index = (index + step + count) % count;
    if (items[static_cast<std::size_t>(index)].popup == nullptr) continue;
    OpenBarItem(*window, index);
    menus_.Select({0, 0});
    return;
  }
}

// F1 chooses the window's one help item, as its Help menu would; a Help menu of several items
// is opened for the user to pick one.
void Desktop::OpenHelpByKey() {
  Window* window = focus_window();
  if (!dialogs_.empty() || window == nullptr || window->menu() == nullptr) return;
  menus_.CloseAll();
  const auto& items = window->menu()->items();
  const auto help = std::find_if(items.begin(), items.end(), [](const MenuItem& item) {
    return item.help && item.popup != nullptr;
  });
  if (help == items.end()) return;
  const auto& entries = help->popup->items();
  if (entries.size() == 1 && entries.front().popup == nullptr) {
    if (!entries.front().grayed) RouteCommand(*window, entries.front().id);
    return;
  }
  OpenBarItem(*window, static_cast<int>(help - items.begin()));
  menus_.Select({0, 0});
}

void Desktop::MoveButtonFocus(Window& window, int step) {
  const auto& buttons = window.buttons();
  if (buttons.empty()) return;
  const int count = static_cast<int>(buttons.size());
  const auto current = std::find_if(buttons.begin(), buttons.end(), [&window](const auto& b) {
    return b.get() == window.focused_button();
  });
  int index = current == buttons.end() ? (step > 0 ? -1 : count)
                                       : static_cast<int>(current - buttons.begin());
  index = (index + step + count) % count;
  window.SetFocusedButton({}, buttons[static_cast<std::size_t>(index)].get());
}

void Desktop::MenuReplaced(WindowOnly, const Window& window) {
  if (menus_.window() == &window) menus_.CloseAll();
}

void Desktop::CloseDialog() {
  ReleaseDialogInput();
  dialogs_.pop_back();
}

void Desktop::ReleaseDialogInput() {
  // A held dialog button or an open dialog system menu must not outlive its dialog.
  if (capture_.kind == CaptureKind::kDialogButton || capture_.kind == CaptureKind::kDialogDrag) {
    ReleaseCapture();
  }
  if (menus_.is_system_menu() && menus_.window() == nullptr) menus_.CloseAll();
}

// ---- Paint pass ----

void Desktop::Update() {
  DestroyClosedWindows();
  // Paint handlers may make windows; they are painted on the next pass.
  for (Window* window : windows()) PaintInvalid(*window);
}

void Desktop::DestroyClosedWindows() {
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
  std::vector<Window*> order(doomed.rbegin(), doomed.rend());
  std::stable_sort(order.begin(), order.end(),
                   [](const Window* a, const Window* b) { return Depth(*a) > Depth(*b); });
  for (Window* window : order) {
    window->Close();
    window->OnDestroy();
  }
  auto is_doomed = [&doomed](const Window* w) {
    return std::find(doomed.begin(), doomed.end(), w) != doomed.end();
  };
  Window* heir = focus_;
  while (heir != nullptr && is_doomed(heir)) heir = heir->parent();
  if (menus_.window() != nullptr && is_doomed(menus_.window())) menus_.CloseAll();
  if (capture_.window != nullptr && is_doomed(capture_.window)) ReleaseCapture();
  const auto dialog_goes = [&](const auto& dialog) { return is_doomed(&dialog->owner()); };
  if (std::any_of(dialogs_.begin(), dialogs_.end(), dialog_goes)) {
    ReleaseDialogInput();
    std::erase_if(dialogs_, dialog_goes);
  }
  if (main_ != nullptr && is_doomed(main_)) {
    quit_ = true;
    main_ = nullptr;
  }
  for (Window* window : order) {
    std::erase_if(windows_, [window](const auto& w) { return w.get() == window; });
  }
  focus_ = heir != nullptr ? heir : (windows_.empty() ? nullptr : windows_.back().get());
}

void Desktop::PaintInvalid(Window& window) {
  const Window::PendingPaint pending = window.TakePendingPaint({});
  if (pending.clip.IsEmpty() || IsClosed(window)) return;
  Bitmap& client = window.client_bitmap();
  if (pending.erase) client.FillRect(pending.clip, kWindowBackground);
  window.ApplyPending();
  DeviceContext dc(client, pending.clip, call_recorder(), window.caption());
  window.Paint(dc);
}

// ---- Composing ----

const Bitmap& Desktop::Compose() {
  compositor_.Compose(Layers());
  return framebuffer_;
}

void Desktop::ComposeAllNextTime() { compositor_.ComposeAllNextTime(); }

std::vector<Layer> Desktop::Layers() {
  std::vector<Layer> layers;
  if (minimized_) {
    layers.push_back(MinimizedLayer());
    return layers;
  }
  for (const auto& window : windows_) layers.push_back(WindowLayer(*window));
  for (const auto& dialog : dialogs_) layers.push_back(DialogLayer(*dialog));
  for (const MenuTracker::Level& level : menus_.levels()) layers.push_back(PopupLayer(level));
  return layers;
}

Desktop::WindowChrome Desktop::ChromeOf(const Window& window) const {
  const bool open_here = menus_.window() == &window && !menus_.is_system_menu();
  return WindowChrome{dialogs_.empty() && focus_window() == &window,
                      open_here ? menus_.bar_index() : -1};
}

// Everything ComposeWindow paints from, but the client bitmap (which keeps its own record of
// what was written) and the buttons (parts of their own).
Layer Desktop::WindowLayer(Window& window) {
  const WindowChrome chrome = ChromeOf(window);
  const Rect client = window.client_rect();
  Layer layer;
  layer.id = &window;
  layer.bounds = window.outer_rect();
  layer.opaque = client;
  const WindowStyle& style = window.style();
  layer.look = window.caption() + '\n' + LookOf(client) + LookOf(style.caption) +
               LookOf(style.system_menu) + LookOf(style.minimize_box) + LookOf(chrome.active) +
               std::to_string(chrome.highlighted_bar_item) + '\n';
  if (window.menu() != nullptr) {
    for (const MenuItem& item : window.menu()->items()) {
      layer.look += item.text + LookOf(item.grayed) + LookOf(item.help) + '\n';
    }
  }
  for (const auto& button : window.buttons()) {
    const bool focused = chrome.active && window.focused_button() == button.get();
    layer.parts.push_back(ButtonPart(*button, client, focused));
  }
  layer.content_changed = window.client_bitmap().TakeChanged().Offset(client.left, client.top);
  layer.paint = [this, &window, chrome](ChromePainter& painter) {
    ComposeWindow(painter, window, chrome);
  };
  return layer;
}

Layer Desktop::DialogLayer(const Dialog& dialog) {
  const Rect client = dialog.client_rect();
  Layer layer;
  layer.id = &dialog;
  layer.bounds = dialog.outer_rect();
  layer.opaque = client;
  layer.look = dialog.caption() + '\n' + LookOf(client);
  for (const auto& button : dialog.buttons()) {
    layer.parts.push_back(ButtonPart(*button, client, dialog.focused_button() == button.get()));
  }
  layer.paint = [&dialog](ChromePainter& painter) { dialog.Paint(painter); };
  return layer;
}

Layer Desktop::PopupLayer(const MenuTracker::Level& level) {
  Layer layer;
  layer.id = level.menu;
  // The shadow falls right of and below the pop-up's rectangle.
  const Rect& r = level.rect;
  layer.bounds =
      Rect{r.left, r.top, r.right + MenuPainter::kShadow, r.bottom + MenuPainter::kShadow};
  layer.look = LookOf(r) + std::to_string(level.selected) + '\n';
  for (const MenuItem& item : level.menu->items()) {
    layer.look += item.text + LookOf(item.grayed) + LookOf(item.popup != nullptr) +
                  LookOf(item.checked) + LookOf(item.separator) + '\n';
  }
  layer.paint = [&level](ChromePainter& painter) {
    MenuPainter::PaintPopup(painter, *level.menu, level.rect, level.selected);
  };
  return layer;
}

Layer Desktop::MinimizedLayer() {
  Layer layer;
  layer.id = &program_icon_;
  layer.bounds = framebuffer_.bounds();
  layer.look = program_icon_ + '\n' + (main_ != nullptr ? main_->caption() : std::string());
  layer.paint = [this](ChromePainter& painter) { ComposeMinimized(painter); };
  return layer;
}

LayerPart Desktop::ButtonPart(const PushButton& button, const Rect& client, bool focused) {
  const Rect face = button.rect().Offset(client.left, client.top);
  return LayerPart{face.Intersect(client), button.caption() + '\n' + LookOf(face) +
                                               LookOf(button.pressed()) + LookOf(focused)};
}

std::string Desktop::LookOf(const Rect& r) {
  return std::to_string(r.left) + ',' + std::to_string(r.top) + ',' + std::to_string(r.right) +
         ',' + std::to_string(r.bottom) + ';';
}

std::string Desktop::LookOf(bool flag) { return flag ? "1" : "0"; }

// Whatever this reads must also be in WindowLayer's look, or a change would not show.
void Desktop::ComposeWindow(ChromePainter& painter, const Window& window,
                            const WindowChrome& chrome) {
  const WindowFrame frame = window.frame();
  frame.Paint(painter, window.caption(), chrome.active);
  if (window.menu() != nullptr) {
    MenuPainter::PaintBar(painter, *window.menu(), frame.menu_bar(), chrome.highlighted_bar_item);
  }
  const Rect client = frame.client();
  ChromePainter inside = painter.Clipped(client);
  inside.Blit(window.client_bitmap(), Point{client.left, client.top});
  for (const auto& button : window.buttons()) {
    const bool focused = chrome.active && window.focused_button() == button.get();
    inside.PushButtonFace(button->rect().Offset(client.left, client.top), button->caption(),
                          button->pressed(), false, focused);
  }
}

Rect Desktop::MinimizedIconRect() const {
  return Rect::FromSize(16, height() - kIconSize - 28, kIconSize, kIconSize);
}

void Desktop::ComposeMinimized(ChromePainter& painter) {
  const Rect icon = MinimizedIconRect();
  if (const Bitmap* bitmap = FindIcon(program_icon_)) {
    painter.Blit(*bitmap, Point{icon.left, icon.top});
  } else {
    painter.Fill(icon, kFace);
    painter.Outline(icon, kFrameLine);
  }
  if (main_ == nullptr) return;
  const int text_width = SystemFont().TextWidth(main_->caption());
  const int left = std::max(2, icon.left + (icon.Width() - text_width) / 2);
  painter.Text(Point{left, icon.bottom + 4}, main_->caption(), kIconText);
}

}  // namespace platform
