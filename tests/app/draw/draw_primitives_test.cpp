/*
 * Checks lines, panels and frames down to the pixel, together with the state they leave behind.
 * Each test draws through a context that already has a caller's pen and brush and then expects
 * both to be selected again. The expected pixels also fix the conventions: a line leaves out its
 * end point, and a wide pen is centred on the edge it follows.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/draw/colors.h"
#include "app/draw/draw_frame.h"
#include "app/draw/draw_line.h"
#include "app/draw/draw_panel.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/device_context.h"
#include "platform/gfx/picture.h"

namespace app {
namespace {

using gfx_test::Picture;
using platform::Bitmap;
using platform::Brush;
using platform::DeviceContext;
using platform::Pen;
using platform::PenStyle;
using platform::Point;

constexpr platform::Color kWhite{255, 255, 255};
// Differs from the pens and brushes the tests ask for, so a drawing function that leaves its own
// selected is noticed.
const Pen kCallerPen{PenStyle::kDot, 1, kBlue};
const Brush kCallerBrush{kYellow};

// A context whose caller has its own pen and brush selected, to see that they come back.
DeviceContext CallersContext(Bitmap& bitmap) {
  DeviceContext dc(bitmap, bitmap.bounds());
  dc.SelectPen(kCallerPen);
  dc.SelectBrush(kCallerBrush);
  return dc;
}

void ExpectCallersObjects(const DeviceContext& dc) {
  EXPECT_EQ(dc.pen(), kCallerPen);
  EXPECT_EQ(dc.brush(), kCallerBrush);
}

TEST(DrawLineTest, ToTheSamePointDrawsNothing) {
  for (const int width : {1, 3}) {
    Bitmap bitmap(5, 5, kWhite);
    DeviceContext dc = CallersContext(bitmap);
    DrawLine(dc, 2, 2, 2, 2, PenStyle::kSolid, width, kRed);
    EXPECT_EQ(bitmap, Bitmap(5, 5, kWhite)) << width;
    EXPECT_EQ(dc.current_position(), (Point{2, 2}));
    ExpectCallersObjects(dc);
  }
}

TEST(DrawLineTest, DrawsWithItsOwnPenAndLeavesThePositionAtTheEnd) {
  Bitmap bitmap(6, 3, kWhite);
  DeviceContext dc = CallersContext(bitmap);
  DrawLine(dc, 0, 1, 5, 1, PenStyle::kSolid, 1, kRed);
  EXPECT_EQ(Picture(bitmap),
            "......\n"
            "rrrrr.\n"
            "......\n");
  EXPECT_EQ(dc.current_position(), (Point{5, 1}));
  ExpectCallersObjects(dc);
}

TEST(DrawPanelTest, FullPanelWithAThreePixelRedBorderCoversTheClientArea) {
  Bitmap client(638, 440, kWhite);
  DeviceContext dc = CallersContext(client);
  DrawPanel(dc, 1, 1, 637, 439, 3, kRed);
  for (int y = 0; y < client.height(); ++y) {
    for (int x = 0; x < client.width(); ++x) {
      // The pen reaches one pixel to either side of the edge: x 1 covers 0 to 2, and the far edge,
      // one short of 637, covers 635 to 637, the last column.
      const bool border = x <= 2 || x >= 635 || y <= 2 || y >= 437;
      // ASSERT stops at the first wrong pixel, where EXPECT could report up to 280,720 of them.
      ASSERT_EQ(client.At(x, y), border ? kRed : kLightGray) << x << "," << y;
    }
  }
  ExpectCallersObjects(dc);
}

TEST(DrawFrameTest, LightGrayOverAnEarlierFrameErasesItAndLeavesTheInside) {
  Bitmap bitmap(12, 12, kLightGray);
  // This is exactly the inside of the frame, rows and columns 4 to 7, so a border one pixel too
  // thick would cut into the black.
  bitmap.FillRect(platform::Rect{4, 4, 8, 8}, kBlack);
  const Bitmap before = bitmap;
  DeviceContext dc = CallersContext(bitmap);

  DrawFrame(dc, 2, 2, 9, 9, 3, kRed);
  EXPECT_EQ(Picture(bitmap),
            "gggggggggggg\n"
            "grrrrrrrrrrg\n"
            "grrrrrrrrrrg\n"
            "grrrrrrrrrrg\n"
            "grrr####rrrg\n"
            "grrr####rrrg\n"
            "grrr####rrrg\n"
            "grrr####rrrg\n"
            "grrrrrrrrrrg\n"
            "grrrrrrrrrrg\n"
            "grrrrrrrrrrg\n"
            "gggggggggggg\n");
  DrawFrame(dc, 2, 2, 9, 9, 3, kLightGray);
  EXPECT_EQ(bitmap, before);
  // The outline closes, so the position is back at its first corner.
  EXPECT_EQ(dc.current_position(), (Point{2, 2}));
  ExpectCallersObjects(dc);
}

}  // namespace
}  // namespace app
