#include "tickets/total_band.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <tuple>

#include "check/catch_law.h"
#include "check/convolution.h"
#include "check/ticket_check.h"
#include "data/draw.h"
#include "pages/chance_model.h"

namespace tickets {
namespace {

// One draw's total payout in hundredths of a unit (whole numbers kept as doubles, exact up to
// 2^53), and its chance.
using Law = std::map<double, double>;

constexpr double kLowPoint = 0.025;
constexpr double kHighPoint = 0.975;
// The exact law of one draw walks every way the draw can fall on the tickets' shared cells of
// numbers, times the tickets; past this much work it is simulated instead.
constexpr double kExactWork = 4e6;
constexpr int kSimulatedDraws = 20000;
// The simulated draws are also taken in this many batches, whose bands' spread gives the error.
constexpr int kBatches = 5;
constexpr std::size_t kMaxSteps = std::size_t{1} << 22;
constexpr double kWrappedChance = 1e-14;
constexpr double kLargestWhole = 9007199254740992.0;  // 2^53
constexpr std::size_t kLeastSize = 1024;
// Past this many products the exact law of the sum takes longer than simulating it.
constexpr double kSumWork = 1.5e8;
constexpr int kSimulatedTotals = 2000;

// Steele, Lea and Flood's SplitMix64: a generator of 64 random bits in a few instructions, as
// the simulations take hundreds of millions, and the same bits on every platform.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t operator()() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_;
};

struct Player {
  check::NumberMask mask;
  // Hundredths for each catch, without [0] and with [1] a bonus number among the ticket's.
  std::array<std::array<double, check::kMaxSpots + 1>, 2> pays{};
};

Player PlayerOf(const check::PayTable& table, const TicketPlay& play) {
  Player player;
  player.mask = check::MaskOf(play.numbers);
  const int spots = static_cast<int>(play.numbers.size());
  for (int h = 0; h <= spots; ++h) {
    for (const bool bonus : {false, true}) {
      player.pays[bonus ? 1 : 0][static_cast<std::size_t>(h)] =
          std::round(play.stake * table.Payout(spots, h, bonus) * 100.0);
    }
  }
  return player;
}

int Caught(const check::NumberMask& a, const check::NumberMask& b) {
  return std::popcount(a.low & b.low) + std::popcount(a.high & b.high);
}

double Choose(int n, int k) {
  if (k < 0 || k > n) return 0.0;
  double value = 1.0;
  for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
  return value;
}

// The numbers that the same tickets hold: a draw's catches of each ticket are the sums of its
// cells' catches.
struct Cell {
  int size = 0;
  std::vector<std::size_t> players;
};

std::vector<Cell> CellsOf(const std::vector<Player>& players, const data::Game& game) {
  std::map<std::vector<std::size_t>, int> sizes;
  for (int n = 1; n <= game.pool; ++n) {
    const std::array<int, 1> one = {n};
    const check::NumberMask number = check::MaskOf(one);
    std::vector<std::size_t> holders;
    for (std::size_t p = 0; p < players.size(); ++p) {
      if (Caught(number, players[p].mask) != 0) holders.push_back(p);
    }
    if (!holders.empty()) ++sizes[holders];
  }
  std::vector<Cell> cells;
  cells.reserve(sizes.size());
  for (auto& [holders, size] : sizes) cells.push_back({size, holders});
  return cells;
}

struct CellWalk {
  const std::vector<Player>& players;
  const std::vector<Cell>& cells;
  int outside = 0;  // numbers no ticket holds
  int drawn = 0;
  double all_draws = 0.0;
  // The numbers a draw leaves for its one bonus number, when the pay table asks for it; 0 when
  // it does not.
  int left = 0;
  std::vector<int> catches;
  std::vector<int> taken;  // of each cell, by the draw
  Law law;

  double Amount(const Cell* bonus_cell) const {
    double amount = 0.0;
    for (std::size_t p = 0; p < players.size(); ++p) {
      const bool bonus = bonus_cell != nullptr && std::binary_search(bonus_cell->players.begin(),
                                                                     bonus_cell->players.end(), p);
      amount += players[p].pays[bonus ? 1 : 0][static_cast<std::size_t>(catches[p])];
    }
    return amount;
  }

