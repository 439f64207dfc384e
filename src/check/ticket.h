#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game.h"

namespace check {

// One ticket a player holds: its numbers, played on every draw of the span, or from its own
// first day for its own count of draws, at its own stake a draw.
struct Ticket {
  std::vector<int> numbers;      // 1 to 10 distinct numbers of 1..70, ascending
  std::optional<int> first_day;  // a day offset: plays from the first draw on or after it
  std::optional<int> draws;      // plays this many draws
  std::optional<double> stake;   // staked on each draw
  int line = 0;                  // of the tickets file; 0 for the command line
  std::string text;              // the line as the tickets file writes it
};

// The numbers of `words` as a ticket's, ascending; nothing, with `problem` naming the value,
// when they are not 1 to 10 distinct numbers of 1..70.
std::optional<std::vector<int>> ReadTicketNumbers(const std::vector<std::string_view>& words,
                                                  std::string* problem);

// Why `numbers`, read as a ticket of any game, are no ticket of `game`: more numbers than a
// ticket of it holds, or a number past its pool; an empty text when they are one.
std::string NumbersOutsideGame(const std::vector<int>& numbers, const data::Game& game);

// A day in any form the import reads (slashes month first) as a day offset; nothing, with
// `problem` saying why, when it is not a day of the calendar the history can hold.
std::optional<int> ReadDay(std::string_view text, std::string* problem);

// One ticket line, "NUMBERS [; FIRST-DAY [; DRAWS [; STAKE]]]", trimmed; nothing, with
// `problem` naming the value, when it is not one.
std::optional<Ticket> ReadTicketLine(std::string_view line, std::string* problem);

// The tickets of a file: one a line, "NUMBERS [; FIRST-DAY [; DRAWS [; STAKE]]]", the numbers
// apart by blanks, commas or dashes, a field left empty to skip it; blank lines and lines starting
// with # are skipped. Nothing, with `problem` naming the value and the line, on a line that is not
// a ticket, or when the file holds no ticket.
std::optional<std::vector<Ticket>> ReadTickets(std::string_view text, std::string* problem);

}  // namespace check
