// The check's figures against worked values, hand computations, brute force and small histories
// whose catches are known by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <vector>

#include "check/catch_law.h"
#include "check/check_report.h"
#include "check/check_words.h"
#include "check/convolution.h"
#include "check/pay_table.h"
#include "check/run_chance.h"
#include "check/winnings_band.h"
#include "model/binomial_band.h"
#include "pages/chance_model.h"
#include "report/report_stores.h"

namespace check {
namespace {

// C(n, k) as a double, by its product: a computation of the law apart from the library's.
double Choose(int n, int k) {
  // After step i the value is C(n - k + i, i), so dividing right after multiplying keeps the steps
  // at whole numbers as long as a double can hold them: Choose(5, 3) goes 3, 6, 10. For k = 0 the
  // loop does not run and the result is 1.
  double value = 1.0;
  for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
  return value;
}

// Counts the draws of 20 out of 70 that hold exactly `hits` of the ticket's numbers, the rest
// coming from the 70 - spots others. For one spot and one hit this is C(69, 19) / C(70, 20) =
// 20/70.
double HandChance(int spots, int hits) {
  return Choose(spots, hits) * Choose(70 - spots, 20 - hits) / Choose(70, 20);
}

// A table that cannot be read fails the test with the reader's message, and the empty table
// returned then lets the test go on without reaching into an empty optional.
PayTable TableOf(const std::string& text) {
  std::string problem;
  std::optional<PayTable> table = PayTable::Read(text, &problem);
  EXPECT_TRUE(table) << problem;
  return table.value_or(PayTable{});
}

TEST(CatchLawTest, MatchesTheWorkedValuesAndTheHandFormula) {
  EXPECT_EQ(OneInText(CatchChance(data::BuiltInGame(), 10, 10)), "1 in 2,147,181");
  // By hand: C(20, 2) / C(70, 2) = 190 / 2,415 = 0.078675.
  EXPECT_NEAR(CatchChance(data::BuiltInGame(), 2, 2), 0.078675, 5e-7);
  for (int spots = kMinSpots; spots <= kMaxSpots; ++spots) {
    const std::vector<double> law = CatchLaw(data::BuiltInGame(), spots);
    EXPECT_NEAR(std::accumulate(law.begin(), law.end(), 0.0), 1.0, 1e-12) << spots;
    double mean = 0.0;
    for (int h = 0; h <= spots; ++h) {
      // The fixed 1e-12 carries the rare catches, where the relative part shrinks to almost
      // nothing; for the common ones the relative part is the larger.
      EXPECT_NEAR(law[h], HandChance(spots, h), 1e-12 + 1e-9 * law[h]) << spots << " " << h;
      mean += h * law[h];
    }
    EXPECT_NEAR(mean, MeanCatch(data::BuiltInGame(), spots), 1e-12);
  }
}

TEST(CatchLawTest, FollowsTheGame) {
  // A 6-of-49 ticket against a 6-of-49 draw, and a 5-of-35 game's: by hand, C(49, 6) and
  // C(5, 3)·C(30, 2)/C(35, 5).
  const data::Game lotto{"lotto", 49, 6};
  const data::Game five{"five", 35, 5};
  EXPECT_EQ(OneInText(CatchChance(lotto, 6, 6)), "1 in 13,983,816");
  // 246,820 is C(6, 3)·C(43, 3) = 20 × 12,341: three of the ticket's six numbers and three of the
  // other 43.
  EXPECT_NEAR(CatchChance(lotto, 6, 3), 246820.0 / 13983816.0, 1e-15);
  EXPECT_NEAR(CatchChance(five, 5, 3), 10.0 * 435.0 / 324632.0, 1e-15);
  EXPECT_EQ(CatchChance(five, 5, 6), 0.0);
  EXPECT_EQ(ChanceOfAtLeast(five, 5, 6), 0.0);
  EXPECT_NEAR(MeanCatch(lotto, 6), 36.0 / 49.0, 1e-15);
  // Here the limit equals the six numbers drawn, while the built-in game draws 20 and still stops
  // at 10.
  EXPECT_EQ(MaxSpots(lotto), 6);
  EXPECT_EQ(MaxSpots(data::BuiltInGame()), 10);
  const std::vector<double> law = CatchLaw(five, 5);
  EXPECT_NEAR(std::accumulate(law.begin(), law.end(), 0.0), 1.0, 1e-12);
}

TEST(PayTableTest, ExpectedReturnIsTheHandSumOfPayoutTimesChance) {
  EXPECT_NEAR(TableOf("2,2,6\n").ExpectedReturn(2, data::BuiltInGame()), 0.472, 5e-4);
  // The header and the # line are passed over, and rows for several ticket sizes share one table.
  const PayTable table = TableOf("spots,hits,payout\n# five-spot\n5,3,2\n5,4,20\n5,5,500\n1,1,3\n");
  EXPECT_NEAR(table.ExpectedReturn(5, data::BuiltInGame()),
              2 * HandChance(5, 3) + 20 * HandChance(5, 4) + 500 * HandChance(5, 5), 1e-12);
  EXPECT_NEAR(table.ExpectedReturn(1, data::BuiltInGame()), 3.0 * 2.0 / 7.0, 1e-12);
  EXPECT_TRUE(table.Pays(5));
  // 4 stands in this table as a count of hits but not as a ticket size, so Pays has to go by the
  // spots column.
  EXPECT_FALSE(table.Pays(4));
}

TEST(ConvolutionTest, SumOfLawsAgreesWithDirectProducts) {
  // A law of few entries (evaluated from them) and one of many (transformed), summed on a
  // transform of 4,096 points, against every pair multiplied out.
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  // Each entry pairs an amount with its chance, and the count says how many independent times the
  // law is added: here three times.
  SparseLaw few{.entries = {{0, 0.5}, {7, 0.3}, {300, 0.2}}, .count = 3};
  SparseLaw many{.entries = {}, .count = 1};
  double total = 0.0;
  for (std::size_t v = 0; v < 1000; v += 3) {
    many.entries.emplace_back(v, uniform(rng));
    total += many.entries.back().second;
  }
  // The random weights become chances only once they are divided by their total.
  for (auto& entry : many.entries) entry.second /= total;
  // The sum of no laws is 0 for certain; `add` then multiplies one law at a time into it.
  std::vector<double> direct = {1.0};
  const auto add = [&direct](const SparseLaw& law) {
    for (long long c = 0; c < law.count; ++c) {
      // The last entry has to hold the largest amount, since it alone sets how far the sums grow.
      // The new vector starts at zero and is kept apart from `direct`, so that one step does not
      // read chances it has just written.
      std::vector<double> next(direct.size() + law.entries.back().first, 0.0);
      for (std::size_t v = 0; v < direct.size(); ++v) {
        for (const auto& [amount, chance] : law.entries) next[v + amount] += direct[v] * chance;
      }
      direct = next;
    }
  };
  add(few);
  add(many);
  const std::vector<SparseLaw> laws = {few, many};
  // The largest sum is 3 × 300 + 999 = 1,899, below the 4,096 points, so no sum wraps round onto a
  // small one in the transform.
  const std::vector<double> fast = SumOfLaws(laws, 4096, direct.size());
  for (std::size_t v = 0; v < direct.size(); ++v) EXPECT_NEAR(fast[v], direct[v], 1e-15) << v;
}

TEST(WinningsBandTest, IsTheBinomialBandForOnePayingCatchAndExactForSeveral) {
  // A 1-spot paying 3 wins 3 times a binomial count.
  const model::CountBand count = model::BinomialBand(50, 2.0 / 7.0);
  const WinningsBand one = BandOfWinnings(TableOf("1,1,3\n"), data::BuiltInGame(), 1, 50);
  EXPECT_TRUE(one.exact());
  // Each end is the binomial band's count times the payout of 3, because the total is a fixed
  // multiple of the count of hits.
  EXPECT_DOUBLE_EQ(one.low, 3.0 * static_cast<double>(count.low));
  EXPECT_DOUBLE_EQ(one.high, 3.0 * static_cast<double>(count.high));
  // Two paying catches over 3 draws, every outcome summed by hand.
  const PayTable table = TableOf("2,1,1\n2,2,4\n");
  // Three draws pay at most 3 × 4 = 12, so the totals 0 to 12 need 13 places.
  std::vector<double> law(13, 0.0);
  const double p[3] = {CatchChance(data::BuiltInGame(), 2, 0),
                       CatchChance(data::BuiltInGame(), 2, 1),
                       CatchChance(data::BuiltInGame(), 2, 2)};
  const int pay[3] = {0, 1, 4};
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z) law[pay[x] + pay[y] + pay[z]] += p[x] * p[y] * p[z];
  // The smallest total at which the summed chance reaches `at`. The 12 after the loop is the
  // largest total, for the case where rounding leaves the whole sum just under `at`.
  const auto point = [&](double at) {
    double below = 0.0;
    for (std::size_t v = 0; v < law.size(); ++v) {
      below += law[v];
      if (below >= at) return static_cast<double>(v);
    }
    return 12.0;
  };
  const WinningsBand three = BandOfWinnings(table, data::BuiltInGame(), 2, 3);
  EXPECT_DOUBLE_EQ(three.low, point(0.025));
  EXPECT_DOUBLE_EQ(three.high, point(0.975));
}

TEST(WinningsBandTest, ALongHistoryWithATopPrizeStaysExactAndHoldsTheMean) {
  const PayTable table = TableOf("10,5,2\n10,6,20\n10,7,80\n10,8,500\n10,9,5000\n10,10,100000\n");
  const WinningsBand band = BandOfWinnings(table, data::BuiltInGame(), 10, 32763);
  const double mean = 32763 * table.ExpectedReturn(10, data::BuiltInGame());
  EXPECT_TRUE(band.exact());
  EXPECT_LT(band.low, mean);
  EXPECT_GT(band.high, mean);
  EXPECT_GE(band.low, 0.0);
  // One transform raised to the power of the draws gives the band that squaring and
  // multiplying truncated laws gives.
  for (int draws : {420, 3001}) {
    const WinningsBand squared = BandsOverTime(table, data::BuiltInGame(), 10, draws, 1).front();
    const WinningsBand powered = BandOfWinnings(table, data::BuiltInGame(), 10, draws);
    // The ends are totals the payouts can form, and as these payouts are all even, two different
    // totals lie at least 2 apart. The few last digits EXPECT_DOUBLE_EQ allows therefore mean that
    // both methods chose the same total.
    EXPECT_DOUBLE_EQ(powered.low, squared.low) << draws;
    EXPECT_DOUBLE_EQ(powered.high, squared.high) << draws;
  }
}

// The law of `draws` draws' winnings in hundredths, by every count of each paying catch: the
// multinomial law over the catches, summed by hand.
std::map<long long, double> LawByCounts(const PayTable& table, int spots, int draws) {
  // Whole hundredths make exact keys for the map, so equal totals reached in different ways meet
  // in one entry. Catches that pay nothing are lumped together in `other`, which must stay above
  // zero because its logarithm is taken below.
  std::vector<std::pair<long long, double>> paying;  // (hundredths, chance)
  double other = 1.0;
  for (int h = 0; h <= spots; ++h) {
    if (table.Payout(spots, h) <= 0.0) continue;
    paying.emplace_back(std::llround(table.Payout(spots, h) * 100.0), HandChance(spots, h));
    other -= paying.back().second;
  }
  std::map<long long, double> law;
  // Goes through the paying catches one by one and tries each count that the draws still left
  // allow. It is a std::function because the lambda has to call itself. Four paying catches over
  // 40 draws already make C(44, 4) = 135,751 outcomes, so callers keep the draws few.
  const std::function<void(std::size_t, int, long long, double)> walk =
      [&](std::size_t kind, int left, long long sum, double log_chance) {
        if (kind == paying.size()) {
          // The draws left over are those that paid nothing. With two paying catches, 3 draws and
          // counts of 1 and 0, the chance is 3!/(1!·0!·2!) × p × other², so 3 × p × other².
          law[sum] += std::exp(log_chance + left * std::log(other) - std::lgamma(left + 1.0));
          return;
        }
        for (int k = 0; k <= left; ++k) {
          walk(kind + 1, left - k, sum + k * paying[kind].first,
               log_chance + k * std::log(paying[kind].second) - std::lgamma(k + 1.0));
        }
      };
  // The walk starts from ln(draws!), as lgamma(n + 1) is ln(n!). Working in logarithms matters
  // here: 400! is far beyond what a double holds, though the chance it leads to is not.
  walk(0, draws, 0, std::lgamma(draws + 1.0));
  return law;
}

// The map runs in ascending order, so `below` is the chance of this total or less, and the first
// total to reach the point is returned in units. If rounding keeps the sum under the point, the
// largest total is returned. The law must not be empty.
double PointOfLaw(const std::map<long long, double>& law, double point) {
  double below = 0.0;
  for (const auto& [sum, chance] : law) {
    below += chance;
    if (below >= point) return static_cast<double>(sum) / 100.0;
  }
  return static_cast<double>(law.rbegin()->first) / 100.0;
}

TEST(WinningsBandTest, IsTheExactLawOfTheCountsOfEachCatchForPayoutsInCentsBesideHugePrizes) {
  // Payouts in cents beside a top prize of 100,000 or 10^8: on a lattice of cents the law would
  // be billions of steps long.
  struct Case {
    const char* table;
    int spots;
    int draws;
  };
  // The more catches pay, the fewer the draws, to keep LawByCounts quick: four with 40 draws,
  // three with 100, two with 400.
  for (const Case& c : {Case{"10,0,2.01\n10,5,0.37\n10,7,80\n10,10,100000\n", 10, 40},
                        Case{"10,10,100000000\n10,5,0.01\n10,0,2\n", 10, 100},
                        Case{"5,3,0.05\n5,4,12.5\n5,5,100000000\n", 5, 100},
                        Case{"2,1,0.5\n2,2,1000.01\n", 2, 400}}) {
    const PayTable table = TableOf(c.table);
    const std::map<long long, double> law = LawByCounts(table, c.spots, c.draws);
    const WinningsBand band = BandOfWinnings(table, data::BuiltInGame(), c.spots, c.draws);
    EXPECT_TRUE(band.exact()) << c.table;
    EXPECT_DOUBLE_EQ(band.low, PointOfLaw(law, 0.025)) << c.table;
    EXPECT_DOUBLE_EQ(band.high, PointOfLaw(law, 0.975)) << c.table;
  }
}

TEST(WinningsBandTest, AgreesWithSimulatedHistoriesOfManyDrawsAndATopPrize) {
  // 8,359 draws, one payout in cents beside a top prize of 100,000: the normal approximation's
  // band would start at nothing. Of 2,000 seeded simulated histories about 2.5 % win less than
  // the band's low end and 97.5 % no more than its high one (to four standard errors).
  const PayTable table = TableOf("10,0,0.05\n10,5,2\n10,6,20\n10,7,80\n10,10,100000\n");
  const int draws = 8359;
  const WinningsBand band = BandOfWinnings(table, data::BuiltInGame(), 10, draws);
  ASSERT_TRUE(band.exact());
  const double mean = draws * table.ExpectedReturn(10, data::BuiltInGame());
  EXPECT_GT(band.low, 0.5 * mean);
  std::vector<double> below(11);  // the chance of each catch or fewer
  // Running sums of the chances, for turning a uniform number into a catch.
  for (int h = 0; h <= 10; ++h) below[h] = (h > 0 ? below[h - 1] : 0.0) + HandChance(10, h);
  std::mt19937_64 rng(8359);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  const int histories = 2000;
  int under_low = 0;
  int up_to_high = 0;
  for (int t = 0; t < histories; ++t) {
    long long cents = 0;
    for (int d = 0; d < draws; ++d) {
      // The first catch whose running sum reaches the uniform number: the chance of no hit is
      // about 0.0259, so 0.02 gives 0 hits and 0.03 gives 1.
      const auto hits = std::lower_bound(below.begin(), below.end(), uniform(rng)) - below.begin();
      // Rounding can leave the last running sum a little under 1, and a number above it would give
      // index 11, hence the limit of 10. Adding whole cents keeps the total free of rounding
      // error.
      cents += std::llround(table.Payout(10, static_cast<int>(std::min<long>(hits, 10))) * 100.0);
    }
    // Strictly less at the low end but up to and including at the high end, because each end is
    // the first total at which the summed chance reaches 2.5 % or 97.5 %.
    under_low += cents < std::llround(band.low * 100.0) ? 1 : 0;
    up_to_high += cents <= std::llround(band.high * 100.0) ? 1 : 0;
  }
  // Four standard errors of a share of 0.025 among 2,000 histories: 4 × 0.00349, about 0.014.
  const double error = 4.0 * std::sqrt(0.025 * 0.975 / histories);
  EXPECT_NEAR(static_cast<double>(under_low) / histories, 0.025, error);
  EXPECT_NEAR(static_cast<double>(up_to_high) / histories, 0.975, error);
}

TEST(WinningsBandTest, AHundredMillionTopPrizeOverAllDrawsIsExactAndOutOfReachIsSimulated) {
  // The one-draw law in cents of a 10^8 top prize would be 10^10 steps long; its rare catches
  // are summed as a mixture instead, in bounded memory.
  const PayTable table = TableOf("10,10,100000000\n10,5,0.01\n10,0,2\n");
  const WinningsBand band = BandOfWinnings(table, data::BuiltInGame(), 10, 32763);
  EXPECT_TRUE(band.exact());
  EXPECT_LT(band.low, band.high);
  // The top prize falls at all in 32,763 draws with a chance of about 1.5 %, less than the 2.5 %
  // above the band, so the high end lies below it. The mean still counts about 1.5 million for
  // that prize and is therefore above the whole band.
  EXPECT_LT(band.high, 32763 * table.ExpectedReturn(10, data::BuiltInGame()));
  // Every catch paying odd cents and huge sums: no exact law within bounds, so simulated
  // histories, as many as said, with the error of the ends.
  const PayTable wild = TableOf(
      "10,0,0.01\n10,1,1000000.03\n10,2,7.77\n10,3,123456.78\n10,4,0.5\n10,5,99999999.99\n");
  const WinningsBand simulated = BandOfWinnings(wild, data::BuiltInGame(), 10, 2000);
  EXPECT_EQ(simulated.method, BandMethod::kSimulated);
  // The two figures of 2,000 differ in meaning: the argument above is the number of draws, this
  // one the number of simulated histories.
  EXPECT_EQ(simulated.simulated_totals, 2000);
  EXPECT_GT(simulated.error, 0.0);
  EXPECT_LT(simulated.low, 2000 * wild.ExpectedReturn(10, data::BuiltInGame()));
  EXPECT_GT(simulated.high, 2000 * wild.ExpectedReturn(10, data::BuiltInGame()));
}

TEST(RunChanceTest, MatchesEveryOutcomeCounted) {
  const double miss = 0.7;
  for (int length : {1, 3, 5, 12}) {
    double chance = 0.0;
    // Each of the 4,096 outcomes of 12 draws is one number, in which bit d set means that draw d
    // missed. Outcome 7 has its first three draws missed and a longest run of 3.
    for (int outcome = 0; outcome < (1 << 12); ++outcome) {
      int run = 0;
      int longest = 0;
      int misses = 0;
      for (int d = 0; d < 12; ++d) {
        const bool missed = (outcome >> d & 1) != 0;
        misses += missed ? 1 : 0;
        run = missed ? run + 1 : 0;
        longest = std::max(longest, run);
      }
      // An outcome counts once if it holds a run of this length or longer, weighted by its own
      // chance: outcome 7 adds 0.7³ × 0.3⁹ for lengths 1 and 3.
      if (longest >= length) chance += std::pow(miss, misses) * std::pow(1 - miss, 12 - misses);
    }
    EXPECT_NEAR(ChanceOfRun(miss, 12, length), chance, 1e-12) << length;
  }
}

// Leaves the first day, the count of draws and the stake unset, so the ticket plays the whole
// history at the stake of the check: four draws stake 4.
Ticket TicketOf(std::vector<int> numbers) {
  Ticket ticket;
  ticket.numbers = std::move(numbers);
  return ticket;
}

data::Draw DrawOf(std::vector<int> numbers) { return report::stores::DrawOf(std::move(numbers)); }

// Four draws on days 10, 11, 13 and 14 that catch 3, 0, 1 and 2 of the ticket 1 2 3.
struct Fixture {
  std::vector<data::Draw> draws = {DrawOf(report::stores::Numbers(1, 20)),
                                   DrawOf(report::stores::Numbers(21, 20)), DrawOf([] {
                                     // 19 numbers outside the ticket and one of its own make up
                                     // the 20 of a draw; the next draw takes 18 and two.
                                     std::vector<int> n = report::stores::Numbers(21, 19);
                                     n.push_back(1);
                                     return n;
                                   }()),
                                   DrawOf([] {
                                     std::vector<int> n = report::stores::Numbers(21, 18);
                                     n.push_back(1);
                                     n.push_back(2);
                                     return n;
                                   }())};
  // Day 12 has no draw, so a day cannot be mistaken for a position in the list, and a ticket may
  // start on a day without one.
  std::vector<int> days = {10, 11, 13, 14};

