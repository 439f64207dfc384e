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
#include "check/payout_sum_band.h"
#include "check/simulated_sum_band.h"
#include "check/ticket_check.h"
#include "data/draw.h"
#include "model/split_mix64.h"
#include "pages/chance_model.h"

namespace tickets {
namespace {

// One draw's total payout in hundredths of a unit (whole numbers kept as doubles, exact up to
// 2^53), and its chance.
using Law = std::map<double, double>;

// The exact law of one draw walks every way the draw can fall on the tickets' shared cells of
// numbers, times the tickets; past this much work it is simulated instead.
constexpr double kExactWork = 4e6;
constexpr int kSimulatedDraws = 20000;
// The simulated draws are also taken in batches, whose bands' spread gives the error.
constexpr int kBatches = check::kSimulatedBatches;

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
int Below(model::SplitMix64& random, int bound) {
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
                      model::SplitMix64& random) {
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

using Weighted = std::vector<std::pair<const Law*, long long>>;

// The laws in whole hundredths, for the exact law of their sum or its simulation.
std::vector<check::PayoutLaw> PayoutLawsOf(const Weighted& laws) {
  std::vector<check::PayoutLaw> payouts;
  for (const auto& [law, count] : laws) {
    check::PayoutLaw payout{.atoms = {}, .draws = count};
    for (const auto& [amount, chance] : *law)
      payout.atoms.emplace_back(std::llround(amount), chance);
    payouts.push_back(std::move(payout));
  }
  return payouts;
}

// The band of the sum of `count` draws of each law, from its exact law; nothing when that law
// is out of reach.
std::optional<TotalBand> ExactBandOfSum(const Weighted& laws) {
  const std::vector<check::PayoutLaw> payouts = PayoutLawsOf(laws);
  const std::optional<check::SumBand> exact = check::ExactBandOfPayoutSum(payouts);
  if (!exact) return std::nullopt;
  TotalBand band;
  band.low = static_cast<double>(exact->low) / 100.0;
  band.high = static_cast<double>(exact->high) / 100.0;
  return band;
}

// The band from sums of simulated fair draws of the whole ledger, each draw's payout drawn from
// its law, when the exact law of the sum is out of reach; its error from batches of them.
TotalBand SimulatedBandOfSum(const Weighted& laws, model::SplitMix64& random) {
  const check::SimulatedSumBand simulated =
      check::SimulatedBandOfPayoutSum(PayoutLawsOf(laws), random);
  TotalBand band;
  band.low = simulated.low / 100.0;
  band.high = simulated.high / 100.0;
  band.method = BandMethod::kSimulated;
  band.simulated_totals = simulated.totals;
  band.error = simulated.error / 100.0;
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
  model::SplitMix64 random(20261203);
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
  if (!simulated) return *band;
  band->method = BandMethod::kSimulated;
  band->simulated_draws = kSimulatedDraws;
  std::vector<std::pair<double, double>> batches;
  for (int b = 0; b < kBatches; ++b) {
    const std::optional<TotalBand> one = ExactBandOfSum(chosen(b));
    if (!one) return *band;
    batches.emplace_back(one->low, one->high);
  }
  band->error = check::BatchError(batches);
  return *band;
}

}  // namespace tickets
