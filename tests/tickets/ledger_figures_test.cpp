// The ledger's figures on a history small enough to count by hand: what each ticket played,
// staked and won, the draws that paid, and the band of all the tickets together.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "check/pay_table.h"
#include "check/winnings_band.h"
#include "tickets/ledger_report.h"
#include "tickets/total_band.h"

namespace tickets {
namespace {

data::Draw DrawFrom(int first) {
  data::Draw draw{};
  std::iota(draw.begin(), draw.end(), static_cast<std::uint8_t>(first));
  return draw;
}

check::PayTable Table(const char* rows) {
  std::string problem;
  return *check::PayTable::Read(rows, &problem);
}

LedgerTicket Ticket(std::vector<int> numbers, int first_day, int bought, double stake) {
  return {.id = 0,
          .numbers = std::move(numbers),
          .first_day = first_day,
          .bought = bought,
          .stake = stake};
}

TEST(LedgerReportTest, CountsEachTicketsDrawsStakesAndPaysAsCountedByHand) {
  // Three draws on days 10, 12 and 13: 1..20, 21..40, 41..60.
  const std::vector<data::Draw> draws = {DrawFrom(1), DrawFrom(21), DrawFrom(41)};
  const std::vector<int> days = {10, 12, 13};
  const check::PayTable pays = Table("3,2,2\n3,3,20\n5,3,2\n5,4,10\n5,5,200\n");
  Ledger ledger;
  ledger.Add(Ticket({1, 2, 3}, 9, 3, 1.0));              // catches 3, 0, 0: won 20
  ledger.Add(Ticket({19, 20, 21, 22, 23}, 11, 5, 2.0));  // draws 2 and 3: 3 caught, then 0
  ledger.Add(Ticket({5, 6, 7}, 14, 2, 1.0));             // after the last draw: waiting
  const LedgerReport report = BuildLedgerReport(
      {.draws = draws, .days = days, .span = {0, 3}, .ledger = &ledger, .pays = &pays});
  ASSERT_EQ(report.tickets.size(), 3U);
  const TicketResult& first = report.tickets[0];
  EXPECT_EQ(first.ticket.id, 1);
  EXPECT_EQ(first.played, 3);
  EXPECT_DOUBLE_EQ(first.staked, 3.0);
  EXPECT_DOUBLE_EQ(*first.won, 20.0);
  ASSERT_EQ(first.paid.size(), 1U);
  EXPECT_EQ(first.paid[0].day, 10);
  EXPECT_EQ(first.paid[0].caught, 3);
  const TicketResult& second = report.tickets[1];
  EXPECT_EQ(second.played, 2);  // of the 5 bought: the history holds 2 of them
  EXPECT_FALSE(second.waiting);
  EXPECT_DOUBLE_EQ(second.staked, 4.0);
  EXPECT_DOUBLE_EQ(*second.won, 4.0);  // 2 for 3 of 5, at 2 a draw
  ASSERT_EQ(second.paid.size(), 1U);
  EXPECT_EQ(second.paid[0].day, 12);
  EXPECT_TRUE(report.tickets[2].waiting);
  EXPECT_EQ(report.tickets[2].played, 0);
  EXPECT_DOUBLE_EQ(report.total.staked, 7.0);
  EXPECT_DOUBLE_EQ(*report.total.won, 24.0);
  EXPECT_NEAR(*report.total.expected_net,
              3.0 * pays.ExpectedReturn(3, data::BuiltInGame()) +
                  4.0 * pays.ExpectedReturn(5, data::BuiltInGame()) - 7.0,
              1e-12);

  // Counting only the last two draws leaves the first ticket's catch of 3 out.
  const LedgerReport later = BuildLedgerReport(
      {.draws = draws, .days = days, .span = {1, 3}, .ledger = &ledger, .pays = &pays});
  EXPECT_EQ(later.tickets[0].played, 2);
  EXPECT_DOUBLE_EQ(*later.tickets[0].won, 0.0);
  EXPECT_EQ(later.tickets[1].played, 2);
}

// The band of the sum of tickets that share their draws, against the law worked out by hand.
TEST(TotalBandTest, TicketsPlayingTheSameDrawAreSummedByTheirJointLaw) {
  const check::PayTable pays = Table("1,1,3\n5,3,2\n5,4,10\n5,5,200\n");
  // Ten tickets of number 1 on one draw win 30 together with chance 2/7, else nothing: the
  // band is 0 to 30. Taken as independent, the ten would rarely all win, and the band would
  // end at 18.
  std::vector<TicketPlay> same(10, TicketPlay{.numbers = {1}, .stake = 1.0, .begin = 0, .end = 1});
  const TotalBand joint = BandOfTotalWinnings(pays, same);
  EXPECT_EQ(joint.method, BandMethod::kExact);
  EXPECT_DOUBLE_EQ(joint.low, 0.0);
  EXPECT_DOUBLE_EQ(joint.high, 30.0);

  // One ticket alone is the check's own band of one ticket, at its stake.
  const std::vector<TicketPlay> alone = {
      {.numbers = {3, 17, 22, 45, 60}, .stake = 2.0, .begin = 0, .end = 420}};
  const TotalBand band = BandOfTotalWinnings(pays, alone);
  const check::WinningsBand one = check::BandOfWinnings(pays, data::BuiltInGame(), 5, 420);
  EXPECT_DOUBLE_EQ(band.low, 2.0 * one.low);
  EXPECT_DOUBLE_EQ(band.high, 2.0 * one.high);

  // Two one-number tickets, 1 and 2, on two draws each: one draw pays 0, 3 or 6 with chances
  // 1 − 2·(2/7) + p, 2·(2/7 − p) and p, where p = (20·19)/(70·69) that both are drawn.
  const double both = 20.0 * 19.0 / (70.0 * 69.0);
  const std::vector<double> one_draw = {1.0 - 4.0 / 7.0 + both, 2.0 * (2.0 / 7.0 - both), both};
  std::vector<double> two_draws(5, 0.0);
  for (std::size_t a = 0; a < 3; ++a) {
    for (std::size_t b = 0; b < 3; ++b) two_draws[a + b] += one_draw[a] * one_draw[b];
  }
  std::size_t high = 0;
  for (double below = 0.0; (below += two_draws[high]) < 0.975;) ++high;
  const std::vector<TicketPlay> pair = {{.numbers = {1}, .stake = 1.0, .begin = 0, .end = 2},
                                        {.numbers = {2}, .stake = 1.0, .begin = 0, .end = 2}};
  const TotalBand pair_band = BandOfTotalWinnings(pays, pair);
  EXPECT_DOUBLE_EQ(pair_band.low, 0.0);
  EXPECT_DOUBLE_EQ(pair_band.high, 3.0 * static_cast<double>(high));
}

TEST(TotalBandTest, TicketsTooManyForTheExactLawAreSimulatedWithTheirErrorSaid) {
  // Seventy one-number tickets, one for each number, on one draw: whatever the draw, 20 of
  // them win 3, so every simulated draw pays 60 and the band has no width and no error.
  const check::PayTable pays = Table("1,1,3\n");
  std::vector<TicketPlay> plays;
  for (int n = 1; n <= 70; ++n)
    plays.push_back({.numbers = {n}, .stake = 1.0, .begin = 0, .end = 3});
  const TotalBand band = BandOfTotalWinnings(pays, plays);
  EXPECT_EQ(band.method, BandMethod::kSimulated);
  EXPECT_GT(band.simulated_draws, 0);
  EXPECT_DOUBLE_EQ(band.low, 180.0);
  EXPECT_DOUBLE_EQ(band.high, 180.0);
  EXPECT_DOUBLE_EQ(band.error, 0.0);
}

TEST(TotalBandTest, TicketsSharingABonusNumberAreSummedByTheLawThatCountsIt) {
  // 3 of 10 and a bonus of the 7 left, a ticket paid 10 for 2 caught and the bonus: 1 draw in
  // 40 (see the check's own band). Alone on 40 draws the walk over its cells gives the check's
  // band, 0 to 30.
  const data::Game small{"small", 10, 3, 1, 0, data::kEveryDay};
  const check::PayTable pays = Table("3,2,10,1\n");
  const std::vector<TicketPlay> alone = {
      {.numbers = {1, 2, 3}, .stake = 1.0, .begin = 0, .end = 40}};
  const TotalBand band = BandOfTotalWinnings(pays, alone, small);
  EXPECT_EQ(band.method, BandMethod::kExact);
  EXPECT_DOUBLE_EQ(band.low, 0.0);
  EXPECT_DOUBLE_EQ(band.high, 30.0);

  // Two copies of the ticket on one draw win 20 together 1 time in 40: the band is 0 to 0, as
  // 39 in 40 is above 97.5 %; a third ticket 4 5 6 beside them changes nothing of theirs.
  const std::vector<TicketPlay> shared = {{.numbers = {1, 2, 3}, .begin = 0, .end = 1},
                                          {.numbers = {1, 2, 3}, .begin = 0, .end = 1}};
  EXPECT_DOUBLE_EQ(BandOfTotalWinnings(pays, shared, small).high, 0.0);
  // A game of two bonus numbers is simulated, near the exact law of one ticket (2 of the 7 left:
  // 21/120 · 2/7 = 1 in 20 a draw, 40 draws: P(at most 4) = 0.952, P(at most 5) = 0.986).
  const data::Game two{"two", 10, 3, 2, 0, data::kEveryDay};
  const TotalBand simulated = BandOfTotalWinnings(pays, alone, two);
  EXPECT_EQ(simulated.method, BandMethod::kSimulated);
  EXPECT_EQ(check::BandOfWinnings(pays, two, 3, 40).high, 50.0);
  EXPECT_NEAR(simulated.high, 50.0, 10.0);
}

}  // namespace
}  // namespace tickets
