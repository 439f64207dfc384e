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
#include "model/split_mix64.h"
#include "pages/chance_model.h"
#include "report/uniformity_statistic.h"

namespace report {
namespace {

// Stretches longer than this have their counts drawn from the normal law, not draw by draw.
constexpr int kLongestDrawnStretch = 150;
constexpr std::uint64_t kSeed = 20270105;

// `draws` fair draws' counts added to `counts`, draw by draw: each draw's numbers picked until
// it holds enough distinct ones, two picks from each word of random bits.
void AddDrawnCounts(int draws, const data::Game& game, model::SplitMix64& random,
                    NumberCounts& counts) {
  const auto pool = static_cast<std::uint64_t>(game.pool);
  std::array<bool, data::kHighestPool> held{};
  std::array<int, data::kMostDrawn> numbers{};
  for (int d = 0; d < draws; ++d) {
    int taken = 0;
    while (taken < game.drawn) {
      const std::uint64_t bits = random();
      for (const std::uint64_t half : {bits >> 32U, bits & std::uint64_t{0xffffffff}}) {
        const auto n = static_cast<int>((half * pool) >> 32);
        if (held[static_cast<std::size_t>(n)] || taken == game.drawn) continue;
        held[static_cast<std::size_t>(n)] = true;
        numbers[static_cast<std::size_t>(taken++)] = n;
      }
    }
    for (int i = 0; i < game.drawn; ++i) {
      const auto n = static_cast<std::size_t>(numbers[static_cast<std::size_t>(i)]);
      held[n] = false;
      ++counts[n + 1];
    }
  }
}

// The same from the normal law of the counts: mean draws·p each, variance draws·p(1 - p), and
// the covariance -draws·p(1 - p)/(pool - 1) of two numbers that share a draw's places; rounded
// to whole counts that keep their total, draws·drawn.
void AddNormalCounts(int draws, const data::Game& game, model::SplitMix64& random,
                     NumberCounts& counts) {
  const double share = game.Share();
  const double spread = std::sqrt(draws * share * (1.0 - share) * game.pool / (game.pool - 1.0));
  std::normal_distribution<double> normal;
  std::vector<double> z(static_cast<std::size_t>(game.pool));
  for (double& value : z) value = normal(random);
  const double mean_z = std::accumulate(z.begin(), z.end(), 0.0) / game.pool;
  std::vector<std::pair<double, int>> rest;  // rounding left, number
  long long total = 0;
  std::vector<long long> whole(static_cast<std::size_t>(game.pool));
  for (int n = 0; n < game.pool; ++n) {
    const double value = draws * share + spread * (z[static_cast<std::size_t>(n)] - mean_z);
    whole[static_cast<std::size_t>(n)] = std::llround(value);
    total += whole[static_cast<std::size_t>(n)];
    rest.emplace_back(value - static_cast<double>(whole[static_cast<std::size_t>(n)]), n);
  }
  std::sort(rest.begin(), rest.end());
  const long long wanted = static_cast<long long>(draws) * game.drawn;
  for (long long k = 0; total < wanted; ++k, ++total) {
    ++whole[static_cast<std::size_t>(rest[rest.size() - 1 - static_cast<std::size_t>(k)].second)];
  }
  for (long long k = 0; total > wanted; ++k, --total) {
    --whole[static_cast<std::size_t>(rest[static_cast<std::size_t>(k)].second)];
  }
  for (std::size_t n = 0; n < whole.size(); ++n) {
    counts[n + 1] += static_cast<int>(std::max(0LL, whole[n]));
  }
}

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
      const int stretch = periods_[p] - done;
      if (stretch > kLongestDrawnStretch) {
        AddNormalCounts(stretch, game_, random, counts);
      } else {
        AddDrawnCounts(stretch, game_, random, counts);
      }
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
