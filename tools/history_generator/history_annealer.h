#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "band_plan.h"
#include "history_facts.h"
#include "hit_pattern.h"
#include "random.h"

namespace history_generator {

// Searches for the draws that are not given. The state is a full history; a move replaces one
// number of one draw by a number the draw lacks. The penalty is zero exactly when every known
// figure of the history holds. Annealing drives it to zero from random draws; the walk then goes
// on among zero-penalty histories only, which washes out what the descent left behind, so the
// result looks like a fair lottery that happens to meet the figures.
class HistoryAnnealer {
 public:
  struct Settings {
    std::int64_t descent_moves = 400'000'000;
    std::int64_t mixing_moves = 20'000'000;
    double start_temperature = 60.0;
    double end_temperature = 0.5;
  };

  struct PlannedNumber {
    int number;
    BandPlan plan;
  };

  // The tested number's recent draws are fixed by `hits`; the numbers the overdue chart names
  // follow their band plans, drawn beforehand because their weighted counts leave the annealer
  // too little room to find natural band counts by itself.
  HistoryAnnealer(const HitPattern& hits, const std::vector<PlannedNumber>& plans, Random& random);

  // Returns whether every figure holds at the end.
  bool Run(const Settings& settings);

  std::int64_t penalty() const { return penalty_; }
  std::int64_t moves_made() const { return moves_made_; }
  // The draws by day offset, each in ascending order.
  std::vector<Draw> SortedRows() const;

 private:
  struct Move {
    int row;
    int position;
    int removed;
    int added;
  };

  void FillRandomRows();
  void CountAll();
  bool ProposeMove(Move& move);
  void Apply(const Move& move);
  void Revert(const Move& move);
  // The penalty after an applied move; Keep() makes it the current one.
  std::int64_t PenaltyAfter(const Move& move, std::int64_t& removed_term, std::int64_t& added_term,
                            std::int64_t& global_term) const;
  void Tally(int row, int number, int step);
  std::int64_t NumberPenalty(int number) const;
  std::int64_t CountTerms(int number) const;
  std::int64_t OverdueTerm(int number) const;
  std::int64_t GlobalPenalty() const;
  // Recomputes every cached term from the counts.
  std::int64_t RecountPenalty();

  Random& random_;
  std::array<bool, 183> tested_in_record_{};
  std::array<std::array<int, 6>, kNumbers + 1> planned_{};  // per number, band counts or -1
  std::array<int, kNumbers + 1> weighted_least_{};
  std::array<int, kNumbers + 1> weighted_most_{};

  std::vector<Draw> rows_;
  std::vector<std::array<bool, kNumbers + 1>> has_;
  std::vector<int> movable_rows_;
  std::array<int, kDraws> band_of_row_{};  // 0 outside the recent window

  std::array<int, kNumbers + 1> total_{};
  std::array<int, kNumbers + 1> opening_{};
  std::array<int, kNumbers + 1> recent_{};
  std::array<std::array<int, kNumbers + 1>, 6> band_{};
  std::array<int, kNumbers + 1> companion_{};
  std::array<int, kOpeningDraws + 1> opening_histogram_{};
  std::array<int, 8> week_histogram_{};

  std::array<std::int64_t, kNumbers + 1> number_penalty_{};
  std::int64_t global_penalty_ = 0;
  std::int64_t penalty_ = 0;
  std::int64_t moves_made_ = 0;
};

}  // namespace history_generator
