/*
 * Checks the pixel writes of a bitmap and the rectangle it keeps of what they touched. The
 * painting tests build the same picture again with single Set calls and compare the two.
 * TakeChanged hands over the touched rectangle and empties it; a new bitmap starts out wholly
 * changed, so a test that looks at later writes has to take that first. The last test draws
 * through a device context and compares lines and borders with squares stamped along their path.
 */
#include "platform/gfx/bitmap.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gfx/device_context.h"
#include "platform/gfx/picture.h"

namespace platform {
namespace {

using gfx_test::kInk;
using gfx_test::kPaper;
using gfx_test::kRed;

// The squares of a solid pen stamped pixel by pixel along the path, the slow way the rules
// describe, for lines and outlines made only of straight runs.
void StampReference(Bitmap& bitmap, const Rect& clip, int width, Color c,
                    const std::vector<Point>& path) {
  // A width of 0 paints as 1. The square starts w / 2 left of and above the path pixel, so width 3
  // covers p - 1 to p + 1 and width 2 covers p - 1 and p.
  const int w = std::max(width, 1);
  for (const Point p : path) {
    for (int y = p.y - w / 2; y < p.y - w / 2 + w; ++y) {
      for (int x = p.x - w / 2; x < p.x - w / 2 + w; ++x) {
        if (clip.Contains(Point{x, y})) bitmap.Set(x, y, c);
      }
    }
  }
}

// Leaves out `to`, and gives nothing when both points are equal. The points must share a row, a
// column or an exact diagonal: for any other pair the steps miss `to` and the loop does not stop.
std::vector<Point> StraightPath(Point from, Point to) {
  std::vector<Point> path;
  const int sx = (to.x > from.x) - (to.x < from.x);
  const int sy = (to.y > from.y) - (to.y < from.y);
  for (Point p = from; p != to; p = Point{p.x + sx, p.y + sy}) path.push_back(p);
  return path;
}

TEST(BitmapTest, FillRectCoversExactlyTheClippedAreaAtEveryWidth) {
  // Right and bottom edges are exclusive, so the clip holds columns 2 to 28. The widest fill from
  // x 5 ends at 5 + 24 = 29, exactly on its right edge.
  const Rect clip{2, 1, 29, 9};
  for (int width = 0; width <= 24; ++width) {
    for (const int left : {-3, 0, 1, 5}) {
      Bitmap filled(30, 10, kPaper);
      filled.FillRect(Rect::FromSize(left, 0, width, 10), kRed, clip);
      Bitmap expected(30, 10, kPaper);
      for (int y = 0; y < 10; ++y) {
        for (int x = left; x < left + width; ++x) {
          if (clip.Contains(Point{x, y})) expected.Set(x, y, kRed);
        }
      }
      EXPECT_EQ(gfx_test::Picture(filled), gfx_test::Picture(expected))
          << "width " << width << " from x " << left;
    }
  }
}

TEST(BitmapTest, SetBitsWritesTheSetBitsOfARowInsideTheClipOnly) {
  const Rect clip{3, 0, 20, 2};
  // Each write spans sixteen pixels: from -17 it ends at -2, off the bitmap, and from 19 only its
  // first pixel is inside the clip.
  for (const int x : {-17, -5, 0, 2, 3, 10, 19, 25}) {
    for (const std::uint16_t bits : {0x8001, 0xffff, 0x0f0f, 0x4000, 0x0000}) {
      Bitmap written(24, 2, kPaper);
      written.TakeChanged();
      written.SetBits(x, 1, bits, kInk, clip);
      Bitmap expected(24, 2, kPaper);
      expected.TakeChanged();
      for (int i = 0; i < 16; ++i) {
        // The highest bit is the leftmost pixel: 0x8001 sets x and x + 15. At x 0 only column 15
        // is inside the clip, so the changed rectangle is that single pixel.
        if ((bits & (0x8000u >> i)) != 0 && clip.Contains(Point{x + i, 1})) {
          expected.Set(x + i, 1, kInk);
        }
      }
      EXPECT_EQ(gfx_test::Picture(written), gfx_test::Picture(expected)) << x << " " << bits;
      EXPECT_EQ(written.TakeChanged(), expected.TakeChanged()) << x << " " << bits;
    }
  }
  Bitmap outside_rows(24, 2, kPaper);
  outside_rows.TakeChanged();
  outside_rows.SetBits(4, 0, 0xffff, kInk, Rect{0, 1, 24, 2});
  // Row 5 is inside this clip but below the two-row bitmap.
  outside_rows.SetBits(4, 5, 0xffff, kInk, Rect{0, 0, 24, 10});
  EXPECT_EQ(outside_rows.TakeChanged(), Rect{});
}

TEST(BitmapTest, KeepsTheRectangleOfEveryWriteUntilTaken) {
  Bitmap bitmap(40, 30, kPaper);
  EXPECT_EQ(bitmap.TakeChanged(), bitmap.bounds()) << "a new bitmap has changed everywhere";
  EXPECT_EQ(bitmap.TakeChanged(), Rect{});

  bitmap.Set(5, 6, kInk);
  bitmap.FillRect(Rect{10, 2, 20, 4}, kRed);
  bitmap.FillRect(Rect{35, 25, 50, 50}, kRed, Rect{0, 0, 38, 28});  // clipped to 35..38 x 25..28
  // One rectangle spans all three writes: {5, 6, 6, 7}, {10, 2, 20, 4} and {35, 25, 38, 28}.
  EXPECT_EQ(bitmap.TakeChanged(), (Rect{5, 2, 38, 28}));

  bitmap.Set(-1, 3, kInk);  // outside: nothing is written
  bitmap.FillRect(Rect{10, 10, 20, 20}, kRed, Rect{0, 0, 5, 5});
  EXPECT_EQ(bitmap.TakeChanged(), Rect{});

  const Bitmap stamp(4, 3, kInk);
  bitmap.Blit(stamp, Point{38, 28});
  EXPECT_EQ(bitmap.TakeChanged(), (Rect{38, 28, 40, 30}));
  EXPECT_EQ(bitmap, Bitmap(bitmap)) << "pictures compare by their pixels";
}

TEST(BitmapTest, AFillWithTheColourItIsAllOfWritesNothingButAnyOtherWriteCounts) {
  Bitmap bitmap(20, 10, kPaper);
  bitmap.TakeChanged();
  bitmap.FillRect(bitmap.bounds(), kPaper);
  EXPECT_EQ(bitmap.TakeChanged(), Rect{}) << "a first paint's erase of a new bitmap";

  for (const auto& write : std::vector<void (*)(Bitmap&)>{
           [](Bitmap& b) { b.Set(3, 4, kInk); },
           [](Bitmap& b) {
             b.FillRect(Rect{1, 1, 15, 3}, kRed);
           },
           [](Bitmap& b) {
             b.Blit(Bitmap(2, 2, kInk), Point{8, 8});
           },
       }) {
    Bitmap written(20, 10, kPaper);
    write(written);
    // If a write left the bitmap still counted as all paper, this fill would be skipped and the
    // ink would stay.
    written.FillRect(Rect{0, 0, 20, 10}, kPaper);
    EXPECT_EQ(written, Bitmap(20, 10, kPaper)) << "the fill wipes what was written";
  }
  bitmap.FillRect(bitmap.bounds(), kRed);
  bitmap.TakeChanged();
  bitmap.FillRect(Rect{2, 2, 5, 5}, kRed);
  EXPECT_EQ(bitmap.TakeChanged(), Rect{}) << "a bitmap filled whole is one colour again";
}

// Straight solid lines and rectangle borders are filled as whole runs; they must paint exactly
// the squares stamped along the path, in every direction, width and clip.
TEST(BitmapTest, StraightLinesAndBordersPaintTheStampedSquares) {
  const Rect clip{3, 2, 27, 21};
  // Lines run both ways because the end pixel is left out. The two long ones lie on the clip's
  // first row and last column, where part of a wide pen is cut off.
  const std::vector<std::pair<Point, Point>> lines = {
      {{4, 10}, {20, 10}}, {{20, 10}, {4, 10}}, {{12, 3}, {12, 19}},
      {{12, 19}, {12, 3}}, {{0, 2}, {29, 2}},   {{26, 0}, {26, 25}},
  };
  for (int width = 0; width <= 6; ++width) {
    for (const auto& [from, to] : lines) {
      Bitmap drawn(30, 24, kPaper);
      DeviceContext dc(drawn, clip);
      dc.SelectPen(Pen{PenStyle::kSolid, width, kInk});
      dc.MoveTo(from.x, from.y);
      dc.LineTo(to.x, to.y);
      Bitmap expected(30, 24, kPaper);
      StampReference(expected, clip, width, kInk, StraightPath(from, to));
      EXPECT_EQ(gfx_test::Picture(drawn), gfx_test::Picture(expected))
          << "width " << width << " from " << from.x << "," << from.y;
    }
    // The last rectangle's outline lies just outside the clip: with width 1 only its fill shows,
    // while width 2 stamps columns 26 and 27 on the right side, and 26 is inside.
    for (const Rect& r :
         {Rect{5, 4, 20, 15}, Rect{5, 4, 6, 15}, Rect{5, 4, 20, 5}, Rect{1, 1, 28, 22}}) {
      Bitmap drawn(30, 24, kPaper);
      DeviceContext dc(drawn, clip);
      dc.SelectPen(Pen{PenStyle::kSolid, width, kInk});
      dc.SelectBrush(Brush{kRed});
      dc.Rectangle(r.left, r.top, r.right, r.bottom);
      Bitmap expected(30, 24, kPaper);
      expected.FillRect(r, kRed, clip);
      const int last_x = r.right - 1;
      const int last_y = r.bottom - 1;
      // Each side is walked one pixel past its corner because StraightPath leaves out the end.
      // Corners are stamped twice, which changes nothing in one colour.
      std::vector<Point> outline = StraightPath(Point{r.left, r.top}, Point{last_x + 1, r.top});
      for (const Point p : StraightPath(Point{last_x, r.top}, Point{last_x, last_y + 1})) {
        outline.push_back(p);
      }
      for (const Point p : StraightPath(Point{r.left, last_y}, Point{last_x + 1, last_y})) {
        outline.push_back(p);
      }
      for (const Point p : StraightPath(Point{r.left, r.top}, Point{r.left, last_y + 1})) {
        outline.push_back(p);
      }
      StampReference(expected, clip, width, kInk, outline);
      EXPECT_EQ(gfx_test::Picture(drawn), gfx_test::Picture(expected))
          << "width " << width << " rectangle " << r.left << "," << r.top << "," << r.right << ","
          << r.bottom;
    }
  }
}

}  // namespace
}  // namespace platform
