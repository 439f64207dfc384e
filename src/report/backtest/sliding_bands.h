#pragma once

#include <span>

#include "data/draw.h"
#include "model/overdue_analysis.h"
#include "pages/chance_model.h"

namespace report {

// The counts of a 182-draw window moving through the history one draw at a time: per number in
// the whole window, and per number in each of the five bands the overdue rating weighs. Each step
// moves one draw across each band boundary, so a step costs the same for any history.
class SlidingBands {
 public:
  static constexpr int kWindow = 182;

  // The window of the 182 draws before draw offset `first_end` (at least 182).
  SlidingBands(std::span<const data::Draw> draws, int first_end);

  // Moves the window one draw later; the draw at end() must exist.
  void Advance();

  // The offset of the draw just after the window.
  int end() const { return start_ + kWindow; }
  const NumberCounts& window_counts() const { return window_counts_; }
  const model::OverdueBandCounts& band_counts() const { return band_counts_; }

 private:
  void Add(int offset, int band, int delta);

  std::span<const data::Draw> draws_;
  int start_ = 0;
  NumberCounts window_counts_{};
  model::OverdueBandCounts band_counts_{};
};

}  // namespace report
