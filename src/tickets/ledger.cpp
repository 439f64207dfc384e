/*
 * Holds the tickets in a vector, in the order they were added or restored, beside an id counter
 * that Add and Restore only move upward, so Remove leaves a gap in the ids.
 */
#include "tickets/ledger.h"

#include <algorithm>

#include "check/money_limit.h"
#include "check/text_fields.h"

namespace tickets {

int Ledger::Add(LedgerTicket ticket) {
  ticket.id = next_id_++;
  tickets_.push_back(std::move(ticket));
  return tickets_.back().id;
}

bool Ledger::Remove(int id) {
  const auto found = std::find_if(tickets_.begin(), tickets_.end(),
                                  [id](const LedgerTicket& ticket) { return ticket.id == id; });
  if (found == tickets_.end()) return false;
  tickets_.erase(found);
  return true;
}

// The pointer leads into the vector, so a later Add, Remove or Restore can leave it dangling.
const LedgerTicket* Ledger::Find(int id) const {
  for (const LedgerTicket& ticket : tickets_) {
    if (ticket.id == id) return &ticket;
  }
  return nullptr;
}

void Ledger::Restore(LedgerTicket ticket) {
  // With the counter at 4, restoring id 7 makes it 8, and restoring id 2 leaves it at 4.
  next_id_ = std::max(next_id_, ticket.id + 1);
  tickets_.push_back(std::move(ticket));
}

std::optional<std::string> StakeProblem(const std::string& text, double* stake) {
  if (!check::ReadDecimal(text, stake) || *stake <= 0.0) {
    return "the stake \"" + text + "\" is not a number above 0, such as 1 or 2.50";
  }
  std::string problem = check::MoneyLimitProblem("the stake", text, *stake);
  if (!problem.empty()) return problem;
  return std::nullopt;
}

}  // namespace tickets
