#include "platform/host/web_host.h"

#include <array>
#include <bit>
#include <cstring>
#include <utility>

namespace platform {

void WebHost::MouseDown(Point at, int button) {
  alt_alone_ = false;
  if (button != kLeftButton) return;
  left_down_ = true;
  desktop_.MouseDown(at);
  desktop_.Update();
}

void WebHost::MouseUp(Point at, int button) {
  // A release whose press the desktop never saw (it began outside the canvas) is no click.
  if (button != kLeftButton || !left_down_) return;
  left_down_ = false;
  desktop_.MouseUp(at);
  desktop_.Update();
}

void WebHost::MouseMove(Point at, int buttons) {
  // The page may miss a release (the button let go over another window, or while the page lost
  // the focus); a move with the button up ends the press there, so that no drag sticks.
  if (left_down_ && (buttons & kLeftButtonMask) == 0) {
    MouseUp(at, kLeftButton);
    return;
  }
  desktop_.MouseMove(at);
  desktop_.Update();
}

std::optional<Key> WebHost::KeyFor(std::string_view key, bool alt, bool shift) {
  static constexpr std::array<std::pair<std::string_view, Key>, 9> kKeys = {{
      {"Enter", Key::kEnter},
      {"Escape", Key::kEscape},
      {" ", Key::kSpace},
      {"ArrowLeft", Key::kLeft},
      {"ArrowRight", Key::kRight},
      {"ArrowUp", Key::kUp},
      {"ArrowDown", Key::kDown},
      {"F1", Key::kF1},
      {"F10", Key::kF10},
  }};
  if (key == "F4") return alt ? std::optional<Key>(Key::kAltF4) : std::nullopt;
  if (key == "Tab") return shift ? Key::kShiftTab : Key::kTab;
  for (const auto& [name, desktop_key] : kKeys) {
    if (name == key) return desktop_key;
  }
  return std::nullopt;
}

bool WebHost::KeyDown(std::string_view key, bool alt, bool shift) {
  if (key == "Alt") {
    alt_alone_ = true;
    return true;
  }
  alt_alone_ = false;
  const std::optional<Key> desktop_key = KeyFor(key, alt, shift);
  if (!desktop_key) return false;
  desktop_.KeyDown(*desktop_key);
  desktop_.Update();
  return true;
}

void WebHost::KeyUp(std::string_view key) {
  if (key != "Alt" || !std::exchange(alt_alone_, false)) return;
  desktop_.KeyDown(Key::kAlt);
  desktop_.Update();
}

// The words below are laid out red first only on a little-endian machine, as wasm is.
static_assert(std::endian::native == std::endian::little);

const std::vector<std::uint8_t>& WebHost::Frame() {
  const Bitmap& frame = desktop_.Compose();
  const std::size_t count = frame.pixels().size();
  rgba_.resize(count * 4);
  // Whole pixels at a time: this runs after every event, and in the browser the byte-by-byte
  // copy was most of a click's time.
  const Color* in = frame.pixels().data();
  std::uint8_t* out = rgba_.data();
  for (std::size_t i = 0; i < count; ++i, out += 4) {
    const std::uint32_t word = static_cast<std::uint32_t>(in[i].r) |
                               static_cast<std::uint32_t>(in[i].g) << 8 |
                               static_cast<std::uint32_t>(in[i].b) << 16 | 0xff000000U;
    std::memcpy(out, &word, sizeof word);
  }
  return rgba_;
}

}  // namespace platform
