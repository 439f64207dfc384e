#include "model/number_card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "model/pair_band.h"
#include "model/skip_band.h"
#include "report/pairs/pair_statistic.h"

namespace model {
namespace {

constexpr double kShare = 2.0 / 7.0;

data::Draw DrawOf(int first) {
  data::Draw draw;
  std::iota(draw.begin(), draw.end(), static_cast<std::uint8_t>(first));
  return draw;
}

// The chance that n fair draws hold a run of at least `length` misses, over all 2^n orders.
double RunChanceByEnumeration(int n, int length) {
  double chance = 0.0;
  for (int bits = 0; bits < (1 << n); ++bits) {
    int run = 0;
    int longest = 0;
    int hits = 0;
    for (int k = 0; k < n; ++k) {
      const bool hit = ((bits >> k) & 1) != 0;
      hits += hit ? 1 : 0;
      run = hit ? 0 : run + 1;
      longest = std::max(longest, run);
    }
    if (longest >= length) chance += std::pow(kShare, hits) * std::pow(1.0 - kShare, n - hits);
  }
  return chance;
}

// Ten draws on days 100 to 110, none on day 105. Number 7 comes in draws 1, 2 and 6 (0-based):
// twice with 1..20, once with 7..26; the other draws are 21..40.
TEST(NumberCardTest, EveryFigureOfAHandMadeHistory) {
  std::vector<data::Draw> draws(10, DrawOf(21));
  draws[1] = draws[2] = DrawOf(1);
  draws[6] = DrawOf(7);
  const std::vector<int> days = {100, 101, 102, 103, 104, 106, 107, 108, 109, 110};
  const NumberCard card = BuildNumberCard(data::BuiltInGame(), draws, days, 7);

  EXPECT_EQ(card.draws, 10);
  EXPECT_EQ(card.first_day, 100);
  EXPECT_EQ(card.last_day, 110);
  EXPECT_EQ(card.drawn, 3);
  EXPECT_EQ(card.last_drawn, 107);
  EXPECT_EQ(card.current_skip, 3);
  // Skips of 1, 0, 3 and the open 3: the longest is the later of the two of 3 draws.
  EXPECT_EQ(card.longest_skip.draws, 3);
  EXPECT_EQ(card.longest_skip.from_day, 108);
  EXPECT_EQ(card.longest_skip.to_day, 110);
  EXPECT_NEAR(card.longest_skip.chance, RunChanceByEnumeration(10, 3), 1e-12);
  ASSERT_TRUE(card.mean_skip);
  EXPECT_DOUBLE_EQ(*card.mean_skip, 4.0 / 3.0);  // the three completed skips 1, 0 and 3
  EXPECT_DOUBLE_EQ(card.expected_mean_skip, 2.5);
  // One skip of 0 to 10 draws holds 95 % of a fair number's (1 - (5/7)^11 > 97.5 %).
  EXPECT_EQ(SkipSumBand(1, kShare).low, 0);
  EXPECT_EQ(SkipSumBand(1, kShare).high, 10);

  // The last 7 draws, then the whole span; 21 and more are longer than the span.
  ASSERT_EQ(card.periods.size(), 2U);
  EXPECT_EQ(card.periods[0].draws, 7);
  EXPECT_EQ(card.periods[0].count, 1);
  EXPECT_EQ(card.periods[0].band.low, 0);
  EXPECT_EQ(card.periods[0].band.high, 4);
  EXPECT_EQ(card.periods[1].draws, 10);
  EXPECT_EQ(card.periods[1].count, 3);
  EXPECT_EQ(card.HeadlinePeriod().draws, 10);
  EXPECT_EQ(card.last_days, (std::vector<int>{107, 102, 101}));

  const auto numbers = [](const std::vector<CardCompanion>& list) {
    std::vector<int> result;
    for (const CardCompanion& c : list) result.push_back(c.number);
    return result;
  };
  EXPECT_EQ(numbers(card.most), (std::vector<int>{8, 9, 10, 11, 12}));  // 3 each, 1..6 have 2
  EXPECT_EQ(card.most.front().count, 3);
  EXPECT_EQ(numbers(card.least), (std::vector<int>{27, 28, 29, 30, 31}));  // never with 7
  EXPECT_EQ(card.least.front().count, 0);
  EXPECT_EQ(card.companion_band.high, BinomialBand(10, 380.0 / 4830.0).high);

  // y = 0 1 1 0 0 0 1 0 0 0 against 1..10: Sxy = -4.5, Sxx = 82.5, Syy = 2.1.
  EXPECT_EQ(card.trend_draws, 10);
  EXPECT_NEAR(card.slope, -4.5 / 82.5, 1e-12);
  const double r = -4.5 / std::sqrt(82.5 * 2.1);
  EXPECT_NEAR(card.p_value, std::erfc(std::abs(r) * 3.0 / std::sqrt(2.0)), 1e-12);
}

TEST(NumberCardTest, EdgesOfTheSpan) {
  struct Case {
    const char* name;
    std::vector<int> hits;  // places of the number among 5 draws
    int current_skip;
    int longest;
    int mean_skip_sum;  // completed skips, summed
  };
  for (const Case& c :
       {Case{"never drawn", {}, 5, 5, -1}, Case{"every draw", {0, 1, 2, 3, 4}, 0, 0, 0},
        Case{"the last draw only", {4}, 0, 4, 4}, Case{"the first only", {0}, 4, 4, 0}}) {
    std::vector<data::Draw> draws(5, DrawOf(21));
    for (int hit : c.hits) draws[static_cast<std::size_t>(hit)] = DrawOf(1);
    const NumberCard card =
        BuildNumberCard(data::BuiltInGame(), draws, std::vector<int>{0, 1, 2, 3, 4}, 5);
    EXPECT_EQ(card.current_skip, c.current_skip) << c.name;
    EXPECT_EQ(card.longest_skip.draws, c.longest) << c.name;
    EXPECT_EQ(card.longest_skip.from_day.has_value(), c.longest > 0) << c.name;
    EXPECT_EQ(card.last_drawn.has_value(), !c.hits.empty()) << c.name;
    if (c.mean_skip_sum < 0) {
      EXPECT_FALSE(card.mean_skip) << c.name;
    } else {
      EXPECT_DOUBLE_EQ(*card.mean_skip, c.mean_skip_sum / static_cast<double>(c.hits.size()))
          << c.name;
    }
    EXPECT_EQ(card.longest_skip.chance == 1.0, c.longest == 0) << c.name;
  }
}

// A companion is judged given both numbers' counts: the band's ends are where the report's law of
// a pair given its counts leaves 2.5 % on either side, and a pair that cannot vary has no room.
TEST(NumberCardTest, ACompanionsBandIsThePairsGivenBothCounts) {
  const data::Game& game = data::BuiltInGame();
  struct Case {
    int draws;
    int count_a;
    int count_b;
  };
  for (const Case& c :
       {Case{420, 120, 120}, Case{420, 150, 95}, Case{8359, 2400, 2380}, Case{30, 9, 12}}) {
    const CountBand band = PairBandGivenCounts(game, c.draws, c.count_a, c.count_b);
    const auto at_least = [&](int together) {
      return report::JudgePairGivenCounts(game, c.draws, c.count_a, c.count_b, together).at_least;
    };
    EXPECT_GT(at_least(band.high), 0.025) << c.draws << " " << c.count_a << " " << c.count_b;
    EXPECT_LE(at_least(band.high + 1), 0.025 + 1e-12) << c.draws;
    EXPECT_GE(1.0 - at_least(band.low + 1), 0.025 - 1e-12) << c.draws;
    EXPECT_LT(1.0 - at_least(band.low), 0.025) << c.draws;
    EXPECT_EQ(band.low, PairBandGivenCounts(game, c.draws, c.count_b, c.count_a).low);
  }
  // A number in every draw is beside the other in all of its draws; one never drawn, in none.
  EXPECT_EQ(PairBandGivenCounts(game, 50, 50, 14).low, 14);
  EXPECT_EQ(PairBandGivenCounts(game, 50, 50, 14).high, 14);
  EXPECT_EQ(PairBandGivenCounts(game, 50, 0, 14).high, 0);
}

// A history of the length of a real one, each figure counted again here the plain way.
TEST(NumberCardTest, ARealShapedHistoryAgainstCountsMadeHere) {
  std::mt19937 rng(33);
  std::vector<int> pool(70);
  std::iota(pool.begin(), pool.end(), 1);
  std::vector<data::Draw> draws(8359);
  std::vector<int> days;
  for (std::size_t k = 0; k < draws.size(); ++k) {
    std::shuffle(pool.begin(), pool.end(), rng);
    std::sort(pool.begin(), pool.begin() + 20);
    std::copy(pool.begin(), pool.begin() + 20, draws[k].begin());
    days.push_back(static_cast<int>(k + k / 365));  // a day without a draw each year
  }
  constexpr int kNumber = 19;
  const NumberCard card = BuildNumberCard(data::BuiltInGame(), draws, days, kNumber);

  std::vector<int> hits;
  std::vector<int> together(71, 0);
  for (std::size_t k = 0; k < draws.size(); ++k) {
    if (!data::DrawContains(draws[k], kNumber)) continue;
    hits.push_back(static_cast<int>(k));
    for (int n : draws[k]) ++together[static_cast<std::size_t>(n)];
  }
  EXPECT_EQ(card.drawn, std::ssize(hits));
  EXPECT_EQ(card.last_drawn, days[static_cast<std::size_t>(hits.back())]);
  EXPECT_EQ(card.current_skip, 8358 - hits.back());
  int longest = hits.front();
  for (std::size_t i = 1; i < hits.size(); ++i)
    longest = std::max(longest, hits[i] - hits[i - 1] - 1);
  EXPECT_EQ(card.longest_skip.draws, std::max(longest, 8358 - hits.back()));
  EXPECT_NEAR(*card.mean_skip, (hits.back() + 1.0 - std::ssize(hits)) / std::ssize(hits), 1e-12);

  std::vector<int> periods;
  for (const CardPeriod& period : card.periods) {
    periods.push_back(period.draws);
    const auto counted = std::count_if(hits.begin(), hits.end(),
                                       [&](int hit) { return hit >= 8359 - period.draws; });
    EXPECT_EQ(period.count, counted) << period.draws;
    EXPECT_EQ(period.verdict, JudgeCount(period.count, BinomialBand(period.draws, kShare)));
  }
  EXPECT_EQ(periods, (std::vector<int>{7, 21, 42, 91, 182, 420, 8359}));
  ASSERT_EQ(card.last_days.size(), 10U);
  EXPECT_EQ(card.last_days[9], days[static_cast<std::size_t>(hits[hits.size() - 10])]);
  for (const CardCompanion& c : card.most) {
    EXPECT_EQ(c.count, together[static_cast<std::size_t>(c.number)]);
    for (int n = 1; n <= 70; ++n) {
      if (n != kNumber) {
        EXPECT_LE(together[static_cast<std::size_t>(n)], card.most.front().count);
      }
    }
  }
  for (const CardCompanion& c : card.least) {
    EXPECT_EQ(c.count, together[static_cast<std::size_t>(c.number)]);
  }
  EXPECT_EQ(card.trend_draws, 182);

  // Thousands of skips: the band of their mean is the normal one, 2.5 ± 1.96·sqrt(q)/p/sqrt(k).
  const double spread =
      1.96 * std::sqrt(5.0 / 7.0) / kShare / std::sqrt(static_cast<double>(card.drawn));
  EXPECT_NEAR(*card.mean_skip_low, 2.5 - spread, 0.01);
  EXPECT_NEAR(*card.mean_skip_high, 2.5 + spread, 0.01);
}

}  // namespace
}  // namespace model
