#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/catch_law.h"

namespace check {

// One way a fair draw can pay a ticket: its catches, whether a bonus number of the draw is among
// the ticket's other numbers, the payout per unit staked and the chance.
struct PayChance {
  int hits = 0;
  bool bonus = false;
  double payout = 0.0;
  double chance = 0.0;
};

// A game's pay table: what one unit staked on a ticket of `spots` numbers pays for `hits`
// catches. A catch the table does not name pays nothing.
class PayTable {
 public:
  // Reads rows "spots,hits,payout", one a line, with an optional fourth column `bonus`: 1 when
  // the payout needs a bonus number caught too (one of the ticket's numbers the draw did not
  // catch is a bonus number of the draw), 0 when it does not. A first line of names
  // ("spots,hits,payout" or "spots,hits,payout,bonus"), blank lines and lines starting with #
  // are skipped. Nothing, with `problem` naming the value and the line ("line 3: ..."), when a
  // row is not a pay table's row or there is none.
  static std::optional<PayTable> Read(std::string_view text, std::string* problem);

  // Whether the table names any payout for tickets of `spots` numbers.
  bool Pays(int spots) const { return named_[static_cast<std::size_t>(spots)]; }
  // The payout for `hits` catches, with a bonus number caught too or not: the bonus row where
  // the table has one, else the row of the catches alone.
  double Payout(int spots, int hits, bool bonus = false) const {
    const auto s = static_cast<std::size_t>(spots);
    const auto h = static_cast<std::size_t>(hits);
    return bonus && bonus_named_[s][h] ? bonus_payouts_[s][h] : payouts_[s][h];
  }
  // Whether the table has a row for `hits` catches with a bonus number caught too.
  bool PaysBonus(int spots, int hits) const {
    return bonus_named_[static_cast<std::size_t>(spots)][static_cast<std::size_t>(hits)];
  }
  // Whether a row needs the bonus number, and the line of the first that does.
  bool CountsBonus() const { return bonus_line_ > 0; }
  int bonus_line() const { return bonus_line_; }
  // The ways one fair draw of `game` pays a ticket of `spots` numbers: each catch, and with bonus
  // rows each catch with a bonus number caught and without one.
  std::vector<PayChance> PayLaw(int spots, const data::Game& game) const;
  // What one unit staked on a ticket of `spots` numbers returns on average in a fair draw.
  double ExpectedReturn(int spots, const data::Game& game) const;

  // Sets one payout, of a bonus row from `line` when `bonus`; `Read` checks the values first.
  void Set(int spots, int hits, double payout, bool bonus = false, int line = 1);

 private:
  using Payouts = std::array<std::array<double, kMaxSpots + 1>, kMaxSpots + 1>;
  Payouts payouts_{};
  Payouts bonus_payouts_{};
  std::array<std::array<bool, kMaxSpots + 1>, kMaxSpots + 1> bonus_named_{};
  std::array<bool, kMaxSpots + 1> named_{};
  int bonus_line_ = 0;
};

// Why the table's bonus rows cannot be paid in `game` (it draws no bonus number from its own
// pool, which a ticket's numbers are of); empty when they can or there are none.
std::string BonusRowsProblem(const PayTable& table, const data::Game& game);

}  // namespace check
