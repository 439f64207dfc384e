/*
 * Lays out and draws menu bars and pop-ups. The overloads of BarItemRects share one computation,
 * and so do PopupItemRect and PaintPopup, so an item is reported at the place where it is painted.
 * PopupRect adds up the same item heights, and its result is the rectangle those two expect.
 * Painting works from copied looks, which LooksOf takes from a menu, and nothing is kept between
 * calls.
 */
#include "platform/ui/menu_painter.h"

#include <algorithm>
#include <cstddef>

#include "platform/gfx/font.h"

namespace platform {
namespace {

int BarItemWidth(const MenuItemLook& item) {
  return SystemFont().TextWidth(item.text) + 2 * MenuPainter::kBarItemPadding;
}

Color TextColor(const MenuItemLook& item, bool selected) {
  // A grayed item can also be the selected one, so it needs a second colour that goes with the
  // highlight.
  if (item.grayed) return selected ? kGrayedHighlightText : kGrayedText;
  return selected ? kHighlightText : kMenuText;
}

template <typename Item>
int ItemHeight(const Item& item) {
  return item.separator ? MenuPainter::kSeparatorHeight : MenuPainter::kPopupItemHeight;
}

// Item `index` of a pop-up whose items (menu items or their looks) are `items`.
template <typename Items>
Rect ItemRectIn(const Items& items, const Rect& popup_rect, int index) {
  // The 1 steps over the frame line. With the pop-up's top at 100 and a command and a separator
  // first, item 2 runs from 101 + 18 + 8 = 127 to 145. `index` must name an existing item.
  int top = popup_rect.top + 1;
  for (int i = 0; i < index; ++i) top += ItemHeight(items[static_cast<std::size_t>(i)]);
  const int height = ItemHeight(items[static_cast<std::size_t>(index)]);
  return Rect{popup_rect.left + 1, top, popup_rect.right - 1, top + height};
}

// A check mark of two strokes, 7 pixels wide, its foot on the text's middle row.
void PaintCheckMark(ChromePainter& painter, const Rect& area, Color color) {
  const int left = area.left + 3;
  const int middle = area.top + area.Height() / 2 + 1;
  // The short stroke steps down to the right; the long one starts on the rows where it ended and
  // climbs.
  for (int i = 0; i < 3; ++i) painter.VLine(left + i, middle - 2 + i, middle + i, color);
  for (int i = 0; i < 5; ++i) painter.VLine(left + 3 + i, middle - i, middle + 2 - i, color);
}

// The item's text with its picking letter underlined, on the row just above the cell's foot.
void ItemText(ChromePainter& painter, Point at, const MenuItemLook& item, Color color) {
  painter.Text(at, item.text, color);
  if (item.underline < 0) return;
  const Font& font = SystemFont();
  const auto index = static_cast<std::size_t>(item.underline);
  const int left = at.x + font.TextWidth(std::string_view(item.text).substr(0, index));
  // The cast keeps a character above 127 from becoming a negative number where char is signed.
  const int width = font.Advance(static_cast<unsigned char>(item.text[index]));
  painter.HLine(left, left + width - 1, at.y + font.height() - 2, color);
}

}  // namespace

std::vector<MenuItemLook> MenuPainter::LooksOf(const Menu& menu) {
  std::vector<MenuItemLook> looks;
  looks.reserve(menu.items().size());
  for (const MenuItem& item : menu.items()) {
    // The values go by position, so their order must match the fields of MenuItemLook; two flags
    // swapped here would still compile.
    looks.push_back(MenuItemLook{item.text, item.underline, item.grayed, item.help,
                                 item.popup != nullptr, item.separator, item.checked});
  }
  return looks;
}

std::vector<Rect> MenuPainter::BarItemRects(const Menu& bar, const Rect& bar_rect) {
  return BarItemRects(LooksOf(bar), bar_rect);
}

std::vector<Rect> MenuPainter::BarItemRects(const std::vector<MenuItemLook>& items,
                                            const Rect& bar_rect) {
  const auto help =
      std::find_if(items.begin(), items.end(), [](const MenuItemLook& item) { return item.help; });
  // Without a help item this equals items.size(): every title is then laid out from the left and
  // the second loop does nothing.
  const auto help_index = static_cast<std::size_t>(help - items.begin());
  std::vector<Rect> rects(items.size());
  int x = bar_rect.left;
  for (std::size_t i = 0; i < help_index; ++i) {
    const int width = BarItemWidth(items[i]);
    rects[i] = Rect{x, bar_rect.top, x + width, bar_rect.bottom};
    x += width;
  }
  int right = bar_rect.right;
  // Going backwards from the right edge keeps these items in order. With the left titles ending at
  // 90, a help title 45 wide gets 155 to 200 in a bar 200 wide. In a bar 100 wide it gets 90 to
  // 135, and the clipping in PaintBar cuts off what sticks out.
  for (std::size_t i = items.size(); i-- > help_index;) {
    const int width = BarItemWidth(items[i]);
    // Right-justified items never slide over the ones on the left.
    const int left = std::max(x, right - width);
    rects[i] = Rect{left, bar_rect.top, left + width, bar_rect.bottom};
    right = left;
  }
  return rects;
}

void MenuPainter::PaintBar(ChromePainter& painter, const std::vector<MenuItemLook>& bar,
                           const Rect& bar_rect, int highlighted) {
  const std::vector<Rect> rects = BarItemRects(bar, bar_rect);
  ChromePainter inside = painter.Clipped(bar_rect);
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const MenuItemLook& item = bar[i];
    const bool selected = static_cast<int>(i) == highlighted;
    if (selected) inside.Fill(rects[i], kHighlight);
    ItemText(inside, Point{rects[i].left + kBarItemPadding, rects[i].top + 1}, item,
             TextColor(item, selected));
  }
}

