#pragma once

#include <string>
#include <vector>

#include "history_facts.h"

namespace history_generator {

// Statistics that a fair 20-of-70 lottery predicts, to show that the history has no visible
// structure beyond the figures it must meet.
struct FairnessReport {
  // Counts over all draws against Binomial(420, 2/7), corrected for the 20 numbers per draw.
  double count_mean = 0;
  double count_sd = 0;
  double count_chi_square = 0;  // 69 degrees of freedom
  double count_p_value = 0;
  // Draws missed between two successive hits of a number, pooled over all numbers.
  double gap_mean = 0;      // geometric: 2.5
  double gap_variance = 0;  // geometric: 8.75
  int longest_gap = 0;
  int longest_run = 0;  // most successive draws that all hold one number
  // Pooled autocorrelation of the 0/1 series of each number.
  double lag1_correlation = 0;
  int strongest_lag = 0;
  double strongest_correlation = 0;
  // Numbers shared by two draws: hypergeometric, mean 5.714, sd 1.72.
  double overlap_mean = 0;
  double overlap_sd = 0;
  double neighbour_overlap_mean = 0;
  int overlap_max = 0;
  int pairs_at_max = 0;
  double fair_pairs_at_or_above_max = 0;
};

FairnessReport MeasureFairness(const std::vector<Draw>& rows);
std::string FormatFairness(const FairnessReport& report);

}  // namespace history_generator
