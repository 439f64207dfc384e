#include "report/frequency/frequency_calibration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <numeric>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include "model/binomial_band.h"
#include "model/fair_counts.h"
#include "model/split_mix64.h"
#include "pages/chance_model.h"
#include "report/uniformity_statistic.h"

namespace report {
namespace {

constexpr std::uint64_t kSeed = 20270105;

// The least chance of one simulated history's tests, period by period from the shortest, each
// stretch between two periods simulated on its own.
class FairFrequencies {
 public:
  FairFrequencies(std::span<const int> periods, const data::Game& game)
      : periods_(periods.begin(), periods.end()), game_(game) {
    std::sort(periods_.begin(), periods_.end());
    for (int period : periods_) tails_.emplace_back(period, game.Share());
  }

  double LeastChance(model::SplitMix64& random) const {
    NumberCounts counts{};
    double least = 1.0;
    int done = 0;
    for (std::size_t p = 0; p < periods_.size(); ++p) {
      model::AddFairCounts(periods_[p] - done, game_.pool, game_.drawn, random, counts);
      done = periods_[p];
      least = std::min(least, TestUniformity(counts, game_.pool, done, game_.drawn).p_value);
      const auto [fewest, most] =
          std::minmax_element(counts.begin() + 1, counts.begin() + 1 + game_.pool);
      const double one = std::min(tails_[p].Chance(*fewest), tails_[p].Chance(*most));
      least = std::min(least, ChanceOfBestOf(one, game_.pool));
    }
    return least;
  }

 private:
  std::vector<int> periods_;
  data::Game game_;
  std::vector<model::BinomialTwoSided> tails_;
};

// The simulated least chances, sorted, for each set of periods and game asked, kept so that the
// histories of one length cost the simulation once.
const std::vector<double>& SimulatedLeastChances(std::span<const int> periods,
                                                 const data::Game& game) {
  using Key = std::tuple<int, int, std::vector<int>>;
  static std::mutex guard;
  static std::map<Key, std::vector<double>> kept;
  Key key{game.pool, game.drawn, std::vector<int>(periods.begin(), periods.end())};
  {
    const std::lock_guard<std::mutex> lock(guard);
    const auto found = kept.find(key);
    if (found != kept.end()) return found->second;
  }
  const FairFrequencies fair(periods, game);
  model::SplitMix64 random(kSeed);
  std::vector<double> least(kFrequencyHistories);
  for (double& value : least) value = fair.LeastChance(random);
  std::sort(least.begin(), least.end());
  const std::lock_guard<std::mutex> lock(guard);
  if (kept.size() > 64) kept.clear();
  return kept.emplace(std::move(key), std::move(least)).first->second;
}

}  // namespace

double ChanceOfStrongestFrequencyTest(std::span<const int> periods, const data::Game& game,
                                      double least) {
  const double sidak = ChanceOfBestOf(least, 2 * static_cast<int>(periods.size()));
  if (periods.empty() || !(least < 1.0)) return 1.0;
  const std::vector<double>& simulated = SimulatedLeastChances(periods, game);
  // Ties (a period held twice, or whole counts) count as at least as unlikely.
  const auto as_unlikely = static_cast<double>(
      std::upper_bound(simulated.begin(), simulated.end(), least * (1.0 + 1e-9)) -
      simulated.begin());
  if (as_unlikely == 0.0) return sidak;
  return std::min(sidak, (as_unlikely + 1.0) / (kFrequencyHistories + 1.0));
}

}  // namespace report
