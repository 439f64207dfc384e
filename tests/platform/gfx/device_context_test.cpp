/*
 * Checks how lines, rectangles, text and bitmaps drawn through a device context end up as pixels.
 * A context is made from a target bitmap and a clip; pens, brushes and colours are selected into
 * it, and the drawing calls that follow use them. Results are compared as pictures in letters,
 * with . for paper, # for ink, r for red and g for gray, or pixel by pixel with a second drawing.
 * The last test hands the context a recorder and checks the calls it notes.
 */
#include "platform/gfx/device_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/font.h"
#include "platform/gfx/picture.h"

namespace platform {
namespace {

using gfx_test::kGray;
using gfx_test::kInk;
using gfx_test::kPaper;
using gfx_test::kRed;
using gfx_test::Picture;

struct LineCase {
  const char* name;
  int width;
  int bitmap_width;
  int bitmap_height;
  Point from;
  Point to;
  const char* expected;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
  // raw bytes.
  friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

class LineTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineTest, DrawsThePathWithoutItsEndPoint) {
  const LineCase& c = GetParam();
  Bitmap bitmap(c.bitmap_width, c.bitmap_height, kPaper);
  DeviceContext dc(bitmap, bitmap.bounds());
  dc.SelectPen(Pen{PenStyle::kSolid, c.width, kInk});
  dc.MoveTo(c.from.x, c.from.y);
  dc.LineTo(c.to.x, c.to.y);
  EXPECT_EQ(Picture(bitmap), c.expected);
  // The end point becomes the current position although it is not painted, so a chained LineTo
  // starts with that pixel.
  EXPECT_EQ(dc.current_position(), c.to);
}

// Shallow rounds to the nearest row: each column adds 0.4, so columns 0 to 4 land on rows 0, 0, 1,
// 1 and 2. WidthThreeStampsSquares walks columns 1 to 4 and inks 0 to 5. EvenWidthLeansUpAndLeft
// walks rows 1 to 3 of column 3 and inks columns 2 and 3, rows 0 to 3. OffTheBitmapEdges starts
// and ends outside without shifting the line: it inks the pixels whose column and row differ by at
// most 2. With equal points the path is empty, so even a wide pen leaves nothing.
INSTANTIATE_TEST_SUITE_P(Lines, LineTest,
                         testing::Values(LineCase{"Horizontal",
                                                  1,
                                                  6,
                                                  3,
                                                  {1, 1},
                                                  {4, 1},
                                                  "......\n"
                                                  ".###..\n"
                                                  "......\n"},
                                         LineCase{"HorizontalBackwards",
                                                  1,
                                                  6,
                                                  3,
                                                  {4, 1},
                                                  {1, 1},
                                                  "......\n"
                                                  "..###.\n"
                                                  "......\n"},
                                         LineCase{"Vertical",
                                                  1,
                                                  3,
                                                  4,
                                                  {1, 0},
                                                  {1, 3},
                                                  ".#.\n"
                                                  ".#.\n"
                                                  ".#.\n"
                                                  "...\n"},
                                         LineCase{"Diagonal",
                                                  1,
                                                  4,
                                                  4,
                                                  {0, 0},
                                                  {3, 3},
                                                  "#...\n"
                                                  ".#..\n"
                                                  "..#.\n"
                                                  "....\n"},
                                         LineCase{"Shallow",
                                                  1,
                                                  6,
                                                  4,
                                                  {0, 0},
                                                  {5, 2},
                                                  "##....\n"
                                                  "..##..\n"
                                                  "....#.\n"
                                                  "......\n"},
                                         LineCase{"SamePointThin",
                                                  1,
                                                  3,
                                                  3,
                                                  {1, 1},
                                                  {1, 1},
                                                  "...\n"
                                                  "...\n"
                                                  "...\n"},
                                         LineCase{"SamePointWide",
                                                  3,
                                                  3,
                                                  3,
                                                  {1, 1},
                                                  {1, 1},
                                                  "...\n"
                                                  "...\n"
                                                  "...\n"},
                                         LineCase{"WidthThreeStampsSquares",
                                                  3,
                                                  7,
                                                  5,
                                                  {1, 2},
                                                  {5, 2},
                                                  ".......\n"
                                                  "######.\n"
                                                  "######.\n"
                                                  "######.\n"
                                                  ".......\n"},
                                         LineCase{"WidthThreeDiagonal",
                                                  3,
                                                  6,
                                                  6,
                                                  {1, 1},
                                                  {4, 4},
                                                  "###...\n"
                                                  "####..\n"
                                                  "#####.\n"
                                                  ".####.\n"
                                                  "..###.\n"
                                                  "......\n"},
                                         LineCase{"WidthThreeBackwardsDiagonal",
                                                  3,
                                                  6,
                                                  6,
                                                  {4, 4},
                                                  {1, 1},
                                                  "......\n"
                                                  ".###..\n"
                                                  ".####.\n"
                                                  ".#####\n"
                                                  "..####\n"
                                                  "...###\n"},
                                         LineCase{"EvenWidthLeansUpAndLeft",
                                                  2,
                                                  6,
                                                  5,
                                                  {3, 1},
                                                  {3, 4},
                                                  "..##..\n"
                                                  "..##..\n"
                                                  "..##..\n"
                                                  "..##..\n"
                                                  "......\n"},
                                         LineCase{"OffTheBitmapEdges",
                                                  3,
                                                  4,
                                                  4,
                                                  {-5, -5},
                                                  {10, 10},
                                                  "###.\n"
                                                  "####\n"
                                                  "####\n"
                                                  ".###\n"}),
                         [](const testing::TestParamInfo<LineCase>& info) {
                           // This becomes part of the test's name, so it must be unique in the
                           // suite and made of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

TEST(DeviceContextTest, DottedPenIsThreeOnThreeOffAndOnePixelWide) {
  Bitmap bitmap(16, 3, kPaper);
  DeviceContext dc(bitmap, bitmap.bounds());
  // The width of 3 has no effect on a dotted pen. The path is columns 0 to 14, so dashes fall on 0
  // to 2, 6 to 8 and 12 to 14.
  dc.SelectPen(Pen{PenStyle::kDot, 3, kInk});
  dc.MoveTo(0, 1);
  dc.LineTo(15, 1);
  EXPECT_EQ(Picture(bitmap),
            "................\n"
            "###...###...###.\n"
            "................\n");
}

// A straight dotted line is written dash by dash; it must leave the very pixels, and report the
// very changed rectangle, that walking its path pixel by pixel gives, wherever the clip cuts it.
TEST(DeviceContextTest, StraightDottedLinesMatchTheirPathPixelByPixel) {
  const Rect clip{3, 2, 17, 12};
  // Four points on row 7 and four in column 10, inside and outside the clip, so that lines enter
  // it, leave it, cross it or stay within.
  const Point ends[] = {{0, 7}, {19, 7}, {10, 0}, {10, 14}, {5, 7}, {14, 7}, {10, 4}, {10, 9}};
  for (const Point from : ends) {
    for (const Point to : ends) {
      // Keeps only pairs on one row or in one column. A point paired with itself stays in and must
      // paint nothing.
      if (from.x != to.x && from.y != to.y) continue;
      Bitmap drawn(20, 15, kPaper);
      // A new bitmap counts as wholly changed; without this both rectangles would be the full
      // bitmap whatever was drawn.
      drawn.TakeChanged();
      DeviceContext(drawn, clip).Line(from.x, from.y, to.x, to.y, Pen{PenStyle::kDot, 1, kInk});
      Bitmap walked(20, 15, kPaper);
      walked.TakeChanged();
      const int sx = (to.x > from.x) - (to.x < from.x);
      const int sy = (to.y > from.y) - (to.y < from.y);
      const int length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
      for (int i = 0; i < length; ++i) {
        const Point p{from.x + i * sx, from.y + i * sy};
        // The dashes count from the start of the line, not from the clip. From 0,7 to 19,7 steps 0
        // to 2 are cut off, ink shows at columns 6 to 8 and 12 to 14, and step 18 lies past the
        // clip, so the changed rectangle is {6, 7, 15, 8}.
        if (i % 6 < 3 && clip.Contains(p)) walked.Set(p.x, p.y, kInk);
      }
      const std::string where = "from " + std::to_string(from.x) + "," + std::to_string(from.y) +
                                " to " + std::to_string(to.x) + "," + std::to_string(to.y);
      EXPECT_EQ(Picture(drawn), Picture(walked)) << where;
      EXPECT_EQ(drawn.changed(), walked.changed()) << where;
    }
  }
}

TEST(DeviceContextTest, EveryPrimitiveStaysInsideTheClip) {
  Bitmap bitmap(6, 4, kPaper);
  Bitmap red_square(6, 6, kRed);
  // Columns 2 to 4 and rows 1 and 2 are open. The pen covers rows 1 to 3, of which the last is cut
  // off.
  DeviceContext dc(bitmap, Rect{2, 1, 5, 3});
  dc.SelectPen(Pen{PenStyle::kSolid, 3, kInk});
  dc.MoveTo(0, 2);
  dc.LineTo(6, 2);
  EXPECT_EQ(Picture(bitmap),
            "......\n"
            "..###.\n"
            "..###.\n"
            "......\n");
  // These three calls reach beyond the clip; what they paint inside it does not matter, as only
  // the pixels outside are checked.
  dc.BitBlt(-1, -1, red_square);
  dc.Rectangle(0, 0, 6, 4);
  dc.TextOut(0, 0, "8888");
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      if (!dc.clip().Contains(Point{x, y})) {
        EXPECT_EQ(bitmap.At(x, y), kPaper) << x << "," << y;
      }
    }
  }
}

TEST(DeviceContextTest, RectangleFillsInsideTheOutlineAndBordersOnIt) {
  // The second rectangle has its corners swapped and must give the same picture. Right and bottom
  // are exclusive: 1 to 6 puts the upright sides on columns 1 and 5.
  for (const Rect& r : {Rect{1, 1, 6, 5}, Rect{6, 5, 1, 1}}) {
    Bitmap bitmap(7, 6, kPaper);
    DeviceContext dc(bitmap, bitmap.bounds());
    dc.SelectPen(Pen{PenStyle::kSolid, 1, kInk});
    dc.SelectBrush(Brush{kRed});
    dc.Rectangle(r.left, r.top, r.right, r.bottom);
    EXPECT_EQ(Picture(bitmap),
              ".......\n"
              ".#####.\n"
              ".#rrr#.\n"
              ".#rrr#.\n"
              ".#####.\n"
              ".......\n");
  }
}

TEST(DeviceContextTest, WidthThreeBorderReachesOnePixelEitherSideOfTheOutline) {
  Bitmap bitmap(9, 9, kPaper);
  DeviceContext dc(bitmap, bitmap.bounds());
  dc.SelectPen(Pen{PenStyle::kSolid, 3, kInk});
  dc.SelectBrush(Brush{kRed});
  // The outline runs on 2 and 6 both ways. Three pixels wide it covers 1 to 3 and 5 to 7, which
  // leaves only pixel 4,4 for the brush.
  dc.Rectangle(2, 2, 7, 7);
  EXPECT_EQ(Picture(bitmap),
            ".........\n"
            ".#######.\n"
            ".#######.\n"
            ".#######.\n"
            ".###r###.\n"
            ".#######.\n"
            ".#######.\n"
            ".#######.\n"
            ".........\n");
}

TEST(DeviceContextTest, HollowBrushAndEmptyRectangles) {
  Bitmap bitmap(6, 5, kGray);
  DeviceContext dc(bitmap, bitmap.bounds());
  dc.SelectPen(Pen{PenStyle::kSolid, 1, kInk});
  // A hollow brush leaves the inside as it was, so the gray stays and the brush's red is not used.
  dc.SelectBrush(Brush{kRed, true});
  dc.Rectangle(1, 1, 5, 4);
  dc.SelectBrush(Brush{kRed});
  // No width or no height means nothing is drawn, not even the border.
  dc.Rectangle(3, 0, 3, 5);
  dc.Rectangle(0, 4, 6, 4);
  EXPECT_EQ(Picture(bitmap),
            "gggggg\n"
            "g####g\n"
            "g#gg#g\n"
            "g####g\n"
            "gggggg\n");
}

TEST(DeviceContextTest, BitBltCopiesTheWholeSourceClippedToTheTarget) {
  Bitmap source(3, 2, kRed);
  source.Set(0, 0, kInk);
  Bitmap bitmap(5, 4, kPaper);
  DeviceContext dc(bitmap, bitmap.bounds());
  dc.BitBlt(3, 1, source);
  // The ink pixel lands on column -1 and the source's second row below the bitmap, so only the two
  // red pixels of its top row remain.
  dc.BitBlt(-1, 3, source);
  EXPECT_EQ(Picture(bitmap),
            ".....\n"
            "...#r\n"
            "...rr\n"
            "rr...\n");
}

// What `text` alone leaves on paper when written at the origin in black on `bk`.
Bitmap RenderAlone(std::string_view text, Color bk) {
  Bitmap bitmap(48, 16, kPaper);
  DeviceContext dc(bitmap, bitmap.bounds());
  // The background mode is left alone: a new context is opaque, so `bk` fills the space behind the
  // glyphs.
  dc.SetBkColor(bk);
  dc.SetTextColor(kInk);
  dc.TextOut(0, 0, text);
  return bitmap;
}

TEST(DeviceContextTest, OpaqueTextWipesTheLongerTextItReplaces) {
  Bitmap bitmap(48, 16, kPaper);
  DeviceContext dc(bitmap, bitmap.bounds());
  dc.SetBkColor(kGray);
  dc.SetTextColor(kInk);
  dc.TextOut(0, 0, "88888");
  // Spaces are 4 pixels wide and digits 8, so this text covers 4 * 4 + 8 = 24 of the 40 columns
  // that the eights took.
  dc.TextOut(0, 0, "    7");

  const Bitmap seven = RenderAlone("    7", kGray);
  const Bitmap eights = RenderAlone("88888", kGray);
  bool seven_has_ink = false;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 48; ++x) {
      // Left of column 24 the picture is the new text alone; from there on the old eights stay,
      // since opaque text clears only its own width.
      const Color expected = x < 24 ? seven.At(x, y) : eights.At(x, y);
      EXPECT_EQ(bitmap.At(x, y), expected) << x << "," << y;
      if (x < 16) {
        EXPECT_EQ(bitmap.At(x, y), kGray) << x << "," << y;
      }
      seven_has_ink = seven_has_ink || (x < 24 && seven.At(x, y) == kInk);
    }
  }
  // Without this, text that paints nothing but background would pass the comparison above.
  EXPECT_TRUE(seven_has_ink);
  // Five eights end at column 40, so column 44 has kept its paper.
  EXPECT_EQ(eights.At(44, 8), kPaper);
}

