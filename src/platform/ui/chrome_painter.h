#pragma once

#include <string_view>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/color.h"
#include "platform/gfx/point.h"
#include "platform/gfx/rect.h"
#include "platform/ui/button_face.h"
#include "platform/ui/chrome_colors.h"

namespace platform {

// Draws the desktop's own parts (frames, menus, buttons) straight into a bitmap, everything
// limited to one clip rectangle, in the target's coordinates.
class ChromePainter {
 public:
  ChromePainter(Bitmap& target, const Rect& clip);

  void Fill(const Rect& r, Color c);
  // Horizontal run x1..x2-1 at y; vertical run y1..y2-1 at x.
  void HLine(int x1, int x2, int y, Color c);
  void VLine(int x, int y1, int y2, Color c);
  // A 1-pixel outline just inside `r`.
  void Outline(const Rect& r, Color c);
  // A 1-pixel dotted outline just inside `r`, every other pixel on.
  void DottedOutline(const Rect& r, Color c);
  // A raised bevel just inside `r`: `depth` light lines at the top left, dark at the bottom
  // right.
  void Bevel(const Rect& r, int depth, Color light, Color dark);

  void Blit(const Bitmap& source, Point at) { target_.Blit(source, at, clip_); }
  void Text(Point at, std::string_view text, Color c);
  // The text centred both ways in `r` (clipped to it as well).
  void CenteredText(const Rect& r, std::string_view text, Color c);
  // Solid triangles of `size` rows (or columns) pointing down or right, apex centred on `r`.
  void DownArrow(const Rect& r, int size, Color c);
  void RightArrow(const Rect& r, int size, Color c);

  // A push button: face, 3D border, centred caption.
  void PushButtonFace(const Rect& r, std::string_view caption, ButtonFace face);

  ChromePainter Clipped(const Rect& clip) const;

 private:
  Bitmap& target_;
  Rect clip_;
};

}  // namespace platform
