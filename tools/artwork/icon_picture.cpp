/*
 * Draws the icon in layers on one canvas, from back to front: tile, frame, bars, then the ball.
 */
#include "icon_picture.h"

#include <array>

#include "painting.h"
#include "palette.h"

namespace {

struct Bar {
  int left;
  int top;
  std::uint8_t color;
};

void PaintBars(IndexedCanvas& canvas) {
  static constexpr std::array<Bar, 3> kBars = {{
      {17, 15, kGreen},
      {21, 10, kYellow},
      {25, 4, kCyan},
  }};
  constexpr int kBase = 27;
  constexpr int kBarWidth = 5;
  for (const Bar& bar : kBars) {
    // The coloured bar is inset by one pixel at the left, top and right, which leaves a black
    // outline there. Both end at kBase, where the white base line takes over.
    canvas.FillRect(bar.left, bar.top, bar.left + kBarWidth, kBase, kBlack);
    canvas.FillRect(bar.left + 1, bar.top + 1, bar.left + kBarWidth - 1, kBase, bar.color);
  }
  canvas.FillRect(3, kBase, kIconSize - 3, kBase + 1, kWhite);
}

}  // namespace

IndexedCanvas DrawIconPicture() {
  IndexedCanvas canvas(kIconSize, kIconSize, kBlack);
  canvas.FillRect(1, 1, kIconSize - 1, kIconSize - 1, kDarkBlue);
  PaintBevelBox(canvas, 1, 1, kIconSize - 1, kIconSize - 1, kBlue, kBlack, 1);
  PaintBars(canvas);
  // The ball reaches x = 18 and overlaps the first bar, which starts at 17, so it has to come
  // after the bars.
  PaintBall(canvas, 9.5, 18.5, 8.5, kRed, kDarkRed, "7");
  return canvas;
}