Rect MenuPainter::PopupRect(const Menu& popup, Point top_left) {
  const Font& font = SystemFont();
  int text_width = 0;
  bool cascades = false;
  for (const MenuItem& item : popup.items()) {
    text_width = std::max(text_width, font.TextWidth(item.text));
    cascades = cascades || item.popup != nullptr;
  }
  // The 2 is for the frame lines. One cascading item widens the whole pop-up by the arrow's space:
  // a widest text of 60 gives 2 + 24 + 60 + 14 = 100.
  const int width = 2 + 2 * kPopupTextMargin + text_width + (cascades ? kArrowSpace : 0);
  int height = 2;
  for (const MenuItem& item : popup.items()) height += ItemHeight(item);
  return Rect::FromSize(top_left.x, top_left.y, width, height);
}

Rect MenuPainter::PopupItemRect(const Menu& popup, const Rect& popup_rect, int index) {
  return ItemRectIn(popup.items(), popup_rect, index);
}

void MenuPainter::PaintPopup(ChromePainter& painter, const std::vector<MenuItemLook>& popup,
                             const Rect& rect, int selected) {
  // The shadow lies outside `rect`. This strip takes the right side with the lower corner, the
  // next one the foot as far as rect.right, so the two do not overlap.
  painter.Fill(Rect{rect.right, rect.top + kShadow, rect.right + kShadow, rect.bottom + kShadow},
               kDropShadow);
  painter.Fill(Rect{rect.left + kShadow, rect.bottom, rect.right, rect.bottom + kShadow},
               kDropShadow);
  painter.Fill(rect, kMenuBackground);
  painter.Outline(rect, kFrameLine);
  for (std::size_t i = 0; i < popup.size(); ++i) {
    const MenuItemLook& item = popup[i];
    const Rect area = ItemRectIn(popup, rect, static_cast<int>(i));
    // Leaving here keeps a separator from being highlighted, even if `selected` names it.
    if (item.separator) {
      painter.HLine(area.left, area.right, area.top + area.Height() / 2, kFrameLine);
      continue;
    }
    const bool is_selected = static_cast<int>(i) == selected;
    const Color color = TextColor(item, is_selected);
    if (is_selected) painter.Fill(area, kHighlight);
    ChromePainter inside = painter.Clipped(area);
    if (item.checked) PaintCheckMark(inside, area, color);
    ItemText(inside, Point{area.left + kPopupTextMargin, area.top + 1}, item, color);
    if (item.cascades) {
      inside.RightArrow(Rect{area.right - kArrowSpace, area.top, area.right - 4, area.bottom}, 4,
                        color);
    }
  }
}

}  // namespace platform
