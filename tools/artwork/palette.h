#pragma once

#include <array>
#include <cstdint>

// The 16-colour palette of the desktop, in its index order; pictures refer to colours by index.
enum PaletteIndex : std::uint8_t {
  kBlack,
  kDarkRed,
  kDarkGreen,
  kDarkYellow,
  kDarkBlue,
  kDarkMagenta,
  kDarkCyan,
  kLightGray,
  kDarkGray,
  kRed,
  kGreen,
  kYellow,
  kBlue,
  kMagenta,
  kCyan,
  kWhite,
};

struct PaletteColor {
  std::uint8_t r;
  std::uint8_t g;
  std::uint8_t b;
};

inline constexpr std::array<PaletteColor, 16> kPalette = {{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};
