/*
 * Works out column positions, label spacing and click targets for a chart's number axis, all from
 * the pitch that NumberAxisOf derives from the pool.
 */
#include "model/number_axis.h"

#include <algorithm>
#include <cstdlib>

namespace model {

NumberAxis NumberAxisOf(int pool, int built_in_first_x) {
  NumberAxis axis;
  axis.pool = pool;
  axis.pitch = kAxisRoom / pool;
  // The columns, pitch pixels wide with the bar in the middle, fill the room from its centre.
  const int room_left = built_in_first_x - kBuiltInPitch / 2;
  // For 60 numbers and a built-in x of 48, the pitch is 9 and 20 pixels are spare: 44 + 10 + 4 =
  // 58.
  axis.first_x = room_left + (kAxisRoom - axis.pitch * pool) / 2 + axis.pitch / 2;
  for (const int step : {1, 2, 5, 10}) {
    axis.label_step = step;
    if (step * axis.pitch >= kLabelWidth) break;
  }
  return axis;
}

bool NumberAxis::Labelled(int number, int highlighted) const {
  if (number == highlighted) return true;
  if (number % label_step != 0 && label_step != 1) return false;
  return highlighted == 0 || std::abs(number - highlighted) * pitch >= kLabelWidth;
}

std::optional<int> NumberAxis::NumberAt(int x) const {
  const int left = first_x - pitch / 2;
  // This test must precede the division, which truncates towards zero and would give number 1 for
  // an x just left of the axis.
  if (x < left) return std::nullopt;
  const int number = (x - left) / pitch + 1;
  if (number > pool) return std::nullopt;
  return number;
}

}  // namespace model
