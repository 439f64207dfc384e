#include "check/winnings_band.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "check/catch_law.h"
#include "check/convolution.h"
#include "pages/chance_model.h"

namespace check {
namespace {

constexpr double kLowPoint = 0.025;
constexpr double kHighPoint = 0.975;
// By Cantelli's inequality no more than 2.5 % of any law lies 6.25 standard deviations or more
// above its mean, so the 97.5 % point is always below this many deviations above the mean; the
// law is kept only up to there, which bounds its length without losing the band.
constexpr double kCantelliDeviations = 6.3;
constexpr std::size_t kMaxSteps = std::size_t{1} << 22;

// The smallest amount whose chance of being reached or undercut is at least `point`.
std::size_t PointOf(const std::vector<double>& law, double point) {
  double below = 0.0;
  for (std::size_t v = 0; v < law.size(); ++v) {
    below += law[v];
    if (below >= point) return v;
  }
  return law.size();
}

// The law of the sum of `count` draws, each of law `one`, up to `size` steps.
std::vector<double> LawOfSum(std::vector<double> one, int count, std::size_t size) {
  std::vector<double> sum(size, 0.0);
  sum[0] = 1.0;
  for (unsigned left = static_cast<unsigned>(count); left > 0; left >>= 1) {
    if ((left & 1U) != 0) sum = Convolve(sum, one, size);
    if (left > 1) one = Convolve(one, one, size);
  }
  return sum;
}

// One draw's payout as whole steps of the largest hundredth that divides every payout.
struct OneDraw {
  std::vector<std::pair<std::size_t, double>> atoms;  // steps paid and chance, for each way
  std::vector<double> law;  // chance of each count of steps, up to the length kept
  double unit = 0.0;        // a step in units staked; 0 when nothing pays
  double mean = 0.0;        // in steps
  double variance = 0.0;

