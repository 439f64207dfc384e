/*
 * Turns the dialog's texts into checked choices and words the line on the kept pay table. Reading
 * goes ticket by ticket, then the stake, then the two days, and stops at the first bad value with
 * its reason in `problem`.
 */
#include "program/check_numbers_form.h"

#include "check/text_fields.h"
#include "check/ticket.h"
#include "tickets/ledger.h"
#include "tickets/ledger_files.h"

namespace program {
namespace {

// A day field: nothing when empty; false with `problem` said when it holds no day.
bool ReadDayField(const std::string& field, const char* what, std::optional<int>* day,
                  std::string* problem) {
  const std::string_view text = check::Trimmed(field);
  // An empty field is good and leaves the day unset.
  if (text.empty()) return true;
  std::string why;
  *day = check::ReadDay(text, &why);
  if (!*day) *problem = std::string(what) + " " + why;
  return day->has_value();
}

}  // namespace

std::optional<actions::TicketsToCheck> ReadCheckNumbersForm(const CheckNumbersForm& form,
                                                            std::string* problem) {
  std::vector<std::string_view> given;
  for (const std::string& ticket : form.tickets) {
    if (!check::Trimmed(ticket).empty()) given.push_back(ticket);
  }
  // With no ticket filled in, one empty entry still goes to ReadTicketNumbers, so that it judges
  // the missing numbers.
  if (given.empty()) given.push_back("");
  actions::TicketsToCheck choices;
  for (std::size_t i = 0; i < given.size(); ++i) {
    std::optional<std::vector<int>> numbers =
        check::ReadTicketNumbers(check::Words(given[i]), problem);
    if (!numbers) {
      // Counts the filled tickets only: with the second left blank, a bad third is called ticket
      // 2. A lone ticket gets no number.
      if (given.size() > 1) *problem = "ticket " + std::to_string(i + 1) + ": " + *problem;
      return std::nullopt;
    }
    choices.tickets.push_back(std::move(*numbers));
  }
  const std::string stake(check::Trimmed(form.stake));
  if (std::optional<std::string> why = tickets::StakeProblem(stake, &choices.stake)) {
    *problem = *why;
    return std::nullopt;
  }
  if (!ReadDayField(form.from, "the first day", &choices.span.from_day, problem) ||
      !ReadDayField(form.to, "the last day", &choices.span.to_day, problem)) {
    return std::nullopt;
  }
  return choices;
}

std::string KeptPayTableLine(const std::optional<std::filesystem::path>& store) {
  if (!store) return "This run keeps no pay table: no money is shown.";
  std::string problem;
  if (tickets::ReadKeptPayTable(*store, &problem)) return "Priced by the pay table of My Tickets.";
  // No table and no problem means that none is kept; a problem means that one is there but cannot
  // be read.
  if (!problem.empty()) return "The kept pay table does not read.";
  return "No pay table is kept: no money is shown.";
}

}  // namespace program
