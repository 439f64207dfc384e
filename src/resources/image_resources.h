#pragma once

#include <string_view>

#include "platform/gfx/bitmap.h"

namespace resources {

// The bitmap resource of this name ("BITMAP_1", the 227 by 140 title picture), matched without
// regard to case; an empty bitmap for any other name.
platform::Bitmap LoadBitmapResource(std::string_view name);

// The icon resource of this name ("NV", 32 by 32), matched without regard to case; an empty
// bitmap for any other name.
platform::Bitmap LoadIconResource(std::string_view name);

}  // namespace resources
