/*
 * Recasts the bonus numbers as draws of a smaller game, so that the ordinary frequency test can
 * count them, then reduces its two results to one corrected chance.
 */
#include "report/bonus/bonus_statistic.h"

#include <algorithm>
#include <vector>

namespace report {

// Bonus fields are cleared so the result has no bonus numbers of its own.
data::Game BonusNumbersGame(const data::Game& game) {
  data::Game numbers = game;
  numbers.pool = game.BonusHighest();
  numbers.drawn = game.bonus;
  numbers.bonus = 0;
  numbers.bonus_pool = 0;
  return numbers;
}

BonusTest TestBonus(std::span<const data::Bonus> bonus, const data::Game& game) {
  BonusTest test;
  test.game = game;
  std::vector<data::Draw> sets(bonus.size());
  for (std::size_t d = 0; d < bonus.size(); ++d) {
    std::copy(bonus[d].begin(), bonus[d].end(), sets[d].begin());
    // Only the first `bonus` slots are sorted; sorting the whole draw would move its unused zeros
    // to the front.
    std::sort(sets[d].begin(), sets[d].begin() + game.bonus);
  }
  test.counts = TestFrequency(sets, BonusNumbersGame(game), static_cast<int>(sets.size()));
  // Taking the smaller of two chances favours small ones, hence the correction: 0.03 becomes about
  // 0.059.
  const double least = std::min(test.counts.uniformity.p_value, test.counts.best_of_70);
  test.one_number = test.counts.best_of_70 < test.counts.uniformity.p_value;
  test.chance = ChanceOfBestOf(least, kBonusTests);
  return test;
}

std::string BonusSourceText(const data::Game& game) {
  const std::string count = std::to_string(game.bonus);
  if (game.BonusFromSamePool()) {
    return count + " of the " + std::to_string(game.pool - game.drawn) + " numbers the draw leaves";
  }
  return count + " of their own pool of 1.." + std::to_string(game.bonus_pool);
}

}  // namespace report
