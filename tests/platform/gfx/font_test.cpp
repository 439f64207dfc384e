#include "platform/gfx/font.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/bitmap_font.h"
#include "platform/gfx/picture.h"

namespace platform {
namespace {

using gfx_test::kInk;
using gfx_test::kPaper;

// The ink of `text` drawn at (0,0), as the smallest rectangle holding it.
Rect InkBounds(std::string_view text, int width) {
  Bitmap bitmap(width, 24, kPaper);
  SystemFont().DrawText(bitmap, Point{0, 0}, text, kInk, bitmap.bounds());
  Rect ink;
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      if (bitmap.At(x, y) == kInk) ink = ink.Union(Rect{x, y, x + 1, y + 1});
    }
  }
  return ink;
}

// Two spaces stand for one digit, so that right-aligned numbers padded with spaces line up.
TEST(SystemFontTest, IsSixteenHighWithDigitsEightWideAndTheSpaceHalfADigit) {
  const Font& font = SystemFont();
  EXPECT_EQ(font.height(), 16);
  for (const char c : std::string("0123456789")) {
    EXPECT_EQ(font.Advance(static_cast<unsigned char>(c)), 8) << c;
  }
  EXPECT_EQ(font.Advance(' '), 4);
  EXPECT_EQ(font.TextWidth(""), 0);
  EXPECT_EQ(font.TextWidth(" 123"), 28);
  EXPECT_EQ(font.TextWidth("  8"), font.TextWidth("10"));
  EXPECT_EQ(font.TextWidth("W1i"), font.Advance('W') + 8 + font.Advance('i'));
  EXPECT_GT(font.Advance('W'), font.Advance('i'));
  EXPECT_EQ(static_cast<const BitmapFont&>(font).name(), "Keldo Sans");
}

TEST(SystemFontTest, CodesWithoutAGlyphDrawNothingWithTheAdvanceOfASpace) {
  for (const unsigned char c : {0x00, 0x0a, 0x7f, 0x80, 0x9f}) {
    EXPECT_EQ(SystemFont().Advance(c), SystemFont().Advance(' ')) << int{c};
    EXPECT_TRUE(InkBounds(std::string(1, static_cast<char>(c)), 16).IsEmpty()) << int{c};
  }
}

TEST(SystemFontTest, GlyphsSitInsideTheirCellsOnOneBaseline) {
  for (int c = 33; c < 127; ++c) {
    const Rect ink = InkBounds(std::string(1, static_cast<char>(c)), 32);
    EXPECT_FALSE(ink.IsEmpty()) << c;
    EXPECT_GE(ink.top, 1) << c;
    EXPECT_LE(ink.bottom, 16) << c;
  }
  // Digits stand on the baseline and keep inside their 8-pixel cells, so that numbers laid out
  // digit by digit neither touch nor overlap.
  const int ascent = static_cast<const BitmapFont&>(SystemFont()).ascent();
  for (char c = '0'; c <= '9'; ++c) {
    const Rect ink = InkBounds(std::string(1, c), 32);
    EXPECT_EQ(ink.bottom, ascent) << c;
    EXPECT_GE(ink.left, 0) << c;
    EXPECT_LE(ink.right, 8) << c;
  }
  EXPECT_EQ(InkBounds("x", 32).bottom, ascent);
  EXPECT_GT(InkBounds("g", 32).bottom, ascent);
  EXPECT_TRUE(InkBounds(" ", 32).IsEmpty());
  EXPECT_NE(InkBounds("1", 32), InkBounds("0", 32));
}

// True when some ink pixel of `first` drawn at (0,0) and of `second` drawn right after it are
// the same pixel or neighbours, sideways or diagonally.
bool InksTouch(unsigned char first, unsigned char second) {
  const Font& font = SystemFont();
  const Point origin{8, 0};
  Bitmap left(48, 16, kPaper);
  Bitmap right(48, 16, kPaper);
  font.DrawText(left, origin, std::string(1, static_cast<char>(first)), kInk, left.bounds());
  font.DrawText(right, Point{origin.x + font.Advance(first), 0},
                std::string(1, static_cast<char>(second)), kInk, right.bounds());
  for (int y = 0; y < 16; ++y) {
    for (int x = 1; x < 47; ++x) {
      if (right.At(x, y) != kInk) continue;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int ny = y + dy;
          if (ny >= 0 && ny < 16 && left.At(x + dx, ny) == kInk) return true;
        }
      }
    }
  }
  return false;
}

TEST(SystemFontTest, NoTwoCharactersOfATextTouch) {
  std::string touching;
  for (int first = 33; first < 256; ++first) {
    for (int second = 33; second < 256; ++second) {
      if (first >= 127 && first < 160) continue;
      if (second >= 127 && second < 160) continue;
      const auto a = static_cast<unsigned char>(first);
      const auto b = static_cast<unsigned char>(second);
      if (InksTouch(a, b)) touching += std::to_string(first) + "+" + std::to_string(second) + " ";
    }
  }
  EXPECT_EQ(touching, "");
}

// The tightest labels of the screens and the room their layouts leave before the next text or
// the frame: a font wider than these would cut their last characters.
TEST(SystemFontTest, TheScreensTightestLabelsFitTheirRoom) {
  const std::pair<const char*, int> labels[] = {
      {"Reg.Factor=", 75},
      {"Cor=", 30},
      {"Freq=", 40},
      {"Tested Number:", 110},
      {"Indicated Number:", 124},
      {"Tarvel 'Keldo' Lottery Numbers Drawn on:", 302},
      {"Please use Calendar to Select the Date", 282},
      {"Numbers Should be First Deselected.", 254},
  };
  for (const auto& [label, room] : labels) {
    EXPECT_LE(InkBounds(label, 400).right, room) << label;
  }
}

TEST(SystemFontTest, DrawTextKeepsToTheClip) {
  Bitmap bitmap(24, 16, kPaper);
  const Rect clip{8, 4, 16, 10};
  SystemFont().DrawText(bitmap, Point{0, 0}, "888", kInk, clip);
  bool inked = false;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 24; ++x) {
      if (!clip.Contains(Point{x, y})) {
        EXPECT_EQ(bitmap.At(x, y), kPaper) << x << "," << y;
      }
      inked = inked || bitmap.At(x, y) == kInk;
    }
  }
  EXPECT_TRUE(inked);
}

}  // namespace
}  // namespace platform
