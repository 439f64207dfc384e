#include "app/draw/static_layer.h"

namespace app {

void StaticLayer::Paint(platform::DeviceContext& dc, std::string_view key, const Draw& draw) {
  if (dc.recording()) {
    draw(dc);
    return;
  }
  platform::Bitmap& target = dc.target();
  if (!valid_ || key != key_ || dc.state() != state_before_ || kept_.width() != target.width() ||
      kept_.height() != target.height()) {
    kept_ = platform::Bitmap(target.width(), target.height());
    // Drawn whole, whatever the clip of this paint, so that a later paint with another clip
    // finds every pixel.
    platform::DeviceContext whole(kept_, kept_.bounds());
    whole.SetState(dc.state());
    draw(whole);
    state_before_ = dc.state();
    state_after_ = whole.state();
    key_ = key;
    valid_ = true;
  }
  target.Blit(kept_, platform::Point{0, 0}, dc.clip());
  dc.SetState(state_after_);
}

}  // namespace app