  // The draw's one bonus number is any of the `left` numbers it leaves: in a cell, the tickets
  // of that cell catch it.
  void AddWithBonus(double chance) {
    double elsewhere = 1.0;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      const double in_cell = static_cast<double>(cells[c].size - taken[c]) / left;
      if (in_cell <= 0.0) continue;
      law[Amount(&cells[c])] += chance * in_cell;
      elsewhere -= in_cell;
    }
    if (elsewhere > 0.0) law[Amount(nullptr)] += chance * elsewhere;
  }

  void Walk(std::size_t index, int drawn, double ways) {
    if (index == cells.size()) {
      const double chance = ways * Choose(outside, this->drawn - drawn) / all_draws;
      if (chance <= 0.0) return;
      if (left > 0) {
        AddWithBonus(chance);
        return;
      }
      law[Amount(nullptr)] += chance;
      return;
    }
    const Cell& cell = cells[index];
    for (int k = 0; k <= cell.size && drawn + k <= this->drawn; ++k) {
      for (std::size_t p : cell.players) catches[p] += k;
      taken[index] = k;
      Walk(index + 1, drawn + k, ways * Choose(cell.size, k));
      for (std::size_t p : cell.players) catches[p] -= k;
    }
  }
};

// The exact law of one draw; `bonus` when the pay table asks for the draw's bonus number, which
// is walked for a game of one bonus number and simulated for one of two.
std::optional<Law> ExactLaw(const std::vector<Player>& players, const data::Game& game,
                            bool bonus) {
  if (bonus && game.bonus > 1) return std::nullopt;
  const std::vector<Cell> cells = CellsOf(players, game);
  double work = static_cast<double>(players.size());
  int held = 0;
  for (const Cell& cell : cells) {
    work *= cell.size + 1;
    held += cell.size;
    if (work > kExactWork) return std::nullopt;
  }
  CellWalk walk{.players = players,
                .cells = cells,
                .outside = game.pool - held,
                .drawn = game.drawn,
                .all_draws = Choose(game.pool, game.drawn),
                .left = bonus ? game.pool - game.drawn : 0,
                .catches = std::vector<int>(players.size(), 0),
                .taken = std::vector<int>(cells.size(), 0),
                .law = {}};
  walk.Walk(0, 0, 1.0);
  return walk.law;
}

// A whole number below `bound` from the generator, without the bias of a plain remainder.
int Below(SplitMix64& random, int bound) {
  const std::uint64_t range = static_cast<std::uint64_t>(bound);
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % range;
  std::uint64_t value = random();
  while (value >= limit) value = random();
  return static_cast<int>(value % range);
}

// The law of one draw from simulated fair draws, whole and in batches.
struct SimulatedLaw {
  Law whole;
  std::vector<Law> batches = std::vector<Law>(kBatches);
};

// `bonus` when the pay table asks for the draw's bonus numbers, which are then drawn after the
// draw's own from the numbers it leaves.
SimulatedLaw Simulate(const std::vector<Player>& players, const data::Game& game, bool bonus,
                      SplitMix64& random) {
  SimulatedLaw simulated;
  std::vector<int> pool(static_cast<std::size_t>(game.pool));
  std::iota(pool.begin(), pool.end(), 1);
  const double share = 1.0 / kSimulatedDraws;
  const double batch_share = share * kBatches;
  const int taken = game.drawn + (bonus ? game.bonus : 0);
  for (int d = 0; d < kSimulatedDraws; ++d) {
    for (int i = 0; i < taken; ++i) {
      const int other = i + Below(random, game.pool - i);
      std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(other)]);
    }
    const check::NumberMask drawn =
        check::MaskOf(std::span<const int>(pool.data(), static_cast<std::size_t>(game.drawn)));
    const check::NumberMask bonus_numbers = check::MaskOf(std::span<const int>(
        pool.data() + game.drawn, static_cast<std::size_t>(taken - game.drawn)));
    double amount = 0.0;
    for (const Player& player : players) {
      const bool caught_bonus = Caught(bonus_numbers, player.mask) > 0;
      amount +=
          player.pays[caught_bonus ? 1 : 0][static_cast<std::size_t>(Caught(drawn, player.mask))];
    }
    simulated.whole[amount] += share;
    simulated.batches[static_cast<std::size_t>(d % kBatches)][amount] += batch_share;
  }
  return simulated;
}

// The law of one draw for a set of tickets playing it, with its batches when simulated.
struct DrawLaw {
  Law whole;
  std::vector<Law> batches;  // empty when exact
};