  CheckReport Check(std::vector<Ticket> tickets, std::optional<PayTable> pays) {
    return BuildCheckReport({.draws = draws,
                             .days = days,
                             .span = std::nullopt,
                             .tickets = std::move(tickets),
                             .pays = std::move(pays),
                             .stake = 1.0});
  }
};

TEST(CheckReportTest, CountsAHandCheckedTicketsCatchesDroughtsAndMoney) {
  Fixture fixture;
  const CheckReport report = fixture.Check({TicketOf({1, 2, 3})}, TableOf("3,3,10\n3,2,1\n"));
  ASSERT_EQ(report.tickets.size(), 1U);
  const TicketCheck& ticket = report.tickets[0];
  EXPECT_EQ(ticket.draws, 4);
  EXPECT_EQ(ticket.first_day, 10);
  EXPECT_EQ(ticket.last_day, 14);
  // Place h counts the draws with h catches; the draws caught 3, 0, 1 and 2, so each place holds
  // one, and the mean is 6 / 4.
  EXPECT_EQ(ticket.catches, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_DOUBLE_EQ(ticket.mean, 1.5);
  // At least 1: only day 11 missed; at least 2: days 11 and 13; at least 3: the last three.
  ASSERT_EQ(ticket.droughts.size(), 3U);
  EXPECT_EQ(ticket.droughts[0].longest, 1);
  EXPECT_EQ(ticket.droughts[0].last_day, 11);
  EXPECT_EQ(ticket.droughts[1].longest, 2);
  EXPECT_EQ(ticket.droughts[1].last_day, 13);
  EXPECT_EQ(ticket.droughts[2].longest, 3);
  EXPECT_EQ(ticket.droughts[2].last_day, 14);
  ASSERT_EQ(ticket.best.size(), 1U);
  EXPECT_EQ(ticket.best[0].day, 10);
  EXPECT_EQ(ticket.best[0].catches, 3);
  ASSERT_TRUE(ticket.money);
  EXPECT_DOUBLE_EQ(ticket.money->staked, 4.0);
  // The draw with 3 catches pays 10 and the one with 2 pays 1.
  EXPECT_DOUBLE_EQ(ticket.money->won, 11.0);
  EXPECT_NEAR(ticket.money->expected_won, 4 * (10 * HandChance(3, 3) + HandChance(3, 2)), 1e-12);
}

TEST(CheckReportTest, ATicketPlaysFromItsFirstDayForItsDrawsAtItsStake) {
  Fixture fixture;
  const CheckReport report = fixture.Check(
      {Ticket{
          .numbers = {1, 2, 3}, .first_day = 12, .draws = 1, .stake = 2.5, .line = 0, .text = ""}},
      TableOf("3,1,2\n"));
  const TicketCheck& ticket = report.tickets[0];
  EXPECT_EQ(ticket.draws, 1);
  EXPECT_EQ(ticket.first_day, 13);
  EXPECT_EQ(ticket.catches, (std::vector<int>{0, 1, 0, 0}));
  EXPECT_DOUBLE_EQ(ticket.money->staked, 2.5);
  EXPECT_DOUBLE_EQ(ticket.money->won, 5.0);
}

TEST(CheckReportTest, FlagsATicketOfAFavouredNumberAndNotOneOfAFairNumber) {
  const std::vector<data::Draw> draws = report::stores::Favouring(7, 3000, 11);
  std::vector<int> days(draws.size());
  std::iota(days.begin(), days.end(), 0);
  const CheckReport report = BuildCheckReport({.draws = draws,
                                               .days = days,
                                               .span = std::nullopt,
                                               .tickets = {TicketOf({7}), TicketOf({8})},
                                               .pays = std::nullopt,
                                               .stake = 1.0});
  const TicketCheck& favoured = report.tickets[0];
  EXPECT_TRUE(favoured.flagged);
  EXPECT_GT(favoured.reached, favoured.reached_band.high);
  const TicketCheck& fair = report.tickets[1];
  EXPECT_FALSE(fair.flagged);
  EXPECT_GE(fair.reached, fair.reached_band.low);
  EXPECT_LE(fair.reached, fair.reached_band.high);
  // A ticket's chance counts its two tests; the least likely ticket is counted over both.
  EXPECT_DOUBLE_EQ(fair.chance, std::min(1.0, 2.0 * std::min(fair.p_value, fair.mean_p_value)));
  ASSERT_TRUE(report.across.has_value());
  // A position in the list of tickets, not a number of the game: 0 is the ticket of 7.
  EXPECT_EQ(report.across->least, 0U);
  EXPECT_DOUBLE_EQ(report.across->chance, report::ChanceOfBestOf(favoured.chance, 2));
  EXPECT_TRUE(report.across->flagged);
  EXPECT_NE(AcrossSentence(report).find("the least likely, 7, comes out so by chance"),
            std::string::npos)
      << AcrossSentence(report);
}

TEST(CheckWordsTest, TheHeadlineGroupsTheThousandsOfWhatChanceGives) {
  // The check is filled in by hand, so the sentence is tested without any history. The expected
  // count keeps one decimal, 1,142.52 becoming 1,142.5, while the counts of draws have none.
  TicketCheck check;
  check.ticket.numbers = {3, 17, 22, 45, 60};
  check.draws = 8359;
  check.at_least = 3;
  check.reached = 1131;
  check.reached_expected = 1142.52;
  check.reached_band = {.low = 1081, .high = 1204, .outside_chance = 0.05};
  EXPECT_EQ(HeadlineSentence(check),
            "Your 5 numbers caught 3 or more in 1,131 of 8,359 draws; chance gives 1,142.5 (band "
            "1,081 to 1,204).");
}

TEST(ReadingTest, RefusesEveryBadRowNamingTheValueAndTheLine) {
  struct Case {
    std::string text;
    std::string message;
  };
  const std::vector<Case> pay_cases = {
      {"5,6,2\n", "line 1: hits 6 is more than the ticket's 5 spots"},
      {"5,3,2\n5,4,-1\n", "line 2: payout -1 is negative"},
      {"5,3,2\n\n5,3,4\n", "line 3: the row for 5 spots and 3 hits is given twice"},
      {"# nothing\n\n", "it holds no row"},
      {"11,3,2\n", "line 1: spots \"11\" is not a whole number from 1 to 10"},
      {"5;3;2\n", "line 1: a row is spots,hits,payout"},
  };
  for (const Case& c : pay_cases) {
    std::string problem;
    EXPECT_FALSE(PayTable::Read(c.text, &problem)) << c.text;
    EXPECT_EQ(problem.rfind(c.message, 0), 0U) << problem;
  }
  // In the later cases the blank fields stand for a day or count not given, so the fault named is
  // that of the field after them.
  const std::vector<Case> ticket_cases = {
      {"1 2 3\n0 5\n", "line 2: 0 is not a number of the game: numbers run from 1 to 70"},
      {"91\n", "line 1: 91 is not a number of the game"},
      {"4 9 4\n", "line 1: 4 is given twice"},
      {"1 2 3 4 5 6 7 8 9 10 11\n", "line 1: 11 numbers: a ticket holds 1 to 10"},
      {"hello\n", "line 1: \"hello\" is not a number of 1..70"},
      {"1 2; 1996-02-30\n", "line 1: the first day \"1996-02-30\" is not a day of the calendar"},
      {"1 2; ; 0\n", "line 1: the count of draws \"0\" is not a whole number from 1"},
      {"1 2;;;free\n", "line 1: the stake \"free\" is not a number above 0"},
      {"\n# none\n", "it holds no ticket"},
  };
  for (const Case& c : ticket_cases) {
    std::string problem;
    EXPECT_FALSE(ReadTickets(c.text, &problem)) << c.text;
    EXPECT_EQ(problem.rfind(c.message, 0), 0U) << problem;
  }
  std::string problem;
  const auto tickets =
      ReadTickets("# mine\n3, 17 22 45 60; 1996-01-01; 30; 2\n5 1\n8-19-33 ;;; 0.5\n", &problem);
  ASSERT_TRUE(tickets) << problem;
  ASSERT_EQ(tickets->size(), 3U);
  EXPECT_EQ((*tickets)[0].numbers, (std::vector<int>{3, 17, 22, 45, 60}));
  // November 5, 1995 is day 0, so December 31 is day 56 and January 1, 1996 is day 57.
  EXPECT_EQ((*tickets)[0].first_day, 57);
  EXPECT_EQ((*tickets)[0].draws, 30);
  EXPECT_EQ((*tickets)[0].stake, 2.0);
  EXPECT_EQ((*tickets)[0].line, 2);
  // The file says 5 1: the reader puts a ticket's numbers in ascending order.
  EXPECT_EQ((*tickets)[1].numbers, (std::vector<int>{1, 5}));
  EXPECT_FALSE((*tickets)[1].first_day);
  EXPECT_EQ((*tickets)[2].numbers, (std::vector<int>{8, 19, 33}));
  EXPECT_EQ((*tickets)[2].stake, 0.5);
}

}  // namespace
}  // namespace check
