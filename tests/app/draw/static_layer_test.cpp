#include "app/draw/static_layer.h"

#include <gtest/gtest.h>

#include "app/chart/bar_chart_painter.h"
#include "app/draw/colors.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/device_context.h"
#include "platform/gfx/draw_recorder.h"

namespace app {
namespace {

using platform::Bitmap;
using platform::Brush;
using platform::Color;
using platform::DeviceContext;
using platform::Pen;
using platform::PenStyle;
using platform::Rect;

constexpr Color kPaper{192, 192, 192};
constexpr Color kInk{0, 0, 128};

// A background as the screens have one: a panel over everything, a frame and a text, leaving
// the text colour set for what is drawn next.
struct Background {
  int draws = 0;
  void operator()(DeviceContext& dc) {
    ++draws;
    dc.SelectBrush(Brush{kPaper});
    dc.SelectPen(Pen{PenStyle::kSolid, 3, Color{255, 0, 0}});
    // With the three-pixel pen this covers all 40 by 30 pixels of the client, so a full paint also
    // wipes out the mark of the one before.
    dc.Rectangle(1, 1, 39, 29);
    dc.SetTextColor(kInk);
    dc.TextOut(4, 6, "12");
  }
};

// Paints background and then a changing mark in the text colour the background left.
void PaintScreen(DeviceContext& dc, StaticLayer& layer, Background& background, int mark) {
  layer.Paint(dc, "axes", [&background](DeviceContext& d) { background(d); });
  // The colour comes from the context, so it is right only if the layer sets it even when the
  // background itself is not drawn.
  dc.Line(5 + mark, 20, 5 + mark, 26, Pen{PenStyle::kSolid, 1, dc.text_color()});
}

// The reference picture: background and mark on a new bitmap, with no layer between.
Bitmap Direct(const Rect& clip, int mark) {
  Bitmap bitmap(40, 30, Color{9, 9, 9});
  DeviceContext dc(bitmap, clip);
  Background background;
  background(dc);
  dc.Line(5 + mark, 20, 5 + mark, 26, Pen{PenStyle::kSolid, 1, dc.text_color()});
  return bitmap;
}

TEST(StaticLayer, KeptBackgroundGivesThePixelsOfDrawingItWhateverTheClip) {
  StaticLayer layer;
  Background background;
  Bitmap client(40, 30, Color{9, 9, 9});
  // The first, full clip fills the layer. The smaller clip must then neither spoil what is kept
  // nor cause a new drawing, which the third round and the single drawing after nine paints
  // confirm.
  for (const Rect& clip : {Rect{0, 0, 40, 30}, Rect{3, 4, 20, 27}, Rect{0, 0, 40, 30}}) {
    for (int mark = 0; mark < 3; ++mark) {
      DeviceContext dc(client, clip);
      PaintScreen(dc, layer, background, mark);
      Bitmap expected = Direct(Rect{0, 0, 40, 30}, mark);
      // Outside the clip the client keeps the last whole paint, as drawing directly would.
      EXPECT_EQ(client.At(clip.left + 2, clip.top + 2), expected.At(clip.left + 2, clip.top + 2));
      EXPECT_EQ(client.At(5 + mark, 22), kInk) << "the state the background left";
    }
  }
  EXPECT_EQ(client, Direct(Rect{0, 0, 40, 30}, 2));
  EXPECT_EQ(background.draws, 1) << "drawn once, then kept";
}

TEST(StaticLayer, ANewKeyOrARecordedPaintDrawsTheBackgroundAgain) {
  StaticLayer layer;
  Background background;
  Bitmap client(40, 30);
  auto paint = [&](const char* key, platform::DrawRecorder* recorder) {
    DeviceContext dc(client, client.bounds(), recorder, "Screen");
    layer.Paint(dc, key, [&background](DeviceContext& d) { background(d); });
  };
  paint("a", nullptr);
  paint("a", nullptr);
  EXPECT_EQ(background.draws, 1);
  paint("b", nullptr);
  EXPECT_EQ(background.draws, 2);
  platform::DrawRecorder recorder;
  paint("b", &recorder);
  EXPECT_EQ(background.draws, 3) << "recorded calls are the calls drawing makes";
  ASSERT_EQ(recorder.groups().size(), 1u);
  // The rectangle and the text; selecting a brush or pen and setting the text colour add no calls.
  EXPECT_EQ(recorder.groups().front().calls.size(), 2u);
}

// Bars of every kind of change from one repaint to the next: taller, shorter, to and from a stub,
// a guide that comes, goes or moves, on both sides of the middle.
model::ChartBars Bars(int seed) {
  model::ChartBars bars;
  for (std::size_t n = 1; n <= 90; ++n) {
    const int pick = static_cast<int>((n * 7 + static_cast<std::size_t>(seed) * 13) % 11);
    bars.height[n] = pick == 0 ? 0 : pick * 31 - seed * 5 + 20;
    bars.guide[n] = (n + static_cast<std::size_t>(seed)) % 3 == 0;
  }
  return bars;
}

TEST(StaticLayer, RepaintRestoringWhatOldBarsLeaveUncoveredGivesAFullPaintsPixels) {
  const BarChartLayout layout{.first_bar_x = 48,
                              .number_axis_left = 38,
                              .number_axis_right = 610,
                              .left_axis_x = 40,
                              .right_axis_x = 608,
                              .left_guide_x = 41,
                              .right_guide_x = 605,
                              .guide_rise = 4,
                              .bar_color = kPurple};
  // The built-in 70, an odd pool whose middle bar belongs to the right half, and the widest pool.
  for (const int pool : {70, 49, 90}) {
    const auto chrome = [&layout, pool](DeviceContext& dc) {
      BarChartPainter(dc, layout, pool).PaintChrome(kYellow);
    };
    for (const int skipped : {0, 12}) {
      StaticLayer layer;
      Bitmap client(638, 440);
      model::ChartBars shown;
      for (const int seed : {1, 2, 3, 4}) {
        const model::ChartBars bars = Bars(seed);
        DeviceContext dc(client, Rect{3, 3, 637, 394});
        if (seed == 1) {
          layer.Paint(dc, "chrome", chrome);
        } else {
          layer.PaintInside(dc, "chrome", chrome,
                            BarChartPainter(dc, layout, pool).Uncovered(shown, bars, skipped));
        }
        BarChartPainter(dc, layout, pool).PaintBars(bars, skipped);
        shown = bars;

        Bitmap expected(638, 440);
        DeviceContext full(expected, Rect{3, 3, 637, 394});
        chrome(full);
        BarChartPainter(full, layout, pool).PaintBars(bars, skipped);
        Bitmap got = client;
        EXPECT_TRUE(got == expected)
            << "pool " << pool << ", seed " << seed << ", skipped " << skipped;
      }
    }
  }
}

}  // namespace
}  // namespace app