// The standard error of a band's ends from the bands of batches, each of a kBatches-th of the
// simulated draws: their spread over the root of their count.
double BatchError(const std::vector<std::pair<double, double>>& batches) {
  std::pair<double, double> mean{};
  for (const auto& [low, high] : batches) {
    mean.first += low / static_cast<double>(batches.size());
    mean.second += high / static_cast<double>(batches.size());
  }
  std::pair<double, double> spread{};
  for (const auto& [low, high] : batches) {
    spread.first += (low - mean.first) * (low - mean.first);
    spread.second += (high - mean.second) * (high - mean.second);
  }
  const double variance =
      std::max(spread.first, spread.second) / static_cast<double>(batches.size() - 1);
  return std::sqrt(variance / static_cast<double>(batches.size()));
}

struct Moments {
  double mean = 0.0;
  double variance = 0.0;
};

Moments MomentsOf(const Law& law, double step) {
  Moments moments;
  double square = 0.0;
  for (const auto& [amount, chance] : law) {
    moments.mean += chance * amount / step;
    square += chance * (amount / step) * (amount / step);
  }
  moments.variance = std::max(0.0, square - moments.mean * moments.mean);
  return moments;
}

// A law in whole steps, (steps, chance), of the amounts below the size kept.
using Steps = std::vector<std::pair<std::size_t, double>>;

// log E[e^(t·X)] for the steps X of a law, kept from overflowing by taking out the largest term.
double LogMoment(const Steps& law, double t) {
  double top = -std::numeric_limits<double>::infinity();
  for (const auto& [steps, chance] : law) {
    top = std::max(top, std::log(chance) + t * static_cast<double>(steps));
  }
  double sum = 0.0;
  for (const auto& [steps, chance] : law) {
    sum += std::exp(std::log(chance) + t * static_cast<double>(steps) - top);
  }
  return top + std::log(sum);
}

// The shortest power-of-two length, at least `least`, that the sum reaches with a chance below
// kWrappedChance by Chernoff's bound, at its best t of a spread; none within kMaxSteps.
std::optional<std::size_t> WrapFreeLength(const std::vector<check::SparseLaw>& laws,
                                          std::size_t least) {
  std::size_t length = 1;
  while (length < least) length <<= 1;
  for (; length <= kMaxSteps; length <<= 1) {
    for (double t = 1e-7; t < 50.0; t *= 1.5) {
      double bound = -t * static_cast<double>(length);
      for (const check::SparseLaw& law : laws) {
        bound += static_cast<double>(law.count) * LogMoment(law.entries, t);
      }
      if (bound < std::log(kWrappedChance)) return length;
    }
  }
  return std::nullopt;
}

// What summing `laws` over `length` points costs, in products.
double WorkOf(const std::vector<check::SparseLaw>& laws, std::size_t length) {
  const auto dense = static_cast<double>(check::DenseEntries(length));
  double work = 0.0;
  for (const check::SparseLaw& law : laws) {
    const auto entries = static_cast<double>(law.entries.size());
    work += static_cast<double>(length) * (entries > dense ? dense : entries / 2.0);
  }
  return work;
}

std::size_t PointOf(const std::vector<double>& law, double point) {
  double below = 0.0;
  for (std::size_t v = 0; v < law.size(); ++v) {
    below += law[v];
    if (below >= point) return v;
  }
  return law.size();
}

using Weighted = std::vector<std::pair<const Law*, long long>>;

// The laws in steps, the amounts of `size` steps or more left out: any one of them alone puts
// the sum past the points looked for.
std::vector<check::SparseLaw> InSteps(const Weighted& laws, double step, std::size_t size) {
  std::vector<check::SparseLaw> sparse;
  for (const auto& [law, count] : laws) {
    check::SparseLaw entries{.entries = {}, .count = count};
    for (const auto& [amount, chance] : *law) {
      const auto steps = static_cast<std::size_t>(amount / step);
      if (steps < size) entries.entries.emplace_back(steps, chance);
    }
    sparse.push_back(std::move(entries));
  }
  return sparse;
}

TotalBand NormalBand(double mean, double variance, double step) {
  const double deviation = std::sqrt(variance);
  return {.low = std::max(0.0, mean - report::kZ95 * deviation) * step / 100.0,
          .high = (mean + report::kZ95 * deviation) * step / 100.0,
          .method = BandMethod::kNormal,
          .simulated_draws = 0,
          .simulated_totals = 0,
          .error = 0.0};
}

