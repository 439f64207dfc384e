#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/game.h"
#include "tickets/ledger.h"

namespace tickets {

// The tickets file is plain text a player can read and mend by hand:
//
//   # Your tickets, one a line: ID: NUMBERS; FIRST-DAY; DRAWS; STAKE
//   next id: 4
//   1: 3 17 22 45 60; 2026-12-03; 1; 1
//   3: 8 19 33; 2026-12-05; 10; 0.5
//
// Blank lines and lines starting with # are skipped; the numbers stand apart by blanks, commas
// or dashes, and the day is in any form the import reads.
std::string LedgerText(const Ledger& ledger);

// Nothing, with `problem` naming the line ("line 3: ...") and the value, when a line does not
// read or its numbers are no ticket of `game`, the game of the store the ledger is kept beside.
std::optional<Ledger> ReadLedgerText(std::string_view text, const data::Game& game,
                                     std::string* problem);

// A stake as the files and the lists write it: "1", "0.5", "2.25".
std::string StakeText(double stake);

}  // namespace tickets