TEST(DeviceContextTest, TransparentTextDrawsOnlyTheGlyph) {
  Bitmap bitmap(8, 16, kRed);
  DeviceContext dc(bitmap, bitmap.bounds());
  dc.SetBkMode(BackgroundMode::kTransparent);
  dc.SetTextColor(kInk);
  dc.TextOut(0, 0, "8");
  const Bitmap opaque = RenderAlone("8", kGray);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The opaque drawing serves as a stencil: ink where it has ink, and the untouched red
      // wherever it has gray.
      EXPECT_EQ(bitmap.At(x, y), opaque.At(x, y) == kInk ? kInk : kRed) << x << "," << y;
    }
  }
}

TEST(DeviceContextTest, SelectingReturnsThePreviousObject) {
  Bitmap bitmap(1, 1);
  DeviceContext dc(bitmap, bitmap.bounds());
  const Pen pen{PenStyle::kDot, 1, kRed};
  const Brush brush{kGray};
  const Pen old_pen = dc.SelectPen(pen);
  const Brush old_brush = dc.SelectBrush(brush);
  EXPECT_EQ(dc.SelectPen(old_pen), pen);
  EXPECT_EQ(dc.SelectBrush(old_brush), brush);
  EXPECT_EQ(dc.pen(), old_pen);
  EXPECT_EQ(dc.brush(), old_brush);
  // A new context writes in ink on paper with an opaque background. The returned values show these
  // defaults, which RenderAlone relies on for its mode.
  EXPECT_EQ(dc.SetTextColor(kRed), kInk);
  EXPECT_EQ(dc.SetTextColor(kInk), kRed);
  EXPECT_EQ(dc.SetBkColor(kGray), kPaper);
  EXPECT_EQ(dc.SetBkMode(BackgroundMode::kTransparent), BackgroundMode::kOpaque);
}