// The band of the sum of `count` draws of each law, from its exact law; nothing when that law
// would cost more than kSumWork to build, and the normal approximation when it is too long.
std::optional<TotalBand> ExactBandOfSum(const Weighted& laws) {
  std::int64_t whole_step = 0;
  bool whole = true;
  double mean = 0.0;
  double variance = 0.0;
  for (const auto& [law, count] : laws) {
    for (const auto& [amount, chance] : *law) {
      if (amount >= kLargestWhole) whole = false;
      if (whole && amount > 0.0) {
        whole_step = std::gcd(whole_step, static_cast<std::int64_t>(amount));
      }
    }
  }
  if (whole && whole_step == 0) return TotalBand{};  // nothing ever pays
  const double step = whole ? static_cast<double>(whole_step) : 1.0;
  for (const auto& [law, count] : laws) {
    const Moments moments = MomentsOf(*law, step);
    mean += static_cast<double>(count) * moments.mean;
    variance += static_cast<double>(count) * moments.variance;
  }
  if (!whole) return NormalBand(mean, variance, step);
  // Rare huge prizes make the law's spread far wider than its 97.5 % point lies: the size kept
  // starts a little above the mean and doubles until the point is inside it.
  std::size_t size = kLeastSize;
  while (static_cast<double>(size) < 1.25 * mean + kLeastSize && size < kMaxSteps) size <<= 1;
  for (; size <= kMaxSteps; size <<= 1) {
    const std::vector<check::SparseLaw> sparse = InSteps(laws, step, size);
    const std::optional<std::size_t> length = WrapFreeLength(sparse, size);
    if (!length) break;
    if (WorkOf(sparse, *length) > kSumWork) return std::nullopt;
    const std::vector<double> sum = check::SumOfLaws(sparse, *length, size);
    const std::size_t high = PointOf(sum, kHighPoint);
    if (high >= size) continue;
    TotalBand band;
    band.low = static_cast<double>(PointOf(sum, kLowPoint)) * step / 100.0;
    band.high = static_cast<double>(high) * step / 100.0;
    return band;
  }
  return NormalBand(mean, variance, step);
}

// Draws from a law in constant time each, by Walker's alias method.
class AliasTable {
 public:
  explicit AliasTable(const Law& law) {
    const std::size_t n = law.size();
    for (const auto& [amount, chance] : law) amounts_.push_back(amount);
    chance_.resize(n);
    alias_.resize(n);
    std::vector<double> scaled;
    for (const auto& [amount, chance] : law) scaled.push_back(chance * static_cast<double>(n));
    std::vector<std::size_t> small;
    std::vector<std::size_t> large;
    for (std::size_t i = 0; i < n; ++i) (scaled[i] < 1.0 ? small : large).push_back(i);
    while (!small.empty() && !large.empty()) {
      const std::size_t s = small.back();
      small.pop_back();
      const std::size_t l = large.back();
      chance_[s] = scaled[s];
      alias_[s] = l;
      scaled[l] -= 1.0 - scaled[s];
      if (scaled[l] < 1.0) {
        large.pop_back();
        small.push_back(l);
      }
    }
    for (std::size_t i : small) chance_[i] = 1.0;
    for (std::size_t i : large) chance_[i] = 1.0;
  }

  // One word of bits for both choices: its high half picks the column (by a product, without
  // a division), its low half the side, to 2^-32.
  double Draw(SplitMix64& random) const {
    const std::uint64_t bits = random();
    const auto i = static_cast<std::size_t>(((bits >> 32) * amounts_.size()) >> 32);
    const double u = static_cast<double>(bits & 0xffffffffULL) * 0x1.0p-32;
    return amounts_[u < chance_[i] ? i : alias_[i]];
  }

 private:
  std::vector<double> amounts_;
  std::vector<double> chance_;
  std::vector<std::size_t> alias_;
};

// The band from sums of simulated fair draws of the whole ledger, each draw's payout drawn from
// its law, when the exact law of the sum would take too long; its error from batches of them.
TotalBand SimulatedBandOfSum(const Weighted& laws, SplitMix64& random) {
  std::vector<AliasTable> tables;
  for (const auto& [law, count] : laws) tables.emplace_back(*law);
  std::vector<double> totals(kSimulatedTotals);
  for (double& total : totals) {
    total = 0.0;
    for (std::size_t g = 0; g < laws.size(); ++g) {
      for (long long d = 0; d < laws[g].second; ++d) total += tables[g].Draw(random);
    }
  }
  const auto band_of = [](std::vector<double> sample) {
    std::sort(sample.begin(), sample.end());
    const auto at = [&sample](double point) {
      const auto index =
          static_cast<std::size_t>(std::ceil(point * static_cast<double>(sample.size())));
      return sample[std::min(sample.size() - 1, std::max<std::size_t>(index, 1) - 1)] / 100.0;
    };
    return std::make_pair(at(kLowPoint), at(kHighPoint));
  };
  TotalBand band;
  std::tie(band.low, band.high) = band_of(totals);
  band.method = BandMethod::kSimulated;
  band.simulated_totals = kSimulatedTotals;
  std::vector<std::pair<double, double>> batches;
  const std::size_t per_batch = totals.size() / kBatches;
  for (int b = 0; b < kBatches; ++b) {
    const auto first =
        totals.begin() + static_cast<std::ptrdiff_t>(per_batch * static_cast<std::size_t>(b));
    batches.push_back(
        band_of(std::vector<double>(first, first + static_cast<std::ptrdiff_t>(per_batch))));
  }
  band.error = BatchError(batches);
  return band;
}

