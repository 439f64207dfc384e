#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tickets {

// One ticket the player keeps: its numbers, bought for `bought` draws from the first draw on or
// after `first_day`, at `stake` a draw.
struct LedgerTicket {
  int id = 0;
  std::vector<int> numbers;  // 1 to 10 distinct numbers of 1..70, ascending
  int first_day = 0;         // a day offset
  int bought = 1;            // draws
  double stake = 1.0;        // a draw

  friend bool operator==(const LedgerTicket&, const LedgerTicket&) = default;
};

// The player's tickets of one store. Ids are handed out in order and never given again, so that
// a removed ticket's id does not come back meaning another one.
class Ledger {
 public:
  const std::vector<LedgerTicket>& tickets() const { return tickets_; }
  int next_id() const { return next_id_; }

  // Keeps `ticket` under the next id, which it returns.
  int Add(LedgerTicket ticket);
  // False when no ticket has the id.
  bool Remove(int id);
  const LedgerTicket* Find(int id) const;

  // For reading a ledger back: a ticket with its own id, and the id the next one gets.
  void Restore(LedgerTicket ticket);
  void SetNextId(int id) { next_id_ = id; }

  friend bool operator==(const Ledger&, const Ledger&) = default;

 private:
  std::vector<LedgerTicket> tickets_;
  int next_id_ = 1;
};

// Why a stake as typed is not one (not a number above 0, or above the money limit), or nothing
// with `stake` set.
std::optional<std::string> StakeProblem(const std::string& text, double* stake);

}  // namespace tickets
