#pragma once

#include <cstdint>

namespace platform {

// An RGB colour, 0..255 per channel.
struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace platform
