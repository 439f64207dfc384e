/*
 * Draws a chance band over a finished chart by turning each count into a pixel row on the chart's
 * own scale, then writes the verdict, in the shorter wording when room is tight.
 */
#include "app/chart/chance_band_overlay.h"

#include <cmath>

#include "app/chart/bar_chart_painter.h"
#include "app/draw/colors.h"
#include "app/draw/draw_line.h"
#include "platform/gfx/font.h"

namespace app {
namespace {

// Black and teal both stand out on the light gray and from every colour of the charts' own.
constexpr platform::Color kExpectedColor = platform::kBlack;
constexpr platform::Color kBandColor = platform::kTeal;

void PaintLevel(platform::DeviceContext& dc, const CountAxis& axis, double count,
                platform::PenStyle style, platform::Color color) {
  // With min 5 and scale 10, a count of 12.5 rises 75 pixels, to y 280. A count that falls a whole
  // pixel or more below min gives a negative height and draws nothing.
  const double height = std::trunc((count - axis.min) * axis.scale);
  if (height < 0.0) return;
  const int y = kChartBaseline - static_cast<int>(height);
  if (y < axis.top_y) return;
  DrawLine(dc, axis.left_x, y, axis.right_x, y, style, 1, color);
}

}  // namespace

void PaintChanceBand(platform::DeviceContext& dc, const model::ChanceBand& chance,
                     const CountAxis& axis) {
  PaintLevel(dc, axis, chance.expected, platform::PenStyle::kSolid, kExpectedColor);
  PaintLevel(dc, axis, static_cast<double>(chance.band.low), platform::PenStyle::kDot, kBandColor);
  // Drawn after the solid line, so a band end on the same row as the expected count shows its teal
  // dots over the black.
  PaintLevel(dc, axis, static_cast<double>(chance.band.high), platform::PenStyle::kDot, kBandColor);
  dc.SetTextColor(kBandColor);
  const bool fits = platform::SystemFont().TextWidth(chance.words) <= axis.words_room;
  dc.TextOut(axis.words_at.x, axis.words_at.y, fits ? chance.words : chance.short_words);
}

}  // namespace app
