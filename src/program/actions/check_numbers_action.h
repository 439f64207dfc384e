#pragma once

#include <optional>
#include <ostream>
#include <vector>

#include "check/check_report.h"
#include "check/pay_table.h"
#include "check/ticket.h"
#include "data/draw_span.h"
#include "program/actions/outcome.h"
#include "program/actions/store_place.h"

namespace program::actions {

// What a player's tickets would have caught in the history, what chance gives, and with a pay
// table what they cost and won.
struct CheckNumbersRequest {
  static constexpr const char* kAction = "check";
  std::vector<check::Ticket> tickets;   // read and checked: 1 to 10 distinct numbers each
  std::string tickets_file;             // the file the tickets with a line came from
  std::optional<check::PayTable> pays;  // pricing every ticket's spot count
  std::string pays_file;                // the file the pay table came from
  // With no `pays`, prices the tickets with the game's pay table kept beside the store, when one
  // is kept (the window's and the page's Check Numbers).
  bool kept_pays = false;
  double stake = 1.0;  // a draw, for tickets that name none
  data::DrawSpan span;
  // Writes the check's document (its text or its JSON); none for a page alone. A door names the
  // writer it needs, so that a build without that door links no other.
  void (*document)(const check::CheckReport& report, std::ostream& out) = nullptr;
  PageChoice page;
};

// What the window's and the page's Check Numbers ask: tickets of the numbers of each, at
// `stake` a draw, over the draws of `span`, priced by the game's kept pay table, with the page
// alone.
struct TicketsToCheck {
  std::vector<std::vector<int>> tickets;
  double stake = 1.0;
  data::DrawSpan span;
};
CheckNumbersRequest TicketPageRequest(const TicketsToCheck& choices);

Outcome RunCheckNumbers(const CheckNumbersRequest& request, const ActionStore& store);

}  // namespace program::actions
