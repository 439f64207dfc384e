#pragma once

#include "platform/gfx/palette.h"

namespace platform {

// The desktop's own parts, colour by role.
inline constexpr Color kDesktopBackground = kTeal;
inline constexpr Color kWindowBackground = kLightGray;  // client areas before their first paint
inline constexpr Color kFrameLine = kBlack;             // borders and outlines
inline constexpr Color kActiveCaption = kDarkBlue;
inline constexpr Color kInactiveCaption = kGray;
inline constexpr Color kCaptionText = kWhite;
inline constexpr Color kMenuBackground = kWhite;
inline constexpr Color kMenuText = kBlack;
inline constexpr Color kGrayedText = kGray;
inline constexpr Color kHighlight = kDarkBlue;  // the selected menu item
inline constexpr Color kHighlightText = kWhite;
inline constexpr Color kGrayedHighlightText = kLightGray;
inline constexpr Color kActiveBorder = kDarkBlue;  // the band of a modal frame
inline constexpr Color kInactiveBorder = kLightGray;
inline constexpr Color kFace = kLightGray;  // buttons and boxes
inline constexpr Color kFaceHighlight = kWhite;
inline constexpr Color kFaceShadow = kGray;  // below and right of raised parts
inline constexpr Color kFaceText = kBlack;
inline constexpr Color kKeyboardCursor = kBlack;  // a window's own dotted focus rectangle
inline constexpr Color kDropShadow = kGray;       // beside and below a pop-up menu
inline constexpr Color kIconText = kWhite;        // the program's name under its icon
inline constexpr Color kDialogBackground = kWhite;
inline constexpr Color kDialogText = kBlack;

}  // namespace platform
