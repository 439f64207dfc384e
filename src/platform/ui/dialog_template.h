#pragma once

#include <string>
#include <vector>

namespace platform {

enum class DialogControlKind {
  kText,          // static text, left-aligned, wrapped at word boundaries within its rectangle
  kCenteredText,  // static text, each line centred in its rectangle
  kIcon,          // an icon resource, by name in `text`
  kButton,        // a push button; id 1 is OK and the default button
  kBlackFrame,    // a black rectangle outline
  kEdit,          // a one-line text field, its first text in `text`
  kList,          // a list box of lines, one selected, scrolled to keep it shown
};

// Positions and sizes are in dialog units: 2 pixels each way.
struct DialogControl {
  DialogControlKind kind = DialogControlKind::kText;
  int id = -1;
  std::string text;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A dialog resource. Its position is relative to the owner window's client area.
struct DialogTemplate {
  std::string name;
  std::string caption;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool system_menu = true;
  std::vector<DialogControl> controls;  // in the order they are created
};

inline constexpr int kDialogUnitPixels = 2;

}  // namespace platform
