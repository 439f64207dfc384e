#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/draw_store.h"

namespace model {

// The gap counts of `tested_number` over the whole archive, up to its last row as the store
// stands (so it follows a store grown by data entry). Cell k (0..98) counts gaps of exactly k
// draws, cell 99 gaps of 99 or more. Only gaps ending at a hit in the last `window_length` rows
// are counted, plus the open gap since the last hit when the last row lacks the number. A window
// length of 1 stands for every row but row 0.
std::array<int, 100> CountSkips(const data::DrawStore& store, int tested_number, int window_length);

// The window length the table asks for with Period 1..6: 182, 91, 42, 21, 7 and 1; 0 (only the
// open gap) for any other period.
int SkipWindowLength(int period);

// The blue period header written at (240,7), with its padding; empty outside 1..6. A recent
// period names the draws of the history it counts ("Past 6 Months - 30 Draws"); period 6 names
// the history's first day ("  Draws since November 5, 1995").
std::string SkipPeriodText(int period, int first_day, int total_draws, bool in_draws = false);

// The "Time Period" item of Period 6, which names the history's first day ("Since Nov 5, 1995").
std::string SkipSincePeriodItem(int first_day);

// The draw count of Period 6, the archive rows scanned, with no padding ("420").
std::string SkipDrawCountText(const data::DrawStore& store);

// The tested-number label at (610,7): right-aligned in 2 characters and two spaces (" 7  ").
std::string SkipTestedNumberText(int tested_number);

}  // namespace model