TEST(DeviceContextTest, RecordsEveryCallEvenWhenNothingIsLeftToDraw) {
  Bitmap bitmap(4, 4, kPaper);
  Bitmap picture(3, 2);
  DrawRecorder recorder;
  // The clip is empty, so nothing can be painted; the calls must be recorded all the same, under
  // the window name given here.
  DeviceContext dc(bitmap, Rect{}, &recorder, "Main");
  dc.SelectPen(Pen{PenStyle::kDot, 1, kRed});
  dc.SelectBrush(Brush{kGray});
  dc.SetTextColor(kRed);
  dc.SetBkColor(kGray);
  dc.MoveTo(1, 2);
  dc.LineTo(5, 6);
  // Starts where the last line ended, so both points are 5,6. It has no pixels to paint but is
  // still recorded.
  dc.LineTo(5, 6);
  dc.Rectangle(0, 1, 2, 3);
  dc.TextOut(7, 8, "ab");
  dc.BitBlt(9, 10, picture);

  // MoveTo and the selections leave no entries of their own; they show up as start point, pen
  // width and colours in the calls that follow. The bitmap is noted by its size, 3 by 2.
  const std::vector<DrawCall> expected = {
      LineCall{1, 2, 5, 6, 1, PenStyle::kDot, kRed},
      LineCall{5, 6, 5, 6, 1, PenStyle::kDot, kRed},
      RectCall{0, 1, 2, 3, 1, kRed, kGray},
      TextCall{7, 8, "ab", kRed, kGray},
      BitmapCall{9, 10, 3, 2},
  };
  ASSERT_EQ(recorder.groups().size(), 1u);
  EXPECT_EQ(recorder.groups()[0].window, "Main");
  EXPECT_EQ(recorder.groups()[0].calls, expected);
  EXPECT_EQ(Picture(bitmap), Picture(Bitmap(4, 4, kPaper)));
}

}  // namespace
}  // namespace platform
