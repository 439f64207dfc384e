/*
 * Reduces frames, arrows and buttons to filled rectangles, single pixels and font calls, each
 * limited by the painter's clip. Later calls paint over earlier ones, so the composite shapes
 * depend on their order: a button lays down its outline, then its face, then the bevel and
 * caption. The painter keeps a reference to the bitmap, which must outlive it.
 */
#include "platform/ui/chrome_painter.h"

#include "platform/gfx/font.h"

namespace platform {
ChromePainter::ChromePainter(Bitmap& target, const Rect& clip)
    : target_(target), clip_(clip.Intersect(target.bounds())) {}

ChromePainter ChromePainter::Clipped(const Rect& clip) const {
  // Intersecting means that a derived painter can only narrow the clip, never widen it.
  return ChromePainter(target_, clip_.Intersect(clip));
}

void ChromePainter::Fill(const Rect& r, Color c) { target_.FillRect(r, c, clip_); }

void ChromePainter::HLine(int x1, int x2, int y, Color c) { Fill(Rect{x1, y, x2, y + 1}, c); }

void ChromePainter::VLine(int x, int y1, int y2, Color c) { Fill(Rect{x, y1, x + 1, y2}, c); }

void ChromePainter::Outline(const Rect& r, Color c) {
  if (r.IsEmpty()) return;
  HLine(r.left, r.right, r.top, c);
  HLine(r.left, r.right, r.bottom - 1, c);
  VLine(r.left, r.top, r.bottom, c);
  VLine(r.right - 1, r.top, r.bottom, c);
}

void ChromePainter::DottedOutline(const Rect& r, Color c) {
  if (r.IsEmpty()) return;
  auto dot = [&](int x, int y) {
    // The pattern hangs on desktop coordinates, not on the corner of `r`, so repainting a part of
    // it puts the dots in the same places. Set is given no clip, hence the test here.
    if (((x + y) & 1) == 0 && clip_.Contains(Point{x, y})) target_.Set(x, y, c);
  };
  for (int x = r.left; x < r.right; ++x) {
    dot(x, r.top);
    dot(x, r.bottom - 1);
  }
  for (int y = r.top; y < r.bottom; ++y) {
    dot(r.left, y);
    dot(r.right - 1, y);
  }
}

void ChromePainter::Bevel(const Rect& r, int depth, Color light, Color dark) {
  for (int i = 0; i < depth; ++i) {
    const Rect ring = r.Shrunken(i);
    if (ring.IsEmpty()) return;
    // The light lines stop one pixel short, which leaves the top right and bottom left corners to
    // the dark ones.
    HLine(ring.left, ring.right - 1, ring.top, light);
    VLine(ring.left, ring.top, ring.bottom - 1, light);
    HLine(ring.left, ring.right, ring.bottom - 1, dark);
    VLine(ring.right - 1, ring.top, ring.bottom, dark);
  }
}

void ChromePainter::Text(Point at, std::string_view text, Color c) {
  SystemFont().DrawText(target_, at, text, c, clip_);
}

void ChromePainter::CenteredText(const Rect& r, std::string_view text, Color c) {
  const Font& font = SystemFont();
  const Point at{r.left + (r.Width() - font.TextWidth(text)) / 2,
                 r.top + (r.Height() - font.height()) / 2};
  // Text wider than `r` gets a start left of it and is cut at both ends.
  font.DrawText(target_, at, text, c, clip_.Intersect(r));
}

void ChromePainter::DownArrow(const Rect& r, int size, Color c) {
  const int cx = r.left + r.Width() / 2;
  const int top = r.top + (r.Height() - size) / 2;
  for (int row = 0; row < size; ++row) {
    // Size 4 gives halves 3, 2, 1, 0 and so rows of 7, 5, 3 and 1 pixels.
    const int half = size - 1 - row;
    HLine(cx - half, cx + half + 1, top + row, c);
  }
}

void ChromePainter::RightArrow(const Rect& r, int size, Color c) {
  const int cy = r.top + r.Height() / 2;
  const int left = r.left + (r.Width() - size) / 2;
  for (int column = 0; column < size; ++column) {
    const int half = size - 1 - column;
    VLine(left + column, cy - half, cy + half + 1, c);
  }
}

void ChromePainter::PushButtonFace(const Rect& r, std::string_view caption, ButtonFace face) {
  if (r.Intersect(clip_).IsEmpty()) return;
  // The outer line leaves its corner pixels out, which gives the button its rounded look.
  HLine(r.left + 1, r.right - 1, r.top, kFrameLine);
  HLine(r.left + 1, r.right - 1, r.bottom - 1, kFrameLine);
  VLine(r.left, r.top + 1, r.bottom - 1, kFrameLine);
  VLine(r.right - 1, r.top + 1, r.bottom - 1, kFrameLine);
  Rect inner = r.Shrunken(1);
  if (face.strong) {
    Outline(inner, kFrameLine);
    inner = inner.Shrunken(1);
  }
  Fill(inner, kFace);
  Rect text_area = inner;
  if (face.pressed) {
    // A pressed button has shadow at the top and left only, and its caption moves one pixel right
    // and down.
    HLine(inner.left, inner.right, inner.top, kFaceShadow);
    VLine(inner.left, inner.top, inner.bottom, kFaceShadow);
    text_area = text_area.Offset(1, 1);
  } else {
    Bevel(inner, 2, kFaceHighlight, kFaceShadow);
  }
  const Font& font = SystemFont();
  CenteredText(text_area, caption, kFaceText);
  if (face.focused) {
    // Repeats the centring of CenteredText so that the box surrounds the caption, with 2 pixels to
    // spare on either side, and stays inside the two bevel lines.
    const int width = font.TextWidth(caption);
    const int left = text_area.left + (text_area.Width() - width) / 2;
    const int top = text_area.top + (text_area.Height() - font.height()) / 2;
    Rect box = Rect::FromSize(left - 2, top, width + 4, font.height()).Intersect(inner.Shrunken(2));
    DottedOutline(box, kFaceText);
  }
}

}  // namespace platform
