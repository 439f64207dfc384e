#include "platform/host/web_host.h"

#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "platform/text/ascii_case.h"

namespace platform {
namespace {

// Whether a page's key name is one UTF-8 character ("a", "É", " ") rather than a named key.
bool IsOneCharacter(std::string_view key) {
  const auto lead = static_cast<unsigned char>(key.front());
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return key.size() == length;
}

}  // namespace

void WebHost::MouseDown(Point at, int button) {
  alt_alone_ = false;
  if (button == kRightButton) {
    desktop_.RightMouseDown(at);
    desktop_.Update();
    return;
  }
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
  static constexpr std::array<std::pair<std::string_view, Key>, 11> kKeys = {{
      {"Enter", Key::kEnter},
      {"Escape", Key::kEscape},
      {" ", Key::kSpace},
      {"ArrowLeft", Key::kLeft},
      {"ArrowRight", Key::kRight},
      {"ArrowUp", Key::kUp},
      {"ArrowDown", Key::kDown},
      {"F1", Key::kF1},
      {"F10", Key::kF10},
      {"Backspace", Key::kBackspace},
      {"Delete", Key::kDelete},
  }};
  if (key == "F4") return alt ? std::optional<Key>(Key::kAltF4) : std::nullopt;
  if (key == "Tab") return shift ? Key::kShiftTab : Key::kTab;
  if (key == " " && alt) return Key::kAltSpace;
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
  // A key that stands for one character types it, into a dialog's text field.
  const bool typed = !alt && !key.empty() && IsOneCharacter(key) && desktop_.TypeText(key);
  // Outside a text field, letters and digits pick menu items and choose a screen's numbers.
  if (!typed && key.size() == 1 && IsAsciiLetterOrDigit(key[0])) {
    if (alt) {
      desktop_.AltCharacter(key[0]);
    } else {
      desktop_.Character(key[0]);
    }
    desktop_.Update();
    return true;
  }
  const std::optional<Key> desktop_key = KeyFor(key, alt, shift);
  if (desktop_key) desktop_.KeyDown(*desktop_key);
  if (!desktop_key && !typed) return false;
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
static_assert(sizeof(Color) == 3, "the frame's pixels are packed RGB bytes");

namespace {

// Converts `count` packed RGB pixels to opaque RGBA. Four pixels are twelve bytes, read as three
// words and written as four: this runs after every event, and pixel by pixel it was most of a
// click's time in the browser.
void RgbToRgba(const std::uint8_t* in, std::size_t count, std::uint8_t* out) {
  constexpr std::uint32_t kOpaque = 0xff000000U;
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4, in += 12, out += 16) {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::uint32_t c = 0;
    std::memcpy(&a, in, 4);
    std::memcpy(&b, in + 4, 4);
    std::memcpy(&c, in + 8, 4);
    const std::uint32_t words[4] = {a | kOpaque, (a >> 24 | b << 8) | kOpaque,
                                    (b >> 16 | c << 16) | kOpaque, c >> 8 | kOpaque};
    std::memcpy(out, words, sizeof words);
  }
  for (; i < count; ++i, in += 3, out += 4) {
    const std::uint32_t word = static_cast<std::uint32_t>(in[0]) |
                               static_cast<std::uint32_t>(in[1]) << 8 |
                               static_cast<std::uint32_t>(in[2]) << 16 | kOpaque;
    std::memcpy(out, &word, sizeof word);
  }
}

}  // namespace

const std::vector<std::uint8_t>& WebHost::Frame() {
  const std::size_t before = rgba_.size();
  const Bitmap& frame = desktop_.Compose();
  const std::size_t count = frame.pixels().size();
  std::vector<Rect> changes = desktop_.composed_changes();
  if (before != count * 4) {
    // A new or resized picture is converted whole.
    rgba_.resize(count * 4);
    changes = {frame.bounds()};
  }
  frame_changed_ = Rect{};
  const auto* pixels = reinterpret_cast<const std::uint8_t*>(frame.pixels().data());
  const auto width = static_cast<std::size_t>(frame.width());
  for (const Rect& r : changes) {
    frame_changed_ = frame_changed_.Union(r);
    for (int y = r.top; y < r.bottom; ++y) {
      const std::size_t first =
          static_cast<std::size_t>(y) * width + static_cast<std::size_t>(r.left);
      RgbToRgba(pixels + first * 3, static_cast<std::size_t>(r.Width()), rgba_.data() + first * 4);
    }
  }
  return rgba_;
}

}  // namespace platform
