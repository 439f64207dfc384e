/*
 * Keeps a drawn background as a bitmap, along with its key and the context states before and after
 * drawing. Both paint methods use Keep to refresh the bitmap when it does not match, then copy
 * from it within the clip and give the context the state that drawing would have left. A recording
 * context bypasses the bitmap.
 */
#include "app/draw/static_layer.h"

namespace app {

bool StaticLayer::Keep(platform::DeviceContext& dc, std::string_view key, const Draw& draw) {
  const platform::Bitmap& target = dc.target();
  if (valid_ && key == key_ && dc.state() == state_before_ && kept_.width() == target.width() &&
      kept_.height() == target.height()) {
    return true;
  }
  kept_ = platform::Bitmap(target.width(), target.height());
  // Drawn whole, whatever the clip of this paint, so that a later paint with another clip
  // finds every pixel.
  platform::DeviceContext whole(kept_, kept_.bounds());
  // The drawing may depend on the incoming state, which is why Keep also compares it before
  // reusing the pixels.
  whole.SetState(dc.state());
  draw(whole);
  state_before_ = dc.state();
  state_after_ = whole.state();
  key_ = key;
  valid_ = true;
  return false;
}

void StaticLayer::Paint(platform::DeviceContext& dc, std::string_view key, const Draw& draw) {
  if (dc.recording()) {
    draw(dc);
    return;
  }
  Keep(dc, key, draw);
  dc.target().Blit(kept_, platform::Point{0, 0}, dc.clip());
  dc.SetState(state_after_);
}

void StaticLayer::PaintInside(platform::DeviceContext& dc, std::string_view key, const Draw& draw,
                              std::span<const platform::Rect> rects) {
  // When Keep returns false it has just refreshed the bitmap, so the Paint below finds a match and
  // copies the whole clip without drawing twice.
  if (dc.recording() || !Keep(dc, key, draw)) {
    Paint(dc, key, draw);
    return;
  }
  for (const platform::Rect& rect : rects) {
    dc.target().Blit(kept_, platform::Point{0, 0}, rect.Intersect(dc.clip()));
  }
  dc.SetState(state_after_);
}

}  // namespace app
