#pragma once

#include <optional>

#include "platform/ui/key.h"

namespace app {

// The keyboard's way to a number 1..pool on the screens that choose one: the arrows step it, one
// or two typed digits name it. It also remembers whether a key was used, since a screen shows
// its keyboard cursor only from the first key on and the pictures of a mouse user stay as
// they are.
class NumberKeys {
 public:
  static constexpr int kLowest = 1;

  // The number an arrow steps `number` to along a line of 1..highest: Left and Up one down,
  // Right and Down one up, stopping at the ends. Other keys step nowhere.
  std::optional<int> Step(int number, platform::Key key, int highest);
  // Adds a typed digit to the number being typed and returns it, 0 while it names none. A digit
  // that would take it past two digits or past `highest` starts a new number.
  int Type(char digit, int highest);
  // The number typed so far, 0 for none; ForgetTyped starts afresh.
  int typed() const { return typed_; }
  void ForgetTyped() { typed_ = 0; }

  bool used() const { return used_; }
  void MarkUsed() { used_ = true; }

 private:
  int typed_ = 0;
  bool used_ = false;
};

bool IsDigit(char c);

}  // namespace app
