#pragma once

#include "platform/gfx/color.h"

namespace platform {

enum class PenStyle { kSolid, kDot };

// A pen as the drawing context uses it. A dotted pen is always drawn 1 pixel wide.
struct Pen {
  PenStyle style = PenStyle::kSolid;
  int width = 1;
  Color color{0, 0, 0};

  friend constexpr bool operator==(const Pen&, const Pen&) = default;
};

// A solid fill colour; a hollow brush fills nothing.
struct Brush {
  Color color{255, 255, 255};
  bool hollow = false;

  friend constexpr bool operator==(const Brush&, const Brush&) = default;
};

}  // namespace platform
