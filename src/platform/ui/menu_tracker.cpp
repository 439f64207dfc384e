/*
 * Keeps the open menus as a stack of levels: level 0 hangs from a bar title or a system menu box,
 * and a further level is a cascade of the item selected in the one before it. A highlighted title
 * with nothing open is a window and bar index without levels. Mouse and key handlers change this
 * state and return whether the input was used up, along with the item chosen, if there was one.
 * The tracker does not run the command itself; that is left to the caller. Closing resets the
 * window and index too, so handlers copy what they need before they close.
 */
#include "platform/ui/menu_tracker.h"

#include <algorithm>

#include "platform/ui/dialog.h"
#include "platform/ui/menu_painter.h"
#include "platform/ui/window.h"

namespace platform {
namespace {

// Moves `r` left and up as far as needed to keep it inside `bounds`, never past its top left.
Rect KeepInside(const Rect& r, const Rect& bounds) {
  // Takes the overhang on the right, but no more than the room on the left. With bounds 0 to 640,
  // a rectangle from 600 to 700 moves by -60; one from 10 to 710 is too wide and moves only by
  // -10, so its left edge stays visible.
  const int dx = std::max(std::min(0, bounds.right - r.right), bounds.left - r.left);
  const int dy = std::max(std::min(0, bounds.bottom - r.bottom), bounds.top - r.top);
  return r.Offset(dx, dy);
}

// The bar's title the keyboard starts at: the first pop-up.
int FirstPopup(const Menu& bar) {
  const auto& items = bar.items();
  const auto first = std::find_if(items.begin(), items.end(),
                                  [](const MenuItem& item) { return item.popup != nullptr; });
  return first == items.end() ? -1 : static_cast<int>(first - items.begin());
}

// The title of `window`'s menu bar under `p`; -1 when none is.
int BarItemAt(const Window& window, Point p) {
  if (window.menu() == nullptr) return -1;
  // The rectangles come in item order, so the position found is also the item's index in the menu.
  const std::vector<Rect> rects =
      MenuPainter::BarItemRects(*window.menu(), window.frame().menu_bar());
  for (std::size_t i = 0; i < rects.size(); ++i) {
    if (rects[i].Contains(p)) return static_cast<int>(i);
  }
  return -1;
}

// The input is used up but nothing was chosen. An empty Taken, by contrast, lets the caller pass
// the input on.
constexpr MenuTracker::Taken kTaken{.taken = true, .chosen = std::nullopt};

}  // namespace

MenuTracker::MenuTracker(const Rect& bounds)
    : bounds_(bounds), standard_system_menu_(Menu::FromTemplate(SystemMenuTemplate({}))) {}

// ---- What is open ----

void MenuTracker::Open(Window* window, int bar_index, const Menu& popup, Point top_left) {
  // Closing must come first, since it also resets the window and bar index set next. The level
  // keeps a pointer to `popup`, not a copy, so that menu has to outlive the level.
  CloseAll();
  window_ = window;
  bar_index_ = bar_index;
  levels_.push_back(Level{&popup, KeepInside(MenuPainter::PopupRect(popup, top_left), bounds_)});
}

void MenuTracker::OpenCascade(int level, int index) {
  // Drops deeper levels first, so that the cascade pushed below lands exactly at `level + 1`.
  CloseAbove(level);
  Level& parent = levels_[static_cast<std::size_t>(level)];
  parent.selected = index;
  const Menu& sub = *parent.menu->items()[static_cast<std::size_t>(index)].popup;
  const Rect item = MenuPainter::PopupItemRect(*parent.menu, parent.rect, index);
  Rect rect = MenuPainter::PopupRect(sub, Point{parent.rect.right, item.top - 1});
  // A cascade that would cross the right bound flips to the parent's left side. With the parent
  // from 500 to 600, a cascade 80 wide and a bound of 640, 600 to 680 moves by 500 - 680 = -180
  // and becomes 420 to 500.
  if (rect.right > bounds_.right) rect = rect.Offset(parent.rect.left - rect.right, 0);
  // The push may move the levels in memory, so `parent` must not be used after it.
  levels_.push_back(Level{&sub, KeepInside(rect, bounds_)});
}

void MenuTracker::CloseAbove(int level) {
  // `level` itself stays open with its selection: CloseAbove(0) keeps one level.
  const auto keep = static_cast<std::size_t>(level) + 1;
  if (levels_.size() > keep) levels_.resize(keep);
}

void MenuTracker::CloseAll() {
  levels_.clear();
  window_ = nullptr;
  bar_index_ = -1;
}

void MenuTracker::SelectTitle(Window& window, int bar_index) {
  // MenuKey passes this tracker's own window and index. That works because the index is taken by
  // value and the reference is to the window object, so resetting the members does not disturb
  // them.
  CloseAll();
  window_ = &window;
  bar_index_ = bar_index;
}

// Does no range check: the hit must name an open level and an existing item. A level's selection
// can be -1, so callers test it first.
const MenuItem& MenuTracker::ItemAt(const Hit& hit) const {
  return levels_[static_cast<std::size_t>(hit.level)]
      .menu->items()[static_cast<std::size_t>(hit.index)];
}

void MenuTracker::Select(const Hit& hit) {
  levels_[static_cast<std::size_t>(hit.level)].selected = hit.index;
}

bool MenuTracker::Contains(Point p) const {
  return std::any_of(levels_.begin(), levels_.end(),
                     [p](const Level& level) { return level.rect.Contains(p); });
}

std::optional<MenuTracker::Hit> MenuTracker::HitTest(Point p) const {
  // Deepest level first, because a cascade moved to fit the bounds can cover part of its parent.
  for (int level = static_cast<int>(levels_.size()) - 1; level >= 0; --level) {
    const Level& open = levels_[static_cast<std::size_t>(level)];
    if (!open.rect.Contains(p)) continue;
    const int count = static_cast<int>(open.menu->items().size());
    for (int index = 0; index < count; ++index) {
      if (!MenuPainter::PopupItemRect(*open.menu, open.rect, index).Contains(p)) continue;
      // A separator is no item to choose: the click only lands on the pop-up.
      if (open.menu->items()[static_cast<std::size_t>(index)].separator) return std::nullopt;
      return Hit{level, index};
    }
    // A point on this pop-up but on none of its items ends the search, so a level covered by it is
    // not hit through it.
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<Rect> MenuTracker::ItemRect(int level, int index) const {
  // Unlike ItemAt, this accepts any numbers and answers out-of-range ones with nothing.
  if (level < 0 || level >= static_cast<int>(levels_.size())) return std::nullopt;
  const Level& open = levels_[static_cast<std::size_t>(level)];
  if (index < 0 || index >= static_cast<int>(open.menu->items().size())) return std::nullopt;
  return MenuPainter::PopupItemRect(*open.menu, open.rect, index);
}

std::optional<Rect> MenuTracker::BarItemRect(const Window& window, int index) {
  if (window.menu() == nullptr) return std::nullopt;
  const std::vector<Rect> rects =
      MenuPainter::BarItemRects(*window.menu(), window.frame().menu_bar());
  if (index < 0 || index >= static_cast<int>(rects.size())) return std::nullopt;
  return rects[static_cast<std::size_t>(index)];
}

int MenuTracker::OtherTitleAt(Point p, const Window* window_at) const {
  // Comparing the windows keeps a point that belongs to another window from counting as one of
  // this bar's titles.
  if (window_ == nullptr || is_system_menu() || window_at != window_) return -1;
  const int index = BarItemAt(*window_, p);
  // The title already open gives -1 as well, so pointing at it does not open its pop-up again.
  return index != bar_index_ ? index : -1;
}

// ---- Opening and choosing ----

MenuTracker::Taken MenuTracker::OpenBarItem(Window& window, int index) {
  // The window must have a menu and `index` must be one of its items; neither is checked here.
  const MenuItem& item = window.menu()->items()[static_cast<std::size_t>(index)];
  if (item.popup == nullptr) {
    // A command right on the bar has no pop-up to open: it is chosen at once.
    CloseAll();
    if (item.grayed) return kTaken;
    return Taken{.taken = true, .chosen = Chosen{.window = &window, .id = item.id}};
  }
  const Rect title = *BarItemRect(window, index);
  Open(&window, index, *item.popup, Point{title.left, window.frame().menu_bar().bottom + 1});
  return kTaken;
}

void MenuTracker::OpenSystemMenu(Window* window, const Rect& box) {
  // A dialog comes with a null window and gets the standard menu, as does a window with no system
  // menu of its own.
  const Menu& menu = window != nullptr && window->system_menu() != nullptr ? *window->system_menu()
                                                                           : *standard_system_menu_;
  // The index -1 records that no bar title belongs to this pop-up.
  Open(window, -1, menu, Point{box.left, box.bottom + 1});
}

void MenuTracker::PressItem(const Hit& hit) {
  CloseAbove(hit.level);
  Select(hit);
  const MenuItem& item = ItemAt(hit);
  // A grayed pop-up item is still selected, but its cascade stays closed.
  if (item.popup != nullptr && !item.grayed) OpenCascade(hit.level, hit.index);
}

MenuTracker::Taken MenuTracker::ActivateItem(const Hit& hit) {
  const MenuItem& item = ItemAt(hit);
  // A grayed item cannot be chosen; letting go of it just closes the menus.
  const Chosen chosen{.window = window_, .id = item.id, .system = is_system_menu()};
  const bool grayed = item.grayed;
  CloseAll();
  if (grayed) return kTaken;
  return Taken{.taken = true, .chosen = chosen};
}

// ---- Mouse ----

MenuTracker::Taken MenuTracker::MouseDown(Point p, const Window* window_at) {
  // With only a title highlighted, a click removes the highlight and is then not taken, so it
  // still reaches what was clicked. With a pop-up open, the click is used up.
  if (title_selected()) CloseAll();
  if (!open()) return {};
  if (const auto hit = HitTest(p)) {
    PressItem(*hit);
    return kTaken;
  }
  // A press on the frame or on a separator gave no hit, but it is still inside the menus and must
  // not close them.
  if (Contains(p)) return kTaken;
  if (const int index = OtherTitleAt(p, window_at); index >= 0) {
    return OpenBarItem(*window_, index);
  }
  // Anywhere else the click only closes the menus.
  CloseAll();
  return kTaken;
}

MenuTracker::Taken MenuTracker::MouseMove(Point p, const Window* window_at) {
  if (!open()) return {};
  if (const auto hit = HitTest(p)) {
    // The cascade of this item is already showing if a deeper level exists and the selection is
    // the same: with two levels open and item 3 selected in level 0, a move within item 3 does
    // nothing. Pressing it again would rebuild the cascade at each move and lose the selection in
    // it.
    const bool already_open = static_cast<int>(levels_.size()) > hit->level + 1 &&
                              levels_[static_cast<std::size_t>(hit->level)].selected == hit->index;
    if (!already_open) PressItem(*hit);
    return kTaken;
  }
  if (const int index = OtherTitleAt(p, window_at); index >= 0) {
    return OpenBarItem(*window_, index);
  }
  // Moves elsewhere are used up too while a pop-up is open, and the selection stays where it was.
  return kTaken;
}

MenuTracker::Taken MenuTracker::MouseUp(Point p) {
  if (!open()) return {};
  const auto hit = HitTest(p);
  // Only an item without a pop-up is chosen on release. Letting go over a title, a cascading item
  // or outside leaves the menus open, so a menu can be opened with one click and used with the
  // next.
  if (hit && ItemAt(*hit).popup == nullptr) return ActivateItem(*hit);
  return kTaken;
}

MenuTracker::Taken MenuTracker::FrameMouseDown(Window* window, const WindowFrame& frame, Point p) {
  switch (frame.HitTest(p)) {
    case WindowFrame::Hit::kSystemMenu:
      OpenSystemMenu(window, frame.system_box());
      return kTaken;
    case WindowFrame::Hit::kMenuBar: {
      // A null window has no bar to search. A press on the bar beside its titles is used up
      // without opening anything.
      const int index = window != nullptr ? BarItemAt(*window, p) : -1;
      return index >= 0 ? OpenBarItem(*window, index) : kTaken;
    }
    default:
      return {};
  }
}

bool MenuTracker::RightMouseDown() {
  // A highlighted title counts as well; true tells the caller that the press went into closing the
  // menus.
  if (!open() && !title_selected()) return false;
  CloseAll();
  return true;
}

// ---- Keys ----

MenuTracker::Taken MenuTracker::KeyDown(Key key, const KeyTarget& target) {
  // These keys are handled whether or not a menu is open. The rest matter to the tracker only
  // while a pop-up is open or a title is highlighted.
  switch (key) {
    case Key::kAltSpace:
      OpenSystemMenuByKey(target);
      return kTaken;
    case Key::kF10:
    case Key::kAlt:
      ToggleMenuBar(target);
      return kTaken;
    case Key::kF1:
      // In a dialog F1 is the dialog's: it presses its Help button.
      if (target.dialog != nullptr) return {};
      return OpenHelp(target.window);
    default:
      break;
  }
  if (open()) return MenuKey(key);
  if (title_selected()) return TitleKey(key);
  return {};
}

MenuTracker::Taken MenuTracker::TitleKey(Key key) {
  switch (key) {
    case Key::kLeft:
    case Key::kRight:
      return MoveAlongBar(key == Key::kRight ? 1 : -1);
    case Key::kDown:
    case Key::kUp:
    case Key::kEnter:
      return OpenTitle(*window_, bar_index_);
    case Key::kEscape:
      CloseAll();
      return kTaken;
    case Key::kAltF4:
      CloseAll();
      // Not taken on purpose: with the menus gone, the caller can go on to apply Alt+F4 to the
      // dialog or window.
      return {};
    default:
      // Other keys are used up, so they do not reach the window while a title is highlighted.
      return kTaken;
  }
}

MenuTracker::Taken MenuTracker::MenuKey(Key key) {
  // Called only with a pop-up open, as back() needs a level to return.
  const int deepest = static_cast<int>(levels_.size()) - 1;
  const Level& level = levels_.back();
  switch (key) {
    case Key::kEscape:
      // A cascade closes alone; at level 0 a system menu closes for good, while a bar pop-up
      // shrinks to its highlighted title.
      if (deepest > 0) {
        CloseAbove(deepest - 1);
      } else if (is_system_menu()) {
        CloseAll();
      } else {
        SelectTitle(*window_, bar_index_);
      }
      return kTaken;
    case Key::kLeft:
      // Only the first level leads to the neighbouring pop-up; from a cascade, Left just returns
      // to its parent.
      if (deepest == 0) return MoveAlongBar(-1);
      CloseAbove(deepest - 1);
      return kTaken;
    case Key::kUp:
    case Key::kDown: {
      const int next = level.menu->NextSelectable(level.selected, key == Key::kDown ? 1 : -1);
      if (next >= 0) Select({deepest, next});
      return kTaken;
    }
    case Key::kRight:
    case Key::kEnter:
      return EnterOrRight(key);
    case Key::kAltF4:
      CloseAll();
      return {};
    default:
      return kTaken;
  }
}

// Enter chooses the selected item or opens its cascade; Right opens a cascade too, and from an
// item without one goes on to the next pop-up of the bar.
MenuTracker::Taken MenuTracker::EnterOrRight(Key key) {
  const int deepest = static_cast<int>(levels_.size()) - 1;
  const int selected = levels_.back().selected;
  // The test for a missing selection must stay on the left, as ItemAt cannot take -1. Such a level
  // counts as a leaf: Right moves on along the bar and Enter is used up.
  const bool leaf = selected < 0 || ItemAt({deepest, selected}).popup == nullptr;
  if (key == Key::kRight && leaf) return MoveAlongBar(1);
  if (selected < 0) return kTaken;
  const Hit hit{deepest, selected};
  if (leaf) return ActivateItem(hit);
  PressItem(hit);
  // A grayed item opens no cascade, and SelectFirst then finds no level at `deepest + 1`.
  SelectFirst(deepest + 1);
  return kTaken;
}

MenuTracker::Taken MenuTracker::Character(char c) {
  if (!open() && !title_selected()) return {};
  return Letter(c);
}

MenuTracker::Taken MenuTracker::AltCharacter(char c, Window* window) {
  if (open() || title_selected()) return Letter(c);
  if (window == nullptr || window->menu() == nullptr) return {};
  const int index = window->menu()->ItemWithLetter(c);
  // With no menu active, a letter that matches no title is not taken and stays free for other use.
  // Once a menu is active, Letter uses up unmatched letters.
  return index >= 0 ? OpenTitle(*window, index) : Taken{};
}

// A marked letter picks the item of the open pop-up, or opens the bar's menu while only a
// title is highlighted.
MenuTracker::Taken MenuTracker::Letter(char c) {
  if (!open()) {
    // Only a highlighted title can lead here, so the window is set.
    Window& window = *window_;
    const int index = window.menu() != nullptr ? window.menu()->ItemWithLetter(c) : -1;
    return index >= 0 ? OpenTitle(window, index) : kTaken;
  }
  const int deepest = static_cast<int>(levels_.size()) - 1;
  const int index = levels_.back().menu->ItemWithLetter(c);
  if (index < 0) return kTaken;
  const Hit hit{deepest, index};
  if (ItemAt(hit).popup == nullptr) return ActivateItem(hit);
  PressItem(hit);
  SelectFirst(deepest + 1);
  return kTaken;
}

// Alt+Space opens the system menu of the dialog, or else of the window that holds the focus.
void MenuTracker::OpenSystemMenuByKey(const KeyTarget& target) {
  CloseAll();
  if (target.dialog != nullptr) {
    if (!target.dialog->system_menu()) return;
    // The null window marks the menu as the dialog's; only the place of the box comes from the
    // dialog's frame.
    OpenSystemMenu(nullptr, target.dialog->frame().system_box());
  } else {
    Window* window = target.window;
    if (window == nullptr || !window->style().system_menu) return;
    OpenSystemMenu(window, window->frame().system_box());
  }
  SelectFirst(0);
}

void MenuTracker::ToggleMenuBar(const KeyTarget& target) {
  if (open() || title_selected()) {
    CloseAll();
    return;
  }
  Window* window = target.window;
  if (target.dialog != nullptr || window == nullptr || window->menu() == nullptr) return;
  // Commands before the first pop-up are passed over, and a bar without pop-ups gets no highlight.
  const int first = FirstPopup(*window->menu());
  if (first >= 0) SelectTitle(*window, first);
}

MenuTracker::Taken MenuTracker::OpenTitle(Window& window, int index) {
  const Taken taken = OpenBarItem(window, index);
  // A command on the bar opens no level, so nothing is selected and the chosen command is returned
  // as it is.
  SelectFirst(0);
  return taken;
}

// Along the bar, a highlighted title steps onto every title; an open pop-up passes over
// commands standing on the bar itself, since opening one would choose it.
MenuTracker::Taken MenuTracker::MoveAlongBar(int step) {
  // A copy is needed, because SelectTitle and OpenTitle reset the member on their way.
  Window* window = window_;
  if (window == nullptr || is_system_menu() || window->menu() == nullptr) return kTaken;
  const bool was_open = open();
  const auto& items = window->menu()->items();
  const int count = static_cast<int>(items.size());
  int index = bar_index_;
  // At most one full round, whose last step is back at the start: a bar with a single pop-up opens
  // that one again. The limit also ends the search when the bar has no pop-up.
  for (int tries = 0; tries < count; ++tries) {
    index = (index + step + count) % count;
    if (!was_open) {
      SelectTitle(*window, index);
      return kTaken;
    }
    if (items[static_cast<std::size_t>(index)].popup == nullptr) continue;
    return OpenTitle(*window, index);
  }
  return kTaken;
}

// F1 chooses the window's one help item, as its Help menu would; a Help menu of several items
// is opened for the user to pick one.
MenuTracker::Taken MenuTracker::OpenHelp(Window* window) {
  if (window == nullptr || window->menu() == nullptr) return kTaken;
  // Done before the search, so F1 puts away open menus even when the bar has no help pop-up.
  CloseAll();
  const auto& items = window->menu()->items();
  const auto help = std::find_if(items.begin(), items.end(), [](const MenuItem& item) {
    return item.help && item.popup != nullptr;
  });
  if (help == items.end()) return kTaken;
  const auto& entries = help->popup->items();
  if (entries.size() == 1 && entries.front().popup == nullptr) {
    if (entries.front().grayed) return kTaken;
    // The single help command is reported as chosen without its pop-up ever being shown.
    return Taken{.taken = true, .chosen = Chosen{.window = window, .id = entries.front().id}};
  }
  return OpenTitle(*window, static_cast<int>(help - items.begin()));
}

void MenuTracker::SelectFirst(int level) {
  if (static_cast<int>(levels_.size()) <= level) return;
  const int first = levels_[static_cast<std::size_t>(level)].menu->NextSelectable(-1, 1);
  // Stays without a selection when the menu has nothing selectable, such as separators alone.
  if (first >= 0) Select({level, first});
}

}  // namespace platform
