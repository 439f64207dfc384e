/*
 * Reads tickets from text, stopping at the first thing wrong. ReadTickets takes the lines in turn
 * and hands each ticket line to ReadTicketLine, which splits it at semicolons, reads the numbers
 * first and then the optional fields. Failure travels as a text in `problem`, to which ReadTickets
 * adds the line number and the line itself. Numbers are held here to the widest limits of any
 * game; NumbersOutsideGame is the separate, narrower test against one game.
 */
#include "check/ticket.h"

#include <algorithm>

#include "check/catch_law.h"
#include "check/money_limit.h"
#include "check/text_fields.h"
#include "data/calendar.h"
#include "data/date_form.h"
#include "data/draw.h"
#include "data/iso_date.h"
#include "data/quoted_text.h"

namespace check {
namespace {

using data::Quoted;

// One line's fields after its numbers; an empty text when they are good.
std::string OptionsProblem(const std::vector<std::string_view>& fields, Ticket* ticket) {
  // The numbers are field 0, so four fields leave three options. An option that is missing or
  // empty stays unset in the ticket, which is how a later default can tell it from a given value.
  if (fields.size() > 4) {
    return "a ticket line is NUMBERS; FIRST-DAY; DRAWS; STAKE, and this one has " +
           std::to_string(fields.size()) + " fields";
  }
  std::string problem;
  if (fields.size() > 1 && !fields[1].empty()) {
    ticket->first_day = ReadDay(fields[1], &problem);
    if (!ticket->first_day) return "the first day " + problem;
  }
  if (fields.size() > 2 && !fields[2].empty()) {
    int draws = 0;
    if (!ReadWhole(fields[2], &draws) || draws < 1) {
      return "the count of draws " + Quoted(fields[2]) + " is not a whole number from 1";
    }
    ticket->draws = draws;
  }
  if (fields.size() > 3 && !fields[3].empty()) {
    double stake = 0.0;
    if (!ReadDecimal(fields[3], &stake) || stake <= 0.0) {
      return "the stake " + Quoted(fields[3]) + " is not a number above 0";
    }
    // The limit is tested after the sign, and the field is passed along with its value so that the
    // message can quote what was written.
    if (std::string too_much = MoneyLimitProblem("the stake", fields[3], stake);
        !too_much.empty()) {
      return too_much;
    }
    ticket->stake = stake;
  }
  return {};
}

}  // namespace

std::optional<std::vector<int>> ReadTicketNumbers(const std::vector<std::string_view>& words,
                                                  std::string* problem) {
  if (words.empty()) {
    *problem = "a ticket needs 1 to 10 numbers of 1..70";
    return std::nullopt;
  }
  if (words.size() > kMaxSpots) {
    *problem = std::to_string(words.size()) + " numbers: a ticket holds 1 to 10";
    return std::nullopt;
  }
  std::vector<int> numbers;
  // Numbers are checked in the order written, so the message names the first bad one; sorting
  // waits until all have passed.
  for (std::string_view word : words) {
    int number = 0;
    if (!ReadWhole(word, &number)) {
      *problem = Quoted(word) + " is not a number of 1..70";
      return std::nullopt;
    }
    // A minus sign does not get this far from a ticket line, as Words breaks at dashes: "3-17" is
    // the two numbers 3 and 17, not a range, and "-5" is 5.
    if (number < 1 || number > data::kHighestPool) {
      *problem = std::to_string(number) + " is not a number of the game: numbers run from 1 to 70";
      return std::nullopt;
    }
    if (std::find(numbers.begin(), numbers.end(), number) != numbers.end()) {
      *problem = std::to_string(number) + " is given twice";
      return std::nullopt;
    }
    numbers.push_back(number);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::string NumbersOutsideGame(const std::vector<int>& numbers, const data::Game& game) {
  const auto spots = static_cast<int>(numbers.size());
  // The count is tested before the pool, so a ticket wrong in both ways is told of its count.
  if (spots > MaxSpots(game)) {
    return std::to_string(spots) + " numbers: a ticket of the game " + game.name + " holds 1 to " +
           std::to_string(MaxSpots(game));
  }
  for (const int number : numbers) {
    if (number > game.pool) {
      return std::to_string(number) + " is not a number of the game: numbers run from 1 to " +
             std::to_string(game.pool);
    }
  }
  return {};
}

std::optional<int> ReadDay(std::string_view text, std::string* problem) {
  const std::optional<data::CalendarDate> date = exchange::ReadDateOfAnyForm(text, problem);
  if (!date) return std::nullopt;
  const std::optional<int> offset = exchange::OffsetOfDate(*date);
  // A real date can still have no offset or lie outside the calendar, so the text is quoted with
  // both end days.
  if (!offset || *offset < data::kFirstCalendarOffset || *offset > data::kLastCalendarOffset) {
    *problem = Quoted(text) + " is outside the days the history can hold, " +
               data::PlainDateText(data::kFirstCalendarOffset) + " to " +
               data::PlainDateText(data::kLastCalendarOffset);
    return std::nullopt;
  }
  return offset;
}

std::optional<Ticket> ReadTicketLine(std::string_view line, std::string* problem) {
  const std::vector<std::string_view> fields = SplitFields(line, ';');
  Ticket ticket;
  // An empty `problem` is the sign of success below, so a message left from an earlier line would
  // turn a good ticket away.
  problem->clear();
  std::optional<std::vector<int>> numbers = ReadTicketNumbers(Words(fields[0]), problem);
  // The options are read only after good numbers, as their result overwrites `problem` and would
  // wipe out the message about the numbers.
  if (numbers) {
    ticket.numbers = std::move(*numbers);
    *problem = OptionsProblem(fields, &ticket);
  }
  if (!problem->empty()) return std::nullopt;
  return ticket;
}

std::optional<std::vector<Ticket>> ReadTickets(std::string_view text, std::string* problem) {
  std::vector<Ticket> tickets;
  int line_number = 0;
  for (std::string_view line : Lines(text)) {
    // Counted before any line is skipped, so the number matches the line's place in the file.
    ++line_number;
    line = Trimmed(line);
    // Trimming comes first, so an indented # also starts a comment; after the numbers a # is just
    // part of a field, and fails there.
    if (line.empty() || line.front() == '#') continue;
    std::optional<Ticket> ticket = ReadTicketLine(line, problem);
    if (!ticket) {
      *problem = "line " + std::to_string(line_number) + ": " + *problem + " (the line is " +
                 Quoted(line) + ")";
      // One bad line refuses the whole file, the good tickets before it included, so a caller
      // never gets part of a list.
      return std::nullopt;
    }
    ticket->line = line_number;
    ticket->text = std::string(line);
    tickets.push_back(std::move(*ticket));
  }
  if (tickets.empty()) {
    *problem = "it holds no ticket: give one a line, such as 3 17 22 45 60";
    return std::nullopt;
  }
  return tickets;
}

}  // namespace check
