#pragma once

#include "platform/gfx/palette.h"

namespace app {

// The screens draw in the desktop's palette, by the names their layouts give; nothing else is
// drawn apart from the title picture and the chance bands' red.
using platform::kBandRed;
using platform::kBlack;
using platform::kBlue;
using platform::kCyan;
using platform::kDarkBlue;
using platform::kDarkGreen;
using platform::kDarkRed;
using platform::kGray;
using platform::kGreen;
using platform::kLightGray;
using platform::kMagenta;
using platform::kOrange;
using platform::kPurple;
using platform::kRed;
using platform::kViolet;
using platform::kYellow;

}  // namespace app
