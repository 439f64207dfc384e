#pragma once

#include <string>

namespace analyses {

// One step of a bar chart's vertical scale: the count value it stands for and its height above
// the baseline (y = 355 - h).
struct ScaleTick {
  int h = 0;
  int value = 0;
  bool labelled = false;  // a long tick with `label` written in both margins
  std::string label;      // value right-aligned in 3 characters; empty when not labelled

  friend bool operator==(const ScaleTick&, const ScaleTick&) = default;
};

}  // namespace analyses