  // How far the law of `draws` draws is kept: past its 97.5 % point, whatever the law.
  double Limit(int draws) const {
    return mean * draws + kCantelliDeviations * std::sqrt(variance * draws) + 2.0;
  }
  WinningsBand Normal(int draws) const {
    const double deviation = std::sqrt(variance * draws);
    return {.low = std::max(0.0, mean * draws - report::kZ95 * deviation) * unit,
            .high = (mean * draws + report::kZ95 * deviation) * unit,
            .exact = false};
  }
  WinningsBand BandOf(const std::vector<double>& sum) const {
    return {.low = static_cast<double>(PointOf(sum, kLowPoint)) * unit,
            .high = static_cast<double>(PointOf(sum, kHighPoint)) * unit,
            .exact = true};
  }
};

OneDraw OneDrawOf(const PayTable& table, const data::Game& game, int spots) {
  const std::vector<PayChance> law = table.PayLaw(spots, game);
  // Each way's payout in hundredths of a unit staked.
  std::vector<std::int64_t> hundredths;
  std::int64_t step = 0;
  for (const PayChance& way : law) {
    hundredths.push_back(std::llround(way.payout * 100.0));
    step = std::gcd(step, hundredths.back());
  }
  OneDraw one;
  if (step == 0) return one;
  one.unit = static_cast<double>(step) / 100.0;
  double square = 0.0;
  for (std::size_t w = 0; w < law.size(); ++w) {
    const auto steps = static_cast<std::size_t>(hundredths[w] / step);  // step divides each
    const double chance = law[w].chance;
    one.atoms.emplace_back(steps, chance);
    one.mean += chance * static_cast<double>(steps);
    square += chance * static_cast<double>(steps) * static_cast<double>(steps);
  }
  one.variance = std::max(0.0, square - one.mean * one.mean);
  return one;
}

// The law of one draw's steps up to `size`: amounts beyond it cannot move a point below it, and a
// top prize of a hundred million units would otherwise take more memory than the machine has.
void KeepLawUpTo(OneDraw& one, std::size_t size) {
  one.law.assign(size, 0.0);
  for (const auto& [steps, chance] : one.atoms) {
    if (steps < size) one.law[steps] += chance;
  }
  while (!one.law.empty() && one.law.back() == 0.0) one.law.pop_back();
}

// Past this, wrapped-around sums cannot move a 2.5 % point.
constexpr double kWrappedChance = 1e-14;

// log E[e^(t·X)] for one draw's steps X, kept from overflowing by taking out the largest term.
double LogMoment(const std::vector<double>& law, double t) {
  double top = -std::numeric_limits<double>::infinity();
  for (std::size_t v = 0; v < law.size(); ++v) {
    if (law[v] > 0.0) top = std::max(top, std::log(law[v]) + t * static_cast<double>(v));
  }
  double sum = 0.0;
  for (std::size_t v = 0; v < law.size(); ++v) {
    if (law[v] > 0.0) sum += std::exp(std::log(law[v]) + t * static_cast<double>(v) - top);
  }
  return top + std::log(sum);
}

// The shortest power-of-two length, at least `least`, that the winnings of `draws` draws reach
// with a chance below kWrappedChance by Chernoff's bound P(S >= x) <= exp(draws·log E[e^(tX)] - tx)
// at its best t of a spread; none within kMaxSteps.
std::optional<std::size_t> WrapFreeLength(const OneDraw& one, int draws, std::size_t least) {
  std::size_t length = 1;
  while (length < least) length <<= 1;
  for (; length <= kMaxSteps; length <<= 1) {
    for (double t = 1e-7; t < 50.0; t *= 1.5) {
      const double bound = draws * LogMoment(one.law, t) - t * static_cast<double>(length);
      if (bound < std::log(kWrappedChance)) return length;
    }
  }
  return std::nullopt;
}

// The law of `draws` draws' winnings up to `size` steps: by one transform when a length free of
// wrapping is short enough, else by squaring and multiplying truncated laws.
std::vector<double> WinningsLaw(const OneDraw& one, int draws, std::size_t size) {
  if (const std::optional<std::size_t> length = WrapFreeLength(one, draws, size)) {
    return PowerOfLaw(one.law, draws, *length, size);
  }
  return LawOfSum(one.law, draws, size);
}

}  // namespace

WinningsBand BandOfWinnings(const PayTable& table, const data::Game& game, int spots, int draws) {
  OneDraw one = OneDrawOf(table, game, spots);
  if (draws <= 0 || one.unit == 0.0) return {};
  const double limit = one.Limit(draws);
  if (limit > static_cast<double>(kMaxSteps)) return one.Normal(draws);
  KeepLawUpTo(one, static_cast<std::size_t>(limit));
  return one.BandOf(WinningsLaw(one, draws, static_cast<std::size_t>(limit)));
}

std::vector<WinningsBand> BandsOverTime(const PayTable& table, const data::Game& game, int spots,
                                        int step, int steps) {
  OneDraw one = OneDrawOf(table, game, spots);
  std::vector<WinningsBand> bands(static_cast<std::size_t>(std::max(steps, 0)));
  if (step <= 0 || one.unit == 0.0) return bands;
  const double limit = one.Limit(step * steps);
  if (limit > static_cast<double>(kMaxSteps)) {
    for (int j = 1; j <= steps; ++j) bands[static_cast<std::size_t>(j - 1)] = one.Normal(step * j);
    return bands;
  }
  const auto size = static_cast<std::size_t>(limit);
  KeepLawUpTo(one, size);
  const std::vector<double> per_step = LawOfSum(one.law, step, size);
  std::vector<double> sum = per_step;
  for (int j = 1; j <= steps; ++j) {
    if (j > 1) sum = Convolve(sum, per_step, size);
    bands[static_cast<std::size_t>(j - 1)] = one.BandOf(sum);
  }
  return bands;
}

CountBand BinomialBand(int trials, double chance) {
  if (trials <= 0 || chance <= 0.0) return {};
  if (chance >= 1.0) return {static_cast<double>(trials), static_cast<double>(trials)};
  // The least count whose chance of being reached or undercut is the point, as for winnings.
  using Policy = boost::math::policies::policy<
      boost::math::policies::discrete_quantile<boost::math::policies::integer_round_up>>;
  const boost::math::binomial_distribution<double, Policy> law(trials, chance);
  return {boost::math::quantile(law, kLowPoint), boost::math::quantile(law, kHighPoint)};
}

}  // namespace check
