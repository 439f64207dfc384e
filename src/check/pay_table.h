#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "check/catch_law.h"

namespace check {

// A game's pay table: what one unit staked on a ticket of `spots` numbers pays for `hits`
// catches. A catch the table does not name pays nothing.
class PayTable {
 public:
  // Reads rows "spots,hits,payout", one a line; a first line of names ("spots,hits,payout"),
  // blank lines and lines starting with # are skipped. Nothing, with `problem` naming the value
  // and the line ("line 3: ..."), when a row is not a pay table's row or there is none.
  static std::optional<PayTable> Read(std::string_view text, std::string* problem);

  // Whether the table names any payout for tickets of `spots` numbers.
  bool Pays(int spots) const { return named_[static_cast<std::size_t>(spots)]; }
  double Payout(int spots, int hits) const {
    return payouts_[static_cast<std::size_t>(spots)][static_cast<std::size_t>(hits)];
  }
  // What one unit staked on a ticket of `spots` numbers returns on average in a fair draw.
  double ExpectedReturn(int spots, const data::Game& game) const;

  // Sets one payout; `Read` checks the values first.
  void Set(int spots, int hits, double payout);

 private:
  std::array<std::array<double, kMaxSpots + 1>, kMaxSpots + 1> payouts_{};
  std::array<bool, kMaxSpots + 1> named_{};
};

}  // namespace check
