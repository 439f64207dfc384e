#pragma once

#include <array>
#include <vector>

#include "data/draw.h"

namespace data {

// How often each number 1..pool was drawn (index 0 counts the places past a small game's draw).
using Counts = ByNumber<int>;

// Running counts of an archive kept beside it: the counts of its first 256, 512, ... draws, so
// that the counts up to any draw read at most 255 draws instead of the whole history. The owner
// tells it of every change to the archive.
class NumberCounts {
 public:
  static constexpr int kBlock = 256;

  // Counts draws 0..last of `archive` (all of them when `last` is past its end).
  Counts UpTo(const std::vector<Draw>& archive, int last) const;

  // Draw `index` was added as the last of `archive`.
  void Appended(const std::vector<Draw>& archive);
  // Draw `index` of `archive` was `before` and is now what the archive holds.
  void Replaced(const std::vector<Draw>& archive, int index, const Draw& before);
  // Draws from `index` on may all have changed (a draw inserted before the end, a new archive).
  void ChangedFrom(const std::vector<Draw>& archive, int index);

  friend bool operator==(const NumberCounts&, const NumberCounts&) = default;

 private:
  // blocks_[k] counts draws 0 .. kBlock * (k + 1) - 1: one entry per whole block.
  std::vector<Counts> blocks_;
};

}  // namespace data
