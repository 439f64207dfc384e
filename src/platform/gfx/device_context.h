#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/color.h"
#include "platform/gfx/draw_recorder.h"
#include "platform/gfx/pen.h"
#include "platform/gfx/point.h"
#include "platform/gfx/rect.h"

namespace platform {

enum class BackgroundMode { kOpaque, kTransparent };

// A drawing context on one window's client bitmap: the selected pen and brush, text and
// background colours, the current position and a clip rectangle, all in client coordinates.
//
// Rendering rules: a line never includes its end point; a wide solid pen stamps a square of
// its width centred on each pixel of the path; a dotted pen is 1 pixel wide, on and off in a
// fixed pattern; Rectangle fills left..right-1 by top..bottom-1 with the brush and draws the
// border with the pen centred on that outline; TextOut in opaque mode fills each character
// cell (advance by font height) with the background colour before the glyph.
//
// The choices the rules leave open: a square of even width w reaches w/2 pixels up and left of
// its path pixel and w/2 - 1 down and right, so a width-2 line is its path plus the row above (or
// the column left). A dotted line is 3 pixels on, 3 off, counted along the path from the start of
// each segment. A width-3 border therefore covers the outline pixels and one pixel either side:
// Rectangle(10, 10, 20, 20) with a width-3 pen paints x 9..11 and 18..20 (and the same in y),
// one pixel past the fill on every side. The end point is left out of the path, but the square
// of the pixel before it still reaches it on a wide pen.
//
// When a recorder is given, every MoveTo/LineTo segment, Rectangle, TextOut and BitBlt is
// recorded under `window_name`, whether or not the clip leaves anything to draw.
class DeviceContext {
 public:
  DeviceContext(Bitmap& target, const Rect& clip, DrawRecorder* recorder = nullptr,
                std::string window_name = {});

  DeviceContext(DeviceContext&&) = default;
  DeviceContext& operator=(DeviceContext&&) = delete;
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  // Selecting returns the previous object, so that a caller can select it back.
  // Defined here: callers select a pen around nearly every line, and a call that copies the
  // odd-sized objects through memory stalls on reading back what it just wrote.
  Pen SelectPen(const Pen& pen) { return std::exchange(pen_, pen); }
  Brush SelectBrush(const Brush& brush) { return std::exchange(brush_, brush); }
  Color SetTextColor(Color c) { return std::exchange(text_color_, c); }
  Color SetBkColor(Color c) { return std::exchange(bk_color_, c); }
  BackgroundMode SetBkMode(BackgroundMode mode) { return std::exchange(bk_mode_, mode); }

  // Everything a drawing call reads besides its arguments, to be carried from one context to
  // another.
  struct State {
    Pen pen;
    Brush brush;
    Color text_color;
    Color bk_color;
    BackgroundMode bk_mode = BackgroundMode::kOpaque;
    Point position;
    friend bool operator==(const State&, const State&) = default;
  };
  State state() const { return State{pen_, brush_, text_color_, bk_color_, bk_mode_, position_}; }
  void SetState(const State& state) {
    pen_ = state.pen;
    brush_ = state.brush;
    text_color_ = state.text_color;
    bk_color_ = state.bk_color;
    bk_mode_ = state.bk_mode;
    position_ = state.position;
  }
  // Whether the calls are recorded: a caller that could stand in kept pixels for calls must
  // then make the calls.
  bool recording() const { return recorder_ != nullptr; }

  const Pen& pen() const { return pen_; }
  const Brush& brush() const { return brush_; }
  Color text_color() const { return text_color_; }
  Color bk_color() const { return bk_color_; }
  Point current_position() const { return position_; }
  const Rect& clip() const { return clip_; }

  void MoveTo(int x, int y) { position_ = Point{x, y}; }
  void LineTo(int x, int y);
  // MoveTo(x1, y1) and LineTo(x2, y2) with `pen` in place of the selected one, which stays
  // selected: drawn and recorded as those two calls with `pen` selected around them would be.
  void Line(int x1, int y1, int x2, int y2, const Pen& pen);
  void Rectangle(int left, int top, int right, int bottom);
  // Writes every character of `text`; callers pass exactly the characters they mean to write.
  void TextOut(int x, int y, std::string_view text);
  void BitBlt(int x, int y, const Bitmap& source);

  Bitmap& target() { return *target_; }

 private:
  void Record(DrawCall call);
  void Stroke(Point from, Point to, const Pen& pen);

  Bitmap* target_;
  Rect clip_;
  DrawRecorder* recorder_;
  std::string window_name_;
  Pen pen_{};
  Brush brush_{};
  Color text_color_{0, 0, 0};
  Color bk_color_{255, 255, 255};
  BackgroundMode bk_mode_ = BackgroundMode::kOpaque;
  Point position_{};
};

}  // namespace platform
