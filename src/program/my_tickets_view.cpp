/*
 * Turns the ledger on disk into the text My Tickets shows, and the typed Add Ticket fields into a
 * request. ViewOfLedger reads the file on each call and caches nothing, so a caller sees a change
 * by calling it again. ReadAddTicketForm only checks and converts; keeping the ticket is left to
 * whoever runs the request.
 */
#include "program/my_tickets_view.h"

#include <algorithm>

#include "check/check_words.h"
#include "check/text_fields.h"
#include "check/ticket.h"
#include "data/calendar.h"
#include "data/grouped_number.h"
#include "pages/chance_words.h"
#include "tickets/ledger.h"
#include "tickets/ledger_words.h"
#include "tickets/store_ledger.h"

namespace program {
namespace {

// Months count from 1, so month 3 takes index 2, "Mar". The day is not padded with a zero.
std::string ShortDay(int day) {
  const data::CalendarDate date = data::OffsetToDate(day);
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return std::string(kMonths[date.month - 1]) + " " + std::to_string(date.day) + ", " +
         std::to_string(date.year);
}

}  // namespace

// Failures come back as a view, not as an error: the lines and ids stay empty and the total
// carries the reason. Otherwise lines and ids are filled in step, one each per ticket.
LedgerView ViewOfLedger(const app::Application& app) {
  LedgerView view;
  if (!app.store_path()) {
    view.total = "This run keeps no store file, so it keeps no tickets.";
    return view;
  }
  std::string problem;
  const std::optional<tickets::LedgerOnDisk> ledger =
      tickets::ReadLedger(*app.store_path(), app.store().game(), &problem);
  if (!ledger) {
    view.total = problem + ".";
    return view;
  }
  const tickets::LedgerReport report = tickets::ReportOnStore(app.store(), *ledger);
  for (const tickets::TicketResult& result : report.tickets) {
    std::string line = std::to_string(result.ticket.id) + ":  " +
                       check::NumbersText(result.ticket.numbers) + "  -  " +
                       ShortDay(result.ticket.first_day) + "  -  " + tickets::PlayedText(result);
    // A net is shown only when the winnings are known and the ticket is not waiting. Won 5 on a
    // stake of 8 in all gives -3, a loss.
    if (result.won && !result.waiting) {
      line += "  -  net " + report::MoneyText(*result.won - result.staked);
    }
    view.lines.push_back(line);
    view.ids.push_back(result.ticket.id);
  }
  view.total = report.tickets.empty() ? "No ticket is kept yet: Add... keeps one."
                                      : tickets::TotalSentence(report);
  return view;
}

// Checks the fields in the order of the form and stops at the first bad one, so `problem` names a
// single value. A request filled in part is never returned.
std::optional<actions::TicketsRequest> ReadAddTicketForm(const AddTicketForm& form,
                                                         std::string* problem) {
  actions::TicketsRequest request;
  request.change = actions::TicketsRequest::Change::kAdd;
  std::optional<std::vector<int>> numbers =
      check::ReadTicketNumbers(check::Words(form.numbers), problem);
  if (!numbers) return std::nullopt;
  request.numbers = std::move(*numbers);
  std::string day_problem;
  // The reader's message lacks its subject, which is added below to tell which field is meant.
  request.first_day = check::ReadDay(form.first_day, &day_problem);
  if (!request.first_day) {
    *problem = "the first day " + day_problem;
    return std::nullopt;
  }
  const std::string draws(check::Trimmed(form.draws));
  // The range is tested only once the text has read as a whole number. "0" and "abc" are both
  // refused, and " 5 " passes as 5 because it was trimmed.
  if (!check::ReadWhole(draws, &request.draws) || request.draws < 1 ||
      request.draws > data::DrawStore::kMaxDraws) {
    *problem = "the draws \"" + draws + "\" are not a whole number from 1 to " +
               data::GroupedNumber(data::DrawStore::kMaxDraws);
    return std::nullopt;
  }
  const std::string stake(check::Trimmed(form.stake));
  // Here a returned value means failure: StakeProblem gives the message for a bad stake, and
  // nothing when the stake is good.
  if (std::optional<std::string> stake_problem = tickets::StakeProblem(stake, &request.stake)) {
    *problem = *stake_problem;
    return std::nullopt;
  }
  return request;
}

std::vector<int> LastRandomSet(const app::Application& app) {
  std::vector<int> numbers;
  const auto& state = app.state();
  if (!state.random_set_shown) return numbers;
  // Bounded by the set's stated size and by the room of the array. Zero entries are skipped, so 9,
  // 0, 4 gives 4, 9 after sorting.
  for (int i = 0; i < state.random_set_size && i < static_cast<int>(state.random_set.size()); ++i) {
    if (state.random_set[static_cast<std::size_t>(i)] != 0) {
      numbers.push_back(state.random_set[static_cast<std::size_t>(i)]);
    }
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

}  // namespace program
