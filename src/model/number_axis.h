#pragma once

#include <optional>

namespace model {

// Where the numbers 1..pool of a game stand along a chart's number axis. The room is the one the
// built-in game's 70 columns of 8 pixels fill (560 pixels); any pool takes the widest whole pitch
// that fits that room, its columns centred in it and each bar in the middle of its column, so 70
// numbers stay where they always were.
// The two digits under a bar are 8 pixels wide: when the pitch is narrower, only every
// `label_step`-th number (its multiples) carries its digits.
struct NumberAxis {
  int pool = 70;
  int first_x = 0;  // the x of number 1
  int pitch = 8;
  int label_step = 1;

  int X(int number) const { return first_x + pitch * (number - 1); }
  // Whether number's digits stand under the axis; the `highlighted` one always does, and its
  // neighbours give way to it when their digits would touch.
  bool Labelled(int number, int highlighted = 0) const;
  // The number whose column (pitch pixels wide, centred on its bar) holds x; nothing outside.
  std::optional<int> NumberAt(int x) const;
};

// The room of the built-in game's axis, and its pitch.
inline constexpr int kBuiltInAxisNumbers = 70;
inline constexpr int kBuiltInPitch = 8;
inline constexpr int kAxisRoom = kBuiltInAxisNumbers * kBuiltInPitch;
// The width of a label's digit: labels closer than this would touch.
inline constexpr int kLabelWidth = 8;

// The axis of `pool` numbers in the room whose built-in number 1 stands at `built_in_first_x`.
NumberAxis NumberAxisOf(int pool, int built_in_first_x);

}  // namespace model
