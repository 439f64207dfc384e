/*
 * Works out how many of a ticket's numbers a fair draw catches, using Boost's hypergeometric
 * distribution. LawOf builds the distribution from the game and the ticket's size; CatchChance and
 * ChanceOfAtLeast answer the impossible catches themselves before they call it, and the other
 * chances build on CatchChance. The last two functions put a chance into words.
 */
#include "check/catch_law.h"

#include <algorithm>
#include <boost/math/distributions/hypergeometric.hpp>
#include <cmath>

#include "pages/chance_model.h"
#include "pages/chance_words.h"

namespace check {
namespace {

boost::math::hypergeometric_distribution<double> LawOf(const data::Game& game, int spots) {
  return {static_cast<unsigned>(spots), static_cast<unsigned>(game.drawn),
          static_cast<unsigned>(game.pool)};
}

// Whether `hits` of `spots` can be caught at all: no more than the draw holds, and no more
// misses than the pool leaves undrawn.
bool CanCatch(const data::Game& game, int spots, int hits) {
  return hits >= 0 && hits <= spots && hits <= game.drawn && spots - hits <= game.pool - game.drawn;
}

}  // namespace

int MaxSpots(const data::Game& game) { return std::min(kMaxSpots, game.drawn); }

double CatchChance(const data::Game& game, int spots, int hits) {
  if (!CanCatch(game, spots, hits)) return 0.0;
  return boost::math::pdf(LawOf(game, spots), static_cast<unsigned>(hits));
}

double BonusCatchChance(const data::Game& game, int spots, int hits) {
  if (!game.BonusFromSamePool()) return 0.0;
  const int left = game.pool - game.drawn;
  const int missed = spots - hits;
  // The chance that none of the bonus numbers is one of the ticket's `missed` numbers.
  double none = 1.0;
  // Bonus numbers are drawn without putting back, so both counts shrink by one each time. With 50
  // numbers left, 6 missed and one bonus number, none is 44/50 = 0.88, and the catch's chance is
  // multiplied by 0.12.
  for (int b = 0; b < game.bonus; ++b) {
    none *= static_cast<double>(left - missed - b) / (left - b);
  }
  return CatchChance(game, spots, hits) * (1.0 - std::max(0.0, none));
}

std::vector<double> CatchLaw(const data::Game& game, int spots) {
  std::vector<double> law;
  for (int hits = 0; hits <= spots; ++hits) law.push_back(CatchChance(game, spots, hits));
  return law;
}

double ChanceOfAtLeast(const data::Game& game, int spots, int hits) {
  // Returning here keeps hits - 1 from going below 0 and wrapping to a huge unsigned value. The
  // complement at hits - 1 is the chance of more than hits - 1 catches, which is that of at least
  // hits.
  if (hits <= 0) return 1.0;
  if (hits > spots || hits > game.drawn) return 0.0;
  return boost::math::cdf(
      boost::math::complement(LawOf(game, spots), static_cast<unsigned>(hits - 1)));
}

double MeanCatch(const data::Game& game, int spots) { return spots * game.Share(); }

double CatchVariance(const data::Game& game, int spots) {
  const double share = game.Share();
  // The binomial variance, shrunk by (pool - spots) / (pool - 1) because a draw never repeats a
  // number.
  return spots * share * (1.0 - share) * (game.pool - spots) / (game.pool - 1);
}

std::string ChanceDigits(double chance) {
  constexpr int kDecimals = 6;
  if (chance <= 0.0) return report::Fixed(0.0, kDecimals);
  // The zeros between the decimal point and the first digit: 0.000000466 has a floored logarithm
  // of -7, so 6 zeros and 9 decimals. A chance of 0 has no logarithm and has returned already.
  const int leading_zeros = -static_cast<int>(std::floor(std::log10(chance))) - 1;
  return report::Fixed(chance, std::max(kDecimals, leading_zeros + 3));
}

std::string OneInText(double chance) {
  if (chance <= 0.0) return "never";
  const double draws = 1.0 / chance;
  // Small counts keep two decimals, where rounding would distort them: 0.078675 gives "1 in
  // 12.71".
  if (draws < 100.0) return "1 in " + report::Fixed(draws, 2);
  return "1 in " + report::Grouped(std::llround(draws));
}

}  // namespace check
