#include "platform/gfx/text_strips.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/device_context.h"
#include "platform/gfx/font.h"

namespace platform {
namespace {

constexpr Color kPaper{192, 192, 192};
constexpr Color kInk{0, 0, 128};
constexpr Color kBack{255, 255, 0};

// A picture that is no one colour, so that a cell left unwritten or written twice shows.
Bitmap Speckled(int width, int height) {
  Bitmap bitmap(width, height, kPaper);
  for (int y = 0; y < height; ++y) {
    for (int x = (y * 7) % 5; x < width; x += 5) bitmap.Set(x, y, Color{255, 0, 0});
  }
  bitmap.TakeChanged();
  return bitmap;
}

// An opaque text kept as a strip writes what filling its cells and drawing its glyphs wrote,
// in every pixel and in what the bitmap reports as changed, whatever part of it the clip and
// the bitmap's edges leave; drawn a second time it comes from the strip.
TEST(TextStripsTest, AKeptTextWritesWhatDrawingItWrites) {
  const Font& font = SystemFont();
  const struct {
    const char* text;
    Point at;
    Rect clip;
  } cases[] = {
      {"Reg.Factor=", {5, 4}, {0, 0, 120, 40}},
      {"{28.57%}", {5, 4}, {20, 8, 60, 14}},   // clipped on every side
      {"100.00", {-10, -6}, {0, 0, 120, 40}},  // past the bitmap's top-left
      {"Qj|@", {100, 30}, {0, 0, 120, 40}},    // past its bottom-right
      {"  ", {3, 3}, {0, 0, 120, 40}},         // spaces wipe
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_NE(TextStrips::Find(font, c.text, kInk, kBack), nullptr) << "kept";
    for (int round = 0; round < 2; ++round) {
      Bitmap drawn = Speckled(120, 40);
      DeviceContext dc(drawn, c.clip);
      dc.SetTextColor(kInk);
      dc.SetBkColor(kBack);
      dc.TextOut(c.at.x, c.at.y, c.text);

      Bitmap expected = Speckled(120, 40);
      const Rect clip = c.clip.Intersect(expected.bounds());
      expected.FillRect(Rect::FromSize(c.at.x, c.at.y, font.TextWidth(c.text), font.height()),
                        kBack, clip);
      font.DrawText(expected, c.at, c.text, kInk, clip);
      EXPECT_EQ(drawn, expected);
      EXPECT_EQ(drawn.TakeChanged(), expected.TakeChanged());
    }
  }
}

// A font whose one glyph reaches a pixel left of its cell.
class OverhangingFont : public Font {
 public:
  int height() const override { return 4; }
  int Advance(unsigned char) const override { return 4; }
  void DrawText(Bitmap& target, Point at, std::string_view text, Color color,
                const Rect& clip) const override {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const Point p{at.x + static_cast<int>(i) * 4 - (text[i] == 'f' ? 1 : 0), at.y};
      if (clip.Contains(p)) target.Set(p.x, p.y, color);
    }
  }
};

TEST(TextStripsTest, ATextWhoseGlyphsReachOutsideItsCellsIsNotKept) {
  const OverhangingFont font;
  EXPECT_EQ(TextStrips::Find(font, "f", kInk, kBack), nullptr);
  EXPECT_EQ(TextStrips::Find(font, "", kInk, kBack), nullptr);
  const Bitmap* strip = TextStrips::Find(font, "ab", kInk, kBack);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->width(), 8);
  EXPECT_EQ(strip->At(0, 0), kInk);
  EXPECT_EQ(strip->At(1, 0), kBack);
  EXPECT_EQ(strip->At(4, 0), kInk);
}

}  // namespace
}  // namespace platform
