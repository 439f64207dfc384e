/*
 * Gathers the statistics of one number over a stretch of draws: its counts by period, its skips,
 * its companions and its trend. BuildNumberCard first turns the draws into a row of 0/1 flags,
 * latest draw last, which the helpers read alongside the draws and days of the same index. The
 * card itself carries share, number and total hits to the helpers, so these must be set before
 * they run. Observed values are set against bands or chances of what fair draws would give.
 */
#include "model/number_card.h"

#include <algorithm>
#include <cstdint>

#include "model/least_squares.h"
#include "model/pair_band.h"
#include "model/run_chance.h"
#include "model/skip_band.h"
#include "model/trend_chance.h"

namespace model {
namespace {

CardPeriod CountPeriod(std::span<const std::uint8_t> drawn, int period, double share) {
  CardPeriod row;
  row.draws = period;
  // The flags are 0 or 1, so their sum is the count. The period must not exceed the number of
  // flags, which the caller checks.
  for (std::uint8_t value : drawn.last(static_cast<std::size_t>(period))) row.count += value;
  row.band = BinomialBand(period, share);
  row.verdict = JudgeCount(row.count, row.band);
  return row;
}

std::vector<CardPeriod> CountPeriods(std::span<const std::uint8_t> drawn, double share) {
  const int span = static_cast<int>(drawn.size());
  std::vector<CardPeriod> periods;
  for (int period : NumberCard::kPeriods) {
    if (period <= span) periods.push_back(CountPeriod(drawn, period, share));
  }
  // The whole stretch gets a row of its own unless the last period already covers it, so the list
  // is never empty.
  if (periods.empty() || periods.back().draws != span) {
    periods.push_back(CountPeriod(drawn, span, share));
  }
  return periods;
}

void FindSkips(std::span<const std::uint8_t> drawn, std::span<const int> days, NumberCard& card) {
  const int span = static_cast<int>(drawn.size());
  int run_start = 0;               // the first draw of the run of misses that is going on
  int completed = 0;               // misses of the runs that ended in a draw of the number
  auto close_run = [&](int end) {  // the run [run_start, end)
    const int length = end - run_start;
    // The `>=` lets a later run of equal length replace an earlier one, so the days are those of
    // the latest longest skip. An empty run, as between two hits in a row, has no days to record.
    if (length > 0 && length >= card.longest_skip.draws) {
      card.longest_skip.draws = length;
      card.longest_skip.from_day = days[static_cast<std::size_t>(run_start)];
      card.longest_skip.to_day = days[static_cast<std::size_t>(end - 1)];
    }
  };
  for (int k = 0; k < span; ++k) {
    if (drawn[static_cast<std::size_t>(k)] == 0) continue;
    close_run(k);
    completed += k - run_start;
    run_start = k + 1;
  }
  // The run still open at the end counts for the longest skip but not for `completed`. Flags 0 0 1
  // 0 1 0 0 give 3 completed misses over 2 hits, a mean of 1.5, a current skip of 2, and a longest
  // skip of 2 that is the final run.
  close_run(span);
  card.current_skip = span - run_start;
  card.longest_skip.chance = ChanceOfRun(1.0 - card.share, span, card.longest_skip.draws);
  // The mean number of misses before a hit: a share of 0.25 gives 3.
  card.expected_mean_skip = (1.0 - card.share) / card.share;
  if (card.drawn > 0) {
    const double hits = card.drawn;
    card.mean_skip = completed / hits;
    // The band is for the sum of all completed misses, so both its ends are divided by the hits to
    // compare with the mean. Without a hit there is no mean, and these fields keep their defaults.
    const CountBand band = SkipSumBand(card.drawn, card.share);
    card.mean_skip_low = static_cast<double>(band.low) / hits;
    card.mean_skip_high = static_cast<double>(band.high) / hits;
  }
}

void FindCompanions(const data::Game& game, std::span<const data::Draw> draws,
                    std::span<const std::uint8_t> drawn, NumberCard& card) {
  data::ByNumber<int> together{};
  data::ByNumber<int> counts{};
  for (std::size_t k = 0; k < draws.size(); ++k) {
    // `counts` takes in every draw and `together` just those that hold the card's number; both are
    // needed to judge a pair.
    for (int at = 0; at < game.drawn; ++at) {
      const std::uint8_t other = draws[k][static_cast<std::size_t>(at)];
      ++counts[other];
      if (drawn[k] != 0) ++together[other];
    }
  }
  std::vector<CardCompanion> others;
  for (int n = 1; n <= game.pool; ++n) {
    if (n != card.number) {
      CardCompanion companion;
      companion.number = n;
      companion.count = together[static_cast<std::size_t>(n)];
      others.push_back(companion);
    }
  }
  const auto count = std::min<std::size_t>(NumberCard::kCompanions, others.size());
  // Both lists are sorted from the same ascending order of numbers, and the stable sort keeps it
  // among equals. If 5 and 9 tie, 5 comes first among the most and among the least.
  std::vector<CardCompanion> sorted = others;
  std::stable_sort(
      sorted.begin(), sorted.end(),
      [](const CardCompanion& a, const CardCompanion& b) { return a.count > b.count; });
  card.most.assign(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(count));
  std::stable_sort(
      others.begin(), others.end(),
      [](const CardCompanion& a, const CardCompanion& b) { return a.count < b.count; });
  card.least.assign(others.begin(), others.begin() + static_cast<std::ptrdiff_t>(count));
  // A hot number is drawn with every other more often: each pair is judged given both counts.
  const int span = static_cast<int>(draws.size());
  for (std::vector<CardCompanion>* list : {&card.most, &card.least}) {
    for (CardCompanion& companion : *list) {
      companion.band = PairBandGivenCounts(game, span, card.drawn,
                                           counts[static_cast<std::size_t>(companion.number)]);
      companion.verdict = JudgeCount(companion.count, companion.band);
    }
  }
  // The report's band of a pair: how often a given pair is drawn together in so many draws.
  card.companion_band = BinomialBand(static_cast<std::int64_t>(draws.size()), game.PairShare());
}

void FitCardTrend(std::span<const std::uint8_t> drawn, NumberCard& card) {
  card.trend_draws = std::min(NumberCard::kTrendWindow, static_cast<int>(drawn.size()));
  // As the report fits its trends: fewer than three draws make no line to judge.
  if (card.trend_draws < 3) return;
  const auto stretch = drawn.last(static_cast<std::size_t>(card.trend_draws));
  const LeastSquaresLine line = FitLeastSquares(stretch);
  card.slope = line.slope;
  // There is no correlation when the stretch holds the number in none or all of its draws; the
  // p-value then stays as it was.
  if (line.correlation) card.p_value = TrendChance(*line.correlation, stretch.size());
}

}  // namespace

// Both ends belong to the band: with 3..9, a count of 3 or 9 is inside, 2 is below and 10 above.
BandVerdict JudgeCount(std::int64_t count, const CountBand& band) {
  if (count < band.low) return BandVerdict::kBelow;
  return count > band.high ? BandVerdict::kAbove : BandVerdict::kInside;
}

const CardPeriod& NumberCard::HeadlinePeriod() const {
  for (const CardPeriod& period : periods) {
    if (period.draws == kTrendWindow) return period;
  }
  // A stretch without a row of that length falls back to the last row. CountPeriods always adds at
  // least one, so a built card has it.
  return periods.back();
}

NumberCard BuildNumberCard(const data::Game& game, std::span<const data::Draw> draws,
                           std::span<const int> days, int number) {
  NumberCard card;
  card.number = number;
  card.pool = game.pool;
  card.share = game.Share();
  card.draws = static_cast<int>(draws.size());
  // At least one draw is required, as front() and back() need an element, and `days` must have an
  // entry for each draw.
  card.first_day = days.front();
  card.last_day = days.back();
  std::vector<std::uint8_t> drawn(draws.size(), 0);
  for (std::size_t k = 0; k < draws.size(); ++k) {
    if (!data::DrawContains(draws[k], number)) continue;
    drawn[k] = 1;
    card.hits.push_back(static_cast<int>(k));
  }
  // FindSkips and FindCompanions read this total, so it has to be set before they are called.
  card.drawn = static_cast<int>(card.hits.size());
  // Walking the hits backwards puts the latest day first, which is why front() below is the day
  // the number was last drawn.
  for (auto hit = card.hits.rbegin();
       hit != card.hits.rend() && std::ssize(card.last_days) < NumberCard::kLastDays; ++hit) {
    card.last_days.push_back(days[static_cast<std::size_t>(*hit)]);
  }
  if (!card.last_days.empty()) card.last_drawn = card.last_days.front();
  FindSkips(drawn, days, card);
  card.periods = CountPeriods(drawn, card.share);
  FindCompanions(game, draws, drawn, card);
  FitCardTrend(drawn, card);
  return card;
}

}  // namespace model
