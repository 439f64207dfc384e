#include "check/ticket_check.h"

#include <algorithm>
#include <bit>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <cmath>

#include "check/catch_law.h"
#include "check/run_chance.h"
#include "report/chance_model.h"

namespace check {
namespace {

// The cells of the fit's chi-square are pooled from the top until each expects this many.
constexpr double kLeastExpected = 5.0;
constexpr int kPathPoints = 120;

int CatchesOf(const NumberMask& ticket, const CheckedDraws& draws, std::size_t i) {
  return std::popcount(ticket.low & draws.low_masks[i]) +
         std::popcount(ticket.high & draws.high_masks[i]);
}

// The chi-square test of the catches against their expected counts, pooling rare top cells.
double FitPValue(const std::vector<int>& catches, const std::vector<double>& expected) {
  std::vector<double> observed_cells;
  std::vector<double> expected_cells;
  double observed_pool = 0.0;
  double expected_pool = 0.0;
  for (std::size_t h = catches.size(); h-- > 0;) {
    observed_pool += catches[h];
    expected_pool += expected[h];
    if (expected_pool >= kLeastExpected) {
      observed_cells.push_back(observed_pool);
      expected_cells.push_back(expected_pool);
      observed_pool = expected_pool = 0.0;
    }
  }
  if (!observed_cells.empty()) {
    observed_cells.back() += observed_pool;
    expected_cells.back() += expected_pool;
  }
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
  check.expected_mean = MeanCatch(spots);
  for (int h = 0; h <= spots; ++h) {
    check.expected.push_back(check.draws * CatchChance(spots, h));
  }
  if (check.draws == 0) return;
  long long total = 0;
  for (int h = 0; h <= spots; ++h) total += static_cast<long long>(h) * check.catches[h];
  check.mean = static_cast<double>(total) / check.draws;
  check.p_value = FitPValue(check.catches, check.expected);
  const double error = std::sqrt(CatchVariance(spots) / check.draws);
  const double z = std::abs(check.mean - check.expected_mean) / error;
  check.mean_p_value = 2.0 * boost::math::cdf(boost::math::complement(boost::math::normal(), z));
  check.flagged = std::min(check.p_value, check.mean_p_value) < report::kLevel / 2.0;
}

void JudgeHeadline(TicketCheck& check) {
  const int spots = static_cast<int>(check.ticket.numbers.size());
  check.at_least = 1;
  while (check.at_least < spots && ChanceOfAtLeast(spots, check.at_least) > 1.0 / 3.0) {
    ++check.at_least;
  }
  for (int h = check.at_least; h <= spots; ++h) check.reached += check.catches[h];
  const double chance = ChanceOfAtLeast(spots, check.at_least);
  check.reached_expected = check.draws * chance;
  check.reached_band = BinomialBand(check.draws, chance);
}

}  // namespace

NumberMask MaskOf(std::span<const int> numbers) {
  NumberMask mask;
  for (int n : numbers) {
    if (n < 1 || n > report::kNumbers) continue;  // a draw's 0 holds no number
    if (n <= 64) {
      mask.low |= std::uint64_t{1} << (n - 1);
    } else {
      mask.high |= std::uint64_t{1} << (n - 65);
    }
  }
  return mask;
}

TicketCheck CheckTicket(const Ticket& ticket, const CheckedDraws& draws, const PayTable* pays,
                        double stake, BandCache& bands) {
  TicketCheck check;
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
  // The draw index of the last catch of at least h, for the droughts between them.
  std::vector<long long> last_reach(static_cast<std::size_t>(spots) + 1, -1);
  std::vector<int> longest(static_cast<std::size_t>(spots) + 1, 0);
  std::vector<long long> longest_end(static_cast<std::size_t>(spots) + 1, -1);
  const double ticket_stake = ticket.stake.value_or(stake);
  std::optional<TicketMoney> money;
  if (pays != nullptr) {
    money.emplace();
    money->stake = ticket_stake;
  }
  const std::size_t path_step = std::max<std::size_t>(1, count / kPathPoints);
  int most = -1;
  for (std::size_t i = 0; i < count; ++i) {
    const int caught = CatchesOf(mask, draws, first + i);
    ++check.catches[static_cast<std::size_t>(caught)];
    for (int h = 1; h <= caught; ++h) {
      const auto at = static_cast<std::size_t>(h);
      const auto run = static_cast<int>(static_cast<long long>(i) - last_reach[at] - 1);
      if (run > longest[at]) {
        longest[at] = run;
        longest_end[at] = static_cast<long long>(i) - 1;
      }
      last_reach[at] = static_cast<long long>(i);
    }
    most = std::max(most, caught);
    if (money) {
      money->won += ticket_stake * pays->Payout(spots, caught);
      if ((i + 1) % path_step == 0 || i + 1 == count) {
        money->path.emplace_back(static_cast<int>(i + 1), money->won);
      }
    }
  }
  JudgeCatches(check);
  JudgeHeadline(check);
  for (int h = 1; h <= spots; ++h) {
    const auto at = static_cast<std::size_t>(h);
    const auto tail = static_cast<int>(static_cast<long long>(count) - last_reach[at] - 1);
    if (tail >= longest[at]) {
      longest[at] = tail;
      longest_end[at] = static_cast<long long>(count) - 1;
    }
    CatchDrought drought{.hits = h, .longest = longest[at]};
    if (longest[at] > 0) {
      drought.last_day = draws.days[first + static_cast<std::size_t>(longest_end[at])];
    }
    drought.chance = ChanceOfRun(1.0 - ChanceOfAtLeast(spots, h), check.draws, longest[at]);
    check.droughts.push_back(drought);
  }
  for (std::size_t i = count; i-- > 0 && check.best.size() < kBestDrawsShown;) {
    if (CatchesOf(mask, draws, first + i) == most) {
      check.best.push_back({.day = draws.days[first + i], .catches = most});
    }
  }
  if (money) {
    money->staked = ticket_stake * static_cast<double>(count);
    money->expected_won = money->staked * pays->ExpectedReturn(spots);
    const WinningsBand& unit_band = bands.Band(spots, check.draws);
    money->band = {.low = unit_band.low * ticket_stake,
                   .high = unit_band.high * ticket_stake,
                   .exact = unit_band.exact};
  }
  check.money = std::move(money);
  return check;
}

}  // namespace check
