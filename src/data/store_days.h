#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/calendar.h"

namespace data {

// The days of a history that does not begin on Sunday November 5, 1995 or holds days without a
// draw. The file keeps them in two places the shipped layout leaves free:
//  - row 0, bytes 10..13: the marker "DAYS"; bytes 14..17: the first draw's day offset, a signed
//    32-bit value, least significant byte first; bytes 18..19: zero;
//  - after the archive rows, the day table: rows of five signed 32-bit values (least significant
//    byte first), the count of days without a draw and then those days in ascending order, the
//    last row padded with zeros.
// A file without the marker is a history from November 5, 1995 with a draw every day, as every
// file written before. The day table makes such a file longer than its counters say, so an older
// copy of the program takes it for damaged and keeps it aside instead of misdating its draws.
struct StoreDays {
  int first_day = 0;
  std::vector<int> without_draw;  // ascending, between the first and the last draw
};

inline constexpr int kDayTableValuesPerRow = 5;
// The longest day table: every day of the calendar but two without a draw, and the count.
inline constexpr int kMaxDayTableRows =
    (kLastCalendarOffset - kFirstCalendarOffset + 1 + kDayTableValuesPerRow) /
    kDayTableValuesPerRow;

bool HasDayMarker(std::span<const std::uint8_t> image);

// Puts the marker and the first day into row 0 of `image` and appends the day table.
void WriteStoreDays(const StoreDays& days, std::vector<std::uint8_t>& image);

// The number of image rows after the archive that the day table of `image` declares, or nothing
// when its count cannot be read or is negative.
std::optional<int> DayTableRows(std::span<const std::uint8_t> image, int archive_end_row);

// Reads the marked days of an image whose archive ends before row `archive_end_row`. On failure
// returns nothing and says why in `problem`.
std::optional<StoreDays> ReadStoreDays(std::span<const std::uint8_t> image, int archive_end_row,
                                       std::string* problem);

}  // namespace data
