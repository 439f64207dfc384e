/*
 * Replays the history: for each draw after the first window, every rating picks its numbers from
 * the window and the hits are counted. RunBacktest moves the window and keeps, for each rating, a
 * tally of draws by number of hits; Summarise turns a tally into a mean, an interval and a
 * p-value. One numbers vector is reused for all the picks, so Hits must read it before the next
 * Pick overwrites it.
 */
#include "report/backtest/backtest_statistic.h"

#include <algorithm>
#include <array>
#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <numeric>

#include "model/overdue_analysis.h"
#include "pages/chance_model.h"
#include "report/backtest/sliding_bands.h"

namespace report {
namespace {

constexpr std::array<Rating, 3> kRatings = {Rating::kHot, Rating::kCold, Rating::kOverdue};

// The numbers 1..pool, in the order a rating puts them.
using Numbers = std::vector<int>;

// Puts the `picks` numbers of highest `key` first, the lower number first among equal keys, in
// no particular order: only the set decides the hits, and selecting it costs no sort.
template <typename Key>
void PickHighest(Numbers& numbers, int picks, const Key& key) {
  // Filled afresh, because the vector arrives as zeros at first and later in the order the last
  // pick left.
  std::iota(numbers.begin(), numbers.end(), 1);
  std::nth_element(numbers.begin(), numbers.begin() + picks, numbers.end(),
                   [&](int a, int b) { return key(a) != key(b) ? key(a) > key(b) : a < b; });
}

void Pick(Rating rating, const SlidingBands& window, const data::Game& game, int picks,
          Numbers& numbers) {
  const NumberCounts& counts = window.window_counts();
  switch (rating) {
    case Rating::kHot:
      PickHighest(numbers, picks, [&](int n) { return counts[n]; });
      break;
    case Rating::kCold:
      // The sign turns the fewest draws into the highest key, while ties still go to the lower
      // number.
      PickHighest(numbers, picks, [&](int n) { return -counts[n]; });
      break;
    case Rating::kOverdue: {
      const model::OverdueAnalysis rated = model::RateOverdue(window.band_counts(), game);
      PickHighest(numbers, picks, [&](int n) { return rated.scores[n]; });
      break;
    }
  }
}

int Hits(const Numbers& numbers, int picks, const data::Draw& draw) {
  data::ByNumber<bool> drawn{};
  for (std::uint8_t number : draw) drawn[number] = true;
  drawn[0] = false;
  return static_cast<int>(std::count_if(numbers.begin(), numbers.begin() + picks,
                                        [&](int n) { return drawn[static_cast<std::size_t>(n)]; }));
}

BacktestResult Summarise(Rating rating, const data::Game& game, int picks, int draws,
                         std::vector<std::int64_t> draws_by_hits) {
  const double share = game.Share();
  const int pool = game.pool;
  std::int64_t hits = 0;
  for (std::size_t h = 0; h < draws_by_hits.size(); ++h) {
    hits += static_cast<std::int64_t>(h) * draws_by_hits[h];
  }
  BacktestResult result;
  result.rating = rating;
  result.picks = picks;
  result.draws = draws;
  result.draws_by_hits = std::move(draws_by_hits);
  result.expected_hits = picks * share;
  // expected_hits is set before this return, so it stands even when there is no draw to divide by.
  if (draws == 0) return result;
  // The spread of hits when numbers are picked without repeats. With 5 picks, a share of 0.1 and a
  // pool of 50 it is 0.45 * 45 / 49, about 0.413; over 100 draws the standard error is about
  // 0.064.
  const double variance = picks * share * (1.0 - share) * (pool - picks) / (pool - 1);
  const double error = std::sqrt(variance / draws);
  result.mean_hits = static_cast<double>(hits) / draws;
  result.low = result.mean_hits - kZ95 * error;
  result.high = result.mean_hits + kZ95 * error;
  const double z = std::abs(result.mean_hits - result.expected_hits) / error;
  // Both tails count, so z = 2 gives about 0.046. The complement keeps small tails accurate where
  // 1 - cdf would round away.
  result.p_value = 2.0 * boost::math::cdf(boost::math::complement(boost::math::normal(), z));
  return result;
}

}  // namespace

std::string_view RatingName(Rating rating) {
  switch (rating) {
    case Rating::kHot:
      return "hot";
    case Rating::kCold:
      return "cold";
    case Rating::kOverdue:
      return "overdue";
  }
  return "";
}

std::vector<BacktestResult> RunBacktest(std::span<const data::Draw> draws, const data::Game& game,
                                        int picks) {
  // Picking the whole pool would make the variance 0, and z would then divide by zero.
  picks = std::clamp(picks, kMinPicks, game.pool - 1);
  const int total = static_cast<int>(draws.size());
  const int tested = std::max(0, total - SlidingBands::kWindow);
  std::array<std::vector<std::int64_t>, kRatings.size()> draws_by_hits;
  // One place more than the picks, for 0 up to `picks` hits.
  for (auto& counts : draws_by_hits) counts.assign(static_cast<std::size_t>(picks) + 1, 0);
  if (tested > 0) {
    SlidingBands window(draws, SlidingBands::kWindow);
    Numbers numbers(static_cast<std::size_t>(game.pool));
    for (;;) {
      const data::Draw& draw = draws[static_cast<std::size_t>(window.end())];
      for (std::size_t r = 0; r < kRatings.size(); ++r) {
        Pick(kRatings[r], window, game, picks, numbers);
        ++draws_by_hits[r][static_cast<std::size_t>(Hits(numbers, picks, draw))];
      }
      // Checked before Advance, so the window does not move past the last draw; with a single draw
      // to test the body runs once.
      if (window.end() + 1 >= total) break;
      window.Advance();
    }
  }
  std::vector<BacktestResult> results;
  for (std::size_t r = 0; r < kRatings.size(); ++r) {
    results.push_back(Summarise(kRatings[r], game, picks, tested, std::move(draws_by_hits[r])));
  }
  return results;
}

}  // namespace report
