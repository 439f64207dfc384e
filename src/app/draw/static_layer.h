#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/device_context.h"

namespace app {

// A screen's unchanging background (its panel, axes, digits and captions), drawn once and kept:
// a paint that asks for it again with the same key gets the kept pixels copied in instead of
// drawing it all over, and then draws its changing part on top as before, as does anything drawn
// over the screen afterwards.
//
// The background must paint every pixel of the client area (as the screens' panel does) and
// depend on nothing but its key and the context's pen and colours on the way in. While drawing
// calls are recorded it is drawn every time, so that the calls stay what they were.
class StaticLayer {
 public:
  using Draw = std::function<void(platform::DeviceContext&)>;

  // Paints the background keyed `key` into `dc`, limited to its clip, and leaves `dc` with the
  // pen, colours and position that drawing it leaves.
  void Paint(platform::DeviceContext& dc, std::string_view key, const Draw& draw);
  // As Paint, but for a repaint that knows its clip still shows this background outside `rects`
  // under what it is about to draw again: only `rects` are copied. When the kept background is
  // not this one, all of the clip is painted.
  void PaintInside(platform::DeviceContext& dc, std::string_view key, const Draw& draw,
                   std::span<const platform::Rect> rects);

 private:
  // Draws the background into the kept bitmap unless it is the one kept; whether it was.
  bool Keep(platform::DeviceContext& dc, std::string_view key, const Draw& draw);

  platform::Bitmap kept_;
  std::string key_;
  platform::DeviceContext::State state_before_;
  platform::DeviceContext::State state_after_;
  bool valid_ = false;
};

}  // namespace app
