/*
 * Turns arrow keys and typed digits into a number; an arrow discards the half-typed one.
 */
#include "app/number_keys.h"

#include <algorithm>

namespace app {

using platform::Key;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<int> NumberKeys::Step(int number, Key key, int highest) {
  int step = 0;
  if (key == Key::kLeft || key == Key::kUp) step = -1;
  if (key == Key::kRight || key == Key::kDown) step = 1;
  if (step == 0) return std::nullopt;
  MarkUsed();
  ForgetTyped();
  return std::clamp(number + step, kLowest, highest);
}

int NumberKeys::Type(char digit, int highest) {
  MarkUsed();
  const int value = digit - '0';
  const bool one_digit_so_far = typed_ >= 1 && typed_ <= 9;
  // With highest 70, 7 then 0 gives 70, but 7 then 1 gives 1, as 71 is too high.
  typed_ = one_digit_so_far && typed_ * 10 + value <= highest ? typed_ * 10 + value : value;
  return typed_;
}

}  // namespace app
