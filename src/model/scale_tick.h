#pragma once

#include <string>

namespace model {

// One step of a bar chart's count scale: the count it stands for and its height in pixels above
// the chart's baseline.
struct ScaleTick {
  int height = 0;
  int value = 0;
  bool labelled = false;  // a long tick with `label` written beside it
  std::string label;      // the value right-aligned; empty when not labelled

  friend bool operator==(const ScaleTick&, const ScaleTick&) = default;
};

}  // namespace model
