/*
 * Judges whether more numbers fall outside their chance band than fair draws would leave there,
 * and words the verdict. ChanceBandOf takes one binomial band for all numbers, counts those
 * outside it, and asks ChanceOfAsManyOutside how often seeded fair histories leave at least as
 * many. The simulation is needed because the numbers of one draw exclude each other, so their
 * counts are not independent. SayIt comes last, as it reads the fields set before it.
 */
#include "model/chance_band.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include "model/fair_counts.h"
#include "model/split_mix64.h"

namespace model {
namespace {

constexpr double kBandLevel = 0.05;
// Fixed, and the generator starts from it anew for each band simulated, so the same question gets
// the same p whatever was asked before.
constexpr std::uint64_t kSeed = 20270107;
// The simulation's draws, at most: fewer histories where each has many draws.
constexpr double kSimulatedPicks = 4e7;
constexpr int kMostHistories = 10000;
constexpr int kFewestHistories = 1000;
// The band's counts are drawn draw by draw up to this many draws, beyond from their normal law.
constexpr std::int64_t kDrawnUpTo = 2000;

// How many of `numbers` counts lie outside [low, high] in each of a number of seeded fair
// histories of `trials` sets of `taken` numbers: the count of histories for each count outside,
// kept for each band asked, as a screen paints the same one again and again.
const std::vector<int>& SimulatedOutside(std::int64_t trials, int numbers, int taken,
                                         const CountBand& band) {
  using Key = std::tuple<std::int64_t, int, int, std::int64_t, std::int64_t>;
  static std::mutex guard;
  static std::map<Key, std::vector<int>> kept;
  const Key key{trials, numbers, taken, band.low, band.high};
  {
    const std::lock_guard<std::mutex> lock(guard);
    const auto found = kept.find(key);
    if (found != kept.end()) return found->second;
  }
  // Sets how many histories the budget allows. 100 draws of 5 are 500 picks, which would allow
  // 80000 and is held to 10000; 5000 draws of 6 count as 2000 * 6 = 12000 picks and give 3333.
  const std::int64_t picks = std::min(trials, kDrawnUpTo) * taken;
  const int histories =
      std::clamp(static_cast<int>(kSimulatedPicks / std::max<std::int64_t>(picks, 1)),
                 kFewestHistories, kMostHistories);
  SplitMix64 random(kSeed);
  // One slot for each possible number outside, from 0 to `numbers`; slot k counts the histories
  // that had k.
  std::vector<int> tally(static_cast<std::size_t>(numbers) + 1, 0);
  std::vector<std::int64_t> counts(static_cast<std::size_t>(numbers) + 1);
  for (int h = 0; h < histories; ++h) {
    std::fill(counts.begin(), counts.end(), 0);
    AddFairCounts(trials, numbers, taken, random, counts, kDrawnUpTo);
    int outside = 0;
    for (int n = 1; n <= numbers; ++n)
      outside += band.Holds(counts[static_cast<std::size_t>(n)]) ? 0 : 1;
    ++tally[static_cast<std::size_t>(outside)];
  }
  const std::lock_guard<std::mutex> lock(guard);
  if (kept.size() > 256) kept.clear();
  return kept.emplace(key, std::move(tally)).first->second;
}

double ChanceOfAsManyOutside(std::int64_t trials, int numbers, double share, const CountBand& band,
                             int outside) {
  // Rounded to the nearest, since a share such as 6.0 / 49 times 49 may come out just below 6.
  const int taken = static_cast<int>(std::lround(share * numbers));
  // With none outside, every history has at least as many, so the chance is 1 without simulating.
  // Drawing none or all of the numbers leaves nothing to chance.
  if (trials <= 0 || taken <= 0 || taken >= numbers || outside == 0) return 1.0;
  const std::vector<int>& tally = SimulatedOutside(trials, numbers, taken, band);
  long long histories = 0;
  long long as_many = 0;
  for (std::size_t k = 0; k < tally.size(); ++k) {
    histories += tally[k];
    if (static_cast<int>(k) >= outside) as_many += tally[k];
  }
  // Counts the observed history among the simulated ones, so the chance is never 0: none as
  // extreme in 10000 gives 1/10001.
  return static_cast<double>(as_many + 1) / static_cast<double>(histories + 1);
}

std::string ChanceWords(double chance) {
  char text[32];
  // Three decimals would show the smallest chances as 0.000, so those below 0.001 are given as a
  // bound.
  if (chance < 0.001) return "p < 0.001";
  std::snprintf(text, sizeof text, "p = %.3f", chance);
  return text;
}

void SayIt(ChanceBand& chance) {
  const int outside = chance.numbers - chance.inside;
  char head[64];
  std::snprintf(head, sizeof head, "%d outside where chance gives %.1f: ", outside,
                chance.expected_outside);
  char short_head[64];
  std::snprintf(short_head, sizeof short_head, "%d outside, chance gives %.1f: ", outside,
                chance.expected_outside);
  // Only an excess is remarked on; fewer outside than expected also reads "as chance gives".
  if (!chance.more_than_chance) {
    chance.words = std::string(head) + "as chance gives";
    chance.short_words = std::string(short_head) + "as chance gives";
    return;
  }
  const std::string p = ChanceWords(chance.outside_chance);
  chance.words = std::string(head) + "more than chance gives, " + p;
  chance.short_words = std::string(short_head) + "more, " + p;
}

}  // namespace

// Each draw adds game.drawn to the sum, so 600 counted at 6 a draw are 100 draws. Slot 0 is no
// number and is left out; game.drawn must not be 0.
std::int64_t DrawsCounted(const data::ByNumber<int>& counts, const data::Game& game) {
  std::int64_t total = 0;
  for (int n = 1; n <= game.pool; ++n) total += counts[static_cast<std::size_t>(n)];
  return total / game.drawn;
}

ChanceBand ChanceBandOf(const data::ByNumber<int>& counts, int pool, std::int64_t trials,
                        double share, int skipped) {
  ChanceBand chance;
  chance.expected = static_cast<double>(trials) * share;
  chance.band = BinomialBand(trials, share);
  for (int n = 1; n <= pool; ++n) {
    // The skipped number enters neither total. A value outside 1..pool skips none.
    if (n == skipped) continue;
    ++chance.numbers;
    const bool holds = chance.band.Holds(counts[static_cast<std::size_t>(n)]);
    chance.inside += holds ? 1 : 0;
    chance.outside[static_cast<std::size_t>(n)] = !holds;
  }
  // Expected values add up even for dependent numbers, so this needs no simulation: 49 numbers at
  // 0.04 each give 1.96.
  chance.expected_outside = chance.numbers * chance.band.outside_chance;
  chance.outside_chance = ChanceOfAsManyOutside(trials, chance.numbers, share, chance.band,
                                                chance.numbers - chance.inside);
  chance.more_than_chance = chance.outside_chance < kBandLevel;
  SayIt(chance);
  return chance;
}

}  // namespace model
