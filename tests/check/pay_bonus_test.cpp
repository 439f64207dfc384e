// A pay table's bonus column: rows that pay only with a bonus number caught too, the catch law
// that counts it, and the money of a ticket that caught it, against hand-worked figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/catch_law.h"
#include "check/check_report.h"
#include "check/pay_table.h"
#include "check/winnings_band.h"

namespace check {
namespace {

constexpr double kSixOfFortyNine = 13983816.0;  // C(49, 6)

data::Game Lotto(int bonus = 1) { return {"lotto", 49, 6, bonus, 0, 0x48}; }
// 3 of 10 and a bonus number of the 7 left: small enough to count by hand.
data::Game Small() { return {"small", 10, 3, 1, 0, data::kEveryDay}; }

PayTable Read(const std::string& text) {
  std::string problem;
  const std::optional<PayTable> table = PayTable::Read(text, &problem);
  EXPECT_TRUE(table.has_value()) << problem;
  return table.value_or(PayTable{});
}

TEST(BonusCatch, CountsABonusNumberAmongTheTicketsOtherNumbers) {
  // 5 of 6 caught: 6·43 of the C(49,6) draws; the bonus is then the one missed number 1 time in
  // the 43 the draw leaves: 6 draws in 13,983,816, 1 in 2,330,636.
  EXPECT_NEAR(BonusCatchChance(Lotto(), 6, 5) * kSixOfFortyNine, 6.0, 1e-9);
  EXPECT_EQ(OneInText(BonusCatchChance(Lotto(), 6, 5)), "1 in 2,330,636");
  // Two bonus numbers: either may be the missed one, 2 of 43.
  EXPECT_NEAR(BonusCatchChance(Lotto(2), 6, 5) * kSixOfFortyNine, 12.0, 1e-9);
  // 6 of 6 leaves no number for the bonus to catch; 0 of 2 leaves 2 of the 43.
  EXPECT_EQ(BonusCatchChance(Lotto(), 6, 6), 0.0);
  EXPECT_NEAR(BonusCatchChance(Lotto(), 2, 0), CatchChance(Lotto(), 2, 0) * 2.0 / 43, 1e-15);
  // A game whose bonus numbers come from a pool of their own, or that has none, catches none.
  EXPECT_EQ(BonusCatchChance({"stars", 50, 5, 2, 12, 0x24}, 5, 4), 0.0);
  EXPECT_EQ(BonusCatchChance(data::BuiltInGame(), 5, 4), 0.0);
}

TEST(BonusPayTable, ReadsTheFourthColumnAndPaysItsRowOnlyWithTheBonus) {
  const PayTable table =
      Read("spots,hits,payout,bonus\n6,6,1000000\n6,5,1000,0\n6,5,50000,1\n6,3,10\n");
  EXPECT_TRUE(table.CountsBonus());
  EXPECT_EQ(table.bonus_line(), 4);
  EXPECT_EQ(table.Payout(6, 5), 1000.0);
  EXPECT_EQ(table.Payout(6, 5, true), 50000.0);
  EXPECT_EQ(table.Payout(6, 3, true), 10.0);  // no bonus row: the catches alone pay
  // (10^6 + 1000·252 + 50000·6 + 10·C(6,3)·C(43,3)) / C(49,6), each way of a draw counted once.
  EXPECT_NEAR(table.ExpectedReturn(6, Lotto()),
              (1e6 + 252000 + 300000 + 10 * 246820.0) / kSixOfFortyNine, 1e-12);
  EXPECT_FALSE(Read("spots,hits,payout\n6,5,1000\n").CountsBonus());

  struct Case {
    const char* text;
    const char* problem;
  };
  const Case bad[] = {
      {"6,5,1000,2\n", "line 1: bonus \"2\" is not 1 (the payout needs a bonus number too) or 0"},
      {"6,5,1000,1\n6,5,900,1\n",
       "line 2: the row for 6 spots and 5 hits with the bonus is given twice"},
      {"6,5,1000,1,7\n", "line 1: a row is spots,hits,payout or spots,hits,payout,bonus"},
  };
  for (const Case& c : bad) {
    std::string problem;
    EXPECT_FALSE(PayTable::Read(c.text, &problem).has_value()) << c.text;
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }
  EXPECT_EQ(BonusRowsProblem(table, Lotto()), "");
  EXPECT_NE(
      BonusRowsProblem(table, data::BuiltInGame()).find("line 4: a row with the bonus column"),
      std::string::npos);
  EXPECT_NE(
      BonusRowsProblem(table, {"stars", 50, 5, 2, 12, 0x24}).find("pool of their own of 1..12"),
      std::string::npos);
}

TEST(BonusPayTable, GivesTheBandOfWinningsFromTheLawThatCountsTheBonus) {
  // 3 of 10 with a bonus of the 7 left; a ticket of 3 paid 10 for 2 caught and the bonus: 21 of
  // the 120 draws catch 2, and 1 in 7 of those has the bonus on the third, so 1 draw in 40. In
  // 40 draws the wins are binomial(40, 1/40): P(at most 2) = 0.922, P(at most 3) = 0.982, so
  // the band runs to 3 wins, 30 units; paid without the bonus (21 in 120) it reaches further.
  const PayTable bonus = Read("3,2,10,1\n");
  const WinningsBand band = BandOfWinnings(bonus, Small(), 3, 40);
  EXPECT_TRUE(band.exact());
  EXPECT_NEAR(band.low, 0.0, 1e-9);
  EXPECT_NEAR(band.high, 30.0, 1e-9);
  EXPECT_NEAR(bonus.ExpectedReturn(3, Small()), 10.0 / 40, 1e-15);
  EXPECT_GT(BandOfWinnings(Read("3,2,10\n"), Small(), 3, 40).high, 50.0);
}

TEST(BonusPayTable, PaysAHistorysDrawThatHeldTheBonusOnTheTicket) {
  // Two draws of 3 of 10: both catch 2 of the ticket 1 2 3; only the second's bonus is its 3.
  const std::vector<data::Draw> draws = {{1, 2, 9}, {1, 2, 8}};
  const std::vector<data::Bonus> bonus = {{4, 0}, {3, 0}};
  const std::vector<int> days = {0, 1};
  Ticket ticket;
  ticket.numbers = {1, 2, 3};
  const CheckReport report = BuildCheckReport({.game = Small(),
                                               .draws = draws,
                                               .days = days,
                                               .bonus = bonus,
                                               .span = std::nullopt,
                                               .tickets = {ticket},
                                               .pays = Read("3,2,1\n3,2,10,1\n"),
                                               .stake = 1.0});
  ASSERT_TRUE(report.tickets[0].money.has_value());
  EXPECT_EQ(report.tickets[0].money->won, 11.0);
  const auto row = std::find_if(report.odds.begin(), report.odds.end(), [](const OddsRow& r) {
    return r.spots == 3 && r.hits == 2 && r.bonus;
  });
  ASSERT_NE(row, report.odds.end());
  EXPECT_NEAR(row->probability, 1.0 / 40, 1e-15);
}

}  // namespace
}  // namespace check
