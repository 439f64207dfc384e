#pragma once

namespace platform {

// How a push button's face stands besides its caption, as named flags.
struct ButtonFace {
  bool pressed = false;
  bool strong = false;   // a dialog's default button: a thicker black outline
  bool focused = false;  // a dotted rectangle round the caption
  friend bool operator==(const ButtonFace&, const ButtonFace&) = default;
};

}  // namespace platform
