#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "program/actions/tickets_action.h"

namespace program {

// What My Tickets shows, in the window and on the page: a line a ticket (numbers, first day,
// played of bought, net) and the total line, or why the ledger cannot be read.
struct LedgerView {
  std::vector<std::string> lines;
  std::vector<int> ids;  // of the lines
  std::string total;
};
LedgerView ViewOfLedger(const app::Application& app);

// The Add Ticket fields as typed: the numbers, the first day, the draws and the stake.
struct AddTicketForm {
  std::string numbers;
  std::string first_day;
  std::string draws;
  std::string stake;
};

// The request that keeps the form's ticket; nothing, with `problem` naming the value, when one
// is not good.
std::optional<actions::TicketsRequest> ReadAddTicketForm(const AddTicketForm& form,
                                                         std::string* problem);

// The numbers a new ticket starts with: the Random Generator's last set, when it showed one in
// this run.
std::vector<int> LastRandomSet(const app::Application& app);

}  // namespace program
