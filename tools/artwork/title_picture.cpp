/*
 * Composes the title picture from back to front on one canvas: the frame and panel first, then two
 * words rendered as masks and painted raised, then a row of balls. Horizontal places are computed
 * from the widths, while the vertical ones are fixed numbers that have to suit the letter sizes.
 */
#include "title_picture.h"

#include <array>
#include <string_view>

#include "block_letters.h"
#include "painting.h"
#include "palette.h"

namespace {

struct Ball {
  std::uint8_t color;
  std::uint8_t dark;
  std::string_view number;
};

void PaintFrame(IndexedCanvas& canvas) {
  canvas.FillRect(0, 0, kTitleWidth, kTitleHeight, kBlack);
  canvas.FillRect(1, 1, kTitleWidth - 1, kTitleHeight - 1, kLightGray);
  // Light at the top left makes the outer edge look raised, and the swapped colours below make the
  // inner one look sunken. Rows 3 and 4 stay grey between them.
  PaintBevelBox(canvas, 1, 1, kTitleWidth - 1, kTitleHeight - 1, kWhite, kDarkGray, 2);
  PaintBevelBox(canvas, 5, 5, kTitleWidth - 5, kTitleHeight - 5, kDarkGray, kWhite, 1);
  canvas.FillRect(6, 6, kTitleWidth - 6, kTitleHeight - 6, kDarkBlue);
}

void PaintCentredWord(IndexedCanvas& canvas, std::string_view word, double unit_px, int gap,
                      int top, const RaisedStyle& style) {
  const PixelMask mask = RenderBlockText(word, unit_px, gap);
  // The shadow counts towards the width, so letters and shadow are centred together: 190 pixels
  // plus 3 of shadow leave 34, which puts the word at 17.
  const int left = (kTitleWidth - mask.width() - style.shadow_offset) / 2;
  PaintRaised(canvas, mask, left, top, style);
}

void PaintBalls(IndexedCanvas& canvas) {
  static constexpr std::array<Ball, 6> kBalls = {{
      {kRed, kDarkRed, "7"},
      {kYellow, kDarkYellow, "14"},
      {kGreen, kDarkGreen, "23"},
      {kCyan, kDarkCyan, "38"},
      {kMagenta, kDarkMagenta, "52"},
      {kBlue, kDarkBlue, "70"},
  }};
  constexpr double kRadius = 14;
  constexpr double kPitch = 32;
  // The row is centred by its ball centres: 113.5 - 32 * 5 / 2 = 33.5 for the first and 193.5 for
  // the last.
  const double first = kTitleWidth / 2.0 - kPitch * (kBalls.size() - 1) / 2.0;
  for (std::size_t i = 0; i < kBalls.size(); ++i) {
    const Ball& ball = kBalls[i];
    PaintBall(canvas, first + kPitch * static_cast<double>(i), 114, kRadius, ball.color, ball.dark,
              ball.number);
  }
}

}  // namespace

IndexedCanvas DrawTitlePicture() {
  IndexedCanvas canvas(kTitleWidth, kTitleHeight, kLightGray);
  PaintFrame(canvas);
  // This word is 42 pixels high and ends with its shadow at 56, above the next one at 63. That one
  // ends at 90, and the balls start at 100.
  PaintCentredWord(canvas, "KELDO", 4.2, 5, 11,
                   RaisedStyle{kYellow, kWhite, kDarkYellow, kBlack, 2, 3});
  PaintCentredWord(canvas, "ANALYZER", 2.5, 4, 63,
                   RaisedStyle{kCyan, kWhite, kDarkCyan, kBlack, 1, 2});
  PaintBalls(canvas);
  return canvas;
}
