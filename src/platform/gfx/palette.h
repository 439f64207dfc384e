#pragma once

#include "platform/gfx/color.h"

namespace platform {

// The colours of the desktop we stand in for, by name: its own parts take them by role
// (platform/ui/chrome_colors.h), the screens by the names their layouts give.
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kLightGray{192, 192, 192};
inline constexpr Color kGray{127, 127, 127};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kDarkRed{127, 0, 0};
inline constexpr Color kOrange{255, 127, 0};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kDarkGreen{0, 127, 0};
inline constexpr Color kCyan{0, 255, 255};
inline constexpr Color kTeal{0, 127, 127};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kDarkBlue{0, 0, 127};
inline constexpr Color kViolet{127, 0, 255};
inline constexpr Color kMagenta{255, 0, 255};
inline constexpr Color kPurple{127, 0, 127};
// Not the desktop's: the red the report's pages mark a count outside its band with, which the
// screens' chance bands share so that the two read alike.
inline constexpr Color kBandRed{192, 57, 43};

}  // namespace platform