// Laws that came out the same (tickets of the same spots and stake playing alone, say) are
// summed as one, raised to their draws together; chances are compared to 15 decimals.
Weighted Merged(const std::vector<std::pair<const Law*, long long>>& laws) {
  std::map<std::vector<std::pair<double, long long>>, std::size_t> seen;
  Weighted merged;
  for (const auto& [law, count] : laws) {
    std::vector<std::pair<double, long long>> key;
    for (const auto& [amount, chance] : *law) key.emplace_back(amount, std::llround(chance * 1e15));
    const auto [found, fresh] = seen.emplace(std::move(key), merged.size());
    if (fresh) {
      merged.emplace_back(law, count);
    } else {
      merged[found->second].second += count;
    }
  }
  return merged;
}

}  // namespace

TotalBand BandOfTotalWinnings(const check::PayTable& pays, std::span<const TicketPlay> plays,
                              const data::Game& game) {
  std::vector<std::size_t> cuts;
  for (const TicketPlay& play : plays) {
    if (play.end <= play.begin) continue;
    cuts.push_back(play.begin);
    cuts.push_back(play.end);
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  // The same seed each time, so that a list shows the same band until its tickets change.
  SplitMix64 random(20261203);
  const bool bonus = pays.CountsBonus() && game.BonusFromSamePool();
  std::map<std::vector<std::size_t>, DrawLaw> laws;  // by the tickets playing
  std::vector<std::pair<const DrawLaw*, long long>> draws;
  bool simulated = false;
  for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
    std::vector<std::size_t> playing;
    for (std::size_t p = 0; p < plays.size(); ++p) {
      if (plays[p].begin <= cuts[c] && cuts[c] < plays[p].end) playing.push_back(p);
    }
    if (playing.empty()) continue;
    auto found = laws.find(playing);
    if (found == laws.end()) {
      std::vector<Player> players;
      players.reserve(playing.size());
      for (std::size_t p : playing) players.push_back(PlayerOf(pays, plays[p]));
      DrawLaw law;
      if (std::optional<Law> exact = ExactLaw(players, game, bonus)) {
        law.whole = std::move(*exact);
      } else {
        SimulatedLaw from_draws = Simulate(players, game, bonus, random);
        law.whole = std::move(from_draws.whole);
        law.batches = std::move(from_draws.batches);
        simulated = true;
      }
      found = laws.emplace(playing, std::move(law)).first;
    }
    draws.emplace_back(&found->second, static_cast<long long>(cuts[c + 1] - cuts[c]));
  }
  if (draws.empty()) return {};
  const auto chosen = [&draws](int batch) {
    std::vector<std::pair<const Law*, long long>> laws;
    for (const auto& [law, count] : draws) {
      const bool whole = batch < 0 || law->batches.empty();
      laws.emplace_back(whole ? &law->whole : &law->batches[static_cast<std::size_t>(batch)],
                        count);
    }
    return Merged(laws);
  };
  const Weighted all = chosen(-1);
  std::optional<TotalBand> band = ExactBandOfSum(all);
  if (!band) return SimulatedBandOfSum(all, random);
  if (!simulated || band->method == BandMethod::kNormal) return *band;
  band->method = BandMethod::kSimulated;
  band->simulated_draws = kSimulatedDraws;
  std::vector<std::pair<double, double>> batches;
  for (int b = 0; b < kBatches; ++b) {
    const std::optional<TotalBand> one = ExactBandOfSum(chosen(b));
    if (!one) return *band;
    batches.emplace_back(one->low, one->high);
  }
  band->error = BatchError(batches);
  return *band;
}

}  // namespace tickets
