#include "check/ticket_check.h"

#include <algorithm>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <cmath>

#include "check/catch_law.h"
#include "check/run_chance.h"
#include "pages/chance_model.h"

namespace check {
namespace {

// The cells of the fit's chi-square are pooled from the top until each expects this many.
constexpr double kLeastExpected = 5.0;
constexpr int kPathPoints = 120;

// The set bits by adding neighbours in ever wider fields: a portable build has no bit count
// instruction, and the library's call in its place costs more than the whole count.
int BitsOf(std::uint64_t bits) {
  // A pair of bits worth 2a + b becomes a + b once a is taken away: 1011 turns into 01 10, and the
  // next line adds those pairs to 3.
  bits -= (bits >> 1) & 0x5555555555555555ULL;
  bits = (bits & 0x3333333333333333ULL) + ((bits >> 2) & 0x3333333333333333ULL);
  bits = (bits + (bits >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
  // The multiplication sums all eight byte counts into the top byte, which has room for the
  // largest sum, 64.
  return static_cast<int>((bits * 0x0101010101010101ULL) >> 56);
}

int CatchesOf(const NumberMask& ticket, const CheckedDraws& draws, std::size_t i) {
  return BitsOf(ticket.low & draws.low_masks[i]) + BitsOf(ticket.high & draws.high_masks[i]);
}

// The chi-square test of the catches against their expected counts, pooling rare top cells.
double FitPValue(const std::vector<int>& catches, const std::vector<double>& expected) {
  std::vector<double> observed_cells;
  std::vector<double> expected_cells;
  double observed_pool = 0.0;
  double expected_pool = 0.0;
  // Goes from the most catches down and closes a cell once it expects enough: 0.5, 3 and 9 from
  // the top pool into one cell of 12.5.
  for (std::size_t h = catches.size(); h-- > 0;) {
    observed_pool += catches[h];
    expected_pool += expected[h];
    if (expected_pool >= kLeastExpected) {
      observed_cells.push_back(observed_pool);
      expected_cells.push_back(expected_pool);
      observed_pool = expected_pool = 0.0;
    }
  }
  // What is left at the low end is too small for a cell of its own, so it joins the last one
  // closed and no draw drops out of the test.
  if (!observed_cells.empty()) {
    observed_cells.back() += observed_pool;
    expected_cells.back() += expected_pool;
  }
  // Fewer than two cells leave no degree of freedom, so there is nothing to test.
  if (observed_cells.size() < 2) return 1.0;
  double chi2 = 0.0;
  for (std::size_t c = 0; c < observed_cells.size(); ++c) {
    const double off = observed_cells[c] - expected_cells[c];
    chi2 += off * off / expected_cells[c];
  }
  const boost::math::chi_squared law(static_cast<double>(observed_cells.size() - 1));
  return boost::math::cdf(boost::math::complement(law, chi2));
}

void JudgeCatches(TicketCheck& check) {
  const int spots = static_cast<int>(check.ticket.numbers.size());
  check.expected_mean = MeanCatch(check.game, spots);
  for (int h = 0; h <= spots; ++h) {
    check.expected.push_back(check.draws * CatchChance(check.game, spots, h));
  }
  if (check.draws == 0) return;
  long long total = 0;
  for (int h = 0; h <= spots; ++h) total += static_cast<long long>(h) * check.catches[h];
  check.mean = static_cast<double>(total) / check.draws;
  check.p_value = FitPValue(check.catches, check.expected);
  const double error = std::sqrt(CatchVariance(check.game, spots) / check.draws);
  const double z = std::abs(check.mean - check.expected_mean) / error;
  check.mean_p_value = 2.0 * boost::math::cdf(boost::math::complement(boost::math::normal(), z));
  check.chance = std::min(1.0, 2.0 * std::min(check.p_value, check.mean_p_value));
  check.flagged = check.chance < kTicketLevel;
}

void JudgeHeadline(TicketCheck& check) {
  const int spots = static_cast<int>(check.ticket.numbers.size());
  check.at_least = 1;
  while (check.at_least < spots && ChanceOfAtLeast(check.game, spots, check.at_least) > 1.0 / 3.0) {
    ++check.at_least;
  }
  for (int h = check.at_least; h <= spots; ++h) check.reached += check.catches[h];
  const double chance = ChanceOfAtLeast(check.game, spots, check.at_least);
  check.reached_expected = check.draws * chance;
  check.reached_band = model::BinomialBand(check.draws, chance);
}

// The longest run of draws that caught fewer than `hits`, the latest of the longest; its
// `last_day` holds the index of its last draw until the caller dates it.
CatchDrought DroughtOf(const std::vector<std::uint8_t>& caught_in, int hits) {
  CatchDrought drought;
  drought.hits = hits;
  int run = 0;
  for (std::size_t i = 0; i < caught_in.size(); ++i) {
    // Arithmetic rather than a choice: which way each draw goes is a coin toss to the processor.
    run = (run + 1) * static_cast<int>(caught_in[i] < hits);
    // An equal later run takes over through >=, and a run of 0 must not match the initial longest
    // of 0 and set a last draw. For hits = 2, catches 1, 0, 3, 1, 1 give runs 1, 2, 0, 1, 2:
    // longest 2, last index 4.
    if (run >= drought.longest && run != 0) {
      drought.longest = run;
      drought.last_day = static_cast<int>(i);
    }
  }
  return drought;
}

// The money won over the draws, with the won so far at a few draws spread over them.
// `bonus_in` says of each draw whether a bonus number is among the ticket's, when the table asks.
TicketMoney MoneyOf(const std::vector<std::uint8_t>& caught_in,
                    const std::vector<std::uint8_t>& bonus_in, const PayTable& pays, int spots,
                    double stake) {
  std::array<std::array<double, kMaxSpots + 1>, 2> paid{};
  for (int h = 0; h <= spots; ++h) {
    paid[0][static_cast<std::size_t>(h)] = stake * pays.Payout(spots, h);
    paid[1][static_cast<std::size_t>(h)] = stake * pays.Payout(spots, h, true);
  }
  TicketMoney money;
  money.stake = stake;
  const std::size_t count = caught_in.size();
  const std::size_t path_step = std::max<std::size_t>(1, count / kPathPoints);
  for (std::size_t start = 0; start < count; start += path_step) {
    const std::size_t end = std::min(count, start + path_step);
    for (std::size_t i = start; i < end; ++i) {
      money.won += paid[bonus_in.empty() ? 0 : bonus_in[i]][caught_in[i]];
    }
    money.path.emplace_back(static_cast<int>(end), money.won);
  }
  return money;
}

// Whether a bonus number of each draw is one of the ticket's, where the pay table asks.
std::vector<std::uint8_t> BonusCaughtIn(const NumberMask& ticket, const CheckedDraws& draws,
                                        const PayTable* pays, std::size_t first,
                                        std::size_t count) {
  std::vector<std::uint8_t> caught;
  if (pays == nullptr || !pays->CountsBonus() || draws.bonus_masks.empty()) return caught;
  caught.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const NumberMask& bonus = draws.bonus_masks[first + i];
    caught[i] =
        static_cast<std::uint8_t>(((ticket.low & bonus.low) | (ticket.high & bonus.high)) != 0);
  }
  return caught;
}

}  // namespace

NumberMask MaskOf(std::span<const int> numbers) {
  NumberMask mask;
  for (int n : numbers) {
    if (n < 1 || n > data::kHighestPool) continue;  // a draw's 0 holds no number
    if (n <= 64) {
      mask.low |= std::uint64_t{1} << (n - 1);
    } else {
      mask.high |= std::uint64_t{1} << (n - 65);
    }
  }
  return mask;
}

TicketCheck CheckTicket(const Ticket& ticket, const CheckedDraws& draws, const PayTable* pays,
                        double stake, BandCache& bands, RunChances& runs) {
  TicketCheck check;
  check.game = draws.game;
  check.ticket = ticket;
  const int spots = static_cast<int>(ticket.numbers.size());
  std::size_t first = draws.span.begin;
  std::size_t end = draws.span.end;
  if (ticket.first_day) {
    const auto own_first = static_cast<std::size_t>(
        std::lower_bound(draws.days.begin(), draws.days.end(), *ticket.first_day) -
        draws.days.begin());
    const std::size_t own_end =
        ticket.draws
            ? std::min(draws.days.size(), own_first + static_cast<std::size_t>(*ticket.draws))
            : draws.days.size();
    first = std::max(first, own_first);
    end = std::min(end, own_end);
  } else if (ticket.draws) {
    end = std::min(end, first + static_cast<std::size_t>(*ticket.draws));
  }
  const std::size_t count = end > first ? end - first : 0;
  check.draws = static_cast<int>(count);
  check.catches.assign(static_cast<std::size_t>(spots) + 1, 0);
  if (count > 0) {
    check.first_day = draws.days[first];
    check.last_day = draws.days[first + count - 1];
  }
  const NumberMask mask = MaskOf(ticket.numbers);
  std::vector<std::uint8_t> caught_in(count);
  for (std::size_t i = 0; i < count; ++i) {
    caught_in[i] = static_cast<std::uint8_t>(CatchesOf(mask, draws, first + i));
  }
  for (std::uint8_t caught : caught_in) ++check.catches[caught];
  int most = spots;
  while (most > 0 && check.catches[static_cast<std::size_t>(most)] == 0) --most;
  const double ticket_stake = ticket.stake.value_or(stake);
  if (pays != nullptr) {
    check.money = MoneyOf(caught_in, BonusCaughtIn(mask, draws, pays, first, count), *pays, spots,
                          ticket_stake);
  }
  JudgeCatches(check);
  JudgeHeadline(check);
  for (int h = 1; h <= spots; ++h) {
    CatchDrought drought = DroughtOf(caught_in, h);
    if (drought.longest > 0)
      drought.last_day = draws.days[first + static_cast<std::size_t>(drought.last_day)];
    drought.chance = runs.Chance(spots, h, check.draws, drought.longest);
    check.droughts.push_back(drought);
  }
  for (std::size_t i = count; i-- > 0 && check.best.size() < kBestDrawsShown;) {
    if (caught_in[i] == most) {
      check.best.push_back({.day = draws.days[first + i], .catches = most});
    }
  }
  if (check.money) {
    TicketMoney* money = &*check.money;
    money->staked = ticket_stake * static_cast<double>(count);
    money->expected_won = money->staked * pays->ExpectedReturn(spots, draws.game);
    const WinningsBand& unit_band = bands.Band(spots, check.draws);
    money->band = unit_band;
    money->band.low *= ticket_stake;
    money->band.high *= ticket_stake;
    money->band.error *= ticket_stake;
  }
  return check;
}

}  // namespace check
